#pragma once
// FlareAnimation: one element of a flare group (a flare mesh at the light or on the line from the light
// through the screen centre), with the element's editor settings and its per-frame computation: screen
// placement, scale, angle, brightness and vignette from the group's request and the light's screen point,
// handed to the element's live flare (FlareManager). Elements of template groups are built in code and
// never pooled; the elements of the groups made for callers come from a pool and copy the template's
// settings when taken (init). Giving an element back releases its live flare: with the kill mode
// Immediate the flare vanishes at the next tick, otherwise it fades by its own mode. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/memory/object_pool.h"
#include "core/memory/recyclable.h"
#include "effects/flares/flare_live.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/decoration/curve_types.h"
#include "helpers/engine/color_set.h"

namespace engine {
class Camera;
}

namespace Helixor::Flares {

struct FlareUpdateSettings;

class FlareAnimation final : public QORCore::Recyclable {
public:
    // The three mode enumerations are bit sets.
    enum class CurveFadeMode : std::int32_t { None = 0, FadeByDirection = 2, FadeByDistance = 4 };
    enum class PositionEffectMode : std::int32_t {
        ExactLocation = 0,
        DistanceFromCenter = 1,
        VPosOffset = 2,
        CenterOrient = 4,
        FadeWipeOutValue = 8
    };
    enum class RandomEffectMode : std::int32_t {
        None = 0,
        RandomRotateRel = 1,
        RandomRotateAbs = 2,
        RandomScale = 4,
        RandomPosition = 8
    };
    using Curve = const engine::AnimationCurve*;

    int flareID = 0;  // this element's live flare; 0 until the first frame
    std::string flareRefName;
    bool overrideColorSet = false;
    QORHelpers::ColorSet overrideColor = QORHelpers::ColorSet::Brown;
    QORRendering::LightningCurveType lightType = QORRendering::LightningCurveType::Laser1;
    KillMode killMode = KillMode::Immediate;
    BrightnessMode hdrMode = BrightnessMode::EffectOnly;
    Curve curveScaleFromCenter = nullptr;
    Curve curveAngle = nullptr;  // stored and copied; the frame computation does not read it
    Curve curveBrightnessFromCenter = nullptr;
    Curve curveVignet = nullptr;
    float baseScale = 1.0f;
    float baseAngle = 1.0f;  // degrees; the random rotations change it
    float baseBrightness = 1.0f;
    engine::Vector2 baseVignet{0.0f, 0.0f};
    CurveFadeMode customFadeMode = CurveFadeMode::None;
    Curve curveFadeBy = nullptr;  // never set or read
    float customFadeCurveDistanceModifier = 1.0f;
    float customDotAngle = 0.97f;  // camera-facing threshold of FadeByDirection
    Curve curveScaleByBrightness = nullptr;
    float customScaleByBrightnessModifier = 1.0f;
    float lifeSpeed = 1.0f;
    PositionEffectMode effectMode = PositionEffectMode::ExactLocation;
    engine::Vector2 effVPosOffset{0.0f, 0.0f};
    float effDistance2CenterMultiplier = 0.0f;
    float effAngle2CenterRotationOffset = 0.0f;
    float effFadeOutFromXValue = 0.0f;
    float effRandomRotateAngle = 0.0f;
    RandomEffectMode randomEffectMode = RandomEffectMode::None;
    engine::Vector2 randomEffectPosition{0.0f, 0.0f};  // viewport jitter per axis
    engine::Vector2 randomEffectRotation{0.0f, 0.0f};  // degrees
    engine::Vector2 randomEffectScale{0.0f, 0.0f};     // x: relative range
    float lastScale = 0.0f;
    float lastAngle = 0.0f;
    float lastBrightness = 0.0f;
    engine::Vector2 lastVignet{0.0f, 0.0f};
    bool isBrightShader = false;

    // A pooled element with the template's settings.
    static FlareAnimation* NewFlare(const FlareAnimation& from);
    // Fills the element pool (the warm-up asks for 50).
    static void Warmup(int elementsCount);
    static int PooledCount();

    // This frame's computation for the request (its brightness already faded by the group) and the
    // view camera; hands the result to the live flare.
    void updateThisFrame(const FlareUpdateSettings& settings, const engine::Camera& camera);
    void KillMe(KillMode mode);
    void Recycle() override;

    // --- template setters; each returns the element so that calls chain ---
    FlareAnimation& setColor(QORHelpers::ColorSet color);
    FlareAnimation& setLighting(QORRendering::LightningCurveType type);
    FlareAnimation& setBrightShader();
    FlareAnimation& setKillMode(KillMode mode);
    FlareAnimation& setScale(float s);
    FlareAnimation& setCurveScaleFromCenter(Curve curve, float s);
    FlareAnimation& setBrightness(float b);
    FlareAnimation& setCurveBrightnessFromCenter(Curve curve, float b);
    FlareAnimation& setAngle(float a);
    FlareAnimation& setAnimAngle(Curve curve, float a);
    FlareAnimation& setAnimVignet(Curve curve, engine::Vector2 v);
    FlareAnimation& setCurveScale2Brightness(Curve curve, float m);
    // Adds the mode; the value goes to the field of a mode given alone; the curve is not stored.
    FlareAnimation& setFadeMode(CurveFadeMode mode, Curve curve, float value);
    // Replaces the mode; each bit of it takes the value into its own field.
    FlareAnimation& setPositionEffect(PositionEffectMode mode, float value);
    FlareAnimation& setVPositionOffset(engine::Vector2 v);
    // Adds the mode; the range goes to the field of a mode given alone.
    FlareAnimation& setRandomEffect(RandomEffectMode mode, engine::Vector2 v);

private:
    static QORCore::ObjectPool<FlareAnimation>& pooled();
    static void recycle(FlareAnimation* element);
    void init(const FlareAnimation& from);

    engine::Vector2 randomLastPosition{0.0f, 0.0f};
};

// The three bit tests, for each of the mode enumerations.
struct FlareAnimation_Extensions {
    template <class E>
    static bool HasFlag(E me, E flag) {
        return (static_cast<std::int32_t>(me) & static_cast<std::int32_t>(flag)) ==
               static_cast<std::int32_t>(flag);
    }
    template <class E>
    static bool HasMask(E me, E mask) {
        return (static_cast<std::int32_t>(me) & static_cast<std::int32_t>(mask)) != 0;
    }
    template <class E>
    static bool HasMaskExact(E me, E mask) {
        return (static_cast<std::int32_t>(me) & static_cast<std::int32_t>(mask)) ==
               static_cast<std::int32_t>(mask);
    }
};

}  // namespace Helixor::Flares
