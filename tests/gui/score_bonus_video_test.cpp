// The score screen's rewarded bonus video on the local advert service, behind the black-out: offered
// only for a reward worth doubling, watched to the end it gives the reward a second time, once per
// result; a skipped video gives nothing and the offer stays. A retry waits for a forced advert that is
// due and starts after it.
#include <gtest/gtest.h>

#include <memory>

#include "app/services/ads_engine.h"
#include "app/services/ads_manager.h"
#include "app/services/local_games_service.h"
#include "app/services/services_setup.h"
#include "engine/platform/local_rewarded_ads.h"
#include "engine/ui/image.h"
#include "gui/panels/gui_blackout.h"
#include "score_screen_fixture.h"

namespace gui_test {
namespace {

using Helixor::GUI_BlackOut;
using Helixor::GUI_Score;

// Adds a local advert service and a black-out to the score screen fixture, so that a tap on the
// offer can run through to the reward without a real advert network.
class ScoreBonusVideo : public ScoreScreenTest {
protected:
    void SetUp() override {
        ScoreScreenTest::SetUp();
        // The manager and the engine keep their state outside the fixture. It is cleared before
        // the services are installed and again after they are removed, so no test sees another's
        // adverts.
        QORCore::QORAds::ADsManager::ResetForTests();
        QORCore::QORAds::ADsEngine::ResetForTests();
        // A short video keeps the whole show well inside the 600 frames that the waits below
        // allow.
        ads.lengthSeconds = 0.2f;
        QORCore::ServicesSetup::Install(games, ads);
        blackOutObject = engine::GameObject::CreateWith<engine::RectTransform>("BlackOut");
        GUI_BlackOut& blackOut = blackOutObject->AddComponent<GUI_BlackOut>();
        auto blocker = engine::GameObject::CreateWith<engine::RectTransform>("Blocker");
        blocker->transform().SetParent(&blackOutObject->transform(), false);
        blackOut.raycastBlocker = &blocker->AddComponent<engine::Image>();
        blackOut.blockerTform = dynamic_cast<engine::RectTransform*>(&blocker->transform());
        Frames(60);  // the advert's readiness is asked every 60 frames
    }
    void TearDown() override {
        // The services are uninstalled while the games and ads members still exist; these are
        // destroyed only after TearDown.
        QORCore::ServicesSetup::Uninstall();
        QORCore::QORAds::ADsManager::ResetForTests();
        QORCore::QORAds::ADsEngine::ResetForTests();
        ScoreScreenTest::TearDown();
    }
    bool Offered() const { return Shown(screen->buttonWatchAd); }
    // Taps the offer and runs frames until the black-out has closed again.
    void WatchVideo() {
        screen->OnClickAd();
        // The black-out must be up right after the tap. Without this check the wait below would
        // end at once if no video had started.
        ASSERT_TRUE(GUI_BlackOut::IsBlackout());
        ASSERT_TRUE(FramesUntil([] { return !GUI_BlackOut::IsBlackout(); }, 600));
    }

