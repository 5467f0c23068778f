/*
 * Builds code-made screens from small factory functions: each creates a UI element, adds
 * components to it and wires them to a fade animator and a page. The animator holds plain pointers
 * in its uiEffects list to GraphicsFade, which turns visual power into opacity, and to
 * ShapePowerLink, which turns it into shape brightness. A screen starts with its canvas and root
 * page, since labels, markers and buttons register their animators and controls with a page.
 * Creation order matters throughout, because siblings draw in hierarchy order and shadows must be
 * made before what they lie under.
 */
#include "gui/screens/layout_parts.h"

#include <algorithm>
#include <utility>

#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/gui_base.h"
#include "gui/panels/page_layout_base.h"
#include "gui/panels/page_links.h"
#include "helpers/engine/extensions_materials.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/clicks/ui_eat_click.h"
#include "uikit/controls/ui_control_button.h"
#include "uikit/layout/gui_camera_installers.h"
#include "uikit/objects3d/ui_3d_object.h"
#include "uikit/setups/ui_shape_effect.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace Helixor {

using QORUI::Components::UIControlButton;
using QORUI::Components::UIFadeAnimator;
using QORUI::Components::UIShapeSolid;

// Clamping comes before the comparison, so repeated values beyond the range, say 1.2 and then 1.5,
// both count as 1 and the second leaves the graphics untouched.
void GraphicsFade::SetCurVisualPower(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped == power_) return;
    power_ = clamped;
    apply();
}

bool GraphicsFade::IsEffectActive() const { return gameObject().activeInHierarchy(); }

// The animator's pulse is a brightness boost; an opacity that followed it would let what is behind a
// plate show through every few seconds.
float GraphicsFade::ShownAlpha() const { return std::clamp(power_, 0.0f, 1.0f) * maxAlpha; }

// Reads each graphic's present colour and replaces only its alpha, so a recolouring done between
// two fades survives. Null entries are skipped, and SetColor is called only when the alpha really
// differs.
void GraphicsFade::apply() {
    const float alpha = ShownAlpha();
    for (engine::Graphic* graphic : graphics) {
        if (graphic == nullptr) continue;
        engine::Color color = graphic->color();
        if (color.a == alpha) continue;
        color.a = alpha;
        graphic->SetColor(color);
    }
}

// An unchanged value is skipped only once something has been applied. Power starts at 0, so
// without the applied_ test a first call with 0 would return before the effect's material is
// created.
void ShapePowerLink::SetCurVisualPower(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped == power_ && applied_) return;
    power_ = clamped;
    updateShaderValues();
}

// The offset is stored even for a plate, but its brightness formula leaves the offset out, so
// after the first application there is nothing to recompute.
void ShapePowerLink::SetCurVisualPowerOffset(float value) {
    if (value == offset_ && applied_) return;
    offset_ = value;
    if (plate && applied_) return;  // a plate does not breathe
    updateShaderValues();
}

void ShapePowerLink::createMaterials() {
    if (effect != nullptr) effect->createMaterials();
}

// Materials are requested first because the brightness is written only to a shape that no longer
// has the default material. It ends by setting applied_, which lets the two setters skip unchanged
// values from then on.
void ShapePowerLink::updateShaderValues() {
    createMaterials();
    // The share reaches 1 at fullAtPower and stays there: with fullAtPower 0.25, power 0.1 gives
    // 0.4 and power 0.5 gives 1. The 1e-3 floor prevents a division by zero.
    const float share = std::min(1.0f, power_ / std::max(fullAtPower, 1e-3f));
    // For a shape that is not a plate, power 0.5 with fullAtPower 1, offset 0.2 and powerScale
    // 0.28 gives 0.5 x 1.2 x 0.28 = 0.168. A plate in the same state gives 0.14.
    const float brightness = share * (plate ? 1.0f : 1.0f + offset_) * powerScale;
    // Only on the effect's material: the plain UI material is every graphic's.
    if (shape != nullptr && !QORHelpers::ExtensionsMaterials::isDefault(shape->material()))
        shape->SetBrightness(brightness);
    // Only plates are switched off at zero brightness; other shapes stay enabled and are drawn
    // dark. The comparison avoids calling SetEnabled when the state already fits.
    if (plate && shape != nullptr && shape->enabled() != (brightness > 0.0f))
        shape->SetEnabled(brightness > 0.0f);
    applied_ = true;
}

// Clearing applied_ makes the next power or offset call go through even with an unchanged value,
// so the materials are requested again and the brightness is written again.
void ShapePowerLink::forceFreeMaterials() {
    if (effect != nullptr) effect->forceFreeMaterials();
    applied_ = false;
}

