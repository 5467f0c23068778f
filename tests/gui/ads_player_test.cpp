// The promotion video screen: the promoted games (the running game left out), a new save's advert
// counters, the forced advert that shows it when no rewarded video is ready, the countdown counted in
// GUI ticks down to the exit button, the exit finishing the advert so the run starts, the install link
// behind the black-out (the video and the countdown going on; with a network the click recorded, and
// the countdown cut to 3 s once the store page took the player away and they came back), and names
// that are not promoted opening nothing.
#include <set>
#include <string>
#include <vector>

#include "app/services/open_links.h"
#include "app/services/vplayer.h"
#include "engine/media/video_player.h"
#include "engine/platform/system_info.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/world.h"
#include "gui/panels/gui_blackout.h"
#include "gui/screens/gui_ads_player.h"
#include "screens_fixture.h"

namespace gui_test {
namespace {

using Helixor::GUI_AdsPlayer;

// The recording flow with the real adverts, black-out and promotion screen behind it.
class AdvertFlow : public Helixor::flow_test::RecordingFlow {
public:
    bool IsBlackoutShowing() override { return helixor_scenes::PlayFlow::IsBlackoutShowing(); }
    void ShowBlackOut(std::function<void()> onBlack) override {
        helixor_scenes::PlayFlow::ShowBlackOut(std::move(onBlack));
    }
    void CloseBlackOut() override { FlowNeighbours::CloseBlackOut(); }
    bool IsRewardedVideoReady() override { return helixor_scenes::PlayFlow::IsRewardedVideoReady(); }
    void ShowRewardVideo(std::function<void(bool)> done) override {
        helixor_scenes::PlayFlow::ShowRewardVideo(std::move(done));
    }
    const std::vector<std::string>& PromotedGameNames() override {
        return helixor_scenes::PlayFlow::PromotedGameNames();
    }
    bool StartPromotionalVideo(const std::string& name, std::function<void(bool)> closed) override {
        return helixor_scenes::PlayFlow::StartPromotionalVideo(name, std::move(closed));
    }
};

class AdsPlayerTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Helixor::FlowNeighbours::Install(nullptr);
        game = std::make_unique<Helixor::GameManager>(*rig->player, &adverts);
        game->defaultPlayer = player;
        Helixor::FlowNeighbours::Install(game.get());
        screen = GUI_AdsPlayer::instance();
        ASSERT_NE(screen, nullptr);
    }
    std::string Label(QORUI::Text* label) { return std::string(label->text()); }
    int Counter(const std::string& game) { return player->SubCounterLocalAd(game) + 1; }
    // The forced advert of a run start from the menu, due now; no rewarded video is ready.
    void ForcedAdvertFromTheMenu() {
        player->ForcedADCounter(3);
        player->SetLocalAdCounter("quarvel", 2);
        Press("StartGame_Rush");
        ASSERT_TRUE(Shown(PanelManager::common_AdsPlayer)) << "the promotion switches at once";
    }
    bool ExitShown() { return screen->animExitButton->IsVisible(); }

    AdvertFlow adverts;
    GUI_AdsPlayer* screen = nullptr;
};

TEST_F(AdsPlayerTest, OnlyTheOtherGameIsPromoted) {
    EXPECT_EQ(GUI_AdsPlayer::ValidAdNames(), std::vector<std::string>{"quarvel"});
    ASSERT_EQ(GUI_AdsPlayer::adURLs().size(), 1u);
    EXPECT_EQ(GUI_AdsPlayer::adURLs()[0].vizName, "Quarvel");
    EXPECT_EQ(GUI_AdsPlayer::adURLs()[0].androidURL, QORCore::QORURL::Open::_Quarvel_URL);
    EXPECT_EQ(game->PromotedGameNames(), GUI_AdsPlayer::ValidAdNames());
}

