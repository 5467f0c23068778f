/*
 * Writes per-frame shader values into registered materials and holds the queue, caches and lists
 * that other rendering code feeds. RegisterMaterial writes a material once straight away and then
 * stores it with its flags. UpdateAllMaterials finishes the ambient texture first, because that
 * texture is among the values it then works out once and applies to the entries. Mesh uploads take
 * a separate path: jobs append under the lock, and DoUploadsNow drains the queue after they have
 * joined. All state is static and shared by every caller.
 */
#include "render/render_manager.h"

#include "core/screen_resizer.h"
#include "core/tick.h"
#include "engine/render/material_property.h"
#include "engine/render/property_names.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/camera_controller.h"
#include "mesh/engine_mesh.h"
#include "mesh/mesh_data.h"
#include "mesh/mesh_helper.h"
#include "render/flare_brightness.h"
#include "render/lumo_material.h"
#include "render/reflection_generator.h"
#include "render/render_neighbours.h"

namespace QORRendering {

using namespace AutoUpdateFlags_Extensions;

void RenderManager::Add2UploadQueue_T(QORMesh::MeshData* md, QORMesh::EngineMesh* um, int flags) {
    std::lock_guard<std::mutex> guard(_locker);
    // Only the pointers are queued, so buffer and mesh must stay alive, and the buffer unchanged,
    // until DoUploadsNow has run.
    _uploadQueue.push_back({md, um, flags});
}

void RenderManager::DoUploadsNow() {
    // No lock: the tunnel manager calls this after every job of the frame has joined.
    for (const MeshUploadInfo& info : _uploadQueue) {
        // An entry without a target mesh is skipped and then dropped with the rest by the clear.
        if (info.engineMesh != nullptr)
            info.engineMesh->SetFrom(info.meshData, info.flags | QORMesh::MeshHelper::UploadMesh);
    }
    _uploadQueue.clear();
}

int RenderManager::QueuedUploads() { return static_cast<int>(_uploadQueue.size()); }

void RenderManager::RegisterMaterial(engine::Material* material, AutoUpdateFlags flags) {
    // Passing None does not unregister: an entry already there keeps its old flags.
    if (flags == AutoUpdateFlags::None || !engine::IsAlive(material)) return;
    // The clone gets valid values before its first frame.
    updateMaterial(material, flags);
    Registered entry{engine::WeakHandleOf(material), material, flags};
    // Registering again replaces the flags and does not merge them: Fog followed by Ambient leaves
    // Ambient alone. SetFlagMaterial is the call that adds one.
    auto found = _updatingMaterials.find(material);
    if (found != _updatingMaterials.end()) {
        // The address of a material destroyed meanwhile may be taken by a new one.
        found->second = entry;
        return;
    }
    if (!_spareNodes.empty()) {
        // A map node's key can be changed only while the node is outside the map, which is why
        // spare nodes are kept extracted. Reusing one saves the node allocation that emplace makes
        // below.
        Registry::node_type node = std::move(_spareNodes.back());
        _spareNodes.pop_back();
        node.key() = material;
        node.mapped() = entry;
        _updatingMaterials.insert(std::move(node));
        return;
    }
    _updatingMaterials.emplace(material, entry);
}

void RenderManager::Warmup() {
    ensureAmbientTextures();
    // Map nodes made now and kept spare: one key is enough, each node is taken out as soon as it is in.
    while (_updatingMaterials.size() + _spareNodes.size() < static_cast<std::size_t>(kWarmRegistrations)) {
        auto [at, added] = _updatingMaterials.emplace(nullptr, Registered{});
        // If the null key were already present, neither count would grow and the loop would not
        // end.
        if (!added) break;
        _spareNodes.push_back(_updatingMaterials.extract(at));
    }
}

void RenderManager::UnregisterMaterial(engine::Material* material) {
    if (material == nullptr) return;
    // The pointer serves only as a key here and is not dereferenced.
    auto found = _updatingMaterials.find(material);
    if (found == _updatingMaterials.end()) return;
    _spareNodes.push_back(_updatingMaterials.extract(found));
    // The spare node gives up its handle now; the remaining fields are overwritten when
    // RegisterMaterial reuses the node.
    _spareNodes.back().mapped().material.Reset();
}

// Changes the stored flags only. The shader values follow at the next update, and an unregistered
// material is ignored.
void RenderManager::SetFlagMaterial(engine::Material* material, AutoUpdateFlags flag) {
    auto found = _updatingMaterials.find(material);
    if (found != _updatingMaterials.end()) found->second.flags = AddFlag(found->second.flags, flag);
}

void RenderManager::RemoveFlagMaterial(engine::Material* material, AutoUpdateFlags flag) {
    auto found = _updatingMaterials.find(material);
    if (found != _updatingMaterials.end()) found->second.flags = RemFlag(found->second.flags, flag);
}

AutoUpdateFlags RenderManager::RegisteredFlags(const engine::Material* material) {
    auto found = _updatingMaterials.find(material);
    return found == _updatingMaterials.end() ? AutoUpdateFlags::None : found->second.flags;
}

bool RenderManager::IsRegistered(const engine::Material* material) {
    return _updatingMaterials.count(material) != 0;
}

int RenderManager::RegisteredCount() { return static_cast<int>(_updatingMaterials.size()); }

void RenderManager::UpdateAllMaterials(float gameTick) { invokedUpdateAllMaterials(gameTick); }

void RenderManager::invokedUpdateAllMaterials(float gameTick) {
    // Runs before the early return, so the ambient texture keeps advancing even when no material
    // is registered.
    finishAmbientCalcAndUploadTexture(gameTick);
    if (_updatingMaterials.empty()) return;
    const FrameValues values = frameValues();
    // An entry whose material has died is skipped by updateMaterial but stays in the map until it
    // is unregistered or its address is registered again.
    for (auto& [key, entry] : _updatingMaterials) updateMaterial(entry.Get(), entry.flags, values);
}

engine::Vector2 RenderManager::CalcFrameSign(std::int64_t frame) {
    // Clearing the low bit pairs the remainders: 0 and 1 become 0, 2 and 3 become 2, and
    // subtracting 1 gives -1 or 1. Frame 3 gives x = 2 - 1 = 1 and y = 0 - 1 = -1. The frame must
    // not be negative: -1 would give x = -3.
    const std::int64_t x = ((frame % 4) & ~std::int64_t{1}) - 1;
    const std::int64_t y = (((frame + 1) % 4) & ~std::int64_t{1}) - 1;
    return {static_cast<float>(x), static_cast<float>(y)};
}

engine::Vector4 RenderManager::calcFogDimensions() {
    return {1.0f / FogDistance, QORCore::ScreenResizer::ScreenAspect_HW_Inv() / FogDistance,
            -1.0f / FogDistance, 1.0f};
}

namespace {
// The numbers of the names the update writes, interned on first use.
struct UpdatedProperties {
    int hdr = engine::PropertyNames::ToID(LumoMaterial::Property_HDR);
    int frameInfo = engine::PropertyNames::ToID(LumoMaterial::Property_FrameInfo);
    int ambientTexture = engine::PropertyNames::ToID(LumoMaterial::Property_AmbientTexture);
    int fogInfo = engine::PropertyNames::ToID(LumoMaterial::Property_FogInfo);
    int fogColor = engine::PropertyNames::ToID(LumoMaterial::Property_FogColor);
    int worldCameraInfo = engine::PropertyNames::ToID(LumoMaterial::Property_WorldCameraInfo);
    int fogDimension = engine::PropertyNames::ToID(LumoMaterial::Property_FogDimension);
    int effectValues = engine::PropertyNames::ToID(LumoMaterial::Property_EffectValues);
};

const UpdatedProperties& Updated() {
    static const UpdatedProperties ids;
    return ids;
}
}  // namespace

RenderManager::FrameValues RenderManager::frameValues() {
    FrameValues values;
    values.hdr = FlareBrightness::BrightnessMultiplier();
    const engine::Vector2 sign = CalcFrameSign(engine::Time::frameCount());
    values.frameSign = engine::Vector4(sign.x, sign.y, QORCore::ScreenResizer::ScreenAspect_HW_Inv(),
                                       QORCore::ScreenResizer::ScreenAspect_WH_Usual());
    values.ambient = GetAmbientTexture().texture.Get();
    Helixor::CameraController* rig = Helixor::CameraController::instance();
    // Without a camera rig hasCamera stays false, and materials keep the camera position they were
    // last given instead of receiving zero.
    if (rig != nullptr && rig->viewCamTransform != nullptr) {
        const engine::Vector3 p = rig->viewCamTransform->position();
        values.hasCamera = true;
        values.cameraPosition = engine::Vector4(p.x, p.y, p.z, 0.0f);
    }
    values.fogDimensions = calcFogDimensions();
    values.effectValues = engine::Vector4(QORCore::Tick::fElapsedGameTime(), 0.0f, 0.0f, 0.0f);
    return values;
}

void RenderManager::updateMaterial(engine::Material* material, AutoUpdateFlags flags) {
    // Tested before the call below so that the frame values are not worked out for a dead
    // material.
    if (!engine::IsAlive(material)) return;
    updateMaterial(material, flags, frameValues());
}

void RenderManager::updateMaterial(engine::Material* material, AutoUpdateFlags flags,
                                   const FrameValues& values) {
    if (!engine::IsAlive(material)) return;
    const UpdatedProperties& ids = Updated();
    // The HDR value, fog dimensions and effect values are written whatever the flags are, so an
    // entry whose flags have all been removed still receives them.
    material->SetFloatByID(ids.hdr, values.hdr);
    if (HasFlag(flags, AutoUpdateFlags::FrameInfo)) {
        _lastFrameSign = engine::Time::frameCount();
        // These statics change only when a material with FrameInfo is written, so frameSign()
        // returns the last sign handed out, not necessarily this frame's.
        _frameSign = values.frameSign;
        material->SetVectorByID(ids.frameInfo, _frameSign);
    }
    if (HasFlag(flags, AutoUpdateFlags::Ambient))
        material->SetTextureByID(ids.ambientTexture, values.ambient);
    // GUI comes before fog: a material with both flags gets these fixed values and never the world
    // colour.
    if (HasFlag(flags, AutoUpdateFlags::GUI)) {
        material->SetVectorByID(ids.fogInfo, engine::Vector4(10000.0f, 1.0f, 1.0f, 1.0f));
        material->SetVectorByID(ids.fogColor, engine::Vector4(1.0f, 1.0f, 1.0f, 1.0f));
    } else if (HasMask(flags, static_cast<AutoUpdateFlags>(Bits(AutoUpdateFlags::Fog) |
                                                           Bits(AutoUpdateFlags::Fog_2)))) {
        // Fog_2 decides the distance even when Fog is set beside it. For 640 the vector below is
        // (640, 0.0015625, 1280, 0.003125); for 90 it is about (90, 0.0111, 180, 0.0222).
        const float a = HasFlag(flags, AutoUpdateFlags::Fog_2) ? SkyboxFadeOutDistance : FogDistance;
        material->SetVectorByID(ids.fogInfo, engine::Vector4(a, 1.0f / a, 2.0f * a, 2.0f / a));
        material->SetVectorByID(ids.fogColor, engine::Vector4(_currentClearColor));
    }
    if (HasFlag(flags, AutoUpdateFlags::WorldCamera) && values.hasCamera)
        material->SetVectorByID(ids.worldCameraInfo, values.cameraPosition);
    material->SetVectorByID(ids.fogDimension, values.fogDimensions);
    material->SetVectorByID(ids.effectValues, values.effectValues);
}

void RenderManager::Helixor_ForceUpdateMaterial(std::span<engine::Material* const> materials) {
    // Pointers that are not registered are passed over, since only the registry knows their flags.
    // The ambient texture is used as it stands, without being advanced.
    for (engine::Material* m : materials) {
        auto found = _updatingMaterials.find(m);
        if (found != _updatingMaterials.end()) updateMaterial(m, found->second.flags, frameValues());
    }
}

void RenderManager::SetWorldColor(engine::Color color) {
    // Registered materials take the new fog colour when they are next written, not at this call.
    _currentClearColor = color;
    // Every panel clears with it; the shown panel's colour goes on to the clearing camera.
    RenderNeighbours::Get().SetCameraClearColor4AllPanels(color);
}

void RenderManager::SetupRenderer(engine::Renderer*) {}
void RenderManager::SetupRenderer(engine::SkinnedRenderer*) {}

QORMesh::MeshData* RenderManager::GetMeshCache(int vertexCount) {
    // Only an exact vertex count matches. The buffer leaves the list so it cannot be handed out
    // twice, and it belongs to the caller until ReleaseMeshCache takes it back.
    for (std::size_t i = 0; i < _meshDataCache.size(); ++i) {
        QORMesh::MeshData* md = _meshDataCache[i];
        if (md->VertexCount() == vertexCount) {
            _meshDataCache.erase(_meshDataCache.begin() + static_cast<std::ptrdiff_t>(i));
            return md;
        }
    }
    // On a miss the new buffer is default-constructed; vertexCount is not passed on, so the caller
    // has to size it.
    return new QORMesh::MeshData();
}

void RenderManager::ReleaseMeshCache(QORMesh::MeshData* data) {
    // The cache owns the buffer from here on. Release each one only once per GetMeshCache, because
    // ResetForTests deletes every pointer in the list.
    if (data != nullptr) _meshDataCache.push_back(data);
}

void RenderManager::AddReflectionProbe(ReflectionGenerator* probe) {
    // Duplicates are not filtered and removal takes out one occurrence, so adds and removes must
    // pair up. The list does not own the probes.
    if (probe != nullptr) _reflectionProbes.push_back(probe);
}

void RenderManager::RemoveReflectionProbe(ReflectionGenerator* probe) {
    for (std::size_t i = 0; i < _reflectionProbes.size(); ++i) {
        if (_reflectionProbes[i] == probe) {
            _reflectionProbes.erase(_reflectionProbes.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void RenderManager::updateReflections() {
    // Rendering must not enable or disable a probe, as that would change the list while it is
    // being walked.
    for (ReflectionGenerator* probe : _reflectionProbes) probe->Render(ReflectionGenerator::Direction::All);
}

void RenderManager::ResetForTests() {
    _uploadQueue.clear();
    // Handles are dropped first, so the nodes moved to the spare list below hold no material.
    for (auto& [key, entry] : _updatingMaterials) entry.material.Reset();
    while (!_updatingMaterials.empty())
        _spareNodes.push_back(_updatingMaterials.extract(_updatingMaterials.begin()));
    _currentClearColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    _lastFrameSign = -1;
    _frameSign = engine::Vector4(1.0f, 1.0f, 1.0f, 1.0f);
    // Deletes only the buffers lying in the cache; those still out with callers remain theirs.
    for (QORMesh::MeshData* md : _meshDataCache) delete md;
    _meshDataCache.clear();
    _ambientRims.clear();
    _ambientMade = false;
    _ambientTexture.Reset();
    _ambientTexture_UI.Reset();
    _reflectionProbes.clear();
}

}  // namespace QORRendering
