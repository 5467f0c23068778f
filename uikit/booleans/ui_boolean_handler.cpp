/*
 * Cuts a group's loops out of UI meshes as they are generated. Enabling registers a listener with
 * the manager and marks the collected graphics dirty; when such a graphic rebuilds, the listener
 * receives its vertex buffer together with the group's loops and transforms. modifyMesh then
 * expands the buffer to triangles, places the loops in the graphic's space, drills them and writes
 * back the triangles that remain. The working buffers are static and reused from one cut to the
 * next, so only one cut can be in progress at a time.
 */
#include "uikit/booleans/ui_boolean_handler.h"

#include <string>

#include "engine/math/matrix4x4.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "shapes/geometry/boolean2d.h"
#include "shapes/looptools/edge_tools.h"

namespace QORUI {

using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using QORMesh::QORGeometry::CutLoopList;
using QORMesh::QORGeometry::CutVertex;
using QORMesh::QORGeometry::TriangleGroup;

namespace {

// The triangle stream handed to the cutter (position, first uv, colour), reused across cuts.
std::vector<CutVertex>& cutStream() {
    static std::vector<CutVertex> stream;
    return stream;
}

// The merged loops of the cut in progress; empty between cuts (the drill's end releases them).
CutLoopList*& mergedLoops() {
    static CutLoopList* loops = nullptr;
    return loops;
}

// The result is strictly above n: 45 gives 60, and 40 also gives 60. The spare room saves
// reallocating when the next mesh is slightly larger.
int NextMultipleOf20Above(int n) { return (n / 20 + 1) * 20; }

}  // namespace

std::unique_ptr<std::vector<UIVertex>>& UIBooleanHandler::uiVerts() {
    static std::unique_ptr<std::vector<UIVertex>> list;
    return list;
}

std::unique_ptr<TriangleGroup>& UIBooleanHandler::booleanMesh() {
    static std::unique_ptr<TriangleGroup> group;
    return group;
}

// The registered callback captures this, so it has to leave the signal before the handler's memory
// is gone.
UIBooleanHandler::~UIBooleanHandler() {
    if (initialized_) UIBooleanManager::RemListener(myBooleanGroup, listenerToken);
}

// Out-of-range groups get a static empty list, so the returned reference is valid even before
// anything was collected.
const std::vector<engine::Handle<engine::Graphic>>& UIBooleanHandler::FoundGraphics(int group) const {
    static const std::vector<engine::Handle<engine::Graphic>> none;
    if (group < 0 || static_cast<std::size_t>(group) >= foundGraphics.size()) return none;
    return foundGraphics[static_cast<std::size_t>(group)];
}

// Shared by enabling and disabling; initialized_ keeps the listener from being added or removed
// twice. myBooleanGroup must not change while enabled, because removal uses it to find the slot
// that holds the token.
void UIBooleanHandler::init(bool activate) {
    _enableBoolean = activate;
    myRTform = dynamic_cast<engine::RectTransform*>(&transform());
    if (activate && !initialized_) {
        // kGroupSlots is 9, so groups 1 to 8 pass. A refused group returns with initialized_ still
        // false, so a later disable has no listener to remove.
        if (myBooleanGroup < 1 || myBooleanGroup > UIBooleanManager::kGroupSlots - 1) {
            engine::Log::WarningOnce(engine::LogChannel::Ui,
                                     "UIBooleanHandler '" + gameObject().name() + "': boolean group " +
                                         std::to_string(myBooleanGroup) + " is outside 1..8; nothing is cut");
            return;
        }
        initialized_ = true;
        listenerToken = UIBooleanManager::AddListener(
            myBooleanGroup, [this](const UIBooleanCreator::Loops& loops,
                                   const UIBooleanCreator::TForms& tforms, engine::RectTransform& who,
                                   engine::VertexHelper& vh) { onMeshGeneration(loops, tforms, who, vh); });
        if (foundGraphics.empty()) collectGraphics();
    } else if (!activate && initialized_) {
        initialized_ = false;
        UIBooleanManager::RemListener(myBooleanGroup, listenerToken);
        listenerToken = 0;
        // Other handlers may still be enabled; their next cut creates the buffers again.
        dropSharedCutBuffers();
    }
    // Comes after the listener change, so the redraw it requests already sees the new state.
    // Cutting alters the mesh only while it is generated, so without this the old holes, or their
    // absence, would stay visible.
    dirtyAllMeshes();
    if (myRTform != nullptr) engine::LayoutRebuilder::MarkLayoutForRebuild(*myRTform);
}

void UIBooleanHandler::collectGraphics() {
    // Makes one list per group number, so a group can index directly, but only the list at
    // myBooleanGroup is filled. Once these lists exist, foundGraphics is no longer empty and later
    // enables do not collect again.
    foundGraphics.assign(MaxGroups, {});
    for (auto& list : foundGraphics) list.reserve(50);
    if (booleanRootPanel == nullptr) return;
    std::vector<engine::Graphic*> below;
    booleanRootPanel->gameObject().GetComponentsInChildren(below, true);
    for (engine::Graphic* graphic : below) {
        if (&graphic->gameObject() == &booleanRootPanel->gameObject()) continue;
        const int group = graphic->booleanGroup();
        if (group != 0 && group == myBooleanGroup)
            foundGraphics[static_cast<std::size_t>(group)].push_back(
                engine::Handle<engine::Graphic>::From(graphic));
    }
}

void UIBooleanHandler::dirtyAllMeshes() {
    for (const auto& list : foundGraphics)
        for (const engine::Handle<engine::Graphic>& graphic : list)
            if (graphic) graphic->SetVerticesDirty();
}

void UIBooleanHandler::onMeshGeneration(const UIBooleanCreator::Loops& loops,
                                        const UIBooleanCreator::TForms& tforms, engine::RectTransform& who,
                                        engine::VertexHelper& vh) {
    if (_enableBoolean) modifyMesh(loops, tforms, who, vh);
}

void UIBooleanHandler::dropSharedCutBuffers() {
    uiVerts().reset();
    booleanMesh().reset();
    // Swapping with an empty vector releases the memory, which clear() alone would keep.
    std::vector<CutVertex>().swap(cutStream());
}

// Replaces the content of vh with the cut mesh. Every early return comes before vh is changed, so
// the graphic then keeps its full mesh. loops and tforms must be equally long, as the manager
// checks before calling.
void UIBooleanHandler::modifyMesh(const UIBooleanCreator::Loops& loops,
                                  const UIBooleanCreator::TForms& tforms, engine::RectTransform& who,
                                  engine::VertexHelper& vh) {
    // Checks all pairs before any work starts, so a graphic is never cut by only some of its
    // loops.
    for (std::size_t i = 0; i < loops.size(); ++i) {
        if (loops[i] == nullptr || tforms[i] == nullptr) {
            engine::Log::WarningOnce(engine::LogChannel::Ui,
                                     "UIBooleanHandler: a group's loop or its transform is "
                                     "missing; the graphic stays uncut");
            return;
        }
    }
    // 1. The buffer as a triangle stream, in a list grown to the next multiple of 20 above the need.
    std::unique_ptr<std::vector<UIVertex>>& verts = uiVerts();
    const int count = vh.currentIndexCount();
    if (!verts) {
        verts = std::make_unique<std::vector<UIVertex>>();
        verts->reserve(static_cast<std::size_t>(count));
    }
    // A mesh of 90 indices arriving at a capacity of 60 grows the list to 100.
    if (static_cast<int>(verts->capacity()) < count)
        verts->reserve(static_cast<std::size_t>(NextMultipleOf20Above(count)));
    vh.GetUIVertexStream(*verts);
    std::vector<CutVertex>& stream = cutStream();
    stream.clear();
    for (const UIVertex& v : *verts) stream.push_back({v.position, Vector2(v.uv0.x, v.uv0.y), v.color});

    // 2. The triangle group of the mesh.
    std::unique_ptr<TriangleGroup>& group = booleanMesh();
    if (!group) group = std::make_unique<TriangleGroup>();
    if (!group->InitFromUIStream(stream)) return;

    // 3-5. The loops placed in the graphic's own space.
    const engine::Matrix4x4 M =
        myRTform->localToWorldMatrix() *
        engine::Matrix4x4::Scale(Vector3(BooleanGUIScale, BooleanGUIScale, BooleanGUIScale));
    // The same loops serve every graphic in the group, so they are placed anew for each one. A
    // loop point at x = 0.5 becomes 250 rect units at a BooleanGUIScale of 500, then goes through
    // world space into the space of who. This must precede PreProcessAll, which works on the
    // placed loops.
    for (std::size_t i = 0; i < loops.size(); ++i) loops[i]->UpdateNewMatrices(tforms[i], M, &who);
    QORMaths::QORLoopTools::EdgeTools::PreProcessAll(loops);

    // 6. The drill.
    CutLoopList*& merged = mergedLoops();
    // StartDrill fills merged, DrillWith cuts with it and DrillEnd releases it, so the three calls
    // belong together in this order.
    group->StartDrill(loops, merged);
    group->DrillWith(merged);
    group->DrillEnd(merged);

    // 7-8. The result back as default vertices with position, colour and first uv.
    const QORMesh::FastMeshData& result = QORMesh::QORGeometry::Boolean2D::finalMeshData();
    // The input was already copied into the cut stream, so the list can be reused for the output
    // without losing its capacity.
    verts->clear();
    // Steps through whole triangles only; with 7 indices, k takes 0 and 3 and the odd last index
    // is ignored.
    for (int k = 0; k + 2 < result.IndexCount(); k += 3) {
        const int a = result.finalIndices.Get(k), b = result.finalIndices.Get(k + 1),
                  c = result.finalIndices.Get(k + 2);
        // A triangle the drill removed is collapsed onto one corner: it would draw nothing.
        if (a == b && b == c) continue;
        // Each corner becomes its own vertex, as a triangle stream expects: two triangles give six
        // vertices even where they share an edge.
        for (int index : {a, b, c}) {
            UIVertex v = UIVertex::simpleVert();
            v.position = result.finalVerts.Get(index);
            v.color = result.finalColors.Get(index);
            const Vector2 uv = result.finalUVs.Get(index);
            v.uv0 = Vector4(uv.x, uv.y, 0.0f, 0.0f);
            verts->push_back(v);
        }
    }
    // The old mesh has to go first, or the cut triangles would be added on top of the uncut ones
    // and the holes would be covered.
    vh.Clear();
    vh.AddUIVertexTriangleStream(*verts);
}

}  // namespace QORUI
