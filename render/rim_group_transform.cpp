/*
 * Pools groups of rim renderers and drives them through setup, per-frame update and release.
 * GetRimGroup hands out a cached or new group, and SetupNewGroup gives it a BitSetup whose visuals
 * are matched to renderers by index. Each frame Setup4ThisFrame must come before
 * RenderAllInGroup_T and CheckVisibilities, because it sets the visual count and the group's own
 * lerper that they rely on. HideMeshes or Clean lets go of the setup, and ReleaseRimGroup puts the
 * group back into the pool.
 */
#include "render/rim_group_transform.h"

#include "engine/scene/game_object.h"
#include "game/decoration/visual_setup.h"
#include "game/world/bit_setup.h"
#include "game/world/lerper.h"
#include "game/world/world_creator.h"
#include "helpers/engine/extensions_transform.h"
#include "render/rim_renderer.h"

namespace Helixor {

// Holds handles, not pointers, so a group destroyed while cached can be recognised when it is
// taken out.
std::vector<engine::Handle<RimGroupTransform>>& RimGroupTransform::cachedGroups() {
    static std::vector<engine::Handle<RimGroupTransform>> groups = [] {
        std::vector<engine::Handle<RimGroupTransform>> g;
        g.reserve(128);
        return g;
    }();
    return groups;
}

namespace {
// Counts groups created, not groups handed out; ResetForTests empties the cache but leaves this
// number alone.
int groupsMade = 0;
}

// Takes the most recently released group first and drops entries whose group is gone. The root is
// used only for a newly made group; a cached one keeps the parent it has.
RimGroupTransform* RimGroupTransform::GetRimGroup(engine::Transform* root) {
    auto& cache = cachedGroups();
    while (!cache.empty()) {
        engine::Handle<RimGroupTransform> last = cache.back();
        cache.pop_back();
        if (RimGroupTransform* group = last.Get()) return group;
    }
    ++groupsMade;
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("RimGroup");
    if (root != nullptr) {
        QORHelpers::ExtensionsTransform::EnsureCapacity(*root, 40);
        object->transform().SetParent(root, false);
    }
    RimGroupTransform& group = object->AddComponent<RimGroupTransform>();
    // Its renderers come with it: a section with rims that takes the group later only sets them up.
    group.prepareRenderersAhead();
    return &group;
}

Rim_Renderer& RimGroupTransform::addRenderer() {
    engine::Handle<engine::GameObject> child = engine::GameObject::Create("RimRenderer");
    QORHelpers::ExtensionsTransform::EnsureCapacity(transform(), RimRootHierarchyCapacity);
    child->transform().SetParent(&transform(), false);
    return child->AddComponent<Rim_Renderer>();
}

// Fills the initial slots with renderers in advance, so that a later setup of up to
// InitialGroupSize visuals creates no objects.
void RimGroupTransform::prepareRenderersAhead() {
    meshes4VisualSetups.resize(static_cast<std::size_t>(InitialGroupSize), nullptr);
    for (Rim_Renderer*& renderer : meshes4VisualSetups) {
        if (renderer != nullptr) continue;
        renderer = &addRenderer();
        renderer->PrepareAhead();
    }
}

// Clears the caller's pointer, so a second release through it does nothing. Renderers are not
// hidden here and the setup is not dropped; that is the work of HideMeshes and Clean.
void RimGroupTransform::ReleaseRimGroup(RimGroupTransform*& group) {
    if (group == nullptr) return;
    cachedGroups().push_back(engine::HandleOf(group));
    group = nullptr;
}

int RimGroupTransform::CachedGroupCount() { return static_cast<int>(cachedGroups().size()); }
int RimGroupTransform::GroupsMade() { return groupsMade; }
void RimGroupTransform::ResetForTests() { cachedGroups().clear(); }

// Changes of _bitSetup in this file go through this method, including those to null, so the
// sharing helper sees each of them.
void RimGroupTransform::setBitSetup(BitSetup* value) { QORCore::SetSharedRecyclable(_bitSetup, value); }

// The setup and colour are stored first because the renderers are given this group while they are
// set up.
void RimGroupTransform::SetupNewGroup(BitSetup* bitSetup, engine::Color colour) {
    setBitSetup(bitSetup);
    groupColor = colour;
    setupAllRimMeshesAndInitEngineMesh();
}

// The list grows to the number of visuals and is never shortened here. All renderers are hidden
// first, since a reused group may now have fewer visuals than before; without a setup, n is 0 and
// they simply stay hidden.
void RimGroupTransform::setupAllRimMeshesAndInitEngineMesh() {
    const BitSetup::VisualList* visuals = _bitSetup != nullptr ? &_bitSetup->visualSetup_Shared() : nullptr;
    const int n = visuals != nullptr ? static_cast<int>(visuals->size()) : 0;
    const std::size_t want = static_cast<std::size_t>(std::max(InitialGroupSize, n));
    if (meshes4VisualSetups.size() < want) meshes4VisualSetups.resize(want, nullptr);
    for (Rim_Renderer* r : meshes4VisualSetups)
        if (r != nullptr) r->Hide();
    for (int i = 0; i < n; ++i) {
        Rim_Renderer*& renderer = meshes4VisualSetups[static_cast<std::size_t>(i)];
        if (renderer == nullptr) renderer = &addRenderer();
        // An entry that is not a VisualSetup arrives as null.
        renderer->SetupRim2GroupRendering(dynamic_cast<VisualSetup*>((*visuals)[static_cast<std::size_t>(i)]),
                                          this);
    }
}

bool RimGroupTransform::Setup4ThisFrame(const Lerper& renderPositionLerper) {
    // Made on the first call and kept until OnDestroy; later frames copy into it.
    if (_groupLerper == nullptr) _groupLerper = Lerper::NewAutoAligned(renderPositionLerper);
    if (meshes4VisualSetups.empty()) return false;
    visualSetupCount = _bitSetup != nullptr ? static_cast<int>(_bitSetup->visualSetup_Shared().size()) : 0;
    // Returning here also keeps a zero out of the modulo below.
    if (visualSetupCount == 0) return false;
    // Under lazy rendering one renderer gets its turn per frame: with three visuals the index runs
    // 1, 2, 0, 1 from a start of 0. RenderAllInGroup_T uses the same index, so the renderer
    // positioned here is the one drawn there.
    hackUploadIndex = (hackUploadIndex + 1) % visualSetupCount;
    for (int i = 0; i < visualSetupCount && i < static_cast<int>(meshes4VisualSetups.size()); ++i) {
        if (WorldCreator::DoLazyRendering() && i != hackUploadIndex) continue;
        if (Rim_Renderer* r = meshes4VisualSetups[static_cast<std::size_t>(i)])
            r->transform().SetLocalPosition(engine::Vector3());
        renderPositionLerper.CopyTo(*_groupLerper);
    }
    return true;
}

bool RimGroupTransform::CheckVisibilities() {
    bool any = false;
    for (int i = 0; i < visualSetupCount && i < static_cast<int>(meshes4VisualSetups.size()); ++i)
        if (Rim_Renderer* r = meshes4VisualSetups[static_cast<std::size_t>(i)])
            any = r->UpdateMeshVisiblity() || any;
    return any;
}

void RimGroupTransform::HideMeshes() {
    for (Rim_Renderer* r : meshes4VisualSetups)
        if (r != nullptr) r->Hide();
    setBitSetup(nullptr);
}

// Goes further than HideMeshes: the renderers also recycle what they hold and the bakers are
// reset.
void RimGroupTransform::Clean() {
    for (Rim_Renderer* r : meshes4VisualSetups)
        if (r != nullptr) r->HideAndRecycle();
    lerpBakers.resetBakers();
    setBitSetup(nullptr);
}

// Adds the shift to the current local position, so several shifts accumulate until Setup4ThisFrame
// sets that renderer back to zero. Under lazy rendering this can take several frames.
void RimGroupTransform::TranslateRenderers(engine::Vector3 origoShift) {
    for (Rim_Renderer* r : meshes4VisualSetups)
        if (r != nullptr) r->transform().SetLocalPosition(r->transform().localPosition() + origoShift);
}

// Works in two passes over the same renderers: the first lets each one prepare its lerper values
// after the bakers were reset, the second draws. Lazy rendering thins out only the second pass, so
// preparation still covers the whole group. Before the first Setup4ThisFrame there is no lerper
// and nothing happens.
void RimGroupTransform::RenderAllInGroup_T(WorldBit*, bool isAmbientBit) {
    if (_groupLerper == nullptr) return;
    lerpBakers.resetBakers();
    const int count = std::min(visualSetupCount, static_cast<int>(meshes4VisualSetups.size()));
    for (int i = 0; i < count; ++i)
        if (Rim_Renderer* r = meshes4VisualSetups[static_cast<std::size_t>(i)])
            r->PreCalcLerperToCache_T(*_groupLerper);
    for (int i = 0; i < count; ++i) {
        if (WorldCreator::DoLazyRendering() && i != hackUploadIndex) continue;
        if (Rim_Renderer* r = meshes4VisualSetups[static_cast<std::size_t>(i)])
            r->RenderFromLerperTo1_AndShowOrHide_T(*_groupLerper, isAmbientBit);
    }
}

// Gives the lerper back and clears the pointer, drops the setup, and recycles the bakers, where
// Clean only resets them for further use.
void RimGroupTransform::OnDestroy() {
    if (_groupLerper != nullptr) {
        _groupLerper->Recycle();
        _groupLerper = nullptr;
    }
    setBitSetup(nullptr);
    lerpBakers.recycleLerpBakers_T();
}

}  // namespace Helixor
