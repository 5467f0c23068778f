/*
 * Defines the look of the game's screen effects and attaches them to a camera. AddTo creates one
 * root under the camera and, for each table entry, a child object carrying an overlay and the
 * animator that drives it. WarmUp and Find later reach these objects by name through the same
 * root, so they depend on AddTo having run for that camera. Nothing is built in AddTo itself; the
 * meshes wait for WarmUp or the first shot.
 */
#include "effects/overlays/screen_effect_setups.h"

#include <cmath>
#include <string>

#include "effects/overlays/screen_effect_animator.h"
#include "effects/overlays/screen_effect_streaks.h"
#include "effects/overlays/screen_effect_wave.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"

namespace Helixor {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vector2;
using QORHelpers::ColorSet;
using QORRendering::LightningCurveType;

namespace {

// A curve from (0, a) easing out to (1, b): fast at the start, flat at the end.
AnimationCurve EaseOut(float a, float b) {
    // A starting slope of 2(b - a) and a flat end reduce a cubic Hermite segment to a + (b - a)(2t
    // - t * t). From 0.15 to 0.9 that is 0.7125 at half time, three quarters of the way.
    return AnimationCurve{Keyframe(0.0f, a, 0.0f, 2.0f * (b - a)), Keyframe(1.0f, b, 0.0f, 0.0f)};
}

// Brightness: up to peak within the first tenth of the shot, then down to 0 at the end.
AnimationCurve Flash(float peak) {
    // The opening slope is that of the straight line to the peak: rising by peak in 0.1 is 10 *
    // peak per unit, so 16 for a peak of 1.6. The last key ends at 0, which leaves the overlay
    // hidden after the shot.
    return AnimationCurve{Keyframe(0.0f, 0.0f, 0.0f, 10.0f * peak), Keyframe(0.1f, peak, 0.0f, 0.0f),
                          Keyframe(1.0f, 0.0f, -1.0f * peak, 0.0f)};
}

// The table fills these fields by position, so a change in their order must be repeated in each
// entry. Entries may stop after brightness and take the defaults for the last two.
struct Look {
    std::string_view name;
    bool wave;  // else streaks
    ColorSet color;
    LightningCurveType curve;
    Vector2 center;
    float speed;
    float radiusFrom, radiusTo;
    float thicknessTo;
    float brightness;
    // Waves only: rings and their line width (thin enough that neighbouring rings stay apart).
    int rings = 6;
    // Used with rings for waves; AddTo ignores both for streaks.
    float lineWidth = 0.03f;
};

// Tuned against the 540 x 960 demo frames: a pick-up's ring widens to about half the view's height; a
// hit's burst covers most of it.
constexpr Look kLooks[] = {
    {ScreenEffectSetups::effectHealth,
     true,
     ColorSet::Yellow,
     LightningCurveType::Secondary2,
     {0, 0},
     1.5f,
     0.15f,
     0.9f,
     0.02f,
     1.6f,
     6,
     0.04f},
    {ScreenEffectSetups::effectDamage,
     false,
     ColorSet::Red,
     LightningCurveType::Laser1,
     {0, 0},
     1.2f,
     0.3f,
     1.3f,
     0.4f,
     1.0f},
    {ScreenEffectSetups::effectCharge,
     true,
     ColorSet::Aqua,
     LightningCurveType::GlowSmooth,
     {0.28f, 0},
     1.0f,
     0.1f,
     0.5f,
     0.02f,
     0.8f},
    {ScreenEffectSetups::effectChargeLeft,
     true,
     ColorSet::Aqua,
     LightningCurveType::GlowSmooth,
     {-0.28f, 0},
     1.0f,
     0.1f,
     0.5f,
     0.02f,
     0.8f},
    {ScreenEffectSetups::effectShoot,
     false,
     ColorSet::Blue,
     LightningCurveType::Laser2,
     {0.28f, -0.25f},
     2.0f,
     0.1f,
     0.4f,
     0.1f,
     0.8f},
    {ScreenEffectSetups::effectShootLeft,
     false,
     ColorSet::Blue,
     LightningCurveType::Laser2,
     {-0.28f, -0.25f},
     2.0f,
     0.1f,
     0.4f,
     0.1f,
     0.8f},
};

}  // namespace

// Half the view's height at the overlay distance, for a vertical field of view in degrees. A near
// plane of 0.3 and 60 degrees give 0.36 * tan(30 degrees), about 0.208.
float ScreenEffectSetups::OverlayScale(float nearPlane, float fieldOfView) {
    return (nearPlane + ScreenEffect_Base::NearPlaneOffset) *
           std::tan(fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
}

void ScreenEffectSetups::AddTo(engine::Camera& viewCamera, float overlayScale) {
    engine::Handle<engine::GameObject> root = engine::GameObject::Create(std::string(RootName));
    root->layer = viewCamera.gameObject().layer;
    root->transform().SetParent(&viewCamera.transform(), false);
    // x and y are scaled, which also scales each effect's centre and radius; z stays 1 so that
    // overlayDistance remains a true distance from the camera. With the scale from OverlayScale, a
    // centre of 0.28 lies 0.28 half-heights to the side.
    root->transform().SetLocalScale(engine::Vector3(overlayScale, overlayScale, 1.0f));
    for (const Look& look : kLooks) {
        engine::Handle<engine::GameObject> object = engine::GameObject::Create(std::string(look.name));
        // Root and children take the layer of the camera's object.
        object->layer = root->layer;
        object->transform().SetParent(&root->transform(), false);
        // Hidden until its first shot builds it.
        object->transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, ScreenEffect_Base::HiddenZ));
        ScreenEffect_Base* overlay = nullptr;
        if (look.wave) {
            auto& wave = object->AddComponent<ScreenEffect_Wave>();
            wave.ringCount = look.rings;
            wave.lineWidth = look.lineWidth;
            overlay = &wave;
        } else {
            overlay = &object->AddComponent<ScreenEffect_Streaks>();
        }
        // These fields, like the ring settings above, have to be in place before the first show or
        // hide, because the mesh is built just once.
        overlay->alignToCamera = &viewCamera;
        overlay->color = look.color;
        overlay->curve = look.curve;
        ScreenEffectAnimator& animator = object->AddComponent<ScreenEffectAnimator>();
        // A plain pointer to a component on the same object; the animator does not own the
        // overlay.
        animator.wave = overlay;
        animator.centerLocation = look.center;
        animator.speed = look.speed;
        animator.curveScale = EaseOut(look.radiusFrom, look.radiusTo);
        // Thickness starts at 0 and grows with the radius, so a shot opens as a thin shape.
        animator.curveThickness = EaseOut(0.0f, look.thicknessTo);
        animator.curveBrightness = Flash(look.brightness);
    }
}

