// Rewarded adverts on the local advert service: the 60-frame readiness cache, one answer per
// listener, the screen block (touch gate, game clock, second shows), the player's advert fields, a
// throwing show, and shows whose result never comes, which end on focus regain or on time-out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/persistent/player_manager.h"
#include "app/services/ads_engine.h"
#include "app/services/ads_manager.h"
#include "app/services/service_settings.h"
#include "core/execution_order_pre.h"
#include "core/tick.h"
#include "game/logic/flow_neighbours.h"
#include "input/lumo_touch_module.h"
#include "tests/app/services_test_fixture.h"

namespace helixor::testing {
namespace {

using QORCore::ServiceSettings;
using QORCore::Tick;
using QORCore::QORAds::ADsEngine;
using QORCore::QORAds::ADsManager;
using QORCore::QORInput::LumoTouchModule;
using QORCore::QORThreading2::ExecutionOrderPre;
using QORPersistent::PlayerManager;
using ::testing::ElementsAre;

// Gives each test a half-second advert and the default player, and puts back the two global time
// limits that some tests shorten.
class AdvertsTest : public ServicesTestFixture {
protected:
    void SetUp() override {
        ServicesTestFixture::SetUp();
        PlayerManager::Init();
        player_ = PlayerManager::Default();
        // At the 60 frames per second the counts below rely on, 0.5 s is 30 frames.
        ads_->lengthSeconds = 0.5f;
        savedTimeout_ = ServiceSettings::advertAnswerTimeoutSeconds;
        savedGrace_ = ServiceSettings::advertFocusGraceSeconds;
    }
    void TearDown() override {
        // The limits are static, so a shortened one would otherwise carry over into later tests.
        ServiceSettings::advertAnswerTimeoutSeconds = savedTimeout_;
        ServiceSettings::advertFocusGraceSeconds = savedGrace_;
        ServicesTestFixture::TearDown();
    }
    // Collects the answers in a list instead of a flag, so that a second answer shows up as well
    // as a missing one. The list is captured by reference and must outlive the show.
    ADsManager::delegateRewardFinished Note(std::vector<bool>& answers) {
        return [&answers](bool ok) { answers.push_back(ok); };
    }
    // Joins three signs of a running advert: false proves that all three are clear, while true
    // proves only that at least one is set.
    bool Blocked() const {
        return ADsManager::IsADsCurrentlyShowing() || !LumoTouchModule::adInputOpen() ||
               player_->TheADIsCurrentlyRunning();
    }

