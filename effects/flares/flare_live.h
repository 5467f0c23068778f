#pragma once
// FlareLive: one flat flare mesh drawn over the scene for one element of a flare group. The element hands
// it this frame's world point, scale, angle, target brightness and vignette (updateThisFrame); the flare
// tick then fades its brightness towards the target by its kill mode and shows a pooled mesh object
// (FlareMesh) while it is bright enough, placed just in front of the view camera's near plane at the
// screen point of its world point. Records come from the flare manager's pool and go back to it once
// their id was released and they have faded out (FlareManager). Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "game/decoration/curve_types.h"
#include "helpers/engine/color_set.h"

namespace Helixor::Flares {

class FlareMesh;

// How a live flare ends when its element stops refreshing it.
enum class KillMode : std::int32_t {
    Immediate = 0,     // the brightness jumps to its target every tick: it vanishes at the next tick
    KeepWorldPos = 1,  // it fades, still following its last world point
    KeepViewPos = 2,   // it fades where it is on screen (its object is not moved)
};

// Which material a live flare draws with and whether it sets the frame's flare power.
enum class BrightnessMode : std::int32_t {
    EffectOnly = 0,   // the simple flare material
    SuperBright = 1,  // the bright flare material
    HDRFlare = 2,     // the simple material; while visible it sets the global flare power
};

class FlareLive {
public:
    static inline float GlobalFadeInSpeed = 4.0f;  // brightness per second
    static inline float GlobalFadeOutSpeed = 4.0f;

    std::string refName;
    QORHelpers::ColorSet color = QORHelpers::ColorSet::Brown;
    QORRendering::LightningCurveType lightingType = QORRendering::LightningCurveType::Laser1;
    int lastFrameUpdated = 0;
    engine::Vector3 lastKnownWPos{0.0f, 0.0f, 0.0f};
    float flareAngleDeg = 0.0f;
    KillMode killMode = KillMode::Immediate;
    BrightnessMode brightnessEffectMode = BrightnessMode::EffectOnly;
    bool isGoingToDie = true;  // false between a refresh and the next tick
    FlareMesh* flareMesh = nullptr;
    float curBrightness = 0.0f;
    engine::Vector4 vignetPower{13.0f, 0.5f, 0.0f, 0.0f};
    float targetScale = 1.0f;
    float fadeDirection = 0.0f;  // +1 fading in, -1 fading out, 0 at the target
    float fadeInSpeed = GlobalFadeInSpeed;
    float fadeOutSpeed = GlobalFadeOutSpeed;
    // Set when the element gave its id back: nothing refreshes the flare any more.
    bool released = false;

    float targetBrightness() const { return _targetBrightness; }
    // Also sets the fade direction: towards the new target from the current brightness.
    void targetBrightness(float value);

    // This frame's values from the element.
    void updateThisFrame(engine::Vector3 wpos, float scale, float angleDeg, float brightness,
                         engine::Vector2 vignet, int frameNumber);
    // One tick: fade, then show and place the mesh object, or give it back when faded out.
    void updateTick_LiveFlare(float tick);
    // Back to the state of a new record (fields as declared, fade speeds from the statics).
    void recycle();

private:
    float _targetBrightness = 0.0f;
};

}  // namespace Helixor::Flares