void ScreenEffectSetups::WarmUp(const engine::Transform* viewCamera) {
    const engine::Transform* root = viewCamera != nullptr ? viewCamera->Find(RootName) : nullptr;
    // A missing camera or root makes this a quiet no-op, unlike Find, which logs.
    if (root == nullptr) return;
    // Children without an overlay component are skipped.
    for (const engine::Transform* child : root->children())
        if (ScreenEffect_Base* overlay = child->gameObject().GetComponent<ScreenEffect_Base>())
            overlay->WarmUp();
}

engine::Handle<ScreenEffectAnimator> ScreenEffectSetups::Find(const engine::Transform* viewCamera,
                                                              std::string_view name) {
    // The search goes through the root first, so an object of the same name elsewhere under the
    // camera is not picked up by mistake.
    const engine::Transform* root = viewCamera != nullptr ? viewCamera->Find(RootName) : nullptr;
    const engine::Transform* found = root != nullptr ? root->Find(name) : nullptr;
    ScreenEffectAnimator* animator =
        found != nullptr ? found->gameObject().GetComponent<ScreenEffectAnimator>() : nullptr;
    // A missing camera, root, effect object or animator all arrive here as null, and the caller
    // gets a handle made from null.
    if (animator == nullptr)
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "screen effects: no animator \"" + std::string(name) +
                                     "\" under the view camera; that effect shows nothing");
    return engine::HandleOf(animator);
}

}  // namespace Helixor