bool ShapePowerLink::IsEffectActive() const { return gameObject().activeInHierarchy(); }

namespace ScreenParts {

namespace {

// A button's plate at this share of its shape's full light: the white label reads on it.
constexpr float kPlatePower = 0.28f;

int UiLayer() { return engine::Layers::NameToLayer("UI"); }

// Gives the object its fade animator and registers it with the page. MakeMarker and MakeButton
// look for a FadeAnimatorPageLink on the same object right afterwards, so they depend on this
// registration having happened.
UIFadeAnimator& AddAnimator(PageLayoutBase& page, engine::GameObject& object, bool scriptControlled) {
    auto& animator = object.AddComponent<UIFadeAnimator>();
    if (scriptControlled) animator.autoShowMode = UIFadeAnimator::AutoShowMode::ScriptControlled;
    PageLinks::AddAnimator(page, animator);
    return animator;
}

// Walks depth first, adding an object's own label before those of its children. Active state is
// not checked, so labels on hidden objects are collected too.
void CollectLabels(const engine::Transform& at, std::vector<const QORUI::Text*>& out) {
    if (const auto* label = at.gameObject().GetComponent<QORUI::Text>()) out.push_back(label);
    for (int i = 0; i < at.childCount(); ++i) CollectLabels(*at.GetChild(i), out);
}

}  // namespace

// The immediate apply runs at power 0, which makes the graphic transparent before the animator
// first drives it. The animator keeps a plain pointer to the fade, which lives on the graphic's
// object.
GraphicsFade& FadeWith(UIFadeAnimator& animator, engine::Graphic& graphic, float maxAlpha) {
    auto& fade = graphic.gameObject().AddComponent<GraphicsFade>();
    fade.graphics = {&graphic};
    fade.maxAlpha = maxAlpha;
    fade.apply();
    animator.uiEffects.push_back(&fade);
    return fade;
}

// Both anchors are set to the same point, which makes the size delta the element's actual size.
// Parenting with false keeps the local values rather than preserving a world position.
engine::RectTransform& Element(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                               engine::Vector2 size, engine::Vector2 anchor) {
    auto object = engine::GameObject::CreateWith<engine::RectTransform>(name);
    object->layer = UiLayer();
    auto& rect = static_cast<engine::RectTransform&>(object->transform());
    rect.SetParent(&parent, false);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Starts as a zero-sized centred element, then pulls the anchors to opposite corners. With the
// anchors apart, the size delta is the difference from the parent's size, so zero means an exact
// fit.
engine::RectTransform& FullElement(const std::string& name, engine::Transform& parent) {
    engine::RectTransform& rect = Element(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

engine::Canvas& MakeScreenCanvas(const std::string& name, engine::Transform& parent, int sortOrder) {
    engine::RectTransform& rect = Element(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f});
    engine::GameObject& object = rect.gameObject();
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas.sortingOrder = sortOrder;
    object.AddComponent<engine::GraphicRaycaster>();
    object.AddComponent<QORUI::InitCanvasCamera>();
    return canvas;
}

// A canvas without a raycaster is accepted; the screen's myGraphicRaycaster is then left as it
// was.
void AttachCanvas(GUI_Base& screen, engine::Canvas& canvas) {
    screen.myCanvas = engine::HandleOf(canvas);
    if (auto* raycaster = canvas.gameObject().GetComponent<engine::GraphicRaycaster>())
        screen.myGraphicRaycaster = engine::HandleOf(*raycaster);
}

PageLayoutBase& MakeRootPage(engine::Canvas& canvas, GUI_Base& screen) {
    engine::RectTransform& rect = FullElement("Page_Main", canvas.transform());
    auto& page = rect.gameObject().AddComponent<PageLayoutBase>();
    page.myPanel = &screen;
    screen.mainFlipper = &page;
    return page;
}

QORUI::Text& MakeLabel(const std::string& name, engine::Transform& parent, const std::string& text,
                       engine::Vector2 position, engine::Vector2 size, LabelStyle style) {
    engine::RectTransform& rect = Element(name, parent, position, size, style.anchor);
    auto& label = rect.gameObject().AddComponent<QORUI::Text>();
    label.SetFontSizeCode(style.size);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(style.color);
    // Labels take no rays, so a label lying over a button's touch area does not intercept the tap.
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

// Call this after the font size is set, since the present size becomes the upper limit. With size
// 40 and smallest 0.6 the text may shrink to 24; the lower limit never drops below 1.
void FitLabel(QORUI::Text& label, bool wrap, float smallest) {
    const int size = label.fontSize();
    label.SetHorizontalOverflow(wrap ? engine::HorizontalWrapMode::Wrap
                                     : engine::HorizontalWrapMode::Overflow);
    label.SetResizeTextMaxSize(size);
    label.SetResizeTextMinSize(std::max(1, static_cast<int>(static_cast<float>(size) * smallest)));
    label.SetResizeTextForBestFit(true);
}

UIFadeAnimator& MakePageLabel(PageLayoutBase& page, const std::string& name, engine::Transform& parent,
                              const std::string& text, engine::Vector2 position, engine::Vector2 size,
                              LabelStyle style) {
    // The plate first (drawn under the label), faded by the label's animator once there is one.
    engine::RectTransform* plate =
        style.shadow ? &Element(name + "_Shadow", parent, position, size, style.anchor) : nullptr;
    // The plate is the label's sibling, not its child, because a child would draw over the text.
    // The animator sits on the label's object and drives both, so plate and text fade together.
    QORUI::Text& label = MakeLabel(name, parent, text, position, size, style);
    UIFadeAnimator& animator = AddAnimator(page, label.gameObject(), false);
    FadeWith(animator, label);
    if (plate != nullptr) AddShadow(animator, *plate, "frame_round");
    return animator;
}

UIShapeEffect& AddShapeEffect(engine::RectTransform& rect, const std::string& shape,
                              QORHelpers::ColorSet color) {
    auto& solid = rect.gameObject().AddComponent<UIShapeSolid>();
    solid.refNameGUI = shape;
    solid.guiColor = color;
    solid.fitMode = UIShapeSolid::FitMode::FitAreaKeepAspect;
    solid.SetRaycastTarget(false);
    auto& effect = rect.gameObject().AddComponent<UIShapeEffect>();
    effect.uiShape = &solid;
    return effect;
}

UIShapeSolid& AddShadow(UIFadeAnimator& animator, engine::RectTransform& rect, const std::string& shape,
                        float darkness, float fullAtPower) {
    UIShapeEffect& effect = AddShapeEffect(rect, shape, QORHelpers::ColorSet::Gray);
    effect.blendingMode = BlendingMode::Darken;
    // The rfind call at position 0 is a prefix test. "frame_round" passes and is sliced to the
    // rectangle, while "frame_circle" and names without the prefix keep the aspect-preserving fit
    // from AddShapeEffect.
    if (shape.rfind("frame_", 0) == 0 && shape != "frame_circle")
        effect.uiShape->fitMode = UIShapeSolid::FitMode::SlicedFitCorners;
    auto& link = rect.gameObject().AddComponent<ShapePowerLink>();
    link.effect = &effect;
    link.shape = effect.uiShape;
    link.powerScale = darkness;
    link.fullAtPower = fullAtPower;
    link.plate = true;
    animator.uiEffects.push_back(&link);
    return *effect.uiShape;
}

UIShapeSolid& AddShape(UIFadeAnimator& animator, const std::string& name, engine::Transform& parent,
                       const std::string& shape, engine::Vector2 position, engine::Vector2 size,
                       QORHelpers::ColorSet color) {
    engine::RectTransform& rect = Element(name, parent, position, size);
    UIShapeEffect& effect = AddShapeEffect(rect, shape, color);
    // The link keeps its default scale of 1 and is not a plate, so the shape follows the
    // animator's pulse. A caller can still dim it afterwards through this component, as MakeButton
    // does with its frame.
    auto& link = rect.gameObject().AddComponent<ShapePowerLink>();
    link.effect = &effect;
    link.shape = effect.uiShape;
    animator.uiEffects.push_back(&link);
    return *effect.uiShape;
}

// The animator is on the outer element and the visible shape on a child. It is script controlled,
// so the returned page link is the caller's means of showing it.
PageAnimator& MakeMarker(PageLayoutBase& page, engine::Transform& parent, const std::string& name,
                         const std::string& shape, engine::Vector2 position, engine::Vector2 size,
                         QORHelpers::ColorSet color) {
    engine::RectTransform& rect = Element(name, parent, position, size);
    UIFadeAnimator& animator = AddAnimator(page, rect.gameObject(), true);
    AddShape(animator, "Shape", rect, shape, {0.0f, 0.0f}, size, color);
    return *rect.gameObject().GetComponent<FadeAnimatorPageLink>();
}

Button MakeButton(PageLayoutBase& page, engine::Transform& parent, const std::string& handlerName,
                  const std::string& label, engine::Vector2 position, engine::Vector2 size,
                  std::function<void()> onClick, const ButtonLook& look) {
    engine::RectTransform& rect = Element("Button_" + handlerName, parent, position, size, look.anchor);
    Button button;
    button.object = &rect.gameObject();
    button.animator = &AddAnimator(page, rect.gameObject(), look.scriptControlled);
    button.pageAnimator = rect.gameObject().GetComponent<FadeAnimatorPageLink>();

    // A touch area that draws nothing (the shapes take no rays); it takes taps only while the button
    // is shown.
    auto& area = rect.gameObject().AddComponent<QORUI::UIRaycastArea>();
    area.SetRaycastTarget(false);
    // The plate under the label: the frame's shadow keeps the tunnel behind it dark, and the frame's own
    // light, dimmed, gives the plate its glassy grey; the white label and icon read on both.
    AddShadow(*button.animator, Element("Shadow", rect, {0.0f, 0.0f}, size), look.frame);
    UIShapeSolid& frame =
        AddShape(*button.animator, "Frame", rect, look.frame, {0.0f, 0.0f}, size, look.color);
    // Replaces the aspect-preserving fit set by AddShapeEffect, so that the frame fills a wide
    // button like the shadow beneath it.
    frame.fitMode = UIShapeSolid::FitMode::SlicedFitCorners;
    frame.gameObject().GetComponent<ShapePowerLink>()->powerScale = kPlatePower;

    // The icon at the left, the label in the room right of it (or the icon alone in the middle).
    float labelLeft = -size.x * 0.5f + 8.0f;
    const float labelRight = size.x * 0.5f - 8.0f - look.labelRightInset;
    // For a 300 x 80 button with icon and label, the icon is 40 wide at x = -114, so the label
    // runs from -88 to 142: 230 wide, centred at 27. Without an icon it runs from -142 to 142. A
    // labelRightInset of 60 lowers the right edge by 60.
    if (!look.icon.empty()) {
        const float iconSize = std::min(size.x, size.y) * 0.5f;
        const float iconX = label.empty() ? 0.0f : -size.x * 0.5f + size.y * 0.45f;
        AddShape(*button.animator, "Icon", rect, look.icon, {iconX, 0.0f}, {iconSize, iconSize}, look.color);
        labelLeft = iconX + iconSize * 0.5f + 6.0f;
    }
    // With an empty text no label object is made and button.label stays null, so callers must
    // check it before use.
    if (!label.empty()) {
        const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
        button.label = &MakeLabel("Label", rect, label, {(labelLeft + labelRight) * 0.5f, 0.0f},
                                  {labelRight - labelLeft, size.y}, {look.labelSize, white, kCentre});
        FadeWith(*button.animator, *button.label);
    }

    button.control = &MakePressable(page, *button.animator, area, std::move(onClick));
    return button;
}

// The control is added to the animator's own object, while the catcher may be any graphic. An
// empty onClick is allowed: the listener tests it at each press and does nothing.
UIControlButton& MakePressable(PageLayoutBase& page, UIFadeAnimator& animator, engine::Graphic& catcher,
                               std::function<void()> onClick) {
    animator.myRaycastCatcher = &catcher;
    animator.clickableMode = UIFadeAnimator::ShowMode::RaycastOver0;
    auto& control = animator.gameObject().AddComponent<UIControlButton>();
    control.onAction.AddListener([call = std::move(onClick)](int) {
        if (call) call();
    });
    PageLinks::AddControl(page, control);
    return control;
}

// Nests three squares of equal size, location over orientation over pivot, and puts the component
// on the outermost. The nodes stay separate so that each can carry its own transform.
QORUI::Components::UI_3DObject& Make3DObject(const std::string& name, engine::Transform& parent,
                                             engine::Vector2 position, float size) {
    engine::RectTransform& rect = Element(name, parent, position, {size, size});
    engine::RectTransform& orientation = Element("Orientation", rect, {0.0f, 0.0f}, {size, size});
    engine::RectTransform& pivot = Element("Pivot", orientation, {0.0f, 0.0f}, {size, size});
    auto& object = rect.gameObject().AddComponent<QORUI::Components::UI_3DObject>();
    object.location3D = &rect;
    object.orientation3D = &orientation;
    object.pivot3D = &pivot;
    return object;
}

std::vector<const QORUI::Text*> LabelsUnder(const engine::GameObject& root) {
    std::vector<const QORUI::Text*> labels;
    CollectLabels(root.transform(), labels);
    return labels;
}

// Searches depth first, testing an object before its children. If several share the name, the
// first in hierarchy order is returned.
engine::GameObject* FindUnder(engine::GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (int i = 0; i < root.transform().childCount(); ++i)
        if (engine::GameObject* found = FindUnder(root.transform().GetChild(i)->gameObject(), name))
            return found;
    return nullptr;
}

}  // namespace ScreenParts
}  // namespace Helixor
