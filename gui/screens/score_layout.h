#pragma once
// The score screen's scene, built in code: a screen-space canvas (sort order 20) with its raycaster,
// the GUI_Score screen, its root page with the two result pages (the endless level's score page, a
// stage's stars page), the buttons "Button_Retry", "Button_Next", "Button_Map", "Button_Exit" and
// "Button_Ad" bound to the screen's handlers, and the panel component that registers "score".
//
// Every element that fades is a fade animator over a GraphicsFade: the plain plates and labels of the
// element take the animator's power as their opacity. Labels use the game font (the toolkit's default
// font of new labels). Positions are in GUI units: portrait, 1080 high, centred.
#include <vector>

#include "engine/scene/component.h"
#include "uikit/animators/ui_effect_power.h"

namespace engine {
class GameObject;
class Graphic;
class Transform;
}  // namespace engine

namespace Helixor {

// A fade animator's effect on plain graphics: their opacity follows the visual power (plus the
// animator's pulse), clamped to 0..1. The colour itself is left to the graphics' owners.
class GraphicsFade : public engine::Component, public QORUI::Components::IUIEffectPower {
public:
    std::vector<engine::Graphic*> graphics;

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    float CurVisualPower() const override { return power_; }
    void SetCurVisualPower(float value) override;
    void StoreVisualPower(float value) override { power_ = value; }
    float CurVisualPowerOffset() const override { return offset_; }
    void SetCurVisualPowerOffset(float value) override { offset_ = value; }
    void createMaterials() override {}
    void updateShaderValues() override { apply(); }
    void OnPowerChange() override {}
    void forceFreeMaterials() override {}
    bool IsEffectActive() const override;
    // The opacity given to the graphics now.
    float ShownAlpha() const;
    void apply();

private:
    float power_ = 0.0f;
    float offset_ = 0.0f;
};

// Builds the score screen under `parent` (inactive while it is set up, then activated: the panel
// registers "score") and returns the screen's root object (the canvas).
engine::GameObject& BuildScoreScreen(engine::Transform& parent);

}  // namespace Helixor
