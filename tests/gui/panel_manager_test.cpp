// The panel manager: the timeline of a faded switch at 1/60 s, instant and fast switches, the queue,
// overlays, going back, unregistering, and the settings it applies.
#include <map>

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "gui/screens/gui_overlay.h"
#include "panel_fixture.h"

namespace gui_test {
namespace {

// Kept outside the fixture because the listener is registered as a plain function, which has no
// access to a test's members.
std::vector<std::int64_t> listenerFrames;
void ChangeListener() { listenerFrames.push_back(engine::Time::frameCount()); }

class PanelManagerTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The vector outlives each test, so frames noted by an earlier test would otherwise be
        // counted here.
        listenerFrames.clear();
    }
    void TearDown() override {
        // Runs after each test, including those that never added the listener, so removing an
        // absent listener has to be harmless.
        PanelManager::RemoveListener_PanelChange(&ChangeListener);
        PanelTest::TearDown();
    }
    // The level after every frame, by frame number, while running `count` frames.
    std::map<std::int64_t, float> LevelsOver(int count) {
        std::map<std::int64_t, float> levels;
        for (int i = 0; i < count; ++i) {
            Frames(1);
            levels[Frame()] = PanelManager::blackValue();
        }
        return levels;
    }
    // Registers "a" and "b" and shows "a" to its end, so the level is back at 0.
    void ShowFirstPanelToTheEnd(PanelConfig flagsA = PanelConfig::Blocking,
                                PanelConfig flagsB = PanelConfig::Blocking) {
        Record("a", flagsA);
        Record("b", flagsB);
        // The request is made in the Last phase, after the driver has ticked the manager for that
        // frame, so the first tick the switch sees comes one frame later.
        InNextFrame([] { PanelManager::ShowView_Stacked("a", PanelManager::TransitionType::Continuing); });
        ASSERT_TRUE(FramesUntil([] { return PanelManager::CanSwitchPanel(); }));
        // A failed ASSERT leaves this helper but not the test that called it, so the test would go
        // on from a wrong starting state.
        ASSERT_EQ(PanelManager::blackValue(), 0.0f);
        // FirstEvent searches from frame 0 by default, so the events of this preparation must go
        // before a test measures its own.
        events.clear();
    }
};

// With the request in frame F, the level climbs to full by F+12, the panels change places at F+14,
// the level holds at 1 through F+18 and is back at 0 by F+31. New switches are accepted from F+33,
// and the queued request starts at F+34.
TEST_F(PanelManagerTest, FadedSwitchFromLevelZeroFollowsItsTimelineFrameByFrame) {
    ShowFirstPanelToTheEnd();
    Record("c");  // registering sets the level to 1 again: put it back by the switch below
    InNextFrame([] { PanelManager::ShowView_Stacked("b", PanelManager::TransitionType::Continuing); });
    ASSERT_TRUE(FramesUntil([] { return PanelManager::CanSwitchPanel(); }));
    ASSERT_EQ(PanelManager::blackValue(), 0.0f);
    events.clear();
    PanelManager::AddListener_PanelChange(&ChangeListener);

    // Both flags start at the opposite of the expected answer, so the checks also fail if the
    // scheduled call never ran.
    bool firstAccepted = false;
    bool secondAccepted = true;
    const std::int64_t F = InNextFrame([&] {
        firstAccepted = PanelManager::ShowView_Stacked("a", PanelManager::TransitionType::Continuing);
        secondAccepted = PanelManager::ShowView_Stacked("c", PanelManager::TransitionType::Continuing);
    });
    std::map<std::int64_t, float> levels;
    levels[F] = PanelManager::blackValue();
    // Indexed by the offset from F. Entry 0 is not filled in, and the loop covers F+1 to F+39,
    // which reaches past the start of the queued switch at F+34.
    bool switchable[40] = {};
    for (int i = 1; i < 40; ++i) {
        Frames(1);
        levels[Frame()] = PanelManager::blackValue();
        switchable[i] = PanelManager::CanSwitchPanel();
    }

    EXPECT_TRUE(firstAccepted);
    EXPECT_FALSE(secondAccepted);
    EXPECT_EQ(FirstEvent("b", PanelEvent::WillHide), F);
    // Reading a missing key with operator[] would quietly add a level of 0; the keys F to F+39
    // were all stored above.
    EXPECT_LT(levels[F + 11], 1.0f);
    // Accepts a level that steps past 1 on its last rise; the later check at F+18 asks for exactly
    // 1.
    EXPECT_GE(levels[F + 12], 1.0f);
    EXPECT_EQ(FirstEvent("b", PanelEvent::Hide), F + 14);
    EXPECT_EQ(FirstEvent("a", PanelEvent::Show), F + 14);
    // Panel "c" neither leaves nor enters in this switch, yet it is told that the shown panel has
    // changed.
    EXPECT_EQ(FirstEvent("c", PanelEvent::Changed), F + 14);
    ASSERT_FALSE(listenerFrames.empty());
    EXPECT_EQ(listenerFrames.front(), F + 14);
    EXPECT_EQ(levels[F + 18], 1.0f);
    EXPECT_LT(levels[F + 19], 1.0f);
    EXPECT_GT(levels[F + 30], 0.0f);
    EXPECT_LE(levels[F + 31], 0.0f);
    EXPECT_FALSE(switchable[32]);
    EXPECT_TRUE(switchable[33]);
    // The second request of frame F waited in the queue for the first tick after the end.
    EXPECT_EQ(FirstEvent("a", PanelEvent::WillHide), F + 34);
    EXPECT_EQ(Mentions("Switch to stacked panel 'c'"), 1);
}

