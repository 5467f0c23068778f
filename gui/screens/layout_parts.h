#pragma once
// The pieces every code-built screen is made of, so the screens read alike: a screen-space canvas on
// the shared GUI camera with its raycaster, the root page the screen's code shows and hides, labels in
// the game font whose alpha follows a fade animator (GraphicsFade), and buttons (a GUI shape in a frame, a
// label, a fade animator and the toolkit's press button) named "Button_" + their handler. Units are GUI
// units: the canvas is 1080 high and as wide as the screen's aspect makes it. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "helpers/engine/color_set.h"
#include "uikit/animators/ui_effect_power.h"
#include "uikit/text/text.h"

namespace engine {
class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class Transform;
}  // namespace engine

namespace QORUI::Components {
class UI_3DObject;
class UIControlButton;
class UIFadeAnimator;
class UIShapeSolid;
}  // namespace QORUI::Components

namespace Helixor {

class UIShapeEffect;

class GUI_Base;
class PageAnimator;
class PageLayoutBase;

// The canvases' sort orders: a higher one draws later and is hit first.
inline constexpr int kUnderlaySortOrder = 10;
inline constexpr int kScreenSortOrder = 20;
inline constexpr int kPopupOverlaySortOrder = 25;
inline constexpr int kHudSortOrder = 30;
inline constexpr int kBlackOutSortOrder = 50;

// A fade animator's effect on plain graphics (labels, plates): their opacity follows the visual power
// (0..1). The animator's pulse, a brightness boost, does not reach it: a shown plate stays as opaque as
// it was made. The colour itself is left to the graphics' owners, so a label recoloured by its screen
// keeps its colour as it fades.
class GraphicsFade : public engine::Component, public QORUI::Components::IUIEffectPower {
public:
    std::vector<engine::Graphic*> graphics;
    // The opacity at full power (a backdrop that dims what lies under it, not hides it).
    float maxAlpha = 1.0f;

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

// A shape's power as a fade animator's effect, scaled: a plate behind a label lights dimmer than an
// icon. The pulse boosts it relatively: power x (1 + offset) x scale. The shape's material is its effect's
// own copy (UIShapeEffect takes one per shape); unlike the bare effect, the link keeps the shape on that
// material while it is dark, so a shape never shown draws dark rather than with the plain UI material.
class ShapePowerLink : public engine::Component, public QORUI::Components::IUIEffectPower {
public:
    UIShapeEffect* effect = nullptr;
    QORUI::Components::UIShapeSolid* shape = nullptr;
    // The shape's "_Power" at full visual power.
    float powerScale = 1.0f;
    // The animator's power at which the shape reaches its full power: below 1 for a plate that must be
    // there whenever its element shows, however dim the animator holds the element's light.
    float fullAtPower = 1.0f;
    // A plate (a shadow under labels): its darkness holds still under the animator's pulse, and it
    // draws nothing while its power is 0, so a hidden plate costs no fill.
    bool plate = false;

    float CurVisualPower() const override { return power_; }
    void SetCurVisualPower(float value) override;
    void StoreVisualPower(float value) override { power_ = value; }
    float CurVisualPowerOffset() const override { return offset_; }
    void SetCurVisualPowerOffset(float value) override;
    void createMaterials() override;
    void updateShaderValues() override;
    void OnPowerChange() override {}
    void forceFreeMaterials() override;
    bool IsEffectActive() const override;

