/*
 * Builds the sky and the ground grid and moves them each tick. Distant meshes hang under one root
 * that is placed at the camera; grid tiles hang under a second, rolling root that is shifted
 * against the craft's movement. The build functions fill lists of handles, the update and
 * brightness functions walk those lists and pass over empty handles, and destroySkybox empties
 * them again. Both roots are made on first use and outlive a destroyed sky.
 */
#include "render/skybox_creator.h"

#include <algorithm>
#include <cmath>

#include "core/qor_mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "game/camera_controller.h"
#include "game/decoration/texture_generator.h"
#include "game/player/player.h"
#include "game/world/lerper.h"
#include "game/world/world.h"
#include "game/world/world_creator.h"
#include "mesh/mesh_data.h"
#include "mesh/mesh_helper.h"
#include "mesh/primitives/mesh_primitives.h"
#include "render/camera_clear_handler.h"
#include "render/lumo_material_setups.h"
#include "render/render_manager.h"

namespace Helixor {

using engine::Vector3;
using engine::Vector4;
using QORRendering::LumoMaterial;
using Mode = SkyboxDistantMesh::HorizonMode;

namespace {

engine::Transform& makeRoot(const char* name, int capacity) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create(name);
    // A negative lookup result becomes layer 0.
    object->layer = std::max(0, engine::Layers::NameToLayer("Ignore"));
    object->transform().SetLocalPositionAndRotation(Vector3(0.0f, 0.0f, 0.0f),
                                                    engine::Quaternion::identity());
    object->transform().SetHierarchyCapacity(capacity);
    object->MarkPersistent();
    return object->transform();
}

void destroyChildren(engine::Transform& root) {
    // Goes from the last child to the first, so the indices still to visit stay valid if a child
    // leaves the list at once.
    for (int i = root.childCount() - 1; i >= 0; --i)
        engine::World::Instance().Destroy(&root.GetChild(i)->gameObject());
}

}  // namespace

// Reserves room once; 10 is a starting capacity, not a limit, and the ground tiles go well past
// it.
void SkyboxCreator::ensureSetup() {
    if (_setUp) return;
    _setUp = true;
    _loopScrollerItems.reserve(10);
    _infiniteDistanceObjects.reserve(10);
}

void SkyboxCreator::Warmup() { ensureSetup(); }

engine::Transform& SkyboxCreator::rootRollingSkybox() {
    // Makes the root on the first call and again whenever the handle is empty, as after
    // ResetForTests.
    if (!_rootRollingSkybox)
        _rootRollingSkybox = engine::HandleOf(makeRoot("SkyboxRoot_Rolling", RollingRootHierarchyCapacity));
    return *_rootRollingSkybox;
}

engine::Transform& SkyboxCreator::rootSkyboxCamParented() {
    if (!_rootSkyboxCamParented)
        _rootSkyboxCamParented =
            engine::HandleOf(makeRoot("SkyboxRoot_CamParented", ParentedRootHierarchyCapacity));
    return *_rootSkyboxCamParented;
}

// --- per player tick ---

void SkyboxCreator::UpdateMovement_AlignToCamera() {
    // Fetched before the camera test, so the root exists after this call even when there is no
    // camera.
    engine::Transform& root = rootSkyboxCamParented();
    const CameraController* rig = CameraController::instance();
    const engine::Transform* camera = rig != nullptr ? rig->viewCamTransform : nullptr;
    if (camera == nullptr) return;
    Vector3 at = camera->position();
    const double virtualY = Player::initialized() ? Player::instance()->VirtualPosition().y : 0.0;
    // The sky sinks as the craft climbs, by 0.15 of its height, summed in double precision: the virtual
    // height keeps growing over a long run.
    at.y = static_cast<float>(static_cast<double>(at.y) + virtualY * -0.15);
    // Only the position is taken from the camera, so the turn set in createSkybox stays. With the
    // camera at y = 50 and a virtual height of 200, the root goes to y = 20.
    root.SetPosition(at);
}

void SkyboxCreator::UpdateInfiniteScroller() {
    if (!isCreated()) return;
    for (const auto& item : _loopScrollerItems) {
        engine::Transform* t = item.Get();
        if (t == nullptr) continue;
        // Wraps the position inside the rolling root, so moving that root does not change what is
        // wrapped here; ReAlignSkybox does, by moving the items themselves.
        Vector3 p = t->localPosition();
        QORCore::QORMathf::RepeatXYZ(p, WrappingWorldSize);
        t->SetLocalPosition(p);
    }
}

void SkyboxCreator::UpdateMovement_FakeOffset(Vector3 offset) {
    engine::Transform& root = rootRollingSkybox();
    // Without a world or a player lerper this stays 0, which counts as level flight.
    float forwardY = 0.0f;
    if (World* world = WorldCreator::world)
        if (Lerper* cursor = world->PlayerLerper()) forwardY = cursor->Forward().y;
    // Level flight moves the ground only up and down; a climb or a dive moves it along as well, less
    // than the craft, so the ground seems far away.
    const float k = 0.8f * std::clamp(std::fabs(forwardY), 0.0f, 1.0f);
    // A climb and a dive of the same steepness act alike. With forwardY 0.5, k is 0.4, and an
    // offset of (10, 5, 10) moves the root by (-4, -4, -4).
    root.SetLocalPosition(root.localPosition() - Vector3(offset.x * k, offset.y * 0.8f, offset.z * k));
}