TEST_F(PanelManagerTest, EachRegistrationSetsTheLevelToOneSoTheFirstSwitchCompletesTheFrameAfter) {
    Record("a");
    EXPECT_EQ(PanelManager::blackValue(), 0.0f);  // the only record, without IgnoreInitialBlackFade
    Record("b");
    EXPECT_EQ(PanelManager::blackValue(), 1.0f);
    // The level is already 1, so there is no rise to wait for: the panel shows at F+1, where a
    // switch from level 0 needs until F+14.
    const std::int64_t F =
        InNextFrame([] { PanelManager::ShowView_Stacked("a", PanelManager::TransitionType::Continuing); });
    Frames(2);
    EXPECT_EQ(FirstEvent("a", PanelEvent::Show), F + 1);
}

TEST_F(PanelManagerTest, FirstRecordWithIgnoreInitialBlackFadeStartsAtFullColour) {
    Record("empty", PanelConfig::IgnoreInitialBlackFade);
    EXPECT_EQ(PanelManager::blackValue(), 1.0f);
}

TEST_F(PanelManagerTest, InstantFadeEndsInsideTheRequest) {
    ShowFirstPanelToTheEnd(PanelConfig::Blocking, static_cast<PanelConfig>(2085));
    PanelManager::AddListener_PanelChange(&ChangeListener);
    const std::int64_t F = InNextFrame([&] {
        PanelManager::ShowView_Stacked("b", PanelManager::TransitionType::Continuing);
        // The switch has already ended when the call returns. There is no tick in between, so a
        // caller may ask for the next panel on the next line.
        EXPECT_TRUE(PanelManager::CanSwitchPanel());
    });
    EXPECT_EQ(FirstEvent("a", PanelEvent::Hide), F);
    EXPECT_EQ(FirstEvent("b", PanelEvent::Show), F);
    // The leaving panel gets Changed as well as Hide, both in the frame of the request.
    EXPECT_EQ(FirstEvent("a", PanelEvent::Changed), F);
    ASSERT_EQ(listenerFrames.size(), 1u);
    EXPECT_EQ(listenerFrames.front(), F);
    EXPECT_EQ(PanelManager::blackValue(), 0.0f);
}