    QORPersistent::PlayerDataPersistent::PlayerBase* player_ = nullptr;
    float savedTimeout_ = 0.0f;
    float savedGrace_ = 0.0f;
};

// The service is asked at frame 60 and the answer is kept until frame 120, so a change in between
// goes unseen.
TEST_F(AdvertsTest, ReadinessIsFalseBeforeFrameSixtyAndKeptForFiftyNineFrames) {
    while (Tick::FrameNumber() < 59) {
        Frames(1);
        ASSERT_FALSE(ADsManager::IsVideoReady()) << "frame " << Tick::FrameNumber();
    }
    Frames(1);
    EXPECT_EQ(Tick::FrameNumber(), 60u);
    EXPECT_TRUE(ADsManager::IsVideoReady());
    // Switched off just after the frame 60 answer: frames 61 to 119 still report true.
    ads_->ready = false;
    for (int i = 0; i < 59; ++i) {
        Frames(1);
        ASSERT_TRUE(ADsManager::IsVideoReady()) << "frame " << Tick::FrameNumber();
    }
    Frames(1);
    EXPECT_FALSE(ADsManager::IsVideoReady()) << "asked again at frame 120";
}

TEST_F(AdvertsTest, EachResultAnswersTheListenerOnceAndASecondResultReachesNoListener) {
    const struct {
        engine::ShowResult result;
        bool reward;
    } cases[] = {{engine::ShowResult::Finished, true},
                 {engine::ShowResult::Skipped, false},
                 {engine::ShowResult::Failed, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        ads_->result = c.result;
        std::vector<bool> answers;
        // Back to year 0, so that the later check proves this show wrote the end date, not the
        // case before it.
        player_->LastADEndedDate({});
        ASSERT_TRUE(ADsManager::ShowRewardVideo(Note(answers)));
        EXPECT_TRUE(player_->TheADIsCurrentlyRunning());
        EXPECT_NE(player_->LastADStartingTime().year, 0);
        EXPECT_EQ(player_->LastADEndedDate().year, 0);
        // One frame short of the 30 that the advert lasts.
        Frames(29);
        EXPECT_TRUE(answers.empty());
        Frames(1);
        EXPECT_THAT(answers, ElementsAre(c.reward));
        EXPECT_FALSE(Blocked());
        EXPECT_NE(player_->LastADEndedDate().year, 0);
        EXPECT_FALSE(ADsManager::HasListener()) << "forgotten once answered";
        // Delivers a second result by hand. The listener is already forgotten, so the list must
        // keep its single answer.
        ADsEngine::onRewardFinished(engine::ShowResult::Finished);
        EXPECT_THAT(answers, ElementsAre(c.reward));
    }
}

TEST_F(AdvertsTest, WhileAnAdvertShowsInputAndTheClockStopAndASecondShowIsRefused) {
    // Without this the game clock could stand still because of the pause, and the zero checked
    // below would prove nothing about the advert.
    Tick::RemPauseMode(Tick::GamePaused);
    Frames(1);
    EXPECT_GT(Tick::fDeltaGameTick(), 0.0f);
    std::vector<bool> first;
    std::vector<bool> second;
    ASSERT_TRUE(ADsManager::ShowRewardVideo(Note(first)));
    EXPECT_FALSE(LumoTouchModule::adInputOpen());
    // The tick's delta is checked only after a new frame has run.
    Frames(1);
    EXPECT_EQ(Tick::fDeltaGameTick(), 0.0f) << "the game clock stands still";
    EXPECT_FALSE(ADsManager::IsVideoReady());
    // The refused call must answer its own listener and leave the first one in place; the single
    // show counted and the later answer to first confirm it.
    EXPECT_FALSE(ADsManager::ShowRewardVideo(Note(second)));
    EXPECT_THAT(second, ElementsAre(false)) << "refused at once";
    EXPECT_EQ(ads_->showsStarted(), 1);
    Frames(30);
    EXPECT_THAT(first, ElementsAre(true)) << "the running advert's listener was kept";
    EXPECT_THAT(second, ElementsAre(false));
    EXPECT_TRUE(LumoTouchModule::adInputOpen());
    Frames(1);
    EXPECT_GT(Tick::fDeltaGameTick(), 0.0f);
}

// The show fails after the gate has closed, so everything set for it has to be undone: gate,
// running flag and listener.
TEST_F(AdvertsTest, AThrowingShowLeavesInputOpenAndAnswersFalse) {
    ads_->showThrows = true;
    std::vector<bool> answers;
    EXPECT_FALSE(ADsManager::ShowRewardVideo(Note(answers)));
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(LumoTouchModule::adInputOpen()) << "the gate closed for the show is open again";
    EXPECT_EQ(player_->LastADStartingTime().year, 0) << "nothing recorded";
    EXPECT_FALSE(ADsManager::HasListener());
    // Long enough for a stray late answer to appear as a second entry.
    Frames(200);
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(AdvertsTest, AShowThatNeverAnswersEndsAfterTheFocusComesBack) {
    ads_->neverAnswer = true;
    ServiceSettings::advertFocusGraceSeconds = 1.0f;
    std::vector<bool> answers;
    ASSERT_TRUE(ADsManager::ShowRewardVideo(Note(answers)));
    ExecutionOrderPre::doAppPause(true);
    // 120 frames are 2 s, twice the grace, so the grace must not run while the app is away.
    Frames(120);
    EXPECT_TRUE(Blocked()) << "away from the app, the advert may still run";
    ExecutionOrderPre::doAppPause(false);
    // The 1 s grace is 60 frames: at 50 the show is still held, and 20 more take it past the
    // limit.
    Frames(50);
    EXPECT_TRUE(Blocked()) << "a grace for a result on its way";
    Frames(20);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(Blocked());
    EXPECT_NE(player_->LastADEndedDate().year, 0);
    // Exactly one line shows that the show was ended only once.
    EXPECT_EQ(LogLinesContaining("ended as failed"), 1);
}

TEST_F(AdvertsTest, AShowThatNeverAnswersEndsAfterTheTimeOutAndALateResultIsIgnored) {
    // The advert outlasts the 1 s limit on purpose, so that the time-out ends the show first and
    // the real result arrives afterwards.
    ads_->lengthSeconds = 3.0f;
    ServiceSettings::advertAnswerTimeoutSeconds = 1.0f;
    std::vector<bool> answers;
    ASSERT_TRUE(ADsManager::ShowRewardVideo(Note(answers)));
    // The limit falls at frame 60, between the checks at 55 and 65.
    Frames(55);
    EXPECT_TRUE(Blocked());
    Frames(10);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(Blocked());
    // This brings the total to 215 frames, past the 180 at which the service reports.
    Frames(150);  // the service's own result comes at 3 s
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(LogLinesContaining("already ended; ignored"), 1);
}

TEST_F(AdvertsTest, AnAnsweredShowCancelsItsLimits) {
    ServiceSettings::advertAnswerTimeoutSeconds = 1.0f;
    std::vector<bool> answers;
    ASSERT_TRUE(ADsManager::ShowRewardVideo(Note(answers)));
    Frames(30);
    ASSERT_THAT(answers, ElementsAre(true));
    // Losing and regaining the focus would start the grace if the show were still open.
    ExecutionOrderPre::doAppPause(true);
    ExecutionOrderPre::doAppPause(false);
    // 300 frames are 5 s, well beyond the 1 s time-out, so a limit left running would log a line
    // or add an answer.
    Frames(300);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(LogLinesContaining("ended as failed"), 0);
}

TEST_F(AdvertsTest, WithoutAnAdvertServiceNothingIsReadyAndShowsAreRefused) {
    engine::RewardedAdService::SetActive(nullptr);
    // Initialised again so that the manager works without the service just removed.
    QORCore::QORAds::ADsManager::TryInitADs();
    // Goes past frame 60, where readiness is first asked for; before that it would be false even
    // with a service.
    Frames(61);
    EXPECT_FALSE(ADsManager::IsVideoReady());
    std::vector<bool> answers;
    EXPECT_FALSE(ADsManager::ShowRewardVideo(Note(answers)));
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(AdvertsTest, TheGameFlowsRewardedVideoHooksReachTheAdverts) {
    Helixor::FlowNeighbours& flow = Helixor::FlowNeighbours::Get();
    // Readiness is not reported before frame 60.
    Frames(60);
    EXPECT_TRUE(flow.IsRewardedVideoReady());
    std::vector<bool> answers;
    flow.ShowRewardVideo([&](bool ok) { answers.push_back(ok); });
    // The hook's own return value is not looked at, so the manager's state shows that the call
    // arrived.
    EXPECT_TRUE(ADsManager::IsADsCurrentlyShowing());
    Frames(30);
    EXPECT_THAT(answers, ElementsAre(true));
}

}  // namespace
}  // namespace helixor::testing
