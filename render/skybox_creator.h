#pragma once
// SkyboxCreator: the sky around the tunnel and its movement: horizon bands, a sky and a ground dome that
// follow the camera (children of the camera-parented root), a ground grid of 20 x 20 tiles and any
// decoration that scroll against the player's movement and wrap inside a cube of half size 768 (children
// of the rolling root). Everything is lit through Glows lookup textures.
//
// The game never builds a sky: its one entry from the game flow, CreateBox, does nothing, and the
// builders (createSkybox, createGroundPlane, Bake_DecorationMesh::CreatePyramid) are for tools and tests.
// The per-frame entries still run every player tick: those that need a created sky return at once, the
// two movement entries make the two (empty) roots on first use and move them. The roots are on the layer
// "Ignore", kept across scene loads, with child capacities 700 (rolling) and 850 (camera-parented).
// The far plane of the view camera is SkyboxDistance + 80.
// Main thread only; all state is static.
#include <unordered_map>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "helpers/values/lazy_value.h"
#include "mesh/engine_mesh.h"
#include "render/skybox_meshes.h"

namespace Helixor {

class SkyboxCreator {
public:
    static constexpr int RollingRootHierarchyCapacity = 700;
    static constexpr int ParentedRootHierarchyCapacity = 850;
    static constexpr float SkyboxDistance = 800.0f;
    static constexpr float SkyboxBrightness = 3.0f;
    static constexpr float SkyboxFadeOut = SkyboxDistance * 0.8f;
    static constexpr float WrappingWorldSize = SkyboxFadeOut * 1.2f;
    static constexpr float groundGridLevel = -90.0f;
    static constexpr float gridShaderPowerScale = 0.3f;
    // Settings on which no result depends.
    static constexpr float ItemBrightness = 1.0f;
    static constexpr float defaultEdgeWidth = 1.8f;
    static constexpr float defaultShaderScale = 1.1f;
    static constexpr float defaultPower = 1.0f;
    static constexpr float horizonGroundLevel = -30.0f;
    static constexpr float luxorBeamScale = 0.3f;
    static constexpr float luxorPyramidScale = 2.0f;
    static constexpr float luxorEdgeScale = 0.12f;
    static constexpr float SkyBox_Y_Limit_High = 250.0f;
    static constexpr float SkyBox_Y_Limit_Low = -5.0f;

    // --- entries of the game ---
    // The main menu's request for a sky: nothing is built.
    static void CreateBox() {}
    // Makes sure the static set-up has run (the mesh warm-up's last phase).
    static void Warmup();
    // The player's tick, in this order, while the tunnel world exists.
    static void UpdateMovement_AlignToCamera();
    static void UpdateInfiniteScroller();
    static void UpdateMovement_FakeOffset(engine::Vector3 playerThisFrameOffset);
    // The floating-origin shift: every scrolling item moves by the offset and wraps (a created sky only).
    static void ReAlignSkybox(engine::Vector3 tryOffset);
    // The eased sky brightness (a created sky only): meshes shown while it is above 0, the clearing in
    // opaque mode exactly then.
    static void SetSkyboxBrightness(float wantedPower);

    static bool isCreated() { return !loopScrollerItems().empty() || !infiniteDistanceObjects().empty(); }
    // The roots, made on first read.
    static engine::Transform& rootRollingSkybox();
    static engine::Transform& rootSkyboxCamParented();
    // The player's virtual height minus the rolling root's local height.
    static double Distance2SkyBoxY();
    static float lazyBrightness() { return _lazyBrightness.Current(); }

    // --- building (tools and tests) ---
    static void createSkybox();
    static void createHorizon();
    static void createSky();
    static void createGround();
    static void createGroundPlane();
    // One grid tile: a new object with a SkyboxGrid mesh, registered for cleaning with scale 0.3.
    static engine::GameObject* createGrid(float size, float lineWidth, int subdivisionCount);
    static void setAsRolling(engine::Transform& item);
    static void destroySkybox();

    static const std::vector<engine::Handle<engine::Transform>>& loopScrollerItems() {
        return _loopScrollerItems;
    }
    static const std::vector<engine::Handle<SkyboxDistantMesh>>& infiniteDistanceObjects() {
        return _infiniteDistanceObjects;
    }
    // A grid mesh to clean, with its power scale; the holder tells whether the mesh still exists.
    struct GridMesh {
        engine::Handle<SkyboxBase> holder;
        float scale = 1.0f;
    };
    static const std::unordered_map<QORMesh::EngineMesh*, GridMesh>& umeshesToClean() {
        return _umeshesToClean;
    }

    // Forgets the roots, lists and brightness (tests; the World is reset apart).
    static void ResetForTests();

private:
    static void addDistant(SkyboxDistantMesh::HorizonMode mode, bool turned);
    static void ensureSetup();

    static inline engine::Handle<engine::Transform> _rootRollingSkybox;
    static inline engine::Handle<engine::Transform> _rootSkyboxCamParented;
    static inline std::vector<engine::Handle<engine::Transform>> _loopScrollerItems;
    static inline std::vector<engine::Handle<SkyboxDistantMesh>> _infiniteDistanceObjects;
    static inline std::unordered_map<QORMesh::EngineMesh*, GridMesh> _umeshesToClean;
    static inline QORHelpers::LazyValue _lazyBrightness{0.0f, 0.1f};
    static inline bool _setUp = false;
};

}  // namespace Helixor
