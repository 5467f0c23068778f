// The settings screen: the steering mode (choosing one, even the one chosen, starts its tutorial again;
// a mode outside the two is refused), the mirror arrows turned half round while mirrored, the sign-in
// switched off (signed out, the "X" gone) and on again (signed in), and the two links behind the
// black-out.
#include <string>

#include "app/services/open_links.h"
#include "app/services/social_api.h"
#include "engine/math/quaternion.h"
#include "engine/platform/games_service.h"
#include "engine/platform/url_opener.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/gui_blackout.h"
#include "gui/screens/gui_config.h"
#include "screens_fixture.h"

namespace gui_test {
namespace {

using Helixor::GUI_Config;
using QORCore::QORSocial::SocialAPI;
using ControllerType = QORPersistent::PlayerDataPersistent::Player_Helixor::ControllerType;

// Counts the sign-ins and sign-outs; a sign-in succeeds.
class CountingGamesService : public engine::GamesService {
public:
    // The two counters are the service's whole state, and tests read them directly to see how
    // often the screen asked for a sign-in or a sign-out.
    int signIns = 0;
    int signOuts = 0;
    void Activate() override {}
    bool IsLocalUserAuthenticated() const override { return signIns > signOuts; }
    // The answer is given before this call returns, so the caller's completion code runs inside
    // its own request and a test need not wait for it.
    void Authenticate(DoneCallback done) override {
        ++signIns;
        done(true);
    }
    void SignOut() override { ++signOuts; }
    // From here on, each request that takes a callback is answered at once, with success or an
    // empty list, so that no caller is left waiting.
    void ReportProgress(const std::string&, double, DoneCallback done) override { done(true); }
    void LoadAchievements(AchievementsCallback done) override { done({}); }
    void LoadAchievementDescriptions(DescriptionsCallback done) override { done({}); }
    void ReportScore(std::int64_t, const std::string&, DoneCallback done) override { done(true); }
    void LoadScores(const engine::ScorePageRequest&, ScoresCallback done) override { done({}); }
    void LoadUsers(const std::vector<std::string>&, UsersCallback done) override { done({}); }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI(const std::string&, std::optional<engine::ScoreTimeScope>) override {}
};

class ConfigScreenTest : public ScreensTest {
protected:
    // The counting service is made active before the screen is opened. A failed ASSERT here skips
    // the test body, while TearDown still runs.
    void SetUp() override {
        ScreensTest::SetUp();
        SocialAPI::ResetForTests();
        engine::GamesService::SetActive(&service);
        Press("Config");
        Press("Config_More");
        ASSERT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_Config); }));
        Frames(40);
        config = GUI_Config::instance();
        ASSERT_NE(config, nullptr);
    }
    // The active service is a pointer to a member of this fixture, so it is taken away before the
    // fixture is destroyed.
    void TearDown() override {
        engine::GamesService::SetActive(nullptr);
        SocialAPI::ResetForTests();
        ScreensTest::TearDown();
    }
    void Tap(const char* handler) { Press(handler, "Screen_config"); }
    // The angle has neither axis nor direction: an arrow turned half round reads 180 whichever way
    // it went, and one turned back reads 0.
    static float TurnOf(const engine::RectTransform* arrow) {
        return engine::Quaternion::Angle(engine::Quaternion::identity(), arrow->localRotation());
    }
    bool Selected(int i) { return Visible(config->animSelectors.at(static_cast<std::size_t>(i))); }
    std::string Tick() { return std::string(config->textPlayGames_X->text()); }

    CountingGamesService service;
    GUI_Config* config = nullptr;
};

