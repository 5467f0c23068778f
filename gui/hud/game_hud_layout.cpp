#include "gui/hud/game_hud_layout.h"

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/decoration/curve_types.h"
#include "gui/hud/gui_game_hud.h"
#include "gui/hud/ui_label_mover.h"
#include "gui/panels/page_layout_base.h"
#include "gui/panels/page_links.h"
#include "gui/panels/panel.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/effect_power_link.h"
#include "gui/screens/layout_parts.h"
#include "input/ui_touch_helixor.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/controls/ui_control_button.h"
#include "uikit/controls/ui_control_slider.h"
#include "uikit/objects3d/ui_3d_object.h"
#include "uikit/setups/ui_shape_effect.h"
#include "uikit/shapes/ui_shape_solid.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/text.h"
#include "uikit/text/ui_text_mesh_extruder.h"

namespace Helixor {
namespace {

using engine::RectTransform;
using engine::Vector2;
using QORCore::Panels::PanelConfig;
using QORHelpers::ColorSet;
using QORUI::Components::IUIEffectPower;
using QORUI::Components::UI_3DObject;
using QORUI::Components::UIControlButton;
using QORUI::Components::UIControlSlider;
using QORUI::Components::UIFadeAnimator;
using QORUI::Components::UIShapeSolid;
using namespace ScreenParts;

// Blocking and lit as every screen, switched at once, and the game clock keeps running under it.
constexpr PanelConfig kPanelFlags =
    PanelConfig::Blocking | PanelConfig::KeepLit | PanelConfig::NoGamePause | PanelConfig::InstantFade;

// Button and slider placement (GUI units from their corner).
constexpr float kButtonSize = 170.0f;
constexpr float kButtonInset = 150.0f;
// A ring's line, its antialiased edge and its fringe reach this far past its button's rect.
constexpr float kRingReach = 7.0f;
// The exit button, smaller than the action buttons, keeps its whole ring this far in from the window's
// top and right edges.
constexpr float kExitSize = 130.0f;
constexpr float kExitMargin = 30.0f;
constexpr float kExitInset = kExitMargin + kRingReach + kExitSize * 0.5f;
// The two timer sliders of a button: rows over it, left and right of its centre, filling outwards.
// A row's slots stand twice the slider's height, centred on it; the rows keep kBarGap clear of the
// top of the button's ring.
constexpr float kSliderOffset = 46.0f;
constexpr float kSliderRowHeight = 24.0f;
const Vector2 kSliderSize(84.0f, kSliderRowHeight);
constexpr float kBarGap = 12.0f;
constexpr float kSliderHeight = kButtonSize * 0.5f + kRingReach + kBarGap + kSliderRowHeight;
constexpr int kSliderSlots = 5;
// The plates at the top (score, stage meter) stand this far left of the centre, clear of the exit
// button's ring in the top-right corner on the narrowest (9:16) screen by about 15.
constexpr float kTopPlatesX = -80.0f;
constexpr float kScorePlateWidth = 380.0f;
// The score gains: the coins' and the rush's side by side under the score plate, left and right of the
// middle, each on its own plate (the rings of a pick-up spread behind them).
constexpr float kGainsY = -290.0f;
const Vector2 kGainSize(180.0f, 72.0f);
constexpr float kGainsX = 110.0f;
constexpr float kGainBrightness = 0.8f;
constexpr float kGainFlashBrightness = 1.0f;
// The steering hints sit above the crosshair (the craft's nose, a little under the window's middle),
// clear of it and under the gains.
constexpr float kHintSize = 200.0f;
constexpr float kHintBottom = 505.0f;

struct Label {
    QORUI::Text* text = nullptr;
    QORUI::UITextMeshExtruder* extruder = nullptr;
    EffectPowerLink* power = nullptr;
};

// Makes the HUD's own kinds of parts (extruded labels, round buttons, timer sliders, gain movers) from
// the screens' common ones (layout_parts.h). The root is inactive while they are made and every part
// is parented before its components are added, so nothing wakes before the whole screen is wired.
class HudBuilder {
public:
    PageLayoutBase* page = nullptr;
    // The power the screen holds a disabled action button at: the buttons' plates are full from there.
    float dimmestButton = 1.0f;

    UIShapeEffect& Shape(RectTransform& rect, const char* shape, ColorSet color) const {
        UIShapeEffect& effect = AddShapeEffect(rect, shape, color);
        // The shape draws with its blending's UI material from the start, and as dark as its effect's
        // power (0) until its animator brightens it.
        effect.createMaterials();
        effect.updateShaderValues();
        return effect;
    }

