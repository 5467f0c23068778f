#pragma once
// RenderManager: the hub between the game's geometry and material code and the renderer.
//  - Mesh uploads: the tunnel's rim job queues finished buffers (Add2UploadQueue_T, locked); the tunnel
//    manager empties the queue once per frame on the main thread after the job has joined
//    (DoUploadsNow), always adding UploadMesh so each mesh reaches the GPU in the frame it was built.
//  - The registry of material clones whose shader values follow the game (one entry per clone, with
//    its AutoUpdateFlags); UpdateAllMaterials writes them once per frame (HDR, frame sign, ambient
//    texture, fog, camera position, fog dimensions, game time), after finishing the ambient texture.
//  - The world clear colour (also the fog colour), the renderer defaults and a small mesh-buffer cache.
//  - The 4 x 4 ambient light texture fed by the rims ahead of the player (render_manager_ambient.cpp)
//    and the list of reflection probes.
// The registry does not own its materials: clones are unregistered before they are freed. Nothing here
// allocates per frame once the queue, registry and report list have their working size. Main thread
// only, apart from Add2UploadQueue_T and AddAmbientRim, which the rim job calls.
#include <array>
#include <cstdint>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/handle.h"
#include "helpers/engine/color_set.h"
#include "helpers/engine/qor_texture.h"
#include "render/auto_update_flags.h"

namespace QORMesh {
class EngineMesh;
class MeshData;
}  // namespace QORMesh

namespace QORRendering {

class ReflectionGenerator;

class RenderManager {
public:
    using ColorSet = QORHelpers::ColorSet;

    struct MeshUploadInfo {
        QORMesh::MeshData* meshData = nullptr;
        QORMesh::EngineMesh* engineMesh = nullptr;
        int flags = 0;
    };

    // One report of a rim segment for the ambient light: its colour set and the segment in the rim's
    // own cross-section coordinates, with the angles of its ends and middle (0..360, clockwise from up).
    struct RimLocation {
        ColorSet color = ColorSet::Brown;
        engine::Vector2 origP0;
        engine::Vector2 origP1;
        engine::Vector2 center;
        float angleStart = 0.0f;
        float angleEnd = 0.0f;
        float angleCenter = 0.0f;
        float brightness = 0.0f;
    };
    enum class AmbientDirection {
        Top = 0,
        Left = 1,
        Right = 2,
        Bot = 3,
        Sky = 4,
        Ground = 5,
        WallLeft = 6,
        WallRight = 7
    };

    // Ambient texture layout: texel x + 4y, row 0 at the bottom.
    static constexpr int AMBIENT_RESOLUTION = 4;
    static constexpr int LEFT = 0, RIGHT = 3, X0 = 0, X1 = 1, X2 = 2, X3 = 3;
    static constexpr int BOT = 0, TOP = 12, Y3 = 0, Y2 = 4, Y1 = 8, Y0 = 12;
    // The border texel of each 30-degree sector, sector 0 (0..30 degrees from up) first.
    static constexpr std::array<int, 12> AmbientEdgeCoords360 = {14, 15, 11, 7, 3, 2, 1, 0, 4, 8, 12, 13};
    static constexpr float AmbientMeterDistance = 30.0f;
    static constexpr float GlobalAmbientBrightness = 8.0f;
    static constexpr float GlobalAmbientLimit = 0.7f;
    static constexpr float centerValuesPower = 0.6f;
    static constexpr float AmbientBlendSpeedPerPlayerSpeed = 0.05f;
    // Fog distance of the fog-2 kinds: the sky's distance 800 times 0.8.
    static constexpr float SkyboxFadeOutDistance = 640.0f;
    static constexpr float FogDistance = 90.0f;

    // --- uploads ---
    static void Add2UploadQueue_T(QORMesh::MeshData* md, QORMesh::EngineMesh* um, int flags);
    static void DoUploadsNow();
    static int QueuedUploads();

    // --- the registry ---
    static void RegisterMaterial(engine::Material* material, AutoUpdateFlags flags);
    static void UnregisterMaterial(engine::Material* material);
    static void SetFlagMaterial(engine::Material* material, AutoUpdateFlags flag);
    static void RemoveFlagMaterial(engine::Material* material, AutoUpdateFlags flag);
    // The registered flags; None for a material that is not registered.
    static AutoUpdateFlags RegisteredFlags(const engine::Material* material);
    static bool IsRegistered(const engine::Material* material);
    static int RegisteredCount();

    static void UpdateAllMaterials(float gameTick);
    static void invokedUpdateAllMaterials(float gameTick);
    static void updateMaterial(engine::Material* material, AutoUpdateFlags flags);
    static void Helixor_ForceUpdateMaterial(std::span<engine::Material* const> materials);

    // The frame sign of an engine frame: x, y run -1, -1, 1, 1 and -1, 1, 1, -1 over four frames.
    static engine::Vector2 CalcFrameSign(std::int64_t frame);
    static engine::Vector4 calcFogDimensions();
    static engine::Vector4 frameSign() { return _frameSign; }

