// Pages: ticking, showing and hiding their animators, controls and child pages, page flips, and the
// slide in from one side and out to another, mirrored for a reversing transition.
#include "core/screen_resizer.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/page_layout_base.h"
#include "page_test_parts.h"
#include "panel_fixture.h"

namespace gui_test {
namespace {

using Helixor::FadeMode;
using Helixor::PageLayoutBase;
using Dir = PageLayoutBase::AnimationDirection;

// Builds small trees of pages with counting and fading parts, shows, hides or flips them, and
// ticks them by hand. Show and hide calls only start a change; OnPageTick carries it forward, for
// the fades as well as for the slide, so tests tick before they read a position or a fade's end.
// Directions, child lists and parent links are set directly on the pages. The slide direction also
// depends on the transition type, which PanelManager holds for the pages.
class PageLayoutTest : public PanelTest {
protected:
    PageLayoutBase& Page(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject& object = UiObject(name, parent);
        return object.AddComponent<PageLayoutBase>();
    }
    // Being a child object is not what the tests rely on: AddedNewFadeAnimator enters the animator
    // in the page's allAnimators, where it takes an empty slot if there is one.
    FadingAnimator& Animator(PageLayoutBase& page, const std::string& name) {
        engine::GameObject& object = UiObject(name, &page.gameObject().transform());
        FadingAnimator& animator = object.AddComponent<FadingAnimator>();
        page.AddedNewFadeAnimator(&animator);
        return animator;
    }
    // Calls the page directly in steps of a sixtieth of a second, so time moves on for this page
    // and what it passes the tick to, without an engine frame.
    static void Tick(PageLayoutBase& page, int frames) {
        for (int i = 0; i < frames; ++i) page.OnPageTick(1.0f / 60.0f);
    }
};

TEST_F(PageLayoutTest, APageWithoutDirectionNeverMovesAndIsFullyVisibleAtOnce) {
    PageLayoutBase& page = Page("page");
    page.ShowLastPages_R(FadeMode::PanelChange);
    EXPECT_TRUE(page.IsAnimFullyVisible());
    EXPECT_FALSE(page.IsAnimating());
    page.HideAll_R(FadeMode::PanelChange);
    // Still true after the hide: this answer is about the slide alone and does not tell whether
    // the page is shown.
    EXPECT_TRUE(page.IsAnimFullyVisible());
}

TEST_F(PageLayoutTest, ShowAndHideReachAnimatorsAndControlsAndScriptControlledOnesOnlyHide) {
    PageLayoutBase& page = Page("page");
    FadingAnimator& plain = Animator(page, "plain");
    FadingAnimator& scripted = Animator(page, "scripted");
    scripted.scriptControlled = true;
    CountingControl& control =
        UiObject("control", &page.gameObject().transform()).AddComponent<CountingControl>();
    page.allControls.push_back(&control);
    page.allControls.push_back(nullptr);  // empty slots are allowed
    page.ShowLastPages_R(FadeMode::PanelChange);
    EXPECT_EQ(plain.shows, 1);
    EXPECT_EQ(plain.lastMode, FadeMode::PanelChange);
    // Showing the page passes over an animator under script control, yet the hide below reaches it
    // like the others.
    EXPECT_EQ(scripted.shows, 0);
    EXPECT_EQ(control.shows, 1);
    Tick(page, 3);
    EXPECT_EQ(plain.ticks, 3);
    EXPECT_EQ(control.ticks, 3);
    page.HideAll_R(FadeMode::Interaction);
    EXPECT_EQ(plain.hides, 1);
    EXPECT_EQ(scripted.hides, 1);
    EXPECT_EQ(control.hides, 1);
    // A control whose object is inactive is neither ticked nor shown.
    control.gameObject().SetActive(false);
    page.ShowLastPages_R(FadeMode::PanelChange);
    Tick(page, 1);
    EXPECT_EQ(control.shows, 1);
    EXPECT_EQ(control.ticks, 3);
}

TEST_F(PageLayoutTest, AFlipHidesTheOldChildAndShowsTheNewWhileTheParentStays) {
    PageLayoutBase& root = Page("root");
    PageLayoutBase& first = Page("first", &root.gameObject().transform());
    PageLayoutBase& second = Page("second", &root.gameObject().transform());
    root.childPageLayouts = {&first, &second};
    // Both directions of the link are needed: showing and flipping go down through
    // childPageLayouts, GetRootPage climbs up through myParentLayout.
    first.myParentLayout = &root;
    second.myParentLayout = &root;
    FadingAnimator& a = Animator(first, "a");
    FadingAnimator& b = Animator(second, "b");
    root.ShowLastPages_R(FadeMode::PanelChange);
    // Without an earlier flip the child at index 0 is shown; DoPageFlip takes the index of the
    // child to show.
    EXPECT_EQ(a.shows, 1);
    EXPECT_EQ(b.shows, 0);
    root.DoPageFlip(1);
    EXPECT_EQ(a.hides, 1);
    EXPECT_EQ(b.shows, 1);
    // A flip uses the Interaction mode, although the root itself was shown with PanelChange.
    EXPECT_EQ(b.lastMode, FadeMode::Interaction);
    EXPECT_EQ(root.GetShownPage(), &second);
    root.DoPageFlip(1);  // already shown: nothing
    EXPECT_EQ(b.shows, 1);
    EXPECT_EQ(first.GetRootPage(), &root);
}

TEST_F(PageLayoutTest, AnyElementVisibleStaysTrueUntilTheShownChildHasFadedOut) {
    PageLayoutBase& root = Page("root");
    PageLayoutBase& child = Page("child", &root.gameObject().transform());
    root.childPageLayouts = {&child};
    FadingAnimator& a = Animator(child, "a");
    root.ShowLastPages_R(FadeMode::PanelChange);
    Tick(root, 10);
    root.HideAll_R(FadeMode::PanelChange);
    // The root has no animators of its own, so the answer has to come from the child, which is
    // still fading out. The fade is not over five ticks after the hide, but it is after seven.
    EXPECT_TRUE(root.IsAnyElementVisible());
    Tick(root, 5);
    EXPECT_TRUE(root.IsAnyElementVisible());
    Tick(root, 2);
    EXPECT_FALSE(root.IsAnyElementVisible());
    EXPECT_EQ(a.power, 0.0f);
}

TEST_F(PageLayoutTest, SlideOutLowersTheLerpByOneFifteenthPerFrameAndEndsClamped) {
    engine::GameObject& object = UiObject("page");
    PageLayoutBase& page = object.AddComponent<PageLayoutBase>();
    page.fadePrimaryDirection = Dir::Left;
    page.fadeSecondaryDirection = Dir::Right;
    // Sets the slide to its visible end by hand, so the hide starts from 1 without a slide in
    // first.
    page.curAnimLerp = 1.0f;
    page.HideAll_R(FadeMode::PanelChange);
    page.OnPageTick(1.0f / 60.0f);
    // The slide out takes 0.25 s, and (1 / 60) / 0.25 is 1 / 15.
    EXPECT_NEAR(page.curAnimLerp, 1.0f - 1.0f / 15.0f, 1e-6f);
    int frames = 1;
    while (page.IsAnimating() && frames < 100) {
        page.OnPageTick(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_EQ(page.curAnimLerp, 0.0f);
    // Fifteen steps of 1 / 15 bring the lerp to 0 only within float rounding; the slide ends at
    // the step that would pass 0, and the lerp is then clamped to exactly 0.
    EXPECT_EQ(frames, 16);  // the first frame at which the lerp would fall below 0
}

TEST_F(PageLayoutTest, AForwardTransitionSlidesInFromThePrimarySideAndOutToTheSecondary) {
    engine::GameObject& object = UiObject("page");
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    // Must be set before Awake runs below, since that is where the page takes this point as its
    // visible place.
    rect.SetAnchoredPosition({10.0f, 20.0f});
    PageLayoutBase& page = object.AddComponent<PageLayoutBase>();
    page.fadePrimaryDirection = Dir::Left;
    page.fadeSecondaryDirection = Dir::Top;
    page.Awake();  // takes the visible position with the directions set
    const float guiWidth = QORCore::ScreenResizer::guiWidth();
    page.updatePagePosition();
    // Hidden on the left means one GUI width to the left of the screen origin, while y keeps its
    // visible value.
    EXPECT_EQ(rect.anchoredPosition().x, -guiWidth);
    EXPECT_EQ(rect.anchoredPosition().y, 20.0f);

    page.ShowLastPages_R(FadeMode::PanelChange);
    // The slide in takes 0.33 s. Smoothstep of one half is 0.25 * (3 - 1) = 0.5, so the page is at
    // the midpoint between -guiWidth and 10.
    page.OnPageTick(0.33f / 2.0f);  // half-way: smoothstep gives one half
    EXPECT_NEAR(rect.anchoredPosition().x, (-guiWidth + 10.0f) * 0.5f, 1e-3f);
    page.OnPageTick(1.0f);
    EXPECT_EQ(rect.anchoredPosition().x, 10.0f);

    page.HideAll_R(FadeMode::PanelChange);
    page.OnPageTick(0.25f / 2.0f);  // half-way out, towards the secondary side
    EXPECT_EQ(rect.anchoredPosition().x, 10.0f);
    // Hidden at the top is y = 1080, so the midpoint from 20 is 550. Only y moves, because the
    // secondary side is the top.
    EXPECT_NEAR(rect.anchoredPosition().y, (1080.0f + 20.0f) * 0.5f, 1e-3f);
    page.OnPageTick(1.0f);  // at rest hidden: back on the primary side
    EXPECT_EQ(rect.anchoredPosition().x, -guiWidth);

    // Reversing: in from the secondary side.
    PanelManager::ShowView_Stacked("none", PanelManager::TransitionType::Reversing);
    page.ShowLastPages_R(FadeMode::PanelChange);
    page.OnPageTick(0.33f / 2.0f);
    EXPECT_EQ(rect.anchoredPosition().x, 10.0f);
    EXPECT_NEAR(rect.anchoredPosition().y, (1080.0f + 20.0f) * 0.5f, 1e-3f);
}

TEST_F(PageLayoutTest, ARemovedAnimatorLeavesAnEmptySlotThatTheNextOneTakes) {
    PageLayoutBase& page = Page("page");
    FadingAnimator& a = Animator(page, "a");
    Animator(page, "b");
    page.RemoveDestroyedFadeAnimator(&a);
    // Removing an animator does not shift the others, so the list keeps its length and code that
    // walks it must expect null entries.
    ASSERT_EQ(page.allAnimators.size(), 2u);
    EXPECT_EQ(page.allAnimators[0], nullptr);
    FadingAnimator& c = Animator(page, "c");
    EXPECT_EQ(page.allAnimators.size(), 2u);
    EXPECT_EQ(page.allAnimators[0], &c);
}

TEST_F(PageLayoutTest, ShowingRealignsTheOrderersUnderThePage) {
    engine::GameObject& object = UiObject("page");
    CountingOrderer& orderer = UiObject("grid", &object.transform()).AddComponent<CountingOrderer>();
    PageLayoutBase& page = object.AddComponent<PageLayoutBase>();
    page.ShowLastPages_R(FadeMode::PanelChange);
    page.ShowLastPages_R(FadeMode::PanelChange);  // already shown: no second WillShow
    // Two shows give one realignment: only the change from hidden to shown counts.
    EXPECT_EQ(orderer.realigns, 1);
}

}  // namespace
}  // namespace gui_test