    void Start() override { updateShaderValues(); }

private:
    float power_ = 0.0f;
    float offset_ = 0.0f;
    bool applied_ = false;
};

namespace ScreenParts {

// Points of the parent rectangle (0..1 from its bottom-left) an element is anchored at.
inline const engine::Vector2 kCentre{0.5f, 0.5f};
inline const engine::Vector2 kTop{0.5f, 1.0f};
inline const engine::Vector2 kBottom{0.5f, 0.0f};
inline const engine::Vector2 kTopLeft{0.0f, 1.0f};
inline const engine::Vector2 kTopRight{1.0f, 1.0f};
inline const engine::Vector2 kBottomLeft{0.0f, 0.0f};
inline const engine::Vector2 kBottomRight{1.0f, 0.0f};

// A UI object on the "UI" layer under parent, anchored at one point, at `position` from it.
engine::RectTransform& Element(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                               engine::Vector2 size, engine::Vector2 anchor = kCentre);
// Stretched over the whole parent.
engine::RectTransform& FullElement(const std::string& name, engine::Transform& parent);

// The screen's root object: its own screen-space canvas with that sort order, a graphic raycaster, and
// the start-up step that puts it on the shared GUI camera.
engine::Canvas& MakeScreenCanvas(const std::string& name, engine::Transform& parent, int sortOrder);
// Canvas and raycaster handed to the screen.
void AttachCanvas(GUI_Base& screen, engine::Canvas& canvas);
// The screen component of type ScreenType on the canvas's object, with the canvas and raycaster handed to
// it; the object is left inactive, so nothing wakes before the builder has wired the whole screen.
template <class ScreenType>
ScreenType& AddScreen(engine::Canvas& canvas) {
    engine::GameObject& root = canvas.gameObject();
    root.SetActive(false);
    auto& screen = root.AddComponent<ScreenType>();
    AttachCanvas(screen, canvas);
    return screen;
}
// The screen's root page over the whole canvas; it becomes the screen's mainFlipper.
PageLayoutBase& MakeRootPage(engine::Canvas& canvas, GUI_Base& screen);

struct LabelStyle {
    QORUI::FontSizeCode size = QORUI::FontSizeCode::Big;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vector2 anchor = kCentre;
    // A page label reads over the flying tunnel on a shadow plate of its own (AddShadow) unless its
    // parent already gives it one.
    bool shadow = true;
};
// `graphic` fades with `animator`: it keeps the colour it was made with, the animator gives it its
// opacity up to maxAlpha (hidden until shown).
GraphicsFade& FadeWith(QORUI::Components::UIFadeAnimator& animator, engine::Graphic& graphic,
                       float maxAlpha = 1.0f);
// The label shrinks to fit its rectangle when its text is too long for it (wrapping its lines when
// `wrap`), down to `smallest` of its size; a text that fits keeps its size. For texts a screen's code
// writes, whose length the layout cannot know.
void FitLabel(QORUI::Text& label, bool wrap, float smallest = 0.6f);
// A centred label in the game font.
QORUI::Text& MakeLabel(const std::string& name, engine::Transform& parent, const std::string& text,
                       engine::Vector2 position, engine::Vector2 size, LabelStyle style = {});
// A label that fades with `page`: its own animator, shown with the page.
QORUI::Components::UIFadeAnimator& MakePageLabel(PageLayoutBase& page, const std::string& name,
                                                 engine::Transform& parent, const std::string& text,
                                                 engine::Vector2 position, engine::Vector2 size,
                                                 LabelStyle style = {});

struct ButtonLook {
    std::string frame = "frame_round";  // the GUI shape behind the label
    std::string icon;                   // a GUI shape left of the label, or none
    QORHelpers::ColorSet color = QORHelpers::ColorSet::Aqua;
    QORUI::FontSizeCode labelSize = QORUI::FontSizeCode::Medium;
    engine::Vector2 anchor = kCentre;
    // Shown and hidden by the screen's code only (not with its page).
    bool scriptControlled = false;
    // Room kept free at the button's right end (a tick box of its own): the label stays left of it.
    float labelRightInset = 0.0f;
};
struct Button {
    engine::GameObject* object = nullptr;
    QORUI::Components::UIFadeAnimator* animator = nullptr;
    PageAnimator* pageAnimator = nullptr;  // the animator as its page sees it
    QORUI::Components::UIControlButton* control = nullptr;
    QORUI::Text* label = nullptr;
};
// "Button_" + handlerName under parent, ticked, shown and hidden by `page`; a press calls onClick.
Button MakeButton(PageLayoutBase& page, engine::Transform& parent, const std::string& handlerName,
                  const std::string& label, engine::Vector2 position, engine::Vector2 size,
                  std::function<void()> onClick, const ButtonLook& look = {});
// Makes the element of `animator` a press button: `catcher` takes the taps while the element shows, a
// press calls onClick, and the button joins `page` (its controls tick with it).
QORUI::Components::UIControlButton& MakePressable(PageLayoutBase& page,
                                                  QORUI::Components::UIFadeAnimator& animator,
                                                  engine::Graphic& catcher, std::function<void()> onClick);
// A marker over a button (a mute cross, a badge): its own animator under the page, shown by code.
PageAnimator& MakeMarker(PageLayoutBase& page, engine::Transform& parent, const std::string& name,
                         const std::string& shape, engine::Vector2 position, engine::Vector2 size,
                         QORHelpers::ColorSet color);
// How dark the plates under the screens' labels and icons keep the tunnel behind them: a plate at
// darkness d keeps it at most 1 - d of full light (the darkening kind's shadow), so a white label on it
// keeps a contrast of at least (1.05) / (0.05 + that light's luminance) whatever the tunnel shows.
inline constexpr float kPlateShadow = 0.8f;
// A GUI shape fitted into rect, with its effect (which gives it its own material copy); nothing fades it
// yet.
UIShapeEffect& AddShapeEffect(engine::RectTransform& rect, const std::string& shape,
                              QORHelpers::ColorSet color);
// A GUI shape with its effect on an element of its own, faded by `animator` through a ShapePowerLink.
QORUI::Components::UIShapeSolid& AddShape(QORUI::Components::UIFadeAnimator& animator,
                                          const std::string& name, engine::Transform& parent,
                                          const std::string& shape, engine::Vector2 position,
                                          engine::Vector2 size, QORHelpers::ColorSet color);

// A plate under labels and icons: the GUI shape drawn as its shadow (the darkening kind) on `rect`, at
// `darkness` of full shadow once `animator` reaches `fullAtPower`. Frames are sliced to the rect (they
// keep their corners); other shapes (a disc) are fitted into it. Make the rect before what the plate
// lies under: a canvas draws in hierarchy order.
QORUI::Components::UIShapeSolid& AddShadow(QORUI::Components::UIFadeAnimator& animator,
                                           engine::RectTransform& rect, const std::string& shape,
                                           float darkness = kPlateShadow, float fullAtPower = 1.0f);

// A 3D object of the mesh pool shown in a square of that size, with the orientation and pivot nodes it
// turns and fits the mesh by; the screen's code sets its mesh and ticks it.
QORUI::Components::UI_3DObject& Make3DObject(const std::string& name, engine::Transform& parent,
                                             engine::Vector2 position, float size);

// The panel component that registers a screen's panel name, on an inactive object under the screen's
// root: the caller sets what its kind needs (flags), then activates the object.
template <class PanelType>
PanelType& AddPanel(engine::GameObject& root, const std::string& objectName, GUI_Base& screen,
                    const std::string& panelName) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create(objectName);
    object->SetActive(false);
    object->transform().SetParent(&root.transform(), false);
    auto& panel = object->AddComponent<PanelType>();
    panel.guiMenu = &screen;
    panel.panelName = panelName;
    return panel;
}

// Every label under an object, in hierarchy order (the screens' tests read what a screen shows).
std::vector<const QORUI::Text*> LabelsUnder(const engine::GameObject& root);
// The object of that name under root (itself included), or none.
engine::GameObject* FindUnder(engine::GameObject& root, const std::string& name);

}  // namespace ScreenParts
}  // namespace Helixor
