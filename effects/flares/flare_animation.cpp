/*
 * Holds the settings of one flare and turns them, frame by frame, into the values handed to
 * FlareManager. A template configured through the chained setters is copied by NewFlare into a
 * pooled element. On that element updateThisFrame combines the settings with the camera and the
 * group values, and Recycle or KillMe returns it to the pool, whose recycle callback gives the
 * flare's id back to FlareManager.
 */
#include "effects/flares/flare_animation.h"

#include <cmath>

#include "effects/flares/flare_manager.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "helpers/engine/extensions_animation_curve.h"
#include "objects/behaviours/flare_update_settings.h"

namespace Helixor::Flares {

namespace {

using Ext = FlareAnimation_Extensions;
using QORHelpers::ExtensionsAnimationCurve::EvaluateNULLSafeAdd;
using QORHelpers::ExtensionsAnimationCurve::EvaluateNULLSafeMult;

template <class E>
E Or(E a, E b) {
    // Combines the flags as bit sets: values 1 and 4 give 5.
    return static_cast<E>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

bool Finite(const engine::Vector3& p) {
    // One infinite or NaN component is enough to reject the point.
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace

QORCore::ObjectPool<FlareAnimation>& FlareAnimation::pooled() {
    static QORCore::ObjectPool<FlareAnimation> pool(nullptr, &FlareAnimation::recycle);
    return pool;
}

FlareAnimation* FlareAnimation::NewFlare(const FlareAnimation& from) {
    // The element may have served another flare before, so init overwrites it before the caller
    // sees it. It belongs to the pool: callers end it with Recycle or KillMe and do not delete it.
    FlareAnimation* element = pooled().Get();
    element->init(from);
    return element;
}

void FlareAnimation::Warmup(int elementsCount) { pooled().Warmup(elementsCount); }

int FlareAnimation::PooledCount() { return pooled().CountSpare(); }

void FlareAnimation::Recycle() { pooled().Release(this); }

void FlareAnimation::KillMe(KillMode mode) {
    // Stored before the release, because recycle reads killMode to tell FlareManager whether the
    // id is to go immediately.
    killMode = mode;
    Recycle();
}

void FlareAnimation::recycle(FlareAnimation* element) {
    // An id of 0, as set by init, means there is nothing to give back.
    if (element->flareID != 0)
        FlareManager::ReleaseID(element->flareID, element->killMode == KillMode::Immediate);
}

// Copies what a template sets; the fields a template never sets keep what the pooled element last held.
void FlareAnimation::init(const FlareAnimation& from) {
    // Reset rather than copied: with the template's id, two elements would release the same flare.
    flareID = 0;
    flareRefName = from.flareRefName;
    overrideColorSet = from.overrideColorSet;
    overrideColor = from.overrideColor;
    lightType = from.lightType;
    killMode = from.killMode;
    hdrMode = from.hdrMode;
    curveScaleFromCenter = from.curveScaleFromCenter;
    curveAngle = from.curveAngle;
    curveBrightnessFromCenter = from.curveBrightnessFromCenter;
    curveVignet = from.curveVignet;
    baseScale = from.baseScale;
    baseAngle = from.baseAngle;
    baseBrightness = from.baseBrightness;
    baseVignet = from.baseVignet;
    customFadeMode = from.customFadeMode;
    customFadeCurveDistanceModifier = from.customFadeCurveDistanceModifier;
    customDotAngle = from.customDotAngle;
    curveScaleByBrightness = from.curveScaleByBrightness;
    customScaleByBrightnessModifier = from.customScaleByBrightnessModifier;
    lifeSpeed = from.lifeSpeed;
    effectMode = from.effectMode;
    effVPosOffset = from.effVPosOffset;
    effDistance2CenterMultiplier = from.effDistance2CenterMultiplier;
    effFadeOutFromXValue = from.effFadeOutFromXValue;
    effRandomRotateAngle = from.effRandomRotateAngle;
    randomEffectMode = from.randomEffectMode;
    randomEffectPosition = from.randomEffectPosition;
    randomEffectRotation = from.randomEffectRotation;
    randomEffectScale = from.randomEffectScale;
    lastScale = 1.0f;
    lastAngle = 0.0f;
    lastBrightness = 1.0f;
    isBrightShader = from.isBrightShader;
}

// Computes this frame's position, scale, angle, brightness and vignette in locals and passes them
// on at the end. The order of the steps matters, since later ones build on the p, c and brightness
// left by earlier ones.
void FlareAnimation::updateThisFrame(const FlareUpdateSettings& s, const engine::Camera& camera) {
    using PE = PositionEffectMode;
    using RE = RandomEffectMode;
    const engine::Vector3 v = camera.WorldToViewportPoint(s.wpos);
    // The offset from the screen centre: +-1 at the middle of each edge.
    engine::Vector2 c(2.0f * (v.x - 0.5f), 2.0f * (v.y - 0.5f));
    // The distance from the centre is the input of the curves below. It is 1 at the middle of an
    // edge but about 1.41 in a corner, so a curve has to cover inputs above 1.
    const float l = c.magnitude();
    const engine::Vector2 cn = c.normalized();
    // Passing x before y measures the angle from the up axis: an offset of (1, 0) gives 90, and
    // (-1, 0) gives -90, which the next line turns into 270.
    float theta = std::atan2(cn.x, cn.y) * 57.29577951308232f;  // clockwise from up
    if (theta < 0.0f) theta += 360.0f;

    // The relative mode adds to baseAngle, so the turns build up over the frames, while the
    // absolute mode draws a new angle each time. If both flags are set, the relative one wins. The
    // change stays in this element and does not reach the template.
    if (Ext::HasFlag(randomEffectMode, RE::RandomRotateRel)) {
        baseAngle += engine::Random::Range(randomEffectRotation.x, randomEffectRotation.y);
    } else if (Ext::HasFlag(randomEffectMode, RE::RandomRotateAbs)) {
        baseAngle = engine::Random::Range(randomEffectRotation.x, randomEffectRotation.y);
    }

    float scale = EvaluateNULLSafeMult(curveScaleFromCenter, l, 1.0f) * baseScale * s.groupGlobalScale;
    float brightness =
        EvaluateNULLSafeMult(curveBrightnessFromCenter, l, 1.0f) * baseBrightness * s.groupBrightness;
    float angle = baseAngle + s.groupAngleOffset;

    engine::Vector2 vignet = baseVignet;
    if (curveVignet != nullptr) vignet.y = EvaluateNULLSafeAdd(curveVignet, l, 0.0f) + baseVignet.y;
    // For a vignet of (0.4, 0.1) y becomes 0.1 + 0.25 * 0.4 = 0.2. The sum is made on a local
    // copy, so it does not grow from frame to frame.
    vignet.y += 0.25f * vignet.x;

    engine::Vector3 p = s.wpos;
    // Brightness falls as the direction value drops from 1 towards customDotAngle: with
    // customDotAngle 0.8, a value of 0.9 halves it and a value of 1 leaves it unchanged.
    if (Ext::HasFlag(customFadeMode, CurveFadeMode::FadeByDirection))
        brightness *=
            engine::Mathf::InverseLerp(customDotAngle, 1.0f, s.camDirectionDotForFading_ONE_No_Fading);
    // A conversion that gives no finite point leaves the position as it was.
    if (Ext::HasFlag(effectMode, PE::DistanceFromCenter)) {
        // Since c spans twice the viewport range, a multiplier of 0.5 keeps the flare in place:
        // v.x 0.75 gives c.x 0.5, and 0.5 * 0.5 + 0.5 is 0.75 again. A multiplier of 0 puts it at
        // the screen centre and a negative one on the opposite side. Keeping v.z preserves the
        // depth.
        c = c * effDistance2CenterMultiplier + engine::Vector2(0.5f, 0.5f);
        const engine::Vector3 w = camera.ViewportToWorldPoint(engine::Vector3(c.x, c.y, v.z));
        if (Finite(w)) p = w;
    }
    if (Ext::HasFlag(effectMode, PE::VPosOffset)) {
        // Continues from the c that the block above may have changed, so with both flags set the
        // offset is added to the moved point and this result replaces the earlier p.
        c = c + effVPosOffset;
        const engine::Vector3 w = camera.ViewportToWorldPoint(engine::Vector3(c.x, c.y, v.z));
        if (Finite(w)) p = w;
    }
    if (Ext::HasFlag(effectMode, PE::CenterOrient)) angle -= theta;
    if (Ext::HasFlag(randomEffectMode, RE::RandomScale))
        scale *= 1.0f + engine::Random::Range(-randomEffectScale.x, randomEffectScale.x);
    // Placed after the direction fade, so the size follows the final brightness.
    scale *= EvaluateNULLSafeMult(curveScaleByBrightness, brightness, 1.0f) * customScaleByBrightnessModifier;
    if (Ext::HasFlag(randomEffectMode, RE::RandomPosition)) {
        // The jitter changes side every frame.
        float* axes[2] = {&randomLastPosition.x, &randomLastPosition.y};
        const float ranges[2] = {randomEffectPosition.x, randomEffectPosition.y};
        for (int a = 0; a < 2; ++a) {
            const float u = engine::Random::Range(0.0f, 1.0f);
            // Only the sign of the previous offset matters, so a value left from the element's
            // earlier use merely picks the starting side. The exponent, about 1.35, favours small
            // offsets: u = 0.5 gives about 0.39, which with a range of 0.1 is a shift of 0.039.
            const float sign = *axes[a] >= 0.0f ? 1.0f : -1.0f;
            *axes[a] = -(std::pow(u, 1.0f / 0.74f) * ranges[a] * sign);
        }
        // The jitter is in viewport units and applies to p as moved by the effects above, so p is
        // projected again instead of reusing v.
        const engine::Vector3 vp = camera.WorldToViewportPoint(p);
        const engine::Vector3 w = camera.ViewportToWorldPoint(
            engine::Vector3(vp.x + randomLastPosition.x, vp.y + randomLastPosition.y, vp.z));
        if (Finite(w)) p = w;
    }

    lastScale = scale;
    lastAngle = angle;
    lastBrightness = brightness;
    lastVignet = vignet;
    // The flare's own colour wins; the group's colour serves flares for which setColor was not
    // called.
    const QORHelpers::ColorSet color = overrideColorSet ? overrideColor : s.overrideColor_maybe_not_used;
    FlareManager::setupUpdateHelper(flareID, flareRefName, color, lightType, hdrMode, killMode, p, scale,
                                    angle, brightness, vignet);
}

FlareAnimation& FlareAnimation::setColor(QORHelpers::ColorSet color) {
    overrideColor = color;
    // Without this flag updateThisFrame ignores overrideColor.
    overrideColorSet = true;
    return *this;
}
FlareAnimation& FlareAnimation::setLighting(QORRendering::LightningCurveType type) {
    lightType = type;
    return *this;
}
FlareAnimation& FlareAnimation::setBrightShader() {
    // Sets hdrMode, the value that is passed on to FlareManager, and leaves isBrightShader as it
    // was.
    hdrMode = BrightnessMode::SuperBright;
    return *this;
}
FlareAnimation& FlareAnimation::setKillMode(KillMode mode) {
    killMode = mode;
    return *this;
}
FlareAnimation& FlareAnimation::setScale(float s) {
    // The plain setter drops the curve, so calling it after setCurveScaleFromCenter leaves a fixed
    // scale. setBrightness and setAngle treat their curves the same way.
    curveScaleFromCenter = nullptr;
    baseScale = s;
    return *this;
}
FlareAnimation& FlareAnimation::setCurveScaleFromCenter(Curve curve, float s) {
    curveScaleFromCenter = curve;
    baseScale = s;
    return *this;
}
FlareAnimation& FlareAnimation::setBrightness(float b) {
    curveBrightnessFromCenter = nullptr;
    baseBrightness = b;
    return *this;
}
FlareAnimation& FlareAnimation::setCurveBrightnessFromCenter(Curve curve, float b) {
    curveBrightnessFromCenter = curve;
    baseBrightness = b;
    return *this;
}
FlareAnimation& FlareAnimation::setAngle(float a) {
    curveAngle = nullptr;
    baseAngle = a;
    return *this;
}
FlareAnimation& FlareAnimation::setAnimAngle(Curve curve, float a) {
    curveAngle = curve;
    baseAngle = a;
    return *this;
}
FlareAnimation& FlareAnimation::setAnimVignet(Curve curve, engine::Vector2 v) {
    curveVignet = curve;
    baseVignet = v;
    return *this;
}
FlareAnimation& FlareAnimation::setCurveScale2Brightness(Curve curve, float m) {
    curveScaleByBrightness = curve;
    customScaleByBrightnessModifier = m;
    return *this;
}
FlareAnimation& FlareAnimation::setFadeMode(CurveFadeMode mode, Curve /*curve*/, float value) {
    // Modes add up over several calls, but the value is stored only when mode is exactly one of
    // the two flags below, so pass one flag per call.
    customFadeMode = Or(customFadeMode, mode);
    if (mode == CurveFadeMode::FadeByDistance) customFadeCurveDistanceModifier = value;
    if (mode == CurveFadeMode::FadeByDirection) customDotAngle = value;
    return *this;
}
FlareAnimation& FlareAnimation::setPositionEffect(PositionEffectMode mode, float value) {
    using PE = PositionEffectMode;
    // Replaces the earlier flags instead of adding to them, so call this before
    // setVPositionOffset, whose flag it would otherwise wipe out. The one value is stored for each
    // flag below that mode contains.
    effectMode = mode;
    if (Ext::HasFlag(mode, PE::CenterOrient)) effAngle2CenterRotationOffset = value;
    if (Ext::HasFlag(mode, PE::DistanceFromCenter)) effDistance2CenterMultiplier = value;
    if (Ext::HasFlag(mode, PE::FadeWipeOutValue)) effFadeOutFromXValue = value;
    return *this;
}
FlareAnimation& FlareAnimation::setVPositionOffset(engine::Vector2 v) {
    effectMode = Or(effectMode, PositionEffectMode::VPosOffset);
    effVPosOffset = v;
    return *this;
}
FlareAnimation& FlareAnimation::setRandomEffect(RandomEffectMode mode, engine::Vector2 v) {
    using RE = RandomEffectMode;
    // Flags add up here, while v is stored only for a mode that is exactly one flag. Both rotation
    // modes share one range, so the later call sets it for both.
    randomEffectMode = Or(randomEffectMode, mode);
    if (mode == RE::RandomRotateRel || mode == RE::RandomRotateAbs) randomEffectRotation = v;
    if (mode == RE::RandomScale) randomEffectScale = v;
    if (mode == RE::RandomPosition) randomEffectPosition = v;
    return *this;
}

}  // namespace Helixor::Flares