TEST_F(PanelManagerTest, FastSwitchReachesFullColourInTheFirstFrameAndSwitchesTwoFramesLater) {
    ShowFirstPanelToTheEnd(PanelConfig::Blocking, PanelConfig::FastSwitch);
    const std::int64_t F =
        InNextFrame([] { PanelManager::ShowView_Stacked("b", PanelManager::TransitionType::Continuing); });
    // The driver ticks the manager before it runs scheduled calls, so full colour is reached here
    // without a manager tick after the request.
    EXPECT_GE(PanelManager::blackValue(), 1.0f);
    Frames(3);
    // The panels change two frames after full colour, the same gap as in the slow timeline, where
    // F+12 leads to F+14.
    EXPECT_EQ(FirstEvent("b", PanelEvent::Show), F + 2);

    // Going back from a plain panel to one with FastSwitch lower in the stack: the entering panel's
    // flag counts too.
    ASSERT_TRUE(FramesUntil([] { return PanelManager::CanSwitchPanel(); }));
    Record("c");
    InNextFrame([] { PanelManager::ShowView_Stacked("c", PanelManager::TransitionType::Continuing); });
    ASSERT_TRUE(FramesUntil([] { return PanelManager::CanSwitchPanel(); }));
    ASSERT_EQ(PanelManager::debugGetPanelStack().size(), 3u);
    // Panel "b" was already shown once above; without this, FirstEvent would return that older
    // frame instead of the one after G.
    events.clear();
    const std::int64_t G =
        InNextFrame([] { PanelManager::ShowView_Stacked("b", PanelManager::TransitionType::Continuing); });
    Frames(3);
    EXPECT_EQ(FirstEvent("b", PanelEvent::Show), G + 2);
}

TEST_F(PanelManagerTest, UnregisteredNameIsLoggedAndDroppedSoLaterRequestsAreServed) {
    ShowFirstPanelToTheEnd();
    InNextFrame([] {
        PanelManager::ShowView_Stacked("b", PanelManager::TransitionType::Continuing);
        // A false result has two meanings. This name is unknown and the request is lost, while the
        // request for "a" below also returns false but waits in the queue behind the running
        // switch to "b".
        EXPECT_FALSE(PanelManager::ShowView_Stacked("nosuch", PanelManager::TransitionType::Continuing));
        EXPECT_FALSE(PanelManager::ShowView_Stacked("a", PanelManager::TransitionType::Continuing));
    });
    EXPECT_EQ(Mentions("nosuch"), 1);
    ASSERT_EQ(PanelManager::stackedPanelChanges().size(), 1u);
    EXPECT_EQ(PanelManager::stackedPanelChanges().front(), "a");
    // Both conditions are needed. The switch to "b" ends before the queued one starts, in the
    // timeline test at F+33 and F+34, so CanSwitchPanel alone could stop the wait one switch too
    // early.
    ASSERT_TRUE(
        FramesUntil([] { return PanelManager::IsShowingPanel("a") && PanelManager::CanSwitchPanel(); }));
}

TEST_F(PanelManagerTest, EmptyNameRequestsTheEmptyPanel) {
    Record("empty", static_cast<PanelConfig>(6181));
    // Made outside any frame and checked at once, so this first switch to the empty panel has to
    // take effect inside the call.
    PanelManager::ShowView_Stacked("", PanelManager::TransitionType::Continuing);
    EXPECT_TRUE(PanelManager::IsShowingPanel("empty"));
}

TEST_F(PanelManagerTest, RequestingTheCurrentPanelWithOverlaysClosesThemAtOnce) {
    ShowFirstPanelToTheEnd();
    Record("ov1", PanelConfig::Overlayed);
    Record("ov2", PanelConfig::Overlayed);
    PanelManager::ShowView_Stacked("ov1", PanelManager::TransitionType::Continuing);
    // Opening a second overlay hides the first but keeps it in the group's tabs, which is why
    // "ov1" has one Hide and can be raised again later.
    PanelManager::ShowView_Stacked("ov2", PanelManager::TransitionType::Continuing);
    EXPECT_TRUE(PanelManager::IsShowingPanel("ov2"));
    EXPECT_EQ(CountEvents("ov1", PanelEvent::Hide), 1);
    // An overlay lower in the list moves to the top; the other stays, hidden.
    PanelManager::ShowView_Stacked("ov1", PanelManager::TransitionType::Continuing);
    EXPECT_TRUE(PanelManager::IsShowingPanel("ov1"));
    EXPECT_EQ(PanelManager::CurrentGroup()->tabs.size(), 2u);
    events.clear();
    // Panel "a" is already the group's main panel, so the request is accepted and ends at once:
    // the overlays go and no fade runs.
    EXPECT_TRUE(PanelManager::ShowView_Stacked("a", PanelManager::TransitionType::Continuing));
    EXPECT_TRUE(PanelManager::CanSwitchPanel());
    EXPECT_TRUE(PanelManager::CurrentGroup()->tabs.empty());
    // Counted after the clear, so this is the Hide for the overlay that was on top. Panel "a"
    // itself did not switch and gets no Changed.
    EXPECT_EQ(CountEvents("ov1", PanelEvent::Hide), 1);
    EXPECT_EQ(CountEvents("a", PanelEvent::Changed), 0);
    EXPECT_TRUE(PanelManager::IsShowingPanel("a"));
}

