#pragma once
// WorldCreator: the scene component that holds the world-wide tunnel settings (default section length,
// fade length, tunnel size, colour), and the static builder that turns a section request into a pooled
// section appended to the one world. The scene-set fields are copied into statics once, when the
// singleton initialises (at its start, or when first looked up); until then the defaults below hold.
// Everything but the scene fields is static. Main thread only.
#include "core/singleton.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/tunnel_size.h"

namespace Helixor {

class BitSetup;
class World;
class WorldBit;

class WorldCreator : public QORCore::Singleton<WorldCreator> {
public:
    // Scene-set; copied into the statics by initSingleton.
    engine::Color worldColor{5.0f / 255.0f, 18.0f / 255.0f, 22.0f / 255.0f, 1.0f};
    float defaultBitLength = 25.0f;
    float defaultBitFadeMeters = 10.0f;
    bool doLazyRendering = true;

    static constexpr float ERROR_FAR_BEHIND_PLAYER = -1000.0f;
    static constexpr float WORLD_FAR_METERS = 100.0f;
    static constexpr float WORLD_DEFAULT_BIT_METERS = 100.0f;
    static constexpr float WORLD_NEAR_METERS = 5.0f;
    static constexpr float CAMERA_FAR_PLANE = 200.0f;
    static constexpr float CAMERA_NEAR_PLANE = 0.2f;
    static constexpr float CAMERA_NEAR_SAFE_OFFSET = 0.06f;
    static constexpr float CAMERA_FADE_DIST = 90.0f;
    static constexpr float CAMERA_FADE_DIST2 = 200.0f;
    static constexpr float WORLD_MAX_SIZE = 200.0f;
    // A request beyond this many sections in the chain appends nothing.
    static constexpr int MAX_WORLD_BITS = 101;

    // Once: copies the scene fields into the statics, then marks the singleton initialised.
    void initSingleton() override;
    // Destroys a duplicate, then initialises.
    void Start() override;
    // The statics back to their defaults and the singleton forgotten (tests).
    static void ResetSettings();

    static void CreateWorld();
    // Drops the world and its sections (tests and a restart of the tunnel); every cursor must be gone.
    static void DestroyWorld();
    // Appends a section built from the request while the chain holds at most 100 sections.
    static void GenerateNextBit(BitSetup* bitSetup_Shared);
    static WorldBit* createBitForPathType(BitSetup* shared_BitSetup);

    static float DefaultBitLength() { return _defaultBitLength; }
    static float DefaultBitFadeMeters() { return _defaultBitFadeMeters; }
    static engine::Color WorldColor() { return _worldColor; }
    static float TunnelAspect() { return _tunnelAspect; }
    static TunnelSize TunnelDim() { return _dimensions; }
    static engine::Vector2 MinMaxBitLength() { return {20.0f, 98.0f}; }
    static engine::Vector3 MaxTurnAnglesPHR() { return {50.0f, 60.0f, 70.0f}; }
    static float MEAN_SCALE(float length) { return length / 100.0f; }
    static void NewTunnelDim(float w, float h);
    static void NewTunnelDim(engine::Vector2 dim) { NewTunnelDim(dim.x, dim.y); }
    static void ResetTunnelDim() { NewTunnelDim(10.0f, 10.0f); }
    // The scene's flag is copied but the rims never build lazily.
    static bool DoLazyRendering() { return false; }
    static bool IsGameLerpersActive();
    static constexpr float TunnelUnitSize = 1.0f;

    // The one world (null before CreateWorld).
    static inline World* world = nullptr;

private:
    static inline engine::Color _worldColor{5.0f / 255.0f, 18.0f / 255.0f, 22.0f / 255.0f, 1.0f};
    static inline float _defaultBitLength = 25.0f;
    static inline float _defaultBitFadeMeters = 10.0f;
    static inline bool _doLazyRendering = true;
    static inline TunnelSize _dimensions = TunnelSize::radial_10();
    static inline float _tunnelAspect = 1.0f;
};

}  // namespace Helixor