TEST_F(ConfigScreenTest, ChoosingAModeEvenTheChosenOneStartsItsTutorialAgain) {
    ASSERT_EQ(record().CurrentControllerType(), ControllerType::MovementClicks);
    EXPECT_TRUE(Selected(0));
    EXPECT_FALSE(Selected(1));
    // Two different counts are set so that a reset of one can be told from a reset of the other:
    // the first tap takes 5 to 0 and leaves the 4 alone, the second takes the 4 to 0.
    record().TutorialsMovementClickCount(5);
    record().TutorialMovementSwipeCount(4);
    Tap("ControllerType_Clicks");
    EXPECT_EQ(record().TutorialsMovementClickCount(), 0) << "the mode already chosen";
    EXPECT_EQ(record().TutorialMovementSwipeCount(), 4);
    Tap("ControllerType_Swipe");
    EXPECT_EQ(record().CurrentControllerType(), ControllerType::MovementSwiper);
    EXPECT_EQ(record().TutorialMovementSwipeCount(), 0);
    EXPECT_FALSE(Selected(0));
    EXPECT_TRUE(Selected(1));

    // The modes are 0 and 1, so 2 and -1 lie just past either end. The handler is called directly,
    // and each refusal leaves the mode as it was and logs a line, hence two mentions.
    for (const int bad : {2, -1}) {
        config->OnClickControllerType(bad);
        EXPECT_EQ(record().CurrentControllerType(), ControllerType::MovementSwiper) << bad;
    }
    EXPECT_EQ(Mentions("no steering mode"), 2);
}

TEST_F(ConfigScreenTest, MirroringTwiceTurnsTheArrowsBackAndClearsTheSetting) {
    EXPECT_FLOAT_EQ(TurnOf(config->reverseArrowLeft), 0.0f);
    Tap("Reversed");
    EXPECT_EQ(record().FlipControlsX(), 1);
    // After a turn the angle comes out of rounded float arithmetic, so it is compared with a small
    // tolerance.
    EXPECT_NEAR(TurnOf(config->reverseArrowLeft), 180.0f, 0.01f);
    EXPECT_NEAR(TurnOf(config->reverseArrowRight), 180.0f, 0.01f);
    Tap("Reversed");
    EXPECT_EQ(record().FlipControlsX(), 0);
    EXPECT_NEAR(TurnOf(config->reverseArrowLeft), 0.0f, 0.01f);
    EXPECT_NEAR(TurnOf(config->reverseArrowRight), 0.0f, 0.01f);
}

TEST_F(ConfigScreenTest, SwitchingTheSignInOffSignsOutAndEmptiesTheTickAndOnSignsInAgain) {
    // The tick shows the opposite of the stored flag: "X" while isSocialDisabled is 0, empty while
    // it is 1.
    EXPECT_EQ(Tick(), "X");
    Tap("SocialEnable");
    EXPECT_EQ(QORPersistent::ConfigPersistent::saved().isSocialDisabled(), 1);
    EXPECT_EQ(service.signOuts, 1);
    EXPECT_FALSE(SocialAPI::IsAuthenticated());
    EXPECT_EQ(Tick(), "");
    Tap("SocialEnable");
    EXPECT_EQ(QORPersistent::ConfigPersistent::saved().isSocialDisabled(), 0);
    // One sign-in in total also shows that neither opening the screen nor switching off asked for
    // one.
    EXPECT_EQ(service.signIns, 1);
    EXPECT_TRUE(SocialAPI::IsAuthenticated());
    EXPECT_EQ(Tick(), "X");
}

TEST_F(ConfigScreenTest, ThePrivacyAndGamesLinksOpenBehindTheBlackOutAndBackReturnsToTheMenu) {
    // With recording on, the addresses asked for are kept in a list that the test can compare.
    // Clearing it first makes the count of two below belong to this test alone.
    engine::UrlOpener::StartRecording();
    engine::UrlOpener::ClearRecorded();
    for (const char* link : {"Privacy", "Games"}) {
        Tap(link);
        EXPECT_TRUE(Helixor::GUI_BlackOut::IsBlackout()) << link;
        // The second link is tapped only after the first black-out has ended. A cycle of 0.45 s
        // in, 0.5 s of waiting and 0.45 s out is about 84 frames at 60 a second, well inside the
        // limit of 300.
        ASSERT_TRUE(FramesUntil([] { return !Helixor::GUI_BlackOut::IsBlackout(); }, 300));
    }
    ASSERT_EQ(engine::UrlOpener::Recorded().size(), 2u);
    EXPECT_EQ(engine::UrlOpener::Recorded()[0], QORCore::QORURL::Open::_privacy_URL);
    EXPECT_EQ(engine::UrlOpener::Recorded()[1], QORCore::QORURL::Open::_OmbrakinGames_URL);
    engine::UrlOpener::StopRecording();
    Tap("Back");
    // The direction is read right after the tap, while the change of panel is still under way.
    EXPECT_EQ(PanelManager::curTransitionType(), PanelManager::TransitionType::Reversing);
    EXPECT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_MainMenu); }));
}

}  // namespace
}  // namespace gui_test