TEST_F(PanelManagerTest, GoingBackToALowerGroupDropsTheGroupsInBetweenWithoutEvents) {
    ShowFirstPanelToTheEnd(static_cast<PanelConfig>(2085), static_cast<PanelConfig>(2085));
    Record("c", static_cast<PanelConfig>(2085));
    PanelManager::ShowView_Stacked("b", PanelManager::TransitionType::Continuing);
    PanelManager::ShowView_Stacked("c", PanelManager::TransitionType::Continuing);
    // No frame runs between the requests, so a stack of three also shows that each switch had
    // ended before the next request came.
    ASSERT_EQ(PanelManager::debugGetPanelStack().size(), 3u);
    events.clear();
    PanelManager::ShowView_Stacked("a", PanelManager::TransitionType::Continuing);
    EXPECT_EQ(PanelManager::debugGetPanelStack().size(), 1u);
    // Panel "b" was hidden when "c" covered it, so dropping its group from the stack sends it
    // nothing more. Only "c", the visible one, goes through WillHide and Hide.
    EXPECT_EQ(CountEvents("b", PanelEvent::Hide), 0);
    EXPECT_EQ(CountEvents("b", PanelEvent::WillHide), 0);
    EXPECT_EQ(CountEvents("c", PanelEvent::WillHide), 1);
    EXPECT_EQ(CountEvents("c", PanelEvent::Hide), 1);
    EXPECT_EQ(CountEvents("a", PanelEvent::Show), 1);
}

TEST_F(PanelManagerTest, GoBackReversesTheTransitionAndClosesOverlaysFirst) {
    ShowFirstPanelToTheEnd(static_cast<PanelConfig>(2085), static_cast<PanelConfig>(2085));
    Record("ov", PanelConfig::Overlayed);
    PanelManager::ShowView_Stacked("b", PanelManager::TransitionType::Continuing);
    PanelManager::ShowView_Stacked("ov", PanelManager::TransitionType::Continuing);
    // The first step back takes away the overlay alone. No group is left, so the transition type
    // stays Continuing; the second step leaves "b" and sets Reversing.
    PanelManager::GoBack_User();
    EXPECT_TRUE(PanelManager::IsShowingPanel("b"));
    EXPECT_EQ(PanelManager::curTransitionType(), PanelManager::TransitionType::Continuing);
    PanelManager::GoBack_User();
    EXPECT_TRUE(PanelManager::IsShowingPanel("a"));
    EXPECT_EQ(PanelManager::curTransitionType(), PanelManager::TransitionType::Reversing);
    // One group and no overlay: nothing changes.
    PanelManager::GoBack_User();
    EXPECT_TRUE(PanelManager::IsShowingPanel("a"));
    EXPECT_EQ(PanelManager::debugGetPanelStack().size(), 1u);
}

TEST_F(PanelManagerTest, UnregisteringTheTargetOfARunningSwitchCancelsIt) {
    ShowFirstPanelToTheEnd();
    InNextFrame([] { PanelManager::ShowView_Stacked("b", PanelManager::TransitionType::Continuing); });
    // Three frames are well inside the rise, which from level 0 takes until F+12, so "b" is the
    // target of the switch but has not been shown yet.
    Frames(3);
    ASSERT_FALSE(PanelManager::CanSwitchPanel());
    events.clear();
    PanelManager::UnregisterPanel("b");
    EXPECT_TRUE(PanelManager::CanSwitchPanel());
    EXPECT_TRUE(PanelManager::IsShowingPanel("a"));
    // Panel "b" gets a Hide even though its Show had not come, so a panel's handler must cope with
    // a Hide that has no Show before it.
    EXPECT_EQ(CountEvents("b", PanelEvent::Hide), 1);
    // Panel "a" had been told WillHide but was never hidden, so it gets Changed to tell it that it
    // stays.
    EXPECT_EQ(CountEvents("a", PanelEvent::Changed), 1);
    // The level drops to 0 inside the call, with no frame to fade it out.
    EXPECT_EQ(PanelManager::blackValue(), 0.0f);
}