void SkyboxCreator::ReAlignSkybox(Vector3 tryOffset) {
    if (!isCreated()) return;
    for (const auto& item : _loopScrollerItems)
        if (engine::Transform* t = item.Get()) t->SetPosition(t->position() + tryOffset);
    // Wraps straight after the shift, so an item pushed past the edge does not wait for the next
    // scroller update.
    UpdateInfiniteScroller();
}

// Passes one brightness value on to the clear mode, the distant meshes and the grids. Everything
// below uses v, the value _lazyBrightness returns, not wantedPower itself.
void SkyboxCreator::SetSkyboxBrightness(float wantedPower) {
    if (!isCreated()) return;
    const float v = _lazyBrightness.NewValue(wantedPower);
    const float p = std::max(v, 0.0f);
    // Falls faster than the power: v = 1 gives 1, 0.5 gives -0.15 and 0 gives -1.3. A negative v
    // gives 0.
    const float y = v < 0.0f ? 0.0f : 1.0f - 2.3f * (1.0f - v);
    // The same limit as for showing the meshes below: opaque rendering is on exactly when they are
    // shown.
    QORRendering::CameraClearHandler::SetOpaqueRenderingMode(v > 0.0f);
    const Vector4 fog = QORRendering::RenderManager::calcFogDimensions();
    for (const auto& handle : _infiniteDistanceObjects) {
        SkyboxDistantMesh* mesh = handle.Get();
        if (mesh == nullptr || !mesh->umesh) continue;
        mesh->SetShaderPower(Vector4(p, y, 0.007f, 0.0f));
        mesh->umesh->TrySetValue(LumoMaterial::Property_FogDimension, fog);
        if (p > 0.0f) {
            mesh->umesh->Show();
        } else {
            mesh->umesh->Hide();
        }
    }
    for (auto& [umesh, grid] : _umeshesToClean) {
        // The key is a plain pointer to a mesh its holder owns, so the holder has to be tested
        // before umesh is touched.
        if (!grid.holder) continue;
        // Each grid's own factor scales the power but not y.
        const float s = grid.scale;
        umesh->TrySetValue(LumoMaterial::Property_EffectPower, p * s);
        umesh->TrySetValue(LumoMaterial::Property_VignetPower, Vector4(p * s, y, 0.007f, 0.0f));
        umesh->TrySetValue(LumoMaterial::Property_FogDimension, fog);
        if (p > 0.0f) {
            umesh->Show();
        } else {
            umesh->Hide();
        }
    }
}

// The gap grows from both ends, as the craft rises and the root sinks: a virtual height of 100
// with the root at -80 gives 180. Computed in double so that a large height keeps its precision.
double SkyboxCreator::Distance2SkyBoxY() {
    const double virtualY = Player::initialized() ? Player::instance()->VirtualPosition().y : 0.0;
    return virtualY - static_cast<double>(rootRollingSkybox().localPosition().y);
}

// --- building ---

void SkyboxCreator::addDistant(Mode mode, bool turned) {
    // Parents the mesh with its local placement kept. The dark variants pass turned and get a half
    // turn about y, which puts them opposite their sun counterparts.
    ensureSetup();
    SkyboxDistantMesh* mesh = SkyboxDistantMesh::CreateHorizon(mode);
    mesh->transform().SetParent(&rootSkyboxCamParented(), false);
    if (turned) mesh->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    _infiniteDistanceObjects.push_back(engine::HandleOf(mesh));
}

void SkyboxCreator::createHorizon() {
    addDistant(Mode::Horizon_Stripes_Sun, false);
    addDistant(Mode::Horizon_Stripes_Dark, true);
    addDistant(Mode::Horizon_Gradient_Sun, false);
    addDistant(Mode::Horizon_Gradient_Dark, true);
}

void SkyboxCreator::createSky() {
    addDistant(Mode::SkySun, false);
    addDistant(Mode::SkyDark, true);
}

void SkyboxCreator::createGround() {
    addDistant(Mode::GroundSun, false);
    addDistant(Mode::GroundDark, true);
}

void SkyboxCreator::createSkybox() {
    createHorizon();
    createSky();
    createGround();
    // Turns the shared root, and with it all eight meshes, by a quarter; their own half turns are
    // kept.
    rootSkyboxCamParented().SetLocalRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
}

