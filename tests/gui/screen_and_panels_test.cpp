// Screens and panel components: showing and hiding a screen through its panel, the canvas and
// raycaster going off once nothing is visible, the list of last shown screens, force-enabling every
// menu screen, start modes and unregistering on destroy.
#include "engine/ui/canvas.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "gui/panels/gui_blackout.h"
#include "gui/panels/page_layout_base.h"
#include "gui/panels/page_layout_stages.h"
#include "gui/panels/panel.h"
#include "page_test_parts.h"
#include "panel_fixture.h"
#include "uikit/viewports/hud_root_setup.h"

namespace gui_test {
namespace {

using Helixor::FadeMode;
using Helixor::GUI_Base;
using Helixor::PageLayoutBase;

// Plain pointers to the parts of one built screen. They own nothing, and they dangle once the
// screen's object is destroyed.
struct ScreenParts {
    GUI_Base* screen = nullptr;
    PageLayoutBase* root = nullptr;
    FadingAnimator* animator = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GraphicRaycaster* raycaster = nullptr;
};

class ScreenTest : public PanelTest {
protected:
    // Builds a screen by hand: an object with canvas and raycaster, a child root page, and one
    // animator under that page. The template parameter lets a test use a derived screen, which is
    // still handed back as a GUI_Base.
    template <class Screen = GUI_Base>
    ScreenParts MakeScreen(const std::string& name, engine::Transform* parent = nullptr) {
        ScreenParts p;
        engine::GameObject& object = UiObject(name, parent);
        p.canvas = &object.AddComponent<engine::Canvas>();
        p.raycaster = &object.AddComponent<engine::GraphicRaycaster>();
        engine::GameObject& rootObject = UiObject(name + "Root", &object.transform());
        p.root = &rootObject.AddComponent<PageLayoutBase>();
        p.animator = &UiObject(name + "Anim", &rootObject.transform()).AddComponent<FadingAnimator>();
        p.root->AddedNewFadeAnimator(p.animator);
        // The screen's links are set after AddComponent returns, so nothing that runs inside that
        // call can see them yet. Screen and root page point at each other: mainFlipper leads down,
        // myPanel leads back up.
        Screen& screen = object.AddComponent<Screen>();
        screen.mainFlipper = p.root;
        screen.myCanvas = engine::Handle<engine::Canvas>::From(p.canvas);
        screen.myGraphicRaycaster = engine::Handle<engine::GraphicRaycaster>::From(p.raycaster);
        p.root->myPanel = &screen;
        p.screen = &screen;
        return p;
    }
};

TEST_F(ScreenTest, HidingPlaysThePagesOutAndTurnsCanvasAndRaycasterOffOnceNothingIsVisible) {
    ScreenParts p = MakeScreen("menu");
    p.screen->RestoreVisibility();
    EXPECT_TRUE(p.canvas->enabled());
    for (int i = 0; i < 10; ++i) p.screen->OnUpdateTick(1.0f / 60.0f);
    EXPECT_TRUE(p.root->IsVisible());
    p.screen->HidePanel();
    // The page counts as hidden as soon as HidePanel returns, while the canvas stays on until
    // later ticks have played the animator out. IsVisible therefore tells what was asked for, not
    // what is still drawn.
    EXPECT_FALSE(p.root->IsVisible());
    p.screen->OnUpdateTick(1.0f / 60.0f);
    EXPECT_TRUE(p.canvas->enabled());  // still fading out: it takes touches meanwhile
    for (int i = 0; i < 10; ++i) p.screen->OnUpdateTick(1.0f / 60.0f);
    EXPECT_FALSE(p.canvas->enabled());
    EXPECT_FALSE(p.raycaster->enabled());
}

TEST_F(ScreenTest, ForceHideRightAfterShowingHidesAtOnceButKeepsTheScreenAtTheFrontOfTheList) {
    ScreenParts p = MakeScreen("menu");
    p.screen->RestoreVisibility();
    // No tick runs between showing and hiding, so the canvas must go off and the animator must
    // reach zero inside this one call.
    p.screen->ForceHide();
    EXPECT_FALSE(p.screen->IsVisible());
    EXPECT_FALSE(p.canvas->enabled());
    EXPECT_EQ(p.animator->power, 0.0f);
    EXPECT_EQ(p.animator->lastMode, FadeMode::Force);
    ASSERT_FALSE(GUI_Base::stackOfLastVisiblePanels().empty());
    // The list records what was shown last, not what is visible now, so a hidden screen can still
    // be at its front.
    EXPECT_EQ(GUI_Base::stackOfLastVisiblePanels().front(), p.screen);
}

TEST_F(ScreenTest, TheLastVisibleListKeepsFourAndKnowsWhenAScreenCameFromTheBlackOut) {
    ScreenParts menu = MakeScreen("menu");
    ScreenParts black = MakeScreen<Helixor::GUI_BlackOut>("black");
    black.screen->RestoreVisibility();
    menu.screen->RestoreVisibility();
    // The list now reads menu, black from the front. Showing the menu once more makes it menu,
    // menu, black, and the screen before the front one is then the menu itself, so the answer
    // turns false.
    EXPECT_TRUE(menu.screen->IsComingFromBlackout());
    menu.screen->RestoreVisibility();  // twice at the front
    EXPECT_FALSE(menu.screen->IsComingFromBlackout());
    for (int i = 0; i < 5; ++i) menu.screen->RestoreVisibility();
    // Eight shows have been made by now (black once, the menu seven times) and four entries
    // remain. With only two screens in play, this also shows that repeats are kept rather than
    // merged.
    EXPECT_EQ(GUI_Base::stackOfLastVisiblePanels().size(), 4u);
}

TEST_F(ScreenTest, AScreenWithoutRootPageOrCanvasLogsOnceAndIsNotTicked) {
    engine::GameObject& object = UiObject("bare");
    GUI_Base& screen = object.AddComponent<GUI_Base>();
    screen.OnUpdateTick(0.1f);
    screen.OnUpdateTick(0.1f);
    // Two ticks, one message: the complaint is not repeated on every tick.
    EXPECT_EQ(Mentions("'bare' has no root page or canvas"), 1);
}

TEST_F(ScreenTest, GenericPanelShowsAndHidesItsScreenThroughTheManagerAndTicksIt) {
    ScreenParts p = MakeScreen("menu");
    engine::GameObject& panelObject = UiObject("panel");
    // The object stays inactive while the panel is added and its fields are filled, because
    // activating it is what registers the panel, and that needs the name and the screen already in
    // place.
    panelObject.SetActive(false);
    auto& panel = panelObject.AddComponent<QORCore::Panels::Panel_Generic>();
    panel.guiMenu = p.screen;
    panel.panelName = "menu";
    panelObject.SetActive(true);  // created: registers its name
    // The test sets no flags itself, so this is the value the generic panel registers with on its
    // own.
    EXPECT_EQ(PanelManager::GetFlagsForPanel("menu"), static_cast<PanelConfig>(2085));
    PanelManager::ShowView_Stacked("menu", PanelManager::TransitionType::Continuing);
    EXPECT_TRUE(p.screen->IsVisible());  // InstantFade: shown inside the request
    Frames(1);
    // Nothing here calls OnUpdateTick directly; the tick reaches the animator from the frame,
    // through the manager and the screen.
    EXPECT_GT(p.animator->ticks, 0);
    engine::World::Instance().DestroyImmediate(&panelObject);
    EXPECT_FALSE(PanelManager::IsPanelExists("menu"));
}

TEST_F(ScreenTest, ADestroyedScreenIsNoLongerTickedThroughItsStillRegisteredName) {
    ScreenParts p = MakeScreen("menu");
    // The name is registered by the test and not by a panel component, so destroying the screen
    // leaves it in the manager, with a target that no longer exists. p.screen must not be used
    // after the next line.
    Record("menu", static_cast<PanelConfig>(2085), p.screen);
    engine::World::Instance().DestroyImmediate(&p.screen->gameObject());
    PanelManager::DoUpdateTick4AllPanels(0.0f, 0.1f);  // would tick a destroyed screen
    EXPECT_TRUE(PanelManager::IsPanelExists("menu"));
}

TEST_F(ScreenTest, ADestroyedPanelUnregistersItsCustomNamesToo) {
    engine::GameObject& panelObject = UiObject("panel");
    auto& panel = panelObject.AddComponent<QORCore::Panels::Panel_Empty>();
    panel.RegisterName("custom", engine::Color(0, 0, 0, 1), PanelConfig::Blocking);
    EXPECT_TRUE(PanelManager::IsPanelExists("custom"));
    engine::World::Instance().DestroyImmediate(&panelObject);
    EXPECT_FALSE(PanelManager::IsPanelExists("custom"));
    // Stronger than the check above: no other name that the panel may have registered is left
    // either.
    EXPECT_FALSE(PanelManager::IsAnyPanelRegistered());
}

TEST_F(ScreenTest, ConfigOverlayOpensOverAnyMainPanelWithoutAFadeAndShowsItsRoots) {
    Record("main", static_cast<PanelConfig>(2085));
    PanelManager::ShowView_Stacked("main", PanelManager::TransitionType::Continuing);
    engine::GameObject& rootObject = UiObject("configRoot");
    // The root starts switched off, so finding it active later proves that opening the panel
    // turned it on.
    rootObject.SetActive(false);
    engine::GameObject& panelObject = UiObject("config");
    panelObject.SetActive(false);
    auto& panel = panelObject.AddComponent<QORCore::Panels::Panel_Config>();
    panel.panelName = "config";
    panel.rootsMenu.push_back(engine::Handle<engine::GameObject>::From(rootObject));
    panelObject.SetActive(true);  // created: registers "config" as an overlay
    ASSERT_TRUE(PanelManager::IsOverlayPanel("config"));
    PanelManager::ShowView_Stacked("config", PanelManager::TransitionType::Continuing);
    // No frame has run since the request, so a fade would still be under way here. Being able to
    // switch at once shows that the overlay opened without one.
    EXPECT_TRUE(PanelManager::CanSwitchPanel());
    EXPECT_TRUE(PanelManager::IsShowingPanel("config"));
    EXPECT_TRUE(rootObject.activeInHierarchy());
    PanelManager::GoBack_User();
    EXPECT_FALSE(rootObject.activeInHierarchy());
}

TEST_F(ScreenTest, TheGamesMenuPanelForceEnablesEveryScreenUnderItsRootAndLeavesThemHidden) {
    engine::GameObject& menuRoot = UiObject("menus");
    ScreenParts screens[3] = {MakeScreen("s1", &menuRoot.transform()),
                              MakeScreen("s2", &menuRoot.transform()),
                              MakeScreen("s3", &menuRoot.transform())};
    // Each screen is switched off first, so its being active at the end can only come from the
    // panel's activation.
    for (ScreenParts& s : screens) s.screen->gameObject().SetActive(false);
    engine::GameObject& panelObject = UiObject("mainmenuPanel");
    panelObject.SetActive(false);
    auto& panel = panelObject.AddComponent<Helixor::Panel_MainMenu>();
    panel.panelName = "mainmenu";
    panel.rootForMenus = &menuRoot.transform();
    panelObject.SetActive(true);
    EXPECT_EQ(PanelManager::GetFlagsForPanel("mainmenu"), static_cast<PanelConfig>(26661));
    // Both halves matter: the objects are active, so their components can run, yet no screen is
    // visible and no canvas draws.
    for (ScreenParts& s : screens) {
        EXPECT_TRUE(s.screen->gameObject().activeInHierarchy());
        EXPECT_FALSE(s.screen->IsVisible());
        EXPECT_FALSE(s.canvas->enabled());
    }
}

TEST_F(ScreenTest, StageIconsAreBuiltOnceBesideTheTemplateAndShowTheirPagesStages) {
    engine::GameObject& parentObject = UiObject("map");
    PageLayoutBase& parent = parentObject.AddComponent<PageLayoutBase>();
    engine::GameObject& items = UiObject("items", &parentObject.transform());
    engine::GameObject& templ = UiObject("icon", &items.transform());
    // The template carries an icon component of its own and serves as the first of the six icons,
    // which is why only five more are built.
    templ.AddComponent<RecordingStageIcon>();
    // The template's animator is the parent page's already (as a builder that made it there leaves it).
    parent.AddedNewFadeAnimator(&templ.AddComponent<FadingAnimator>());
    UiObject("leftover", &items.transform());
    engine::GameObject& pageObject = UiObject("stages", &parentObject.transform());
    pageObject.SetActive(false);
    auto& page = pageObject.AddComponent<Helixor::PageLayout_Stages>();
    page.rootForItems = dynamic_cast<engine::RectTransform*>(&items.transform());
    page.myParentLayout = &parent;
    int built = 0;
    // The lambda captures built and parent by reference, so both must outlive each call the page
    // makes to it. Every call adds one object under the given root and returns its icon.
    page.makeIcon = [&](engine::RectTransform& root, int index) -> Helixor::StageIconFiller* {
        ++built;
        engine::GameObject& icon = UiObject("icon_" + std::to_string(index), &root);
        icon.AddComponent<FadingAnimator>();
        // Every second builder puts its icon's animator under the parent itself: it must not come twice.
        if (index % 2 == 0) parent.AddedNewFadeAnimator(icon.GetComponent<FadingAnimator>());
        return &icon.AddComponent<RecordingStageIcon>();
    };
    // Activation builds the icons, so the items root, the parent layout and the builder all have
    // to be set before this line.
    pageObject.SetActive(true);
    ASSERT_EQ(page.stageIcons.size(), 6u);
    EXPECT_EQ(built, 5);
    EXPECT_EQ(items.transform().childCount(), 6) << "the leftover went, five icons joined the template";
    // One animator from the template plus five from the built icons makes six. A second entry for
    // the template or for an even icon would raise the count.
    EXPECT_EQ(parent.allAnimators.size(), 6u) << "each icon's animator once";
    page.UpdatePageInfo(2, "endless");
    page.UpdatePageInfo(1, "endless");  // built once
    EXPECT_EQ(built, 5);
    // Going back to page 2 after page 1 checks that the same icons are refilled. Pages count from
    // zero with six stages each, so page 2 starts at 2 * 6 = 12 and its icons show 12 to 17.
    page.UpdatePageInfo(2, "endless");
    for (std::size_t i = 0; i < 6; ++i) {
        auto* icon = dynamic_cast<RecordingStageIcon*>(page.stageIcons[i]);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->shownStage, 12 + static_cast<int>(i));
        EXPECT_EQ(icon->shownLevel, "endless");
        // Icons belong to the parent layout, the one that holds their animators, and not to the
        // stages page that built them.
        EXPECT_EQ(icon->myPage, &parent);
    }
    EXPECT_EQ(page.FirstStageNumOnPage(2), 12);
}

TEST_F(ScreenTest, ClearingTheHudRootDestroysEveryChildOfBothCanvases) {
    engine::GameObject& root = UiObject("Game_HUDs_Root");
    engine::GameObject& ui = UiObject("UI", &root.transform());
    engine::GameObject& mi = UiObject("MI", &root.transform());
    auto& setup = root.AddComponent<QORUI::HUDRoot_Setup>();
    setup.canvas_UI = &ui.AddComponent<engine::Canvas>();
    setup.canvas_MI = &mi.AddComponent<engine::Canvas>();
    // One canvas gets two children and the other gets one, so clearing just the first child, or
    // just one canvas, would not pass.
    UiObject("button", &ui.transform());
    UiObject("label", &ui.transform());
    UiObject("steering", &mi.transform());
    setup.ClearCanvases();
    Frames(1);  // destroys take effect at the frame's end
    EXPECT_EQ(ui.transform().childCount(), 0);
    EXPECT_EQ(mi.transform().childCount(), 0);
    // The two canvas objects themselves stay under the root; only what hangs below them is
    // destroyed.
    EXPECT_EQ(root.transform().childCount(), 2);
}

}  // namespace
}  // namespace gui_test
