/*
 * Assembles the settings page from the top down and wires each button to a handler of the screen
 * component. The three Build functions add their rows to a shared column and store in the screen
 * the pointers to the parts that change later: selector ticks, arrows and sign-in label. The panel
 * is added last, once the page is complete.
 */
#include "gui/screens/config_layout.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/page_layout_base.h"
#include "gui/panels/panel.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/gui_config.h"
#include "gui/screens/layout_parts.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/shapes/ui_shape_solid.h"
#include "uikit/text/text.h"

namespace Helixor {

using QORCore::Panels::PanelConfig;
using QORHelpers::ColorSet;
using QORUI::FontSizeCode;
using namespace ScreenParts;

namespace {

constexpr PanelConfig kConfigFlags = PanelConfig::Blocking | PanelConfig::KeepLit | PanelConfig::NoGamePause;
// Two of these at x -120 and 120 cover -230 to -10 and 10 to 230, which lines up with one wide
// button of 460 and leaves a gap of 20 between them.
constexpr engine::Vector2 kHalfButton{220.0f, 95.0f};
// The button rows are 95 high with centres 115 apart (145, 30, -85, -200), so 20 stays free
// between them; a change of height means moving the centres too.
constexpr engine::Vector2 kWideButton{460.0f, 95.0f};
constexpr float kTickBox = 60.0f;
// The chosen mode's tick stands inside its button at the right end, the label ending left of it.
constexpr float kModeTick = 26.0f;
constexpr float kModeTickInset = 6.0f;
// The rows under the title (its plate ends 285 above the middle): the caption, the modes, the mirror,
// the sign-in, the links, each clear of the next.

ButtonLook Look(const char* icon, ColorSet color, engine::Vector2 anchor = kCentre) {
    // Fields not set here keep ButtonLook's defaults; callers that need an inset or another label
    // size change the returned copy.
    ButtonLook look;
    look.icon = icon;
    look.color = color;
    look.anchor = anchor;
    return look;
}

// The cast is unchecked, so it holds only for buttons whose object carries a RectTransform, as UI
// elements do.
engine::RectTransform& RectOf(const Button& button) {
    return static_cast<engine::RectTransform&>(button.object->transform());
}

void BuildModes(GUI_Config& screen, PageLayoutBase& page, engine::Transform& area) {
    MakePageLabel(page, "Caption_Controls", area, "CONTROLS", {0.0f, 232.0f}, {460.0f, 60.0f},
                  {FontSizeCode::Medium, {0.7f, 0.78f, 0.9f, 1.0f}});
    // `type` is the number handed to OnClickControllerType. The rows are in the order of their
    // types, so a tick's index in rootSelectors equals its type; keep the two in step when adding
    // a mode.
    const struct {
        const char* handler;
        const char* label;
        const char* icon;
        float x;
        int type;
    } modes[] = {{"ControllerType_Clicks", "TAP", "hint_tap", -120.0f, 0},
                 {"ControllerType_Swipe", "SWIPE", "hint_swipe", 120.0f, 1}};
    ButtonLook look = Look("", ColorSet::Lime);
    look.labelRightInset = kModeTick + 2.0f;
    for (const auto& mode : modes) {
        // Copied so that the click handler holds the number itself: `modes` is a local table and
        // is gone by the time anyone clicks.
        const int type = mode.type;
        look.icon = mode.icon;
        Button button = MakeButton(
            page, area, mode.handler, mode.label, {mode.x, 145.0f}, kHalfButton,
            [&screen, type] { screen.OnClickControllerType(type); }, look);
        // The tick's centre is at 110 - 6 - 13 = 91, so it covers 78 to 104 and ends 6 short of
        // the button's edge at 110.
        PageAnimator& tick = MakeMarker(page, RectOf(button), "Selector", "icon_check",
                                        {kHalfButton.x * 0.5f - kModeTickInset - kModeTick * 0.5f, 0.0f},
                                        {kModeTick, kModeTick}, ColorSet::Green);
        screen.rootSelectors.push_back(
            static_cast<engine::RectTransform*>(&tick.animatorObject().transform()));
    }
}

void BuildMirror(GUI_Config& screen, PageLayoutBase& page, engine::Transform& area) {
    // No icon is given, as the two arrows added below take its place.
    Button mirror = MakeButton(
        page, area, "Reversed", "MIRROR", {0.0f, 30.0f}, kWideButton, [&screen] { screen.OnClickReversed(); },
        Look("", ColorSet::Aqua));
    // The arrows point outwards; mirrored steering turns both half round.
    QORUI::Components::UIShapeSolid& left =
        AddShape(*mirror.animator, "ArrowLeft", RectOf(mirror), "icon_arrow_left", {-170.0f, 0.0f},
                 {50.0f, 50.0f}, ColorSet::Aqua);
    // Both arrows use the button's animator, so they fade with it. They stand at equal distances
    // from the centre, covering 145 to 195 on either side.
    QORUI::Components::UIShapeSolid& right =
        AddShape(*mirror.animator, "ArrowRight", RectOf(mirror), "icon_arrow_right", {170.0f, 0.0f},
                 {50.0f, 50.0f}, ColorSet::Aqua);
    screen.reverseArrowLeft = &left.rectTransform();
    screen.reverseArrowRight = &right.rectTransform();
}

void BuildSocial(GUI_Config& screen, PageLayoutBase& page, engine::Transform& area) {
    // The label ends left of the tick's box.
    ButtonLook signInLook = Look("icon_trophy", ColorSet::Blue);
    // The inset is 90, so the label ends at 140 from the button's middle, while the box, centred
    // at 185, begins at 155.
    signInLook.labelRightInset = kTickBox + 30.0f;
    Button signIn = MakeButton(
        page, area, "SocialEnable", "GAMES SIGN-IN", {0.0f, -85.0f}, kWideButton,
        [&screen] { screen.OnClickSocialEnable(); }, signInLook);
    // The screen keeps the button's rectangle, page animator and label, so it can change the
    // sign-in button without searching for its parts.
    screen.rootPlayGames = &RectOf(signIn);
    screen.animPlayGames = signIn.pageAnimator;
    screen.textPlayGames = signIn.label;
    // The tick sits in a box at the button's right end.
    engine::RectTransform& box =
        Element("Tick", RectOf(signIn), {kWideButton.x * 0.5f - 45.0f, 0.0f}, {kTickBox, kTickBox});
    QORUI::Components::UIFadeAnimator& tick =
        MakePageLabel(page, "X", box, "", {0.0f, 0.0f}, {kTickBox, kTickBox},
                      {FontSizeCode::Big, {0.55f, 1.0f, 0.55f, 1.0f}});
    // MakePageLabel returns the animator, so the text is fetched from the same object. It starts
    // empty, which leaves the box without a mark until the screen writes one.
    screen.textPlayGames_X = tick.gameObject().GetComponent<QORUI::Text>();

    MakeButton(
        page, area, "Privacy", "PRIVACY", {-120.0f, -200.0f}, kHalfButton,
        [&screen] { screen.OnClickPrivacy(); }, Look("icon_info", ColorSet::Gray));
    MakeButton(
        page, area, "Games", "GAMES", {120.0f, -200.0f}, kHalfButton, [&screen] { screen.OnClickGames(); },
        Look("icon_grid", ColorSet::Purple));
}

}  // namespace

engine::GameObject& BuildConfigScreen(engine::Transform& parent) {
    engine::Canvas& canvas =
        MakeScreenCanvas("Screen_" + QORCore::Panels::PanelManager::common_Config, parent, kScreenSortOrder);
    auto& screen = AddScreen<GUI_Config>(canvas);
    engine::GameObject& root = canvas.gameObject();
    PageLayoutBase& page = MakeRootPage(canvas, screen);
    // A centred column 480 wide: the 460 rows keep 10 free on either side.
    engine::Transform& area = Element("Column", page.transform(), {0.0f, 0.0f}, {480.0f, 1080.0f});

    // Anchored to the top, unlike the rows: the column's top is at 540, so the title's centre is
    // at 340 and its lower edge at 285.
    MakePageLabel(page, "Title", area, "SETTINGS", {0.0f, -200.0f}, {480.0f, 110.0f},
                  {FontSizeCode::Large, {0.55f, 0.95f, 1.0f, 1.0f}, kTop});
    BuildModes(screen, page, area);
    BuildMirror(screen, page, area);
    BuildSocial(screen, page, area);
    // Anchored to the bottom: 150 above the column's lower end is -390 from the middle, so the
    // button's upper edge at -335 stays below the links, which end at -247.5.
    ButtonLook back = Look("icon_back", ColorSet::Gray, kBottom);
    back.labelSize = FontSizeCode::Big;
    MakeButton(
        page, area, "Back", "BACK", {0.0f, 150.0f}, {300.0f, 110.0f}, [&screen] { screen.OnClickBack(); },
        back);

    // Called after the page is filled and the screen's pointers are set, so it finds the screen
    // complete.
    screen.InitialForceEnable();
    auto& panel = AddPanel<QORCore::Panels::Panel_Generic>(root, "Panel_config", screen,
                                                           QORCore::Panels::PanelManager::common_Config);
    // The flags are set before the panel's object is switched on, so the panel has them from its
    // first active moment.
    panel.flags = kConfigFlags;
    panel.gameObject().SetActive(true);
    return root;
}

}  // namespace Helixor