    // The shape drawn as its outline only.
    UIShapeEffect& Outline(RectTransform& rect, const char* shape, ColorSet color, float width) const {
        UIShapeEffect& effect = Shape(rect, shape, color);
        effect.uiShape->shapeMode = UIShapeSolid::ShapeSolidMode::None;
        effect.uiShape->lineMode = UIShapeSolid::ShapeLineMode::LineLoops;
        effect.uiShape->lineWidthMode = UIShapeSolid::LineWidthMode::InGUICoords1080;
        effect.uiShape->lineWidth = width;
        effect.uiShape->lineAntialiasWidth = 2.0f;
        return effect;
    }

    Label Text(RectTransform& rect, int pixelSize, ColorSet color) const {
        Label label;
        label.text = &rect.gameObject().AddComponent<QORUI::Text>();
        label.text->SetAlignment(engine::TextAnchor::MiddleCenter);
        label.text->SetRaycastTarget(false);
        label.extruder = &rect.gameObject().AddComponent<QORUI::UITextMeshExtruder>();
        label.extruder->myLabel = engine::HandleOf(label.text);
        label.extruder->textColor = color;
        label.extruder->overrideWantedFontSize = pixelSize;
        label.text->SetFontSize(pixelSize);
        label.power = &rect.gameObject().AddComponent<EffectPowerLink>();
        label.power->effect = label.extruder;
        return label;
    }

    // A fade animator ticked by the page (unless `paged` is false); a scripted one is shown only by the
    // screen's code.
    UIFadeAnimator& Fader(engine::GameObject& object, std::initializer_list<IUIEffectPower*> effects,
                          bool scripted, bool paged = true) const {
        auto& fader = object.AddComponent<UIFadeAnimator>();
        fader.autoShowMode = scripted ? UIFadeAnimator::AutoShowMode::ScriptControlled
                                      : UIFadeAnimator::AutoShowMode::AutoShowWithPanel;
        fader.uiEffects.assign(effects.begin(), effects.end());
        if (paged) PageLinks::AddAnimator(*page, fader);
        return fader;
    }

    // A round button `size` across: a ring and an icon over an invisible catcher that takes the taps
    // while the button is shown. `count` gives it a number label under the icon.
    RectTransform& Button(const std::string& name, engine::Transform& parent, Vector2 anchor,
                          Vector2 position, const char* icon, bool scripted, std::function<void()> onClick,
                          Label* count = nullptr, float size = kButtonSize) {
        RectTransform& rect = Element(name, parent, position, Vector2(size, size), anchor);
        auto& catcher = rect.gameObject().AddComponent<engine::Image>();
        catcher.SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        // Under the ring: a dark disc, there at full strength however dim the screen holds a disabled
        // button, so its icon and number read over the brightest tunnel.
        RectTransform& shadowRect = FullElement("Shadow", rect);
        RectTransform& ringRect = FullElement("Ring", rect);
        UIShapeEffect& ring = Outline(ringRect, "frame_circle", ColorSet::Green, 5.0f);
        const bool withCount = count != nullptr;
        const float iconSize = (withCount ? 70.0f : 80.0f) * size / kButtonSize;
        RectTransform& iconRect =
            Element("Icon", rect, Vector2(0.0f, withCount ? 22.0f : 0.0f), Vector2(iconSize, iconSize));
        UIShapeEffect& iconShape = Shape(iconRect, icon, ColorSet::Green);
        std::initializer_list<IUIEffectPower*> parts{&ring, &iconShape};
        UIFadeAnimator* fader = nullptr;
        if (withCount) {
            RectTransform& countRect = Element("Count", rect, Vector2(0.0f, -42.0f), Vector2(140.0f, 50.0f));
            *count = Text(countRect, 52, ColorSet::Metallic);
            // The number of stored shields is news whether or not a shield can start now.
            count->power->fullAtPower = dimmestButton;
            fader = &Fader(rect.gameObject(), {&ring, &iconShape, count->power}, scripted);
        } else {
            fader = &Fader(rect.gameObject(), parts, scripted);
        }
        AddShadow(*fader, shadowRect, "frame_circle", kPlateShadow, dimmestButton);
        MakePressable(*page, *fader, catcher, std::move(onClick));
        return rect;
    }

