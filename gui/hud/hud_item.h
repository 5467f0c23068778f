#pragma once
// HUDItem: the component on one marker of the 3D marker HUD (a pooled copy of a marker type's mesh).
// The copy made from a type's template takes the template's colour, curve and brightness; the first
// Setup gives it its own clones of the UI_HUD material (the lighting texture of its colour and curve as
// "_LaserTex", its brightness as "_Brightness") on its renderer, which it hands back when it goes.
// Reset (what a marker gets whenever it goes back to its pool) hides it and restarts its lifetime.
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/plain_behavior.h"
#include "engine/math/vector3.h"
#include "game/decoration/curve_types.h"
#include "helpers/engine/color_set.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine
namespace QORRendering {
class LumoMaterial;
}

namespace Helixor {

class HUDItem final : public QORCore::PlainBehavior {
public:
    using ColorSet = QORHelpers::ColorSet;
    using LightningCurve = QORRendering::LightningCurveType;

    static constexpr float INFINITE_LIFETIME = 100000.0f;

    ColorSet color = ColorSet::Red;
    LightningCurve curve = LightningCurve::Laser2;
    float brightness = 0.8f;

    engine::Transform* _myTform = nullptr;
    engine::GameObject* _myGO = nullptr;
    // The world position the marker follows.
    engine::Vector3 wantedWPos{0.0f, 0.0f, 0.0f};
    // x: the countdown fraction (CustomLerp).
    engine::Vector3 customValues{0.0f, 0.0f, 0.0f};
    // The game clock's frame number of the last request for this marker.
    std::uint32_t LastUpdatedAtFrame = 0;
    // Seconds shown since it was taken; the marker hides once this reaches maxLifetime.
    float lifeTime = 0.0f;
    float maxLifetime = INFINITE_LIFETIME;
    engine::MeshRenderer* mr = nullptr;
    bool initialized = false;
    QORRendering::LumoMaterial* origLumoMat = nullptr;
    std::vector<engine::Material*> clonedMaterials;
    bool materialRegistered = false;

    // How long a target marker lives: the craft's speed remapped from 20..150 m/s to 1..0.15 s,
    // clamped (a faster craft sees its targets come and go sooner).
    static float TARGETABLE_LIFETIME();
    static float TARGETABLE_LIFETIME(float rawSpeed);
    // lifeTime / maxLifetime, clamped to 0..1.
    float LifeLerp() const;
    float CustomLerp() const { return customValues.x; }

    // Fills the caches (transform, object, renderer) once.
    void initCaches();
    // Caches, then the material clones (once), then Reset: a new copy is ready for its pool.
    void Setup();
    // Lifetime 0, lifetime limit infinite, hidden.
    void Reset();
    void Show();
    void Hide();
    bool IsShown() const;
    // A new colour set or brightness, written into the marker's material ("_LaserTex", "_Brightness").
    void SetColor(ColorSet newColor);
    void SetBrightness(float newBrightness);

    void OnDestroy() override;
    // A copy keeps the look (colour, curve, brightness) and starts without caches or clones.
    std::shared_ptr<engine::Component> Clone() const override;

private:
    void makeMaterials();
    void writeLaserTexture();
    void writeBrightness();
    void freeMaterials();
};

}  // namespace Helixor
