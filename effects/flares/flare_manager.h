#pragma once
// FlareManager: every live flare under an integer id, the once-per-frame flare tick and the global flare
// power.
//
// Flare elements (FlareAnimation) set up and refresh their live flare through setupUpdateHelper every
// frame they show; the tick (TickAllFlares, once per frame after the group tick and before the render
// hub's material update) sends every flare that was not refreshed since the previous tick towards 0,
// then fades, shows, places or hides each one in id order. The last visible HDRFlare in that order sets
// the frame's flare power, which the render hub turns into every material's "_HDR" the same frame
// (QORRendering::FlareBrightness holds it; the power operations here forward to it).
//
// A live flare stays registered while something may still refresh it or it is still visible: once its
// id has been released (ReleaseID), its brightness is 0 and it holds no mesh object, it leaves the
// registry and its record goes back to a pool for the next id. Ids and the tick counter only grow.
//
// The component holds the screen-effect root (under the view camera) that every flare mesh object hangs
// on; when it starts it raises the root's hierarchy capacity and warms one mesh object per flare mesh
// name. All flare code projects with the view camera (ViewCam: the game camera of viewport 0, the
// player's view camera). Main thread only.
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "effects/flares/flare_live.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/decoration/curve_types.h"
#include "helpers/engine/color_set.h"

namespace engine {
class Camera;
}

namespace Helixor::Flares {

class FlareManager final : public QORCore::Singleton<FlareManager> {
public:
    static constexpr float MINIMUM_BRIGHTNESS_TO_SHOW = 1.0f / 255.0f;
    static constexpr int RegistryCapacity = 100;

    // Scene-set: the hierarchy capacity raised on the root, and the root itself.
    int FlareRootHierarchySize = 270;
    engine::Transform* rootRenderingActiveFlareGroups = nullptr;

    // The one entry the flare elements use: a new live flare when id is 0 (id then names it), then this
    // frame's values. True when a live flare was set up.
    static bool setupUpdateHelper(int& id, std::string_view refName, QORHelpers::ColorSet color,
                                  QORRendering::LightningCurveType type, BrightnessMode brightMode,
                                  KillMode killMode, engine::Vector3 wpos, float scale, float flareAngleDeg,
                                  float brightness, engine::Vector2 vignet);
    // The next id (it advances).
    static int GetID() { return uniqueFlareID++; }
    static void setup(int id, std::string_view refName, QORHelpers::ColorSet color,
                      QORRendering::LightningCurveType type, KillMode useKillMode, BrightnessMode brightMode);
    // This frame's values of a live flare; an id that is not registered is ignored.
    static void updateThisFrameClipPoint(int id, engine::Vector3 wpos, float scale, float angle,
                                         float brightness, engine::Vector2 vignet);
    // Nothing refreshes the flare from now on (with the kill it vanishes at the next tick, else it fades
    // by its own mode); id becomes 0. An id that is not registered is logged once.
    static void ReleaseID(int& id, bool killImmediately);
    // The frame's tick with the game delta; guiTick is not read.
    static void TickAllFlares(float gameTick, float guiTick);
    static int NextUpdateFrameNumber() { return nextUpdateFrameNumber; }

    // The global flare power (replaced, not summed); the multiplier is 1 without a visible HDR flare, 0.5
    // at power 1 and 0 from power 2.
    static void AddGlobalBrightness(float value);
    static float BrightnessRaw();
    static float BrightnessMultiplier();

    // The view camera; none before one exists.
    static engine::Camera* ViewCam();
    // The screen-effect root flare mesh objects hang on; none until the component initialises.
    static engine::Transform* rootScreenEffectLayer() { return _rootRenderingActiveFlareGroups.Get(); }

    // The live flare of an id, or none (tests and tools).
    static FlareLive* Find(int id);
    static int RegisteredCount() { return static_cast<int>(registeredFlareLives().size()); }
    static int RegistryCapacityNow() { return static_cast<int>(registeredFlareLives().capacity()); }
    static int PooledLiveCount();
    // Forgets every live flare, their mesh objects, the ids, the counter and the root (tests).
    static void ResetForTests();

    void initSingleton() override;
    void Start() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    struct Entry {
        int id;
        FlareLive* flare;
    };
    static std::vector<Entry>& registeredFlareLives();
    static FlareLive* newLive();
    static void removeFinished();

    static inline engine::Handle<engine::Transform> _rootRenderingActiveFlareGroups;
    static inline int uniqueFlareID = 1;
    static inline int nextUpdateFrameNumber = 0;
};

}  // namespace Helixor::Flares
