/*
 * Builds the score screen as one main page holding a backdrop, two child pages (rush result and
 * stars result) and a shared set of buttons. Small helpers make the pieces: plates and labels are
 * combined into badges and buttons, each with a fader registered with its page. While building,
 * the code stores pointers to the labels, animators, flashers and 3D objects in the screen
 * component, which is how the screen reaches them later. Creation order matters, since later
 * elements draw over earlier ones. The panel is attached after everything is linked, and the
 * screen is hidden at the very end.
 */
#include "gui/screens/score_layout.h"

#include <functional>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/page_layout_base.h"
#include "gui/panels/page_links.h"
#include "gui/panels/panel.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/gui_score.h"
#include "gui/screens/layout_parts.h"
#include "uikit/animators/ui_blinker.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/animators/ui_flash_zoomer.h"
#include "uikit/controls/ui_control_button.h"
#include "uikit/objects3d/ui_3d_object.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/text.h"

namespace Helixor {

namespace {

using engine::Vector2;
using QORUI::Components::UIFadeAnimator;
using ScreenParts::AddPanel;
using ScreenParts::AddScreen;
using ScreenParts::Element;
using ScreenParts::FullElement;
using ScreenParts::MakePressable;
using ScreenParts::MakeScreenCanvas;

// Panel flags of the score screen: it blocks other requests, keeps the screen lit and the game clock
// running (the tunnel flies on behind it) and fades through the panel colour.
constexpr auto kScoreFlags = QORCore::Panels::PanelConfig::Blocking | QORCore::Panels::PanelConfig::KeepLit |
                             QORCore::Panels::PanelConfig::NoGamePause;

// Used for the backdrop as well as for most badges, so those badges show as bare text on it; only
// plates in another colour, such as the accent or slot colours, stand out.
const engine::Color kPlate(0.08f, 0.1f, 0.16f, 1.0f);
const engine::Color kButton(0.16f, 0.36f, 0.62f, 1.0f);
const engine::Color kAccent(0.85f, 0.55f, 0.15f, 1.0f);
// The accent as a plate under white text: darker, so the text keeps 4:1 on it (on kAccent it had 2.7:1).
const engine::Color kAccentPlate(0.72f, 0.4f, 0.06f, 1.0f);
const engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color kSoft(0.7f, 0.78f, 0.9f, 1.0f);
const engine::Color kSlot(0.2f, 0.24f, 0.34f, 1.0f);

QORUI::Text& Label(const std::string& name, engine::Transform& parent, Vector2 at, Vector2 size, int fontSize,
                   engine::Color color) {
    engine::RectTransform& rect = Element(name, parent, at, size);
    auto& label = rect.gameObject().AddComponent<QORUI::Text>();
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(color);
    // Text takes no taps, so a press on a button's caption reaches the plate behind it.
    label.SetRaycastTarget(false);
    return label;
}

engine::Image& Plate(const std::string& name, engine::Transform& parent, Vector2 at, Vector2 size,
                     engine::Color color) {
    engine::RectTransform& rect = Element(name, parent, at, size);
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetColor(color);
    // Off by default, so that the backdrop, badges and flashes never catch a tap; Button switches
    // it back on for its own plate.
    image.SetRaycastTarget(false);
    return image;
}

// A fading element: an animator on `object` whose effect fades the given graphics.
UIFadeAnimator& Fader(engine::GameObject& object, PageLayoutBase& page,
                      std::vector<engine::Graphic*> graphics, bool scriptControlled) {
    auto& fade = object.AddComponent<GraphicsFade>();
    // The list must be filled before apply() runs, or the graphics would stay visible until the
    // animator first drives the effect.
    fade.graphics = std::move(graphics);
    fade.apply();  // hidden until its animator shows it
    auto& animator = object.AddComponent<UIFadeAnimator>();
    animator.uiEffects.push_back(&fade);
    // Passing false leaves the animator's default mode alone. The mode is settled before the page
    // receives the animator, so the page never gets one that is still to be switched.
    if (scriptControlled) animator.autoShowMode = UIFadeAnimator::AutoShowMode::ScriptControlled;
    PageLinks::AddAnimator(page, animator);
    return animator;
}

// A plate with a caption that fades with its page (or as the screen says).
UIFadeAnimator& Badge(const std::string& name, engine::Transform& parent, PageLayoutBase& page, Vector2 at,
                      Vector2 size, const char* caption, int fontSize, engine::Color plate,
                      engine::Color text, bool scriptControlled, QORUI::Text** labelOut = nullptr) {
    engine::Image& image = Plate(name, parent, at, size, plate);
    // The label is a child of the plate, centred on it at the same size, so it moves with the
    // plate. Both graphics go to one fader below and therefore appear and vanish together.
    QORUI::Text& label = Label("Label", image.transform(), {}, size, fontSize, text);
    QORUI::ExtensionsText::Text(label, caption);
    if (labelOut != nullptr) *labelOut = &label;
    return Fader(image.gameObject(), page, {&image, &label}, scriptControlled);
}

// A button: a plate that takes taps while shown, a caption, and the screen's handler on press.
UIFadeAnimator& Button(const std::string& handler, engine::Transform& parent, PageLayoutBase& page,
                       Vector2 at, const char* caption, std::function<void()> onPress, bool scriptControlled,
                       QORUI::Text** labelOut = nullptr) {
    const Vector2 size(250.0f, 96.0f);
    engine::Image& image = Plate("Button_" + handler, parent, at, size, kButton);
    QORUI::Text& label = Label("Label", image.transform(), {}, size, 44, kWhite);
    QORUI::ExtensionsText::Text(label, caption);
    if (labelOut != nullptr) *labelOut = &label;
    UIFadeAnimator& animator = Fader(image.gameObject(), page, {&image, &label}, scriptControlled);
    image.SetRaycastTarget(true);
    // The button's own animator goes into its click blink list, so the plate and caption that were
    // pressed are what blinks.
    MakePressable(page, animator, image, std::move(onPress)).autoClickBlinkAnimators.push_back(&animator);
    return animator;
}

// Makes a square holder with Orientation inside it and Pivot inside that, both in place before the
// 3D component is added. Only the outer square follows the size argument: a 90 unit coin and a 120
// unit star both have inner elements of 100 units.
QORUI::Components::UI_3DObject& Object3D(const std::string& name, engine::Transform& parent, Vector2 at,
                                         float size) {
    engine::RectTransform& rect = Element(name, parent, at, {size, size});
    engine::RectTransform& orientation = Element("Orientation", rect, {}, {100.0f, 100.0f});
    Element("Pivot", orientation, {}, {100.0f, 100.0f});
    return rect.gameObject().AddComponent<QORUI::Components::UI_3DObject>();
}

// Creates a page that fills its parent and links it to the screen. A child page is linked both
// ways, by its own parent pointer and by the parent's child list; setting just one would leave the
// two disagreeing. A null parentPage marks the top page, the only one given slide directions.
PageLayoutBase& Page(const std::string& name, engine::Transform& parent, GUI_Score& screen,
                     PageLayoutBase* parentPage) {
    engine::RectTransform& rect = FullElement(name, parent);
    auto& page = rect.gameObject().AddComponent<PageLayoutBase>();
    page.myPanel = &screen;
    page.myParentLayout = parentPage;
    if (parentPage != nullptr) {
        parentPage->childPageLayouts.push_back(&page);
    } else {
        // The whole screen slides up into place; its pages only fade.
        page.fadePrimaryDirection = PageLayoutBase::AnimationDirection::Bottom;
        page.fadeSecondaryDirection = PageLayoutBase::AnimationDirection::Bottom;
    }
    return page;
}

void BuildRushPage(GUI_Score& screen, PageLayoutBase& page) {
    engine::Transform& at = page.gameObject().transform();
    Badge("Caption_Score", at, page, {0.0f, 340.0f}, {480.0f, 60.0f}, "SCORE", 40, kPlate, kSoft, false);
    Badge("FinalScore", at, page, {0.0f, 250.0f}, {480.0f, 120.0f}, "0", 100, kPlate, kWhite, false,
          &screen.labelFinalScore);
    screen.animRush_Record = &Badge("Record", at, page, {0.0f, 160.0f}, {320.0f, 56.0f}, "NEW RECORD", 36,
                                    kAccentPlate, kWhite, true);
    // The blinker sits on the badge's own object and drives the badge's animator, so a blink
    // affects the plate and its caption together. The screen keeps both pointers: one for the
    // badge, one for the blinking.
    auto& blinker = screen.animRush_Record->gameObject().AddComponent<QORUI::Components::UIBlinker>();
    blinker.myAnimator = screen.animRush_Record;
    screen.blinkerRecord = &blinker;
    // The caption and its value meet edge to edge: 160 wide around -110 ends at -30, and 200 wide
    // around 70 starts at -30. Changing one width means moving the other.
    Badge("Caption_HiScore", at, page, {-110.0f, 80.0f}, {160.0f, 64.0f}, "BEST", 36, kPlate, kSoft, false);
    Badge("HiScore", at, page, {70.0f, 80.0f}, {200.0f, 64.0f}, "0", 48, kPlate, kSoft, false,
          &screen.labelHiScore);
    screen.coind3d = &Object3D("Coin3D", at, {-120.0f, -10.0f}, 90.0f);
    Badge("Coins", at, page, {60.0f, -10.0f}, {240.0f, 80.0f}, "0", 60, kPlate, kAccent, false,
          &screen.labelCoins);
    screen.animLeaderboardRush =
        &Badge("Leaderboard", at, page, {0.0f, -100.0f}, {300.0f, 50.0f}, "RANKED", 32, kPlate, kSoft, true);
}

void BuildStarsPage(GUI_Score& screen, PageLayoutBase& page) {
    engine::Transform& at = page.gameObject().transform();
    Badge("LevelName", at, page, {0.0f, 340.0f}, {480.0f, 80.0f}, "", 56, kPlate, kWhite, false,
          &screen.labelLevelName);
    for (int i = 0; i < 3; ++i) {
        // Gives x = -150, 0 and 150 for i = 0, 1 and 2. With elements 120 wide, that leaves gaps
        // of 30 between neighbours.
        const Vector2 where(-150.0f + 150.0f * static_cast<float>(i), 220.0f);
        engine::Image& slot = Plate("StarSlot" + std::to_string(i), at, where, {120.0f, 120.0f}, kSlot);
        Fader(slot.gameObject(), page, {&slot}, false);
        QORUI::Components::UI_3DObject& star = Object3D("Star3D" + std::to_string(i), at, where, 120.0f);
        // Stars and flashers are appended in the same pass, so index i in both lists means the
        // same slot. Keep the two pushes in step if the loop changes.
        screen.stars3d.push_back(&star);
        // Made after the slot and the star at the same place, so the flash draws over both. Its
        // animator is script controlled, so it does not simply appear with the page.
        engine::Image& flash = Plate("StarFlash" + std::to_string(i), at, where, {120.0f, 120.0f}, kAccent);
        auto& flasher = flash.gameObject().AddComponent<QORUI::Components::UIFlashZoomer>();
        flasher.myTform = &flash.rectTransform();
        flasher.myAnimator = &Fader(flash.gameObject(), page, {&flash}, true);
        screen.starFlashers.push_back(&flasher);
    }
    screen.animShieldsBonus = &Badge("ShieldsBonus", at, page, {0.0f, 90.0f}, {240.0f, 80.0f}, "+0", 56,
                                     kAccentPlate, kWhite, true, &screen.labelShieldsBonus);
    // Same place and size as the bonus badge and created after it, so the flash covers the badge
    // exactly while it shows.
    engine::Image& shieldsFlash = Plate("ShieldsFlash", at, {0.0f, 90.0f}, {240.0f, 80.0f}, kAccent);
    auto& flashShields = shieldsFlash.gameObject().AddComponent<QORUI::Components::UIFlashZoomer>();
    flashShields.myTform = &shieldsFlash.rectTransform();
    flashShields.myAnimator = &Fader(shieldsFlash.gameObject(), page, {&shieldsFlash}, true);
    screen.flashShields = &flashShields;
    Badge("StarsResult", at, page, {0.0f, -10.0f}, {480.0f, 90.0f}, "", 64, kPlate, kWhite, false,
          &screen.labelStars_Result);
}

}  // namespace

engine::GameObject& BuildScoreScreen(engine::Transform& parent) {
    engine::Canvas& canvas = MakeScreenCanvas("Screen_Score", parent, kScreenSortOrder);
    auto& screen = AddScreen<GUI_Score>(canvas);
    engine::GameObject& rootObject = canvas.gameObject();
    engine::Transform& root = rootObject.transform();

    PageLayoutBase& main = Page("Pages", root, screen, nullptr);
    screen.mainFlipper = &main;
    screen.pageVisibilityTester = &main;
    engine::Transform& mainAt = main.gameObject().transform();
    // Created first, so the pages and buttons draw over it. At 600 by 1000 it reaches 300 to each
    // side and 500 up and down, enough to hold everything below.
    engine::Image& backdrop = Plate("Backdrop", mainAt, {0.0f, 0.0f}, {600.0f, 1000.0f}, kPlate);
    Fader(backdrop.gameObject(), main, {&backdrop}, false);

    // Both pages fill the same area and their contents overlap: the score caption and the level
    // name are both centred at y = 340. They are readable only one at a time.
    PageLayoutBase& rush = Page("Page_Rush", mainAt, screen, &main);
    PageLayoutBase& stars = Page("Page_Stars", mainAt, screen, &main);
    BuildRushPage(screen, rush);
    BuildStarsPage(screen, stars);

    // The buttons belong to the main page, not to either child, so one set serves both results. Ad
    // and Next are script controlled; Retry, Map and Exit follow the page.
    screen.buttonWatchAd = &Button(
        "Ad", mainAt, main, {0.0f, -190.0f}, "BONUS VIDEO", [&screen] { screen.OnClickAd(); }, true,
        &screen.buttonAdLabel);
    // The lower buttons form two columns: 250 wide around -140 and 140, they leave 30 between
    // them. The rows are 110 apart with buttons 96 high, which leaves 14.
    Button(
        "Retry", mainAt, main, {-140.0f, -300.0f}, "RETRY", [&screen] { screen.OnClickedRetryAlways(); },
        false);
    screen.animNextButton = &Button(
        "Next", mainAt, main, {140.0f, -300.0f}, "NEXT", [&screen] { screen.OnClickedCommonNext(); }, true);
    Button(
        "Map", mainAt, main, {-140.0f, -410.0f}, "MAP", [&screen] { screen.OnClickedScoreMap(); }, false);
    Button(
        "Exit", mainAt, main, {140.0f, -410.0f}, "EXIT", [&screen] { screen.OnClickedExit(); }, false);

    auto& panel = AddPanel<QORCore::Panels::Panel_Generic>(rootObject, "Panel_Score", screen,
                                                           QORCore::Panels::PanelManager::common_Score);
    panel.flags = kScoreFlags;

    // Activation waits until the pages, the screen's pointers and the panel flags are all set. The
    // hide has to follow it, so that nothing started by activation leaves the screen visible.
    rootObject.SetActive(true);
    panel.gameObject().SetActive(true);
    screen.ForceHide();  // shown by its panel only
    return rootObject;
}

}  // namespace Helixor