engine::GameObject* SkyboxCreator::createGrid(float size, float lineWidth, int subdivisionCount) {
    ensureSetup();
    QORMesh::MeshData meshData;
    QORMesh::MeshPrimitives::GetSimpleGroundGrid(meshData, QORMesh::MeshPrimitives::Skybox_Grid, size,
                                                 subdivisionCount, lineWidth);
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("SkyboxGrid");
    object->isStatic = true;
    SkyboxBase& holder = object->AddComponent<SkyboxBase>();
    LumoMaterial* material =
        QORRendering::LumoMaterialSetups::GetMaterialRef(QORRendering::LumoMaterialType::SkyboxGrid);
    // The grid fades out over the sky's distance, not the tunnel's.
    if (material != nullptr) material->SetFlags(QORRendering::AutoUpdateFlags::Fog_2);
    // The holder owns the mesh, while _umeshesToClean keeps only its address and a handle to the
    // holder.
    holder.umesh = std::make_unique<QORMesh::EngineMesh>();
    QORMesh::EngineMesh& umesh = *holder.umesh;
    umesh.Init(&engine::Renderable::Of(*object), material, QORMesh::EngineMesh::RenderType::Static);
    umesh.SetFrom(&meshData, QORMesh::MeshHelper::Indices | QORMesh::MeshHelper::Verts |
                                 QORMesh::MeshHelper::UVs | QORMesh::MeshHelper::UploadMesh |
                                 QORMesh::MeshHelper::Bounds);
    // The values are set only when the mesh has cloned materials of its own to take them.
    if (!umesh.ClonedMaterials().empty()) {
        umesh.TrySetValue(LumoMaterial::Property_RimTexture,
                          QORRendering::TextureGenerator::GetTextureByColor4Type(
                              QORHelpers::ColorSet::Aqua, QORRendering::CurveGlowStore::CurveType::Grid)
                              .texture.Get());
        umesh.TrySetValue(LumoMaterial::Property_LightingScale, 2.0f);
        umesh.TrySetValue(LumoMaterial::Property_EffectPower, gridShaderPowerScale);
    }
    if (_umeshesToClean.empty()) _umeshesToClean.reserve(40);
    // Stores the scale used above, so SetSkyboxBrightness multiplies by the same factor later.
    _umeshesToClean[&umesh] = GridMesh{engine::HandleOf(holder), gridShaderPowerScale};
    return object.Get();
}

void SkyboxCreator::setAsRolling(engine::Transform& item) {
    ensureSetup();
    // Keeps the item's local placement, so the caller sets a position relative to the rolling
    // root.
    item.SetParent(&rootRollingSkybox(), false);
    _loopScrollerItems.push_back(engine::HandleOf(item));
}

// Lays a square of tiles 2 * WrappingWorldSize wide. Step and tile size are both t, so neighbours
// meet without a gap: a WrappingWorldSize of 1000 gives t = 100 and n = 20, hence 400 tiles at 0
// to 1900 on each axis.
void SkyboxCreator::createGroundPlane() {
    const float t = 2.0f * WrappingWorldSize / 20.0f;
    const int n = static_cast<int>(std::floor(2.0f * WrappingWorldSize / t));
    engine::GameObject* first = createGrid(t, 3.0f, 1);
    if (first == nullptr) return;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            engine::GameObject* tile = first;
            // The first cell uses the built tile itself; the others are copies of it, so the grid
            // geometry is generated once. A copy that fails leaves its cell empty and the loop
            // goes on.
            if (i != 0 || j != 0) tile = engine::World::Instance().Instantiate(*first).Get();
            if (tile == nullptr) continue;
            setAsRolling(tile->transform());
            tile->transform().SetLocalPosition(
                Vector3(t * static_cast<float>(j), groundGridLevel, t * static_cast<float>(i)));
        }
    }
}

// Takes down the tiles, then whatever else hangs under the two roots, and keeps the roots for the
// next sky.
void SkyboxCreator::destroySkybox() {
    _infiniteDistanceObjects.clear();
    for (const auto& item : _loopScrollerItems)
        if (engine::Transform* t = item.Get()) engine::World::Instance().Destroy(&t->gameObject());
    _loopScrollerItems.clear();
    destroyChildren(rootRollingSkybox());
    destroyChildren(rootSkyboxCamParented());
    QORRendering::CameraClearHandler::SetOpaqueRenderingMode(false);
    if (_umeshesToClean.empty()) _umeshesToClean.reserve(40);
    // Cleans the holders that can still be reached, then drops the map, whose plain pointer keys
    // must not be used once the meshes are gone.
    for (auto& [umesh, grid] : _umeshesToClean)
        if (SkyboxBase* holder = grid.holder.Get()) holder->Clean();
    _umeshesToClean.clear();
}

// Only forgets: it calls no Destroy, so run destroySkybox first if the objects should go too. The
// next use makes new roots and reserves the lists again.
void SkyboxCreator::ResetForTests() {
    _rootRollingSkybox.Reset();
    _rootSkyboxCamParented.Reset();
    _loopScrollerItems.clear();
    _infiniteDistanceObjects.clear();
    _umeshesToClean.clear();
    _lazyBrightness = QORHelpers::LazyValue(0.0f, 0.1f);
    _setUp = false;
}

}  // namespace Helixor