    // --- world colour, renderers, buffers ---
    static void SetWorldColor(engine::Color color);
    static engine::Color currentClearColor() { return _currentClearColor; }
    // Renderer defaults: no probes, no shadows, no motion vectors (nothing of these exists here, so
    // there is nothing to switch off; the calls are the place where the defaults are applied).
    static void SetupRenderer(engine::Renderer* renderer);
    static void SetupRenderer(engine::SkinnedRenderer* renderer);
    static QORMesh::MeshData* GetMeshCache(int vertexCount);
    static void ReleaseMeshCache(QORMesh::MeshData* data);

    // --- ambient light (render_manager_ambient.cpp) ---
    static void AddAmbientRim(ColorSet color, ColorSet color2, engine::Vector2 p0, engine::Vector2 p1,
                              float rimBrightness, float secBrightness);
    static void StartAmbientCalc();
    static void SetAmbientGlobalPower(float) {}
    static void finishAmbientCalcAndUploadTexture(float gameTick);
    static int calcColorArrayIndex(float angle360);
    static QORHelpers::QorTexture GetAmbientTexture();
    static QORHelpers::QorTexture GetAmbientTexture_UI();
    // The warm-up: makes both ambient textures now (black until the first rims are added), so the
    // materials set up in the warm-up sample the same textures as in play, and keeps room for
    // kWarmRegistrations registered materials, so that registering a clone in play never allocates.
    static constexpr int kWarmRegistrations = 512;
    static void Warmup();
    static const std::vector<RimLocation>& ambientRims() { return _ambientRims; }
    static const std::array<engine::Color, 16>& ambientTargetColors() { return _ambientColors; }
    static const std::array<engine::Color, 16>& ambientShownColors() { return _finalBlendedColors; }

    // --- reflection probes ---
    static void AddReflectionProbe(ReflectionGenerator* probe);
    static void RemoveReflectionProbe(ReflectionGenerator* probe);
    static void updateReflections();
    static int ReflectionProbeCount() { return static_cast<int>(_reflectionProbes.size()); }

    // Empties the queue, registry, cache, reports and probes and drops both ambient textures (tests).
    static void ResetForTests();

private:
    struct Registered {
        // Empty for a material the engine does not own (a test's own); then the pointer is trusted.
        engine::Handle<engine::Material> material;
        engine::Material* raw = nullptr;
        AutoUpdateFlags flags = AutoUpdateFlags::None;
        engine::Material* Get() const { return material.IsSet() ? material.Get() : raw; }
    };
    using Registry = std::unordered_map<const engine::Material*, Registered>;

    // What every registered material takes this frame, worked out once for the whole update.
    struct FrameValues {
        float hdr = 1.0f;
        engine::Vector4 frameSign;
        engine::Texture* ambient = nullptr;
        bool hasCamera = false;
        engine::Vector4 cameraPosition;
        engine::Vector4 fogDimensions;
        engine::Vector4 effectValues;
    };
    static FrameValues frameValues();
    static void updateMaterial(engine::Material* material, AutoUpdateFlags flags, const FrameValues& values);

    static void fillInAllRims();
    static void mixTheCenterValues();
    static void ensureAmbientTextures();

    static inline std::mutex _locker;
    template <class T>
    static std::vector<T> reserved(std::size_t capacity) {
        std::vector<T> list;
        list.reserve(capacity);
        return list;
    }
    static inline std::vector<MeshUploadInfo> _uploadQueue = reserved<MeshUploadInfo>(50);
    static inline Registry _updatingMaterials = [] {
        Registry registry;
        registry.reserve(512);
        return registry;
    }();
    // Nodes of removed registry entries, reused by the next registration so that objects made and
    // recycled during play allocate nothing here.
    static inline std::vector<Registry::node_type> _spareNodes = reserved<Registry::node_type>(512);
    static inline engine::Color _currentClearColor{0.0f, 0.0f, 0.0f, 1.0f};
    static inline std::int64_t _lastFrameSign = -1;
    static inline engine::Vector4 _frameSign{1.0f, 1.0f, 1.0f, 1.0f};
    static inline std::vector<QORMesh::MeshData*> _meshDataCache = reserved<QORMesh::MeshData*>(10);

    // Every shown rim reports up to two each frame.
    static inline std::vector<RimLocation> _ambientRims = reserved<RimLocation>(400);
    static inline bool _ambientMade = false;
    static inline std::array<engine::Color, 16> _ambientColors{};
    static inline std::array<engine::Color, 16> _finalBlendedColors{};
    static inline std::array<engine::Color, 16> _ambientColors_UI{};
    static inline std::array<engine::Color32, 16> _pixels{};
    static inline engine::Handle<engine::Texture2D> _ambientTexture;
    static inline engine::Handle<engine::Texture2D> _ambientTexture_UI;

    static inline std::vector<ReflectionGenerator*> _reflectionProbes = reserved<ReflectionGenerator*>(2);
};

}  // namespace QORRendering