    // A row of timer slots filling towards `fill`.
    RectTransform& Slider(const std::string& name, engine::Transform& parent, Vector2 anchor,
                          Vector2 position, UIControlSlider::FillDirection fill) {
        RectTransform& rect = Element(name, parent, position, kSliderSize, anchor);
        std::vector<UIFadeAnimator*> slots;
        for (int i = 0; i < kSliderSlots; ++i) {
            RectTransform& slotRect =
                Element("Slot_" + std::to_string(i), rect, Vector2(), Vector2(16.0f, kSliderSize.y));
            UIShapeEffect& shape = Shape(slotRect, "slider_slot", ColorSet::Green);
            slots.push_back(&Fader(slotRect.gameObject(), {&shape}, true));
        }
        auto& slider = rect.gameObject().AddComponent<UIControlSlider>();
        slider.fillDirection = fill;
        slider.sliderImages = slots;
        PageLinks::AddControl(*page, slider);
        return rect;
    }

    // A gain mover: the gain label at `gainAt` on its own plate (shown and hidden with it), its one
    // flyer, and the target it flies to. The mover shows and hides its labels at once (never fading), and
    // a reset shows its flyers (empty and dark), so they stay out of the page: the hidden screen's canvas
    // goes off without waiting for them.
    UILabelMover& Mover(const std::string& name, engine::Transform& parent, Vector2 gainAt,
                        Vector2 targetAt) {
        RectTransform& rect = FullElement(name, parent);
        RectTransform& target = Element("Target", rect, targetAt, Vector2(10.0f, 10.0f), kTop);
        RectTransform& plate = Element("Gain_Shadow", rect, gainAt, kGainSize, kTop);
        RectTransform& gain = Element("Gain", rect, gainAt, kGainSize, kTop);
        Label gainLabel = Text(gain, 56, ColorSet::Green);
        UIFadeAnimator& gainFader = Fader(gain.gameObject(), {gainLabel.power}, true, false);
        AddShadow(gainFader, plate, "frame_round");
        RectTransform& flyer = Element("Flyer", rect, gainAt, kGainSize, kTop);
        Label flyerLabel = Text(flyer, 56, ColorSet::Green);
        Fader(flyer.gameObject(), {flyerLabel.power}, true, false);
        auto& mover = rect.gameObject().AddComponent<UILabelMover>();
        mover.tformMoveToLocation = &target;
        mover.tformNew = &gain;
        mover.rootFlyers = {&flyer};
        // On its plate the gain reads at the brightness of a label, flashing brighter as it comes.
        mover.newValueFlashBrightness = kGainFlashBrightness;
        mover.newValueNormalBrightness = kGainBrightness;
        return mover;
    }
};

}  // namespace

engine::GameObject& BuildGameHUDScreen(engine::Transform& parent) {
    HudBuilder b;
    engine::Canvas& canvas = MakeScreenCanvas("GameHUD", parent, kHudSortOrder);
    auto& hud = AddScreen<GUI_GameHUD>(canvas);
    engine::GameObject& root = canvas.gameObject();

    PageLayoutBase& page = MakeRootPage(canvas, hud);
    page.pageVisibilityMode = PageLayoutBase::PageShowMode::ShowAll;
    engine::Transform& pageRect = page.transform();
    b.page = &page;
    b.dimmestButton = hud.shieldButtonBrightnessDisabled;

    // The steering area first: everything after it draws over it and takes its taps first.
    {
        RectTransform& area = FullElement("TouchArea", pageRect);
        area.gameObject().layer = engine::Layers::NameToLayer("MI_Multitouch_0_Render");
        auto& catcher = area.gameObject().AddComponent<engine::Image>();
        catcher.SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        UIFadeAnimator& fader = b.Fader(area.gameObject(), {}, false);
        fader.myRaycastCatcher = &catcher;
        fader.clickableMode = UIFadeAnimator::ShowMode::RaycastOver0;
        area.gameObject().AddComponent<UITouchHelixor>();
        hud.fullScreenControlClicker = &fader;
    }

    // The score area (endless level), left of the exit button as the stage plate is: on a portrait
    // screen a centred plate reaches under the button.
    {
        RectTransform& area = Element("ScoreArea", pageRect, Vector2(kTopPlatesX, -150.0f),
                                      Vector2(kScorePlateWidth, 200.0f), kTop);
        RectTransform& plate =
            Element("Shadow", area, Vector2(0.0f, 18.0f), Vector2(kScorePlateWidth, 190.0f));
        RectTransform& title =
            Element("ScoreTitle", area, Vector2(0.0f, 62.0f), Vector2(kScorePlateWidth - 40.0f, 50.0f));
        Label titleLabel = b.Text(title, 34, ColorSet::Metallic);
        QORUI::ExtensionsText::Text(*titleLabel.text, "SCORE");
        RectTransform& value =
            Element("ScoreValue", area, Vector2(0.0f, -12.0f), Vector2(kScorePlateWidth - 20.0f, 110.0f));
        Label valueLabel = b.Text(value, 84, ColorSet::Yellow);
        UIFadeAnimator& fader = b.Fader(area.gameObject(), {titleLabel.power, valueLabel.power}, true);
        AddShadow(fader, plate, "frame_round");
        hud.animScoreArea = &fader;
        hud.tformScoreTitle = &title;
        hud.tformBaseValue = &value;
    }
    // Both gains fly into the total score.
    const Vector2 scoreAt(kTopPlatesX, -162.0f);
    hud.moverScores = &b.Mover("Mover_Coins", pageRect, Vector2(-kGainsX, kGainsY), scoreAt);
    hud.moverRush = &b.Mover("Mover_Rush", pageRect, Vector2(kGainsX, kGainsY), scoreAt);

    // The tunnel meter and the stars (stage levels) share one plate, shown with the meter.
    RectTransform& stagePlate = Element("StageShadow", pageRect, Vector2(kTopPlatesX, -140.0f),
                                        Vector2(kScorePlateWidth, 250.0f), kTop);
    // The tunnel meter (stage levels): its frame and the red position marker.
    {
        RectTransform& meter = Element("Meter", pageRect, Vector2(kTopPlatesX, -80.0f),
                                       Vector2(kScorePlateWidth - 40.0f, 40.0f), kTop);
        const auto line = [&b](RectTransform& rect, UIShapeSolid::ShapeLineMode mode, ColorSet color) {
            UIShapeEffect& effect = b.Shape(rect, "meter_bar", color);
            UIShapeSolid& shape = *effect.uiShape;
            shape.fitMode = UIShapeSolid::FitMode::FitArea;
            shape.shapeMode = UIShapeSolid::ShapeSolidMode::None;
            shape.lineMode = mode;
            shape.lineWidthMode = UIShapeSolid::LineWidthMode::InGUICoords1080;
            shape.lineWidth = 3.0f;
            shape.lineAntialiasWidth = 2.0f;
            return &effect;
        };
        UIShapeEffect* frame = line(FullElement("MeterFrame", meter),
                                    UIShapeSolid::ShapeLineMode::HelixorTunnelAnim, ColorSet::Aqua);
        UIShapeEffect* marker = line(FullElement("MeterMarker", meter),
                                     UIShapeSolid::ShapeLineMode::HelixorTunnelRed, ColorSet::Red);
        hud.meterShapeEffect = frame->uiShape;
        hud.meterRedLocatorEffect = marker->uiShape;
        UIFadeAnimator& fader = b.Fader(meter.gameObject(), {frame, marker}, true);
        AddShadow(fader, stagePlate, "frame_round");
        hud.meterShapeAnimator = &fader;
    }

    // The stage's three stars: an empty outline per slot, the star mesh over it once collected.
    {
        RectTransform& stars = Element("Stars", pageRect, Vector2(kTopPlatesX, -190.0f),
                                       Vector2(kScorePlateWidth - 40.0f, 120.0f), kTop);
        for (int i = 0; i < 3; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            // Apart by more than their outlines' width, so three stars read as three.
            const Vector2 at(-110.0f + 110.0f * static_cast<float>(i), 0.0f);
            RectTransform& empty = Element("Star_" + std::to_string(i), stars, at, Vector2(94.0f, 94.0f));
            UIShapeEffect& outline = b.Outline(empty, "icon_star", ColorSet::Metallic, 3.0f);
            hud.animStars[slot] = &b.Fader(empty.gameObject(), {&outline}, true);
            RectTransform& mesh = Element("Star3D_" + std::to_string(i), stars, at, Vector2(100.0f, 100.0f));
            engine::Handle<engine::GameObject> orientation = engine::GameObject::Create("Orientation");
            orientation->layer = mesh.gameObject().layer;
            orientation->transform().SetParent(&mesh, false);
            engine::Handle<engine::GameObject> pivot = engine::GameObject::Create("Pivot");
            pivot->layer = mesh.gameObject().layer;
            pivot->transform().SetParent(&orientation->transform(), false);
            auto& star = mesh.gameObject().AddComponent<UI_3DObject>();
            star.location3D = &mesh;
            star.orientation3D = &orientation->transform();
            star.pivot3D = &pivot->transform();
            hud.stars3d[slot] = &star;
        }
    }

    // The action buttons and their timer sliders; both shield buttons share one place and one pair of
    // sliders (only one of them shows in a level).
    using Fill = UIControlSlider::FillDirection;
    const float sliderY = kButtonInset + kSliderHeight;
    hud.rootSliderRushs = {&b.Slider("Slider_Rush_0", pageRect, kBottomLeft,
                                     Vector2(kButtonInset - kSliderOffset, sliderY), Fill::Right_To_Left),
                           &b.Slider("Slider_Rush_1", pageRect, kBottomLeft,
                                     Vector2(kButtonInset + kSliderOffset, sliderY), Fill::Left_To_Right)};
    hud.rootSliderShields = {&b.Slider("Slider_Shield_0", pageRect, kBottomRight,
                                       Vector2(-kButtonInset - kSliderOffset, sliderY), Fill::Right_To_Left),
                             &b.Slider("Slider_Shield_1", pageRect, kBottomRight,
                                       Vector2(-kButtonInset + kSliderOffset, sliderY), Fill::Left_To_Right)};
    GUI_GameHUD* screen = &hud;
    hud.rootButtonRush = &b.Button("Button_Rush", pageRect, kBottomLeft, Vector2(kButtonInset, kButtonInset),
                                   "icon_rush", true, [screen] { screen->OnClickRush(); });
    Label shieldCount;
    hud.rootButtonShield_Rush = &b.Button(
        "Button_Shield_Rush", pageRect, kBottomRight, Vector2(-kButtonInset, kButtonInset), "icon_shield",
        true, [screen] { screen->OnClickShield_Rush(); }, &shieldCount);
    hud.rootButtonShield_Stars = &b.Button(
        "Button_Shield_Stars", pageRect, kBottomRight, Vector2(-kButtonInset, kButtonInset), "icon_shield",
        true, [screen] { screen->OnClickShield_Stars(); }, &shieldCount);
    b.Button(
        "Button_ExitGame", pageRect, kTopRight, Vector2(-kExitInset, -kExitInset), "icon_close", false,
        [screen] { screen->OnClickExitGame(); }, nullptr, kExitSize);

    // The steering hints: tap (0) and swipe (1). A hint is blended over the flight at its brightness:
    // its shadow, the hint's own shape darkening what lies behind by that brightness, then its light
    // added in its colour set. Over the dark tunnel it shows as its light; over a bright wall the wall
    // shows through at the rest of its strength and the hint keeps its colour rather than turning white.
    // It stands above the crosshair, which it leaves clear.
    {
        const Vector2 hintAt(0.0f, kHintBottom + kHintSize * 0.5f);
        const float brightness = hud.shieldButtonBrightnessEnabled;
        for (const char* hint : {"hint_tap", "hint_swipe"}) {
            RectTransform& rect = Element(std::string("Hint_") + (hint[5] == 't' ? "Tap" : "Swipe"), pageRect,
                                          hintAt, Vector2(kHintSize, kHintSize), kBottom);
            UIFadeAnimator& fader = b.Fader(rect.gameObject(), {}, true);
            UIShapeSolid& shadow =
                AddShadow(fader, Element("Hint_Shadow", rect, Vector2(), Vector2(kHintSize, kHintSize)), hint,
                          brightness);
            // The shadow keeps to the light's edge: on the linear curve it darkens as far out as the light
            // reaches, so no fringe of light is added unblended over a bright wall.
            shadow.guiCurve = static_cast<int>(QORRendering::LightningCurveType::Linear);
            UIShapeSolid& shape =
                AddShape(fader, "Hint", rect, hint, Vector2(), Vector2(kHintSize, kHintSize), ColorSet::Aqua);
            // The shape's face lies at its profile's core; on the laser curves the lookup is past full light
            // there, white in every colour set. This curve keeps the face in the set's own colour.
            shape.guiCurve = static_cast<int>(QORRendering::LightningCurveType::Secondary1);
            // As bright as an enabled action button: news for the player, not a light over the tunnel.
            shape.gameObject().GetComponent<ShapePowerLink>()->powerScale = brightness;
            hud.rootTutorialControls.push_back(&rect);
        }
    }

    // The panel registers once it wakes; the screen then starts hidden.
    auto& panel = AddPanel<QORCore::Panels::Panel_Generic>(root, "Panel_gamehud", hud,
                                                           QORCore::Panels::PanelManager::common_GameHUD);
    panel.flags = kPanelFlags;

    root.SetActive(true);
    panel.gameObject().SetActive(true);
    hud.InitialForceEnable();
    return root;
}

}  // namespace Helixor
