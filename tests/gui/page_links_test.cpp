// The toolkit's fade animators and controls under a page: shown, ticked and hidden by it through their
// links, and forgotten by the page when they are destroyed.
#include "gui/panels/page_links.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/page_layout_base.h"
#include "page_test_parts.h"
#include "panel_fixture.h"
#include "uikit/animators/ui_fade_animator.h"

namespace gui_test {
namespace {

using Helixor::FadeMode;
using Helixor::PageLayoutBase;
using QORUI::Components::UIFadeAnimator;

// Derives from the toolkit's control base and not from Helixor::PageControl by name, so the calls
// counted here reach it through the link that PageLinks::AddControl makes.
class CountingToolkitControl : public QORUI::Components::UIControlBase {
public:
    void OnControlTick(float) override { ++ticks; }
    void OnPanelShow() override { ++shows; }
    void OnPanelHide() override { ++hides; }
    int ticks = 0;
    int shows = 0;
    int hides = 0;
};

class PageLinksTest : public PanelTest {
protected:
    PageLayoutBase& Page(const std::string& name) { return UiObject(name).AddComponent<PageLayoutBase>(); }
    // Calls the page directly and runs no world frame, so whatever moves in a linked animator or
    // control was passed on by the page. Five ticks stand for 5/60 s, about 0.083 s.
    static void Tick(PageLayoutBase& page, int frames) {
        for (int i = 0; i < frames; ++i) page.OnPageTick(1.0f / 60.0f);
    }
};

TEST_F(PageLinksTest, APageFadesAToolkitAnimatorInTicksItAndForcesItOut) {
    PageLayoutBase& page = Page("page");
    UIFadeAnimator& animator =
        UiObject("animator", &page.gameObject().transform()).AddComponent<UIFadeAnimator>();
    Helixor::PageLinks::AddAnimator(page, animator);
    page.ShowLastPages_R(FadeMode::PanelChange);
    EXPECT_EQ(animator.visualPowerLerpTarget(), 1.0f);
    // The page speaks Helixor::FadeMode and the animator has its own enum of the same name, so
    // this checks that the link translates the mode.
    EXPECT_EQ(animator.currentMode, UIFadeAnimator::FadeMode::PanelChange);
    Tick(page, 5);
    // Showing set the target to 1; the power itself rises with the ticks. The check asks for more
    // than 0 because five ticks need not finish the fade.
    EXPECT_GT(animator.curLerpPower, 0.0f);
    EXPECT_TRUE(page.allAnimators.front()->IsVisible());
    // No tick follows this call, so Force has to bring the power to 0 within the call itself.
    page.HideAll_R(FadeMode::Force);
    EXPECT_EQ(animator.curLerpPower, 0.0f);
    EXPECT_FALSE(page.allAnimators.front()->IsVisible());
}

TEST_F(PageLinksTest, AScriptControlledAnimatorIsLeftToItsOwnerOnShow) {
    PageLayoutBase& page = Page("page");
    UIFadeAnimator& animator =
        UiObject("animator", &page.gameObject().transform()).AddComponent<UIFadeAnimator>();
    // Must be set before the page is shown, since the show is where the page decides whether to
    // raise the target.
    animator.autoShowMode = UIFadeAnimator::AutoShowMode::ScriptControlled;
    Helixor::PageLinks::AddAnimator(page, animator);
    page.ShowLastPages_R(FadeMode::PanelChange);
    EXPECT_EQ(animator.visualPowerLerpTarget(), 0.0f);
}

TEST_F(PageLinksTest, LinkingTwiceKeepsOneSlotAndADestroyedPartLeavesAnEmptySlot) {
    PageLayoutBase& page = Page("page");
    engine::GameObject& object = UiObject("animator", &page.gameObject().transform());
    UIFadeAnimator& animator = object.AddComponent<UIFadeAnimator>();
    Helixor::PageLinks::AddAnimator(page, animator);
    Helixor::PageLinks::AddAnimator(page, animator);
    ASSERT_EQ(page.allAnimators.size(), 1u);
    engine::GameObject& controlObject = UiObject("control", &page.gameObject().transform());
    auto& control = controlObject.AddComponent<CountingToolkitControl>();
    Helixor::PageLinks::AddControl(page, control);
    ASSERT_EQ(page.allControls.size(), 1u);
    // The back link from the control to its page, through which a control can add animators later.
    EXPECT_NE(control.myPage, nullptr);

    engine::World::Instance().Destroy(&object);
    engine::World::Instance().Destroy(&controlObject);
    // The slots are emptied by the destruction itself, before any frame runs. They stay in the
    // lists as null entries, so code that walks the lists has to test each one.
    EXPECT_EQ(page.allAnimators.front(), nullptr);
    EXPECT_EQ(page.allControls.front(), nullptr);
    page.ShowLastPages_R(FadeMode::PanelChange);  // empty slots are skipped
    Tick(page, 2);
}

TEST_F(PageLinksTest, APageShowsTicksAndHidesAToolkitControl) {
    PageLayoutBase& page = Page("page");
    auto& control =
        UiObject("control", &page.gameObject().transform()).AddComponent<CountingToolkitControl>();
    Helixor::PageLinks::AddControl(page, control);
    page.ShowLastPages_R(FadeMode::PanelChange);
    Tick(page, 3);
    page.HideAll_R(FadeMode::Interaction);
    EXPECT_EQ(control.shows, 1);
    EXPECT_EQ(control.ticks, 3);
    EXPECT_EQ(control.hides, 1);
}

TEST_F(PageLinksTest, ASliderSlotAnimatorAddedThroughTheControlJoinsTheControlsPage) {
    PageLayoutBase& page = Page("page");
    auto& control =
        UiObject("control", &page.gameObject().transform()).AddComponent<CountingToolkitControl>();
    Helixor::PageLinks::AddControl(page, control);
    // The slot hangs under the control and is not linked by hand; the next line reaches the page
    // through the control's back link.
    UIFadeAnimator& slot = UiObject("slot", &control.gameObject().transform()).AddComponent<UIFadeAnimator>();
    control.myPage->AddedNewFadeAnimator(slot);
    ASSERT_EQ(page.allAnimators.size(), 1u);
    page.ShowLastPages_R(FadeMode::PanelChange);
    EXPECT_EQ(slot.visualPowerLerpTarget(), 1.0f);
    // The animator object is still alive here. Reporting it as destroyed empties its slot in the
    // same way as a real destruction.
    control.myPage->RemoveDestroyedFadeAnimator(slot);
    EXPECT_EQ(page.allAnimators.front(), nullptr);
}

}  // namespace
}  // namespace gui_test
