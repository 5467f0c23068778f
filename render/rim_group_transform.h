#pragma once
// RimGroupTransform: the rim group of one tunnel section, a scene object under the tunnel's rim root
// whose children are the section's rim renderers, one per visual set-up of the section. The world takes
// a group when it first prepares a section (GetRimGroup: the group released last, or a new one, which
// comes with its first InitialGroupSize renderers made and prepared), sets it up for the section's request,
// prepares it on the main thread every frame and renders it in the rim job; when the section is dropped the
// group is cleaned and goes back to the free list, last in, first out. The rim meshes hold world positions,
// so groups and renderers stay at the origin of their parents. QueueRenderer is the queue for lazy rendering,
// which is off: its calls do nothing.
#include <memory>
#include <vector>

#include "core/plain_behavior.h"
#include "engine/math/color.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/decoration/lerper_baker.h"
#include "game/world/rim_group.h"

namespace Helixor {

class BitSetup;
class Lerper;
class Rim_Renderer;
class WorldBit;

class RimGroupTransform final : public QORCore::PlainBehavior, public RimGroup {
public:
    static constexpr int RimRootHierarchyCapacity = 300;
    static constexpr int InitialGroupSize = 4;

    std::vector<Rim_Renderer*> meshes4VisualSetups;
    engine::Color groupColor{1.0f, 1.0f, 1.0f, 1.0f};
    LerpBakerCache lerpBakers;
    int hackUploadIndex = 0;
    int visualSetupCount = 0;

    RimGroupTransform() { meshes4VisualSetups.reserve(20); }

    static RimGroupTransform* GetRimGroup(engine::Transform* root);
    static void ReleaseRimGroup(RimGroupTransform*& group);
    static int CachedGroupCount();
    // Groups made so far (each a scene object with its renderers).
    static int GroupsMade();
    static void ResetForTests();

    BitSetup* bitSetup_Shared() const { return _bitSetup; }
    Lerper* groupLerper_recycled() const { return _groupLerper; }

    void SetupNewGroup(BitSetup* bitSetup, engine::Color colour) override;
    bool Setup4ThisFrame(const Lerper& renderPositionLerper) override;
    void RenderAllInGroup_T(WorldBit* section, bool isAmbientBit) override;
    bool CheckVisibilities() override;
    void HideMeshes() override;
    void Clean() override;
    void TranslateRenderers(engine::Vector3 origoShift) override;

    void OnDestroy() override;
    std::shared_ptr<engine::Component> Clone() const override { return nullptr; }

private:
    void setBitSetup(BitSetup* value);
    void setupAllRimMeshesAndInitEngineMesh();
    Rim_Renderer& addRenderer();
    // The first InitialGroupSize renderers, made and prepared when the group is made.
    void prepareRenderersAhead();
    static std::vector<engine::Handle<RimGroupTransform>>& cachedGroups();

    BitSetup* _bitSetup = nullptr;
    Lerper* _groupLerper = nullptr;
};

class QueueRenderer {
public:
    static void q_AddToQueue(WorldBit*, RimGroupTransform*) {}
    static void q_MergeQueues() {}
    static void q_RemovedWorldBit(WorldBit*) {}
};

}  // namespace Helixor
