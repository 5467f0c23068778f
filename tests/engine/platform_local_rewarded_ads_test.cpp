// The local advert service: readiness, a show that answers after its length of real time with the
// result set, the advert card, and the switches that make it misbehave.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/platform/local_rewarded_ads.h"
#include "tests/engine/scene_test_world.h"

namespace {

using engine::LocalRewardedAds;
using engine::ShowResult;
using LocalAdsTest = scene_test::SceneTest;

TEST_F(LocalAdsTest, ReadyUnlessToldNotAndNeverWhileShowing) {
    LocalRewardedAds ads;
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    ads.ready = false;
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    ads.ready = true;
    // A null callback is accepted; the show still counts as running and makes the service not
    // ready, although the ready flag is true.
    ads.Show("rewardedVideo", nullptr);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
}

TEST_F(LocalAdsTest, AShowAnswersItsResultOnceAfterItsLength) {
    const ShowResult results[] = {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed};
    for (const ShowResult expected : results) {
        // Each result gets a fresh service, so no answer or card state carries over from the round
        // before.
        LocalRewardedAds ads;
        ads.lengthSeconds = 0.5f;
        ads.result = expected;
        std::vector<bool> card;
        ads.card = [&](bool visible) { card.push_back(visible); };
        int answers = 0;
        std::optional<ShowResult> got;
        ads.Show("rewardedVideo", [&](ShowResult r) {
            ++answers;
            got = r;
        });
        EXPECT_TRUE(ads.isShowing());
        EXPECT_EQ(card, (std::vector<bool>{true}));
        EXPECT_EQ(ads.placement(), "rewardedVideo");
        EXPECT_FLOAT_EQ(ads.secondsLeft(), 0.5f);
        // 29 / 60 is about 0.483 s, which leaves about 0.017 s of the half second. The 30th frame
        // completes it, and the answer and the hiding of the card both arrive in that frame.
        Frames(29, 1.0 / 60.0);
        EXPECT_EQ(answers, 0) << "29 frames are less than half a second";
        EXPECT_NEAR(ads.secondsLeft(), 0.5f - 29.0f / 60.0f, 1e-4f) << "what the card counts down";
        Frames(1, 1.0 / 60.0);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(card, (std::vector<bool>{true, false}));
        EXPECT_EQ(ads.secondsLeft(), 0.0f);
        // Running on well past the end shows that the callback is dropped after its one call.
        Frames(60);
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(ads.isShowing());
    }
}

TEST_F(LocalAdsTest, TheSwitchesMakeItNeverAnswerOrThrow) {
    LocalRewardedAds ads;
    ads.lengthSeconds = 0.1f;
    ads.neverAnswer = true;
    int answers = 0;
    ads.Show("rewardedVideo", [&](ShowResult) { ++answers; });
    // The length of 0.1 s is long over after 60 frames, so the missing answer comes from the
    // switch and not from a show still running.
    Frames(60);
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(ads.isShowing()) << "the card goes away all the same";

    ads.showThrows = true;
    // The exception leaves Show itself, and the service must not be left marked as showing
    // afterwards, or it would stay unready.
    EXPECT_THROW(ads.Show("rewardedVideo", [&](ShowResult) { ++answers; }), std::runtime_error);
    EXPECT_FALSE(ads.isShowing());
}

TEST_F(LocalAdsTest, ASecondShowWhileOneRunsFailsLater) {
    LocalRewardedAds ads;
    std::vector<ShowResult> second;
    ads.Show("rewardedVideo", nullptr);
    ads.Show("rewardedVideo", [&](ShowResult r) { second.push_back(r); });
    // The refusal is not delivered from inside Show: the callback runs in the next frame, so a
    // caller is not re-entered while it is still making the call. The refused show does not add to
    // showsStarted.
    EXPECT_TRUE(second.empty());
    Frames(1);
    EXPECT_EQ(second, (std::vector<ShowResult>{ShowResult::Failed}));
    EXPECT_EQ(ads.showsStarted(), 1);
}

TEST_F(LocalAdsTest, InitializeKeepsTheGameIdentifier) {
    LocalRewardedAds ads;
    EXPECT_FALSE(ads.isInitialized());
    ads.Initialize("4711086", false);
    EXPECT_TRUE(ads.isInitialized());
    EXPECT_EQ(ads.gameId(), "4711086");
}

}  // namespace
