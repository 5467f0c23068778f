// The popup overlay over the menu, on the screens' clock in UTC: the daily bonus (its texts, the shields
// it gives by the bonuses collected, doubled by a watched video, the series of days, the date stored
// three hours back within the day, saved at once), the rating request (declined for good, asked again a
// day later, its link opened at black), the follow gift, the 200-character text buffer, the coin strip
// hidden while a popup is open, and every close saving the records.
#include <string>

#include "app/services/ads_engine.h"
#include "app/services/ads_manager.h"
#include "app/services/open_links.h"
#include "engine/platform/local_rewarded_ads.h"
#include "engine/platform/url_opener.h"
#include "gui/panels/gui_blackout.h"
#include "gui/screens/gui_overlay.h"
#include "screens_fixture.h"

namespace gui_test {
namespace {

using Helixor::GUI_BlackOut;
using Helixor::GUI_Overlay;

class PopupOverlayTest : public ScreensTest {
protected:
    // Looks up the current overlay on each call and does not test for null, so the screens must
    // have been set up first.
    GUI_Overlay& Overlay() { return *GUI_Overlay::instance(); }
    std::string Title() { return std::string(Overlay().labelTitle->text()); }
    std::string Text() { return std::string(Overlay().labelText->text()); }
    std::string MaybeLabel() { return std::string(Overlay().labelMaybe->text()); }
    void Tap(const char* handler) { Press(handler, "Screen_PopupOverlay"); }
    // The menu shown again on the test's `now` (the daily bonus is checked on every showing).
    void MenuAgainAt(const QORPersistent::DateStamp& when) {
        // The order matters: the clock moves while another panel is open, so the menu's next
        // showing already sees the new date. The 40 extra frames, about 0.67 s, give the popup's
        // fades time to run.
        Open(PanelManager::common_Config);
        now = when;
        PanelManager::GoBack_User();
        ASSERT_TRUE(FramesUntil([this] { return Shown(PanelManager::common_MainMenu); }));
        Frames(40);
    }
    int Shields() { return record().ShieldStorage(); }
};

TEST_F(PopupOverlayTest, TheNextDaysBonusGivesTwoShieldsAndStoresElevenOClockSavedAtOnce) {
    EXPECT_FALSE(GUI_Overlay::ImOpen()) << "none on the first launch";
    // The first launch already counts as today's bonus, which is why no popup is open yet.
    ASSERT_TRUE(player->DailyStartBonusLastAcceptedDate().IsSameDate(now));
    MenuAgainAt(Date(2026, 12, 29, 14, 25));
    ASSERT_TRUE(GUI_Overlay::ImOpen());
    EXPECT_EQ(Title(), "Daily bonus!");
    EXPECT_EQ(Text(), "Thank you for coming back!\nHere is your gift!\n+2 Shields");
    EXPECT_EQ(MaybeLabel(), "Collect!");
    EXPECT_TRUE(Visible(Overlay().fadeMaybe));
    EXPECT_FALSE(Visible(Overlay().fadeCancel));
    EXPECT_FALSE(Visible(Overlay().fadeOK));
    EXPECT_FALSE(PanelManager::IsShouldShowUnderlayPanel()) << "the coin strip waits for the popup";

    const int shields = Shields();
    Tap("Maybe");
    EXPECT_EQ(Shields(), shields + 2);
    EXPECT_EQ(player->DailyBonusesCollected(), 1);
    EXPECT_EQ(player->DailyConsecutiveCount(), 1);
    const QORPersistent::DateStamp stored = player->DailyStartBonusLastAcceptedDate();
    EXPECT_TRUE(stored.IsSameDate(now));
    // 14:25 is stored as 11:00:00 on the same day: three hours back, with minutes and seconds
    // cleared. A next-day check that compares times of day then opens a little earlier than the
    // moment of collecting.
    EXPECT_EQ(stored.hour, 11);
    EXPECT_EQ(stored.minute, 0);
    EXPECT_EQ(stored.second, 0);
    EXPECT_FALSE(player->_dirty) << "saved at once";
    EXPECT_FALSE(GUI_Overlay::ImOpen());
    EXPECT_TRUE(PanelManager::IsShouldShowUnderlayPanel());
    // The coin sound is looked for one frame after the tap, once the frame's updates have run.
    Frames(1);
    EXPECT_EQ(CoinSoundsPlaying(), 1);

    MenuAgainAt(Date(2026, 12, 29, 20));
    EXPECT_FALSE(GUI_Overlay::ImOpen()) << "once a day";
}

TEST_F(PopupOverlayTest, AcceptingTheBonusSavesBeforeThePopupCloses) {
    GUI_Overlay::ShowDailyBonus(false);
    now = Date(2026, 12, 30, 2, 10);
    // Called directly and not through a button, so the popup does not close. The cleared dirty
    // flag must then come from the accept itself and not from the save made on closing.
    GUI_Overlay::onAcceptDailyBonus();
    EXPECT_FALSE(player->_dirty);
    EXPECT_TRUE(GUI_Overlay::ImOpen()) << "still open: the accept saves on its own";
    const QORPersistent::DateStamp stored = player->DailyStartBonusLastAcceptedDate();
    // Three hours back from 02:10 would fall on the day before, and the stored date would no
    // longer count as today, so the time is left alone.
    EXPECT_EQ(stored.hour, 2) << "02:10 is kept";
    EXPECT_EQ(stored.minute, 10);
    EXPECT_EQ(player->DailyConsecutiveCount(), 0) << "not a consecutive day";
}

TEST_F(PopupOverlayTest, OKAcceptsTheDailyBonusAsMaybeDoesAndCancelDoesNothingButClose) {
    GUI_Overlay::ShowDailyBonus(false);
    const int shields = Shields();
    // The handlers are called directly because their buttons are hidden in this popup.
    Overlay().OnClickCancel();  // hidden in this popup: no gift, only a close
    EXPECT_EQ(Shields(), shields);
    EXPECT_FALSE(GUI_Overlay::ImOpen());
    GUI_Overlay::ShowDailyBonus(false);
    Overlay().OnClickOK();  // hidden too, but it accepts
    // Two shields is the amount for no bonus collected so far, so the cancelled popup before did
    // not count as one.
    EXPECT_EQ(Shields(), shields + 2);
    EXPECT_EQ(player->DailyBonusesCollected(), 1);
}

TEST_F(PopupOverlayTest, TheBonusGrowsWithTheBonusesCollectedAndTheVideoDoublesIt) {
    const struct {
        int collected;
        bool video;
        // The gift is the number of bonuses collected plus 2, doubled by the video: 9 collected
        // gives 11, and 22 with the video.
        int bonus;
    } cases[] = {{0, false, 2}, {0, true, 4}, {1, false, 3}, {9, false, 11}, {9, true, 22}};
    for (const auto& c : cases) {
        player->DailyBonusesCollected(c.collected);
        GUI_Overlay::commonADWatched4Reward = c.video;
        EXPECT_EQ(GUI_Overlay::CalcFinalDailyBonus(), c.bonus) << c.collected << (c.video ? " + video" : "");
    }
    // The flag is static and would double the gifts of later tests. The loop uses EXPECT, so a
    // failed case still reaches this line.
    GUI_Overlay::commonADWatched4Reward = false;
}

class PopupVideoTest : public PopupOverlayTest {
protected:
    void SetUp() override {
        PopupOverlayTest::SetUp();
        // 0.2 s is about 12 frames, far below the limits of 300 and 400 frames that the waits use.
        ads.lengthSeconds = 0.2f;
        QORCore::QORAds::ADsEngine::ResetForTests();  // its once-a-frame answer belongs to an earlier clock
        // The service is given the address of a member of this fixture, before the manager is
        // initialised on top of it. TearDown clears it again while the member still exists.
        engine::RewardedAdService::SetActive(&ads);
        QORCore::QORAds::ADsManager::TryInitADs();
        ASSERT_TRUE(FramesUntil([] { return QORCore::QORAds::ADsManager::IsVideoReady(); }));
    }
    void TearDown() override {
        engine::RewardedAdService::SetActive(nullptr);
        PopupOverlayTest::TearDown();
    }
    engine::LocalRewardedAds ads;
};

TEST_F(PopupVideoTest, AWatchedVideoDoublesTheDailyBonusAndItsButtonGoes) {
    GUI_Overlay::ShowDailyBonus(true);
    Frames(40);
    ASSERT_TRUE(Visible(Overlay().buttonWatchAd)) << "a ready video is offered";
    Tap("WatchAd");
    EXPECT_TRUE(GUI_BlackOut::IsBlackout());
    ASSERT_TRUE(FramesUntil([this] { return GUI_Overlay::commonADWatched4Reward; }, 300));
    EXPECT_EQ(Text(), "Thank you for coming back!\nHere is your gift!\n+4 Shields");
    Frames(2);
    EXPECT_FALSE(Visible(Overlay().buttonWatchAd)) << "one video per popup";
    // Tapped again on purpose: the handler must ignore it even though the blackout may still be
    // up, and the count below stays at one show.
    Tap("WatchAd");
    EXPECT_EQ(ads.showsStarted(), 1);
    // The popup is collected after the blackout has gone, as a player would have to do.
    ASSERT_TRUE(FramesUntil([] { return !GUI_BlackOut::IsBlackout(); }, 300));
    const int shields = Shields();
    Tap("Maybe");
    EXPECT_EQ(Shields(), shields + 4);
    EXPECT_FALSE(GUI_Overlay::commonADWatched4Reward) << "the next popup starts undoubled";
}

TEST_F(PopupVideoTest, AVideoNotWatchedToTheEndLeavesTheGiftAndTheButton) {
    // Set before the tap, because the result is taken from this object when the show ends.
    ads.result = engine::ShowResult::Skipped;
    GUI_Overlay::ShowDailyBonus(true);
    Frames(40);
    Tap("WatchAd");
    // Waits for the blackout to end and not for the reward flag, which stays false when a video is
    // skipped.
    ASSERT_TRUE(FramesUntil([] { return !GUI_BlackOut::IsBlackout(); }, 400));
    Frames(40);
    EXPECT_EQ(Text(), "Thank you for coming back!\nHere is your gift!\n+2 Shields");
    EXPECT_TRUE(Visible(Overlay().buttonWatchAd));
}

TEST_F(PopupVideoTest, TheFollowGiftGivesTwoHundredCoinsOrFourHundredAfterTheVideo) {
    Overlay().ShowSocialFollowerPopup();
    EXPECT_EQ(Title(), "Thank you!");
    EXPECT_EQ(Text(), "Here is 200 Coins for you");
    EXPECT_EQ(MaybeLabel(), "Collect!");
    Frames(40);
    EXPECT_FALSE(Visible(Overlay().fadeOK));
    Tap("WatchAd");
    ASSERT_TRUE(FramesUntil([this] { return GUI_Overlay::commonADWatched4Reward; }, 300));
    EXPECT_EQ(Text(), "Here is 400 Coins for you");
    // Read after the video, so the difference below is the gift alone: 200 doubled to 400.
    const int coins = player->Coins();
    Tap("Maybe");
    EXPECT_EQ(player->Coins(), coins + 400);
    EXPECT_EQ(player->FollowMeBonusesCollected(), 1);
    Frames(1);
    EXPECT_EQ(CoinSoundsPlaying(), 1);
}

class RatingRequestTest : public PopupOverlayTest {
protected:
    // Everything the menu asks before a rating request holds but the answer and the time.
    void SetUp() override {
        PopupOverlayTest::SetUp();
        game->gamesStartedOnThisSession = 2;
        game->appRater_gamesFinishedSuccessOnThisSession = 2;
        record().GamesFinishedSuccessCount(10);
    }
    // Moves the test's clock, runs the menu's own check and reports whether a popup opened. It
    // closes what it opened without pressing an answer, so a later call does not see the old
    // popup.
    bool AskedAt(const QORPersistent::DateStamp& when) {
        now = when;
        menu->checkForAppRater();
        const bool asked = GUI_Overlay::ImOpen();
        if (asked) Overlay().hidePopupsAndClear();
        return asked;
    }
};

TEST_F(RatingRequestTest, NoThanksEndsTheRequestsForGood) {
    ASSERT_TRUE(GUI_Overlay::IsAboutTime()) << "never seen";
    GUI_Overlay::TryShowAppRater();
    EXPECT_EQ(Title(), "Having Fun?");
    EXPECT_EQ(Text(), "Do you like the game?\nPlease Rate it!");
    EXPECT_EQ(Overlay().labelCancel->text(), "No Thanks");
    EXPECT_EQ(MaybeLabel(), "Ask Later");
    EXPECT_EQ(Overlay().labelOk->text(), "Yes!");
    Frames(40);
    EXPECT_TRUE(Visible(Overlay().fadeCancel));
    EXPECT_TRUE(Visible(Overlay().fadeOK));
    EXPECT_FALSE(Visible(Overlay().buttonWatchAd)) << "no video with a rating request";
    Tap("Cancel");
    // The stored answers are -1 for no, 0 for later and 1 for yes. Only 0 leaves room for another
    // request.
    EXPECT_EQ(player->AppRaterPopupResult(), -1);
    EXPECT_FALSE(AskedAt(Date(2027, 6, 1, 12)));
}

TEST_F(RatingRequestTest, AskLaterAtTenAsksAgainOnlyAfterTenTheNextDay) {
    now = Date(2026, 12, 28, 10);
    GUI_Overlay::TryShowAppRater();
    Tap("Maybe");
    EXPECT_EQ(player->AppRaterPopupResult(), 0);
    // The wait is a full day and not a change of date: 09:59 is 23 h 59 min after the request and
    // is refused, 10:01 is 24 h 1 min after it and is accepted.
    EXPECT_FALSE(AskedAt(Date(2026, 12, 29, 9, 59)));
    EXPECT_TRUE(AskedAt(Date(2026, 12, 29, 10, 1)));
}

TEST_F(RatingRequestTest, YesOpensTheRatingPageOnceTheScreenIsBlack) {
    engine::UrlOpener::StartRecording();
    // Links recorded earlier would break the check that nothing opens before black, and would end
    // the wait below too soon.
    engine::UrlOpener::ClearRecorded();
    GUI_Overlay::TryShowAppRater();
    Tap("OK");
    EXPECT_EQ(player->AppRaterPopupResult(), 1);
    // The popup closes and the answer is stored at once; the link alone waits for the black
    // screen.
    EXPECT_FALSE(GUI_Overlay::ImOpen());
    EXPECT_TRUE(GUI_BlackOut::IsBlackout());
    EXPECT_TRUE(engine::UrlOpener::Recorded().empty()) << "not before black";
    ASSERT_TRUE(FramesUntil([] { return !engine::UrlOpener::Recorded().empty(); }));
    EXPECT_EQ(engine::UrlOpener::Recorded().front(), QORCore::QORURL::Open::_RateApp_URL);
    engine::UrlOpener::StopRecording();
    EXPECT_FALSE(AskedAt(Date(2027, 6, 1, 12))) << "accepted: never asked again";
}

TEST_F(PopupOverlayTest, ThePopupsTextIsCutAtItsTwoHundredCharacterBuffer) {
    QORUI::Text& label = *Overlay().labelText;
    EXPECT_EQ(label.bufferCapacity(), 200);
    // 201 characters, with the last two different from the rest: a correct cut ends in "b", while
    // a limit one too low would lose it and one too high would show "c".
    const std::string longText = std::string(199, 'a') + "bc";
    Overlay().SetText(longText);
    EXPECT_EQ(label.text(), longText.substr(0, 200));
    // A shorter text after a full buffer must leave nothing of the old one behind.
    Overlay().SetText("short");
    EXPECT_EQ(label.text(), "short");
}

TEST_F(PopupOverlayTest, ClosingAPopupSavesThePlayerAndTheSettings) {
    GUI_Overlay::TryShowAppRater();
    QORPersistent::ConfigPersistent::saved().musicVolume(0.3f);
    // Adds one to the current value so the record really changes; the next line makes sure there
    // is something to save.
    player->Coins(player->Coins() + 1);
    ASSERT_TRUE(player->_dirty);
    // "Ask Later" gives no gift, so the save seen here belongs to closing the popup and not to
    // collecting a bonus.
    Tap("Maybe");
    EXPECT_FALSE(player->_dirty);
    EXPECT_FALSE(QORPersistent::ConfigPersistent::saved()._dirty);
}

}  // namespace
}  // namespace gui_test