    QORCore::QORSocial::LocalGamesService games;
    engine::LocalRewardedAds ads;
    engine::Handle<engine::GameObject> blackOutObject;
};

TEST_F(ScoreBonusVideo, AWatchedVideoDoublesTheStageShieldsOnceAndTheOfferGoes) {
    // All three star bits are new here and earn 5 shields; the lowest bit alone earns 1 in the
    // skipped-video test.
    PlayStage(0, -1, {}, 0b111);
    ShowResult(LR::FinishedAlive);
    ASSERT_TRUE(FramesUntil([this] { return Offered(); }));
    EXPECT_EQ(record().ShieldStorage(), 5);
    WatchVideo();
    EXPECT_EQ(ads.showsStarted(), 1);
    EXPECT_EQ(record().ShieldStorage(), 10);
    EXPECT_EQ(TextOf(screen->labelShieldsBonus), "+10");
    EXPECT_FALSE(GUI_Score::bonusVideoAvailableForThisScore);
    EXPECT_FALSE(Offered());
    // The handler is called directly although the button is hidden, so the spent offer itself has
    // to stop a second video, not just the missing button.
    screen->OnClickAd();  // one video per result
    EXPECT_FALSE(GUI_BlackOut::IsBlackout());
    Frames(30);
    EXPECT_EQ(ads.showsStarted(), 1);
    EXPECT_EQ(record().ShieldStorage(), 10);
}

TEST_F(ScoreBonusVideo, AWatchedVideoDoublesTheEndlessCoins) {
    player.Coins(100);
    PlayEndless(300, 12, 0);
    ShowResult(LR::Died);
    ASSERT_TRUE(FramesUntil([this] { return Offered(); }));
    WatchVideo();
    // From 100 the balance ends at 112, one share of 12, while the label counts both shares and
    // shows 24.
    EXPECT_EQ(player.Coins(), 112);
    EXPECT_EQ(TextOf(screen->labelCoins), "24");
}

TEST_F(ScoreBonusVideo, ASkippedVideoGivesNothingAndTheOfferStays) {
    ads.result = engine::ShowResult::Skipped;
    PlayStage(0, -1, {}, 0b001);
    ShowResult(LR::FinishedAlive);
    ASSERT_TRUE(FramesUntil([this] { return Offered(); }));
    WatchVideo();
    EXPECT_EQ(ads.showsStarted(), 1);
    EXPECT_EQ(record().ShieldStorage(), 1);
    EXPECT_TRUE(GUI_Score::bonusVideoAvailableForThisScore);
    // The wait spans two of the 60-frame readiness checks, because the offer need not be back as
    // soon as the black-out closes.
    EXPECT_TRUE(FramesUntil([this] { return Offered(); }, 120));
}

TEST_F(ScoreBonusVideo, RetryWaitsForADueForcedAdvertAndStartsAfterIt) {
    PlayStage(1, 1, {}, 0);
    player.ForcedADCounter(4);  // the result adds one: due at every third result
    ShowResult(LR::Died);
    screen->OnClickedRetryAlways();
    EXPECT_TRUE(GUI_BlackOut::IsBlackout());
    EXPECT_EQ(record().GamesStartedCount(), 0);
    // The start count is the signal that the advert is over: it is still 0 under the black-out and
    // becomes 1 only when the retry really begins.
    ASSERT_TRUE(FramesUntil([this] { return record().GamesStartedCount() == 1; }, 600));
    EXPECT_EQ(ads.showsStarted(), 1);
    EXPECT_EQ(player.ForcedADCounter(), 0);
    EXPECT_EQ(gm->lastGameStartingSettings.usedStage, 1);
}

// One row of the offer table. The coins count only for endless runs and the star mask only for
// stages; the other one is ignored.
struct OfferCase {
    const char* name;
    bool endless;
    int coins;
    int runStarMask;
    bool ready;
    bool offered;
};

class ScoreVideoOffer : public ScoreBonusVideo, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(ScoreVideoOffer, IsMadeOnlyForAReadyVideoAndARewardWorthDoubling) {
    const OfferCase& c = GetParam();
    ads.ready = c.ready;
    // SetUp has already run 60 frames with the default readiness. The engine is reset and given
    // another 60 frames so that it asks again and finds this row's value.
    QORCore::QORAds::ADsEngine::ResetForTests();
    Frames(60);
    if (c.endless)
        PlayEndless(100, c.coins, 0);
    else
        PlayStage(3, 2, {}, c.runStarMask);
    ShowResult(c.endless ? LR::Died : LR::FinishedAlive);
    // A fixed wait, longer than one readiness interval, gives the offer time to appear, so that
    // its absence in the negative rows means something.
    Frames(70);
    EXPECT_EQ(Offered(), c.offered);
}

// Nine and ten coins mark the border of a reward worth doubling. The row without a video has 50
// coins, so only readiness can hold its offer back.
INSTANTIATE_TEST_SUITE_P(Cases, ScoreVideoOffer,
                         ::testing::Values(OfferCase{"NineCoins", true, 9, 0, true, false},
                                           OfferCase{"TenCoins", true, 10, 0, true, true},
                                           OfferCase{"NoVideoReady", true, 50, 0, false, false},
                                           OfferCase{"StageWithoutNewStars", false, 0, 0, true, false},
                                           OfferCase{"StageWithANewStar", false, 0, 0b010, true, true}),
                         [](const ::testing::TestParamInfo<OfferCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace gui_test