TEST_F(AdsPlayerTest, ANewSaveGivesThePromotedGameACounterOfTwoOrThree) {
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        GUI_AdsPlayer::initNewPersistentDefaults(*player);
        const int drawn = Counter("quarvel");
        seen.insert(drawn);
        for (int k = 1; k < drawn; ++k) player->SubCounterLocalAd("quarvel");  // back to 0 for the next draw
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3}));

    // The game manager draws them at the start of the main scene for a save made in this run.
    QORPersistent::PlayerDataPersistent::PlayerData_Games::NewGameWasInitialized = true;
    game->StartUp();
    const int drawn = Counter("quarvel");
    EXPECT_TRUE(drawn == 2 || drawn == 3) << drawn;
    EXPECT_EQ(record().ShieldStorage(), 3);
    EXPECT_FALSE(QORPersistent::PlayerDataPersistent::PlayerData_Games::NewGameWasInitialized);
}

TEST_F(AdsPlayerTest, TheForcedAdvertCountsDownInGuiTicksAndItsExitStartsTheRun) {
    ForcedAdvertFromTheMenu();
    EXPECT_EQ(Label(screen->labelGameName), "Quarvel");
    EXPECT_EQ(Label(screen->labelTimer), "8");
    EXPECT_EQ(game->gamesStartedOnThisSession, 0) << "the run waits for the advert";
    EXPECT_EQ(Counter("quarvel"), Helixor::GameManager::LOCAL_AD_COUNTER_SHOWN + 0);
    player->SetLocalAdCounter("quarvel", 3);
    std::vector<std::string> shown{""};  // tick n's label at index n
    int exitAt = -1;
    float secondsAlphaWhileCounting = -1.0f;
    for (int tick = 1; tick <= 540; ++tick) {
        Frames(1);
        shown.push_back(Label(screen->labelTimer));
        if (exitAt < 0 && ExitShown()) exitAt = tick;
        if (tick == 100) secondsAlphaWhileCounting = screen->labelTimer->color().a;
    }
    EXPECT_GT(secondsAlphaWhileCounting, 0.9f) << "the seconds show with their badge";
    EXPECT_LT(screen->labelTimer->color().a, 0.01f) << "and fade out with it";
    EXPECT_EQ(shown[54], "8");
    EXPECT_EQ(shown[55], "7");
    EXPECT_EQ(shown[473], "1");
    EXPECT_EQ(shown[474], "0");
    EXPECT_EQ(shown[533], "0");
    EXPECT_EQ(exitAt, 534);
    EXPECT_FALSE(screen->animTimerButton->IsVisible()) << "the badge goes with the countdown's end";

    Press("Exit", "Screen_adsplayer");
    EXPECT_EQ(player->ForcedADCounter(), 0);
    EXPECT_EQ(game->gamesStartedOnThisSession, 1) << "the run starts at once";
    EXPECT_EQ(GUI_AdsPlayer::nextVideoName, nullptr);
}

// INSTALL opens the store page behind the black-out; the game stays (the link is only recorded), so the
// video plays on under it and the countdown runs on tick by tick.
TEST_F(AdsPlayerTest, InstallWithANetworkRecordsTheClickWhileTheVideoAndTheCountdownGoOn) {
    engine::UrlOpener::StartRecording();
    engine::UrlOpener::ClearRecorded();
    ForcedAdvertFromTheMenu();
    const engine::VideoPlayer* video = screen->vplayer->videoPlayer.Get();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return GUI_AdsPlayer::timer <= 6.2f && video->isPlaying(); }, 300));
    const float left = GUI_AdsPlayer::timer;
    const double played = video->time();
    const std::int64_t pressedAt = Frame();
    Press("Install", "Screen_adsplayer");
    EXPECT_TRUE(Helixor::GUI_BlackOut::IsBlackout());
    int frames = 0;
    double lastPlayed = played;
    while (Helixor::GUI_BlackOut::IsBlackout() && frames < 200) {
        Frames(1);
        ++frames;
        EXPECT_GE(video->time(), lastPlayed) << "the video never starts over, frame " << frames;
        lastPlayed = video->time();
    }
    ASSERT_FALSE(Helixor::GUI_BlackOut::IsBlackout());
    ASSERT_EQ(engine::UrlOpener::Recorded().size(), 1u);
    EXPECT_EQ(engine::UrlOpener::Recorded().front(), QORCore::QORURL::Open::_Quarvel_URL);
    EXPECT_TRUE(player->IsLocalAdInstallClicked("quarvel"));
    const float ticked = static_cast<float>(Frame() - pressedAt) * kTick;
    EXPECT_NEAR(GUI_AdsPlayer::timer, left - ticked, 0.002f) << "the countdown ran on, tick by tick";
    EXPECT_TRUE(video->isPlaying());
    EXPECT_GT(video->time(), played + 0.5) << "the video played on under the black-out";
    engine::UrlOpener::StopRecording();
}

