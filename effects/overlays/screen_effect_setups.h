#pragma once
// The play camera's six screen overlays and their animators, as the game's scene holds them: one child
// "ScreenEffects" of the view camera, scaled (h, h, 1) with h the half height of the view at the overlay
// distance, so that overlay coordinates count in half view heights (centres within 0.28 of the middle,
// radii about 1) whatever the field of view. Under it one object per animator, named after the game
// manager's field, with its overlay and its animator:
//   effectHealth      a yellow wave (coin and star pick-ups), centre set by each call
//   effectDamage      red streaks (wall and shot hits), centre set by each call
//   effectCharge/Left aqua waves at the right and left
//   effectShoot/Left  blue streaks at the right and left, low
// Every brightness curve reaches 0 by the end of the shot, so each overlay ends hidden.
#include <array>
#include <string_view>

#include "engine/scene/handle.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Helixor {

class ScreenEffectAnimator;

struct ScreenEffectSetups {
    static constexpr std::string_view RootName = "ScreenEffects";
    static constexpr std::string_view effectShoot = "effectShoot";
    static constexpr std::string_view effectShootLeft = "effectShootLeft";
    static constexpr std::string_view effectCharge = "effectCharge";
    static constexpr std::string_view effectChargeLeft = "effectChargeLeft";
    static constexpr std::string_view effectDamage = "effectDamage";
    static constexpr std::string_view effectHealth = "effectHealth";

    // Half the view's height at the overlay distance (near plane + 0.06) of a camera with that near
    // plane and vertical field of view (degrees).
    static float OverlayScale(float nearPlane, float fieldOfView);
    // Adds the overlay root and the six overlays with their animators under the view camera's object;
    // the overlays align to that camera.
    static void AddTo(engine::Camera& viewCamera, float overlayScale);
    // Builds every overlay under the view camera's root (hidden) and draws each once off-screen: a shot in
    // play then allocates nothing.
    static void WarmUp(const engine::Transform* viewCamera);
    // The animator of that name under the view camera's overlay root; none (and one log line per name)
    // when the camera, the root or the animator is missing.
    static engine::Handle<ScreenEffectAnimator> Find(const engine::Transform* viewCamera,
                                                     std::string_view name);
};

}  // namespace Helixor