TEST_F(PanelManagerTest, ShowAndHideAreNeverSentTwiceInARow) {
    ShowFirstPanelToTheEnd(static_cast<PanelConfig>(2085));
    PanelManager::ForceHidePanel("a");
    PanelManager::ForceHidePanel("a");
    // The manager remembers the last of the two events sent to a panel, so the second request adds
    // no Hide.
    EXPECT_EQ(CountEvents("a", PanelEvent::Hide), 1);
}

TEST_F(PanelManagerTest, HudPanelWithNoGamePauseKeepsTheGameClockRunning) {
    ShowFirstPanelToTheEnd(static_cast<PanelConfig>(2085),
                           PanelConfig::Blocking | PanelConfig::NoGamePause | PanelConfig::InstantFade);
    PanelManager::ShowView_Stacked("b", PanelManager::TransitionType::Continuing);
    // The pause mode is a set of bits, so just the GamePaused bit is tested and other pause
    // reasons cannot disturb the result.
    EXPECT_EQ(QORCore::Tick::pauseMode() & QORCore::Tick::GamePaused, 0);
    EXPECT_FALSE(PanelManager::IsPausingPanel());
    // Registered without NoGamePause, so showing it has to set the pause bit that "b" left clear.
    Record("paused", PanelConfig::InstantFade);
    PanelManager::ShowView_Stacked("paused", PanelManager::TransitionType::Continuing);
    EXPECT_NE(QORCore::Tick::pauseMode() & QORCore::Tick::GamePaused, 0);
    EXPECT_TRUE(PanelManager::IsPausingPanel());
}

TEST_F(PanelManagerTest, UnderlayDecisionKeepsThePreviousPanelsWhileEmptyIsShown) {
    Record("empty", static_cast<PanelConfig>(6181));
    Record("mainmenu", static_cast<PanelConfig>(26661));
    PanelManager::ShowView_Stacked("mainmenu", PanelManager::TransitionType::Continuing);
    EXPECT_TRUE(PanelManager::IsShouldShowUnderlayPanel());
    PanelManager::ShowView_Stacked("empty", PanelManager::TransitionType::Continuing);
    // The empty panel does not decide for itself: the answer given for the main menu before it
    // carries over.
    EXPECT_TRUE(PanelManager::IsShouldShowUnderlayPanel());
    // An open popup of the overlay screen hides it.
    struct OpenOverlay final : Helixor::GUI_Overlay {
        void Open() { _imVisible = true; }
    };
    engine::Handle<engine::GameObject> popup =
        engine::GameObject::CreateWith<engine::RectTransform>("Overlay");
    popup->AddComponent<OpenOverlay>().Open();
    EXPECT_FALSE(PanelManager::IsShouldShowUnderlayPanel());
    // Destroyed at once and not at a later point of the frame, because the next line asks again
    // without running a frame.
    engine::World::Instance().DestroyImmediate(popup.Get());
    EXPECT_TRUE(PanelManager::IsShouldShowUnderlayPanel());
}

TEST_F(PanelManagerTest, FlagQueriesAnswerZeroAndDoNothingForUnknownNames) {
    Record("a", PanelConfig::Overlayed);
    PanelManager::AddFlagForPanel("a", PanelConfig::KeepLit);
    EXPECT_EQ(PanelManager::GetFlagsForPanel("a"), PanelConfig::Overlayed | PanelConfig::KeepLit);
    PanelManager::RemFlagForPanel("a", PanelConfig::Overlayed);
    EXPECT_EQ(PanelManager::GetFlagsForPanel("a"), PanelConfig::KeepLit);
    PanelManager::AddFlagForPanel("nosuch", PanelConfig::KeepLit);
    // Adding a flag to an unknown name must not create a record for it, so the query after it
    // still gives 0.
    EXPECT_EQ(ToInt(PanelManager::GetFlagsForPanel("nosuch")), 0);
    // Overlayed was removed above, so the answer follows the panel's present flags and not those
    // given at registration.
    EXPECT_FALSE(PanelManager::IsOverlayPanel("a"));
}

}  // namespace
}  // namespace gui_test
