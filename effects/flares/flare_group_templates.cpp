// The game's three flare looks, built in code once per run: "nearcliplaser" where a volume laser crosses
// the camera's near plane, "powerup" at an object of the obstacle library, and "fullscreenburn", the burn
// the group tick shows while HDR flares shine. Curves are the component's shared editor curves; the
// random turns read the half angles of the flare meshes as the table holds them now.
#include "effects/flares/flare_generator.h"
#include "effects/flares/flare_groups.h"

namespace Helixor::Flares {

namespace {

using LT = QORRendering::LightningCurveType;
using PE = FlareAnimation::PositionEffectMode;
using RE = FlareAnimation::RandomEffectMode;
using FM = FlareAnimation::CurveFadeMode;
using Color = QORHelpers::ColorSet;

const engine::AnimationCurve* C(FlareGroups::CurveField field) { return FlareGroups::SharedCurve(field); }

// An element as every template adds it: its mesh, its lookup profile, killed at once.
FlareAnimation& Add(FlareGroup& group, const char* mesh, LT light) {
    return group.AddPreSetFlare(mesh).setLighting(light).setKillMode(KillMode::Immediate);
}

}  // namespace

// Runs from initSingleton once the shared curves hold the component's values. The order of the Add
// calls is the order in which a group updates and draws its elements.
void FlareGroups::buildCatalogue() {
    // These steps are plain floats copied into the elements, so a mesh table that changes after
    // the build does not alter templates already made.
    const float s = FlareGenerator::GetHalfAngleStepBetweenStreaks("star");
    const float b = FlareGenerator::GetHalfAngleStepBetweenStreaks("blobs");
    const float f = FlareGenerator::GetHalfAngleStepBetweenStreaks("fogstar");
    const float r = FlareGenerator::GetHalfAngleStepBetweenStreaks("screenring");
    auto& templates = flareGroups();
    auto make = [&templates](std::string_view name) -> FlareGroup& {
        auto group = std::make_unique<FlareGroup>();
        group->groupName = std::string(name);
        FlareGroup& made = *group;
        // The reference is taken before the move and stays good, since moving a unique_ptr changes
        // the owner and not the address. A second template of the same name would replace and
        // destroy the first.
        templates[std::string(name)] = std::move(group);
        return made;
    };

    FlareGroup& clip = make(GroupName_NearClipLaser);
    // The noise belongs to the group: updateThisFrameClipPoint draws one factor per request and
    // scales the group brightness with it, so the elements flicker together rather than each on
    // its own.
    clip.SetPreset_BrightnessNoise();
    Add(clip, "streak", LT::Laser2)
        .setScale(0.33f)
        .setCurveBrightnessFromCenter(C(curveSmoothFadeOut), 1.0f)
        .setCurveScale2Brightness(C(curveScale2Brightness), 1.0f)
        .setAngle(45.0f)
        .setRandomEffect(RE::RandomScale, {0.2f, 0.2f})
        .setBrightShader();
    // This streak crosses the one before at 45 - (-46) = 91 degrees, just off a right angle, and
    // with 0.16 against 0.33 has about half its scale.
    Add(clip, "streak", LT::Laser1)
        .setScale(0.16f)
        .setCurveBrightnessFromCenter(C(curveSmoothFadeOut), 1.0f)
        .setCurveScale2Brightness(C(curveScale2Brightness), 1.0f)
        .setAngle(-46.0f)
        .setRandomEffect(RE::RandomScale, {0.2f, 0.2f})
        .setBrightShader();
    Add(clip, "fogstar", LT::Laser3)
        .setScale(0.6f)
        .setCurveBrightnessFromCenter(C(curveSmoothFadeOutSlow), 1.0f)
        .setCurveScale2Brightness(C(curveScale2Brightness), 1.0f)
        .setRandomEffect(RE::RandomRotateRel, {40.0f * s, 40.0f * s});
    // From here to the second "blobs" the elements carry position factors between -1.9 and 1.48,
    // which spreads them apart; the streaks and the fogstar set none.
    Add(clip, "dot", LT::GlowWide)
        .setCurveBrightnessFromCenter(C(curveSmoothFadeOutSlow), 0.51f)
        .setCurveScale2Brightness(C(curveScale2Brightness), 0.2f)
        .setPositionEffect(PE::DistanceFromCenter, 0.1f)
        .setColor(Color::Gray);
    Add(clip, "dot", LT::GlowSmooth)
        .setCurveScaleFromCenter(C(curveLinearUp), 0.05f)
        .setCurveBrightnessFromCenter(C(curveSmoothFadeOutSlow), 0.81f)
        .setCurveScale2Brightness(C(curveScale2Brightness), 0.3f)
        .setPositionEffect(PE::DistanceFromCenter, 0.3f);
    // Unlike the two dots before it, this one and the next take a fixed base brightness instead of
    // a curve over the distance from the centre.
    Add(clip, "dot", LT::GlowWide)
        .setCurveScaleFromCenter(C(curveLinearUp), 0.2f)
        .setBrightness(0.36f)
        .setCurveScale2Brightness(C(curveScale2Brightness), 1.0f)
        .setPositionEffect(PE::DistanceFromCenter, -0.4f)
        .setAnimVignet(C(animVignetLocation), {12.0f, -1.5f});
    Add(clip, "dot", LT::GlowSmooth)
        .setCurveScaleFromCenter(C(curveLinearUp), 0.1f)
        .setBrightness(0.53f)
        .setCurveScale2Brightness(C(curveScale2Brightness), 1.0f)
        .setPositionEffect(PE::DistanceFromCenter, -0.2f)
        .setColor(Color::Gray)
        .setAnimVignet(C(animVignetLocation), {12.0f, -2.5f});
    Add(clip, "dotring2", LT::Laser2)
        .setCurveScaleFromCenter(C(curveLinearUpFast), 0.58f)
        .setCurveBrightnessFromCenter(C(animOutsideAppear), 0.5f)
        .setPositionEffect(PE::DistanceFromCenter, -1.4f)
        .setAnimVignet(C(animVignetLocation), {7.0f, 0.0f});
    Add(clip, "blobs", LT::GlowSmooth)
        .setCurveScaleFromCenter(C(curveLinearUpFast), 0.4f)
        .setCurveBrightnessFromCenter(C(animSmoothCenterInOut), 0.14f)
        .setPositionEffect(PE::DistanceFromCenter, -1.9f)
        .setRandomEffect(RE::RandomRotateRel, {b, b})
        .setAnimVignet(C(animVignetLocation), {7.0f, 1.0f});
    Add(clip, "blobs", LT::GlowWide)
        .setCurveScaleFromCenter(C(curveLinearUpFast), 0.43f)
        .setCurveBrightnessFromCenter(C(animOutsideAppearTight), 0.27f)
        .setPositionEffect(PE::DistanceFromCenter, 1.48f)
        .setRandomEffect(RE::RandomRotateRel, {b, b})
        .setColor(Color::Gray);
    Add(clip, "bloom", LT::GlowSmooth)
        .setScale(0.39f)
        .setCurveBrightnessFromCenter(C(curveSmoothFadeOutSlow), 0.7f)
        .setCurveScale2Brightness(C(curveScale2BrightnessSlow), 1.0f)
        .setRandomEffect(RE::RandomScale, {0.1f, 0.0f})
        .setFadeMode(FM::FadeByDirection, nullptr, 0.9999f);
    // back() is the bloom only because this line directly follows its Add; an element inserted in
    // between would take the mode instead. FlareLive adds the brightness of flares in this mode to
    // the global power, which UpdateHDREffect reads to show the full-screen burn.
    clip.usedFlareAnimations.back()->hdrMode = BrightnessMode::HDRFlare;
    Add(clip, "ana", LT::Laser1)
        .setScale(0.6f)
        .setBrightness(0.6f)
        .setAngle(0.0f)
        .setFadeMode(FM::FadeByDirection, nullptr, 0.99995f)
        .setBrightShader()
        .setColor(Color::Gray);
    Add(clip, "scanlinenoise", LT::Secondary2)
        .setBrightness(0.31f)
        .setRandomEffect(RE::RandomRotateAbs, {-10.0f, 10.0f})
        .setRandomEffect(RE::RandomPosition, {0.1f, 0.3f})
        .setFadeMode(FM::FadeByDirection, nullptr, 0.99995f);

    FlareGroup& power = make(GroupName_PowerUp);
    power.SetPreset_BrightnessNoise();
    // Both streaks repeat the near-clip pair at half size (0.165 for 0.33, 0.08 for 0.16) and
    // leave out the brightness curve over the distance from the centre.
    Add(power, "streak", LT::Laser2)
        .setScale(0.165f)
        .setCurveScale2Brightness(C(curveScale2Brightness), 1.0f)
        .setAngle(45.0f)
        .setRandomEffect(RE::RandomScale, {0.2f, 0.2f})
        .setBrightShader();
    Add(power, "streak", LT::Laser1)
        .setScale(0.08f)
        .setCurveScale2Brightness(C(curveScale2Brightness), 1.0f)
        .setAngle(-46.0f)
        .setRandomEffect(RE::RandomScale, {0.2f, 0.2f})
        .setBrightShader();
    Add(power, "fogstar", LT::Laser3)
        .setScale(0.6f)
        .setCurveScale2Brightness(C(curveScale2Brightness), 1.0f)
        .setRandomEffect(RE::RandomRotateRel, {40.0f * f, 40.0f * f});

    // Without the noise preset randomEffect keeps its default None, so the burn's brightness
    // follows the HDR power without jitter.
    FlareGroup& burn = make(GroupName_FullScreenBurn);
    // Factor 0 keeps the ring at the screen centre, although UpdateHDREffect passes the world
    // point of a viewport corner.
    Add(burn, "screenring", LT::GlowSmooth)
        .setScale(0.35f)
        .setBrightness(0.11f)
        .setPositionEffect(PE::DistanceFromCenter, 0.0f)
        .setRandomEffect(RE::RandomRotateRel, {r, r})
        .setFadeMode(FM::FadeByDirection, nullptr, 0.9999f)
        .setColor(Color::Red);
}

}  // namespace Helixor::Flares