// The store page took the player away (the game paused): back in the game, at most 3 s are left.
TEST_F(AdsPlayerTest, BackFromTheStorePageTheCountdownLeavesThreeSeconds) {
    engine::UrlOpener::StartRecording();
    engine::UrlOpener::ClearRecorded();
    ForcedAdvertFromTheMenu();
    ASSERT_TRUE(FramesUntil([] { return GUI_AdsPlayer::timer <= 6.2f; }, 300));
    engine::World::Instance().SendApplicationPause(true);  // away before the install: nothing to cut
    engine::World::Instance().SendApplicationPause(false);
    EXPECT_GT(GUI_AdsPlayer::timer, 6.0f);
    Press("Install", "Screen_adsplayer");
    ASSERT_TRUE(FramesUntil([] { return !engine::UrlOpener::Recorded().empty(); }));
    EXPECT_GT(GUI_AdsPlayer::timer, 5.0f) << "the game is still there";
    engine::World::Instance().SendApplicationPause(true);
    EXPECT_GT(GUI_AdsPlayer::timer, 5.0f) << "the cut waits for the return";
    engine::World::Instance().SendApplicationPause(false);
    EXPECT_LE(GUI_AdsPlayer::timer, 3.0f);
    EXPECT_GT(GUI_AdsPlayer::timer, 2.9f);
    Frames(30);
    engine::World::Instance().SendApplicationPause(true);
    engine::World::Instance().SendApplicationPause(false);
    EXPECT_LT(GUI_AdsPlayer::timer, 2.6f) << "one cut per install";
    engine::UrlOpener::StopRecording();
}

TEST_F(AdsPlayerTest, InstallWithoutANetworkOnlyOpensTheStorePage) {
    engine::DeviceProfileOverride offline;
    offline.networkReachable = false;
    engine::SystemInfo::Apply(offline);
    engine::UrlOpener::StartRecording();
    engine::UrlOpener::ClearRecorded();
    ForcedAdvertFromTheMenu();
    ASSERT_TRUE(FramesUntil([] { return GUI_AdsPlayer::timer <= 6.2f; }, 300));
    Press("Install", "Screen_adsplayer");
    ASSERT_TRUE(FramesUntil([] { return !engine::UrlOpener::Recorded().empty(); }));
    EXPECT_FALSE(player->IsLocalAdInstallClicked("quarvel"));
    EXPECT_GT(GUI_AdsPlayer::timer, 5.0f) << "the countdown runs on";
    engine::UrlOpener::StopRecording();
}

TEST_F(AdsPlayerTest, ANameThatIsNotPromotedOpensNothing) {
    for (const char* name : {"helixor", "nosuchgame"}) {
        bool closed = false;
        EXPECT_FALSE(game->StartPromotionalVideo(name, [&closed](bool) { closed = true; })) << name;
        Frames(2);
        EXPECT_TRUE(Shown(PanelManager::common_MainMenu)) << name;
        EXPECT_FALSE(closed);
    }
    // The screen's own step still asks for its panel with a name it lacks, and answers false.
    EXPECT_FALSE(GUI_AdsPlayer::StartNextAd("nosuchgame"));
    EXPECT_TRUE(Shown(PanelManager::common_AdsPlayer));
    EXPECT_EQ(GUI_AdsPlayer::nextVideoName, nullptr);
}

TEST_F(AdsPlayerTest, WithoutAClipTheImageStaysBlackAndTheCountdownStillEnds) {
    screen->androidVideo = nullptr;
    ForcedAdvertFromTheMenu();
    for (int i = 0; i < 540; ++i) Frames(1);
    EXPECT_EQ(screen->vplayer->shownPicture(), screen->vplayer->blackImageWhenInactive);
    EXPECT_TRUE(ExitShown());
}

}  // namespace
}  // namespace gui_test
