// The maker's links through the URL recorder, the contact mail, an empty link, the cloud stub that
// never latches busy, its file names before and after the game is initialised, and the analytics
// event with the player's values.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/persistent/player_manager.h"
#include "app/services/ios_native_app_rater.h"
#include "app/services/lumo_analytics.h"
#include "app/services/lumo_cloud_manager.h"
#include "app/services/open_links.h"
#include "app/services/service_settings.h"
#include "app/startup/game_runtime_setup.h"
#include "engine/platform/analytics.h"
#include "engine/platform/url_opener.h"
#include "tests/app/services_test_fixture.h"

namespace helixor::testing {
namespace {

using QORCore::QORCloud::LumoCloudManager;
using QORCore::QORURL::Open;
using ::testing::ElementsAre;

using LinksTest = ServicesTestFixture;

TEST_F(LinksTest, EachCallbackOpensItsOwnLink) {
    engine::UrlOpener::StartRecording();
    // Pairs each callback with the address of its link, so the link is read when the check runs
    // and no URL is repeated here.
    const struct {
        void (*callback)();
        const std::string* link;
    } cases[] = {{&Open::callbackPrivacy, &Open::_privacy_URL},
                 {&Open::callbackOpenOtherGames, &Open::_OmbrakinGames_URL},
                 {&Open::callbackFacebook, &Open::_Android_FacebookURL},
                 {&Open::callbackTwitter, &Open::_Twitter_URL},
                 {&Open::callbackInstagram, &Open::_Instagram_URL},
                 {&Open::callbackTumblr, &Open::_Tumblr_URL},
                 {&Open::callbackYoutube, &Open::_Youtube_URL},
                 {&Open::callbackWebsite, &Open::_Website_URL}};
    for (const auto& c : cases) {
        // Empties the record before each callback, so the single expected element also proves that
        // one call opens one link and no other.
        engine::UrlOpener::ClearRecorded();
        c.callback();
        EXPECT_THAT(engine::UrlOpener::Recorded(), ElementsAre(*c.link));
    }
    // The loop only shows that callback and setting agree; this shows that the first one holds a
    // web address. Searching backwards from position 0 can match only at the very start, so 0
    // means the prefix is there.
    EXPECT_EQ(cases[0].link->rfind("https://", 0), 0u);
}

TEST_F(LinksTest, TheMailLinkCarriesTheTitleUrlEncoded) {
    engine::UrlOpener::StartRecording();
    const std::string savedTitle = QORCore::ServiceSettings::gameTitle;
    // The title has a colon, spaces and an ampersand. Left as it is, the ampersand would end the
    // subject and begin another field of the mail link. Spaces must become %20, not a plus sign.
    QORCore::ServiceSettings::gameTitle = "Helixor: Tunnel & Roll";
    Open::callbackSendEmail();
    // Put back before the checks, as the title is shared with the other tests.
    QORCore::ServiceSettings::gameTitle = savedTitle;
    EXPECT_THAT(engine::UrlOpener::Recorded(),
                ElementsAre("mailto:" + QORCore::ServiceSettings::contactMailAddress +
                            "?subject=Helixor%3A%20Tunnel%20%26%20Roll"));
    // Hyphen, underscore, dot and tilde pass through unchanged, while the slash and the question
    // mark are escaped.
    EXPECT_EQ(Open::UrlEncode("a-b_c.d~e/f?"), "a-b_c.d~e%2Ff%3F");
}

TEST_F(LinksTest, AnEmptyLinkIsLoggedAndNotOpened) {
    engine::UrlOpener::StartRecording();
    const std::string saved = Open::_Twitter_URL;
    // The link is a shared static, so it is emptied for one call only and restored before anything
    // is checked.
    Open::_Twitter_URL.clear();
    Open::callbackTwitter();
    Open::_Twitter_URL = saved;
    EXPECT_TRUE(engine::UrlOpener::Recorded().empty());
    EXPECT_EQ(LogLinesContaining("no link set for Twitter"), 1);
}

TEST_F(LinksTest, TheSystemRatingRequestOpensNothingOnThisPlatform) {
    engine::UrlOpener::StartRecording();
    QORCore::iOSNativeAppRater::RequestReview();
    EXPECT_TRUE(engine::UrlOpener::Recorded().empty());
}

TEST_F(LinksTest, CloudSavesAndLoadsAreRefusedEveryTimeAndNeverBusy) {
    EXPECT_FALSE(LumoCloudManager::SaveBytes(0, {1, 2, 3}));
    // The same save again: had the first call left the busy flag set, this is where it would show.
    EXPECT_FALSE(LumoCloudManager::SaveBytes(0, {1, 2, 3}));
    EXPECT_FALSE(LumoCloudManager::isProcessing);
    EXPECT_FALSE(LumoCloudManager::LoadBytes(1));
    EXPECT_FALSE(LumoCloudManager::isProcessing);
    // Three calls were refused but only two lines logged, so the second save was refused without a
    // new line.
    EXPECT_EQ(LogLinesContaining("not supported"), 2) << "once for saving, once for loading";
    EXPECT_TRUE(LumoCloudManager::GetFileList().empty());
}

TEST_F(LinksTest, TheCloudPathFollowsTheGamesInitialisation) {
    // With an argument this sets the flag. The store's prefix is worked out at each call, so it
    // changes as soon as the flag does.
    QORPersistent::GameRuntimeSetup::IsGameInitialized(false);
    EXPECT_EQ(LumoCloudManager::cloudStorePath(), "Pomquist_");
    // Slots count from 0 and file names from 1: slot 1 is cloudSave2 and slot 2 is cloudSave3.
    EXPECT_EQ(LumoCloudManager::getCloudFileName(1), "Pomquist_cloudSave2.dat");
    QORPersistent::GameRuntimeSetup::IsGameInitialized(true);
    EXPECT_EQ(LumoCloudManager::cloudStorePath(), "helixor_");
    EXPECT_EQ(LumoCloudManager::getCloudFileName(2), "helixor_cloudSave3.dat");
}

TEST_F(LinksTest, TheCloudListenerHearsTheStoragesAnswers) {
    // Writes both kinds of answer into one list, so that their order is checked along with their
    // content.
    struct Listener : QORCore::QORCloud::iCloudFileSaved {
        std::vector<std::string> heard;
        void OnDataSaved(bool ok) override { heard.push_back(ok ? "saved" : "not saved"); }
        void OnDataLoaded(bool ok, const std::vector<std::uint8_t>& bytes) override {
            heard.push_back((ok ? "loaded " : "not loaded ") + std::to_string(bytes.size()));
        }
    } listener;
    LumoCloudManager::cloudEventListener = &listener;
    // Set by hand, since the refused calls never set it; the storage's answer has to clear it.
    LumoCloudManager::isProcessing = true;
    LumoCloudManager::onDataSaved(true);
    EXPECT_FALSE(LumoCloudManager::isProcessing);
    LumoCloudManager::onDataLoaded(false, {7});
    // A failed load still hands its bytes to the listener: the 1 is the size of the one-byte
    // buffer passed in.
    EXPECT_THAT(listener.heard, ElementsAre("saved", "not loaded 1"));
}

TEST_F(LinksTest, GameOverSendsCoinsAndTimePlayedAsOneGameOverEvent) {
    std::vector<std::string> events;
    // The sink holds a reference to the local list, so the previous sink is put back before the
    // test ends.
    const auto previous =
        engine::Analytics::SetSink([&](std::string_view name, const engine::AnalyticsValues& values) {
            events.push_back(engine::Analytics::Format(name, values));
        });
    QORPersistent::GameRuntimeSetup::IsGameInitialized(false);  // so no player can be loaded
    QORCore::LumoAnalytics::OnGameOver();
    EXPECT_TRUE(events.empty()) << "no player";
    QORPersistent::GameRuntimeSetup::IsGameInitialized(true);
    // Gives the player a value that can be recognised in the event; the time played stays at 0.
    QORPersistent::PlayerManager::Default()->Coins(12);
    QORCore::LumoAnalytics::OnGameOver();
    QORCore::LumoAnalytics::OnEnterUpgradeShop();
    QORCore::LumoAnalytics::sendAnalytics("anything", {{"x", std::int32_t{1}}});
    engine::Analytics::SetSink(previous);
    // All three calls arrive under the same event name. Entering the shop sends the player's
    // values just as the end of a game does, and a direct call sends its own values, with the name
    // passed to it left out.
    EXPECT_THAT(events, ElementsAre("analytics: gameOver coins=12 timePlayed=0",
                                    "analytics: gameOver coins=12 timePlayed=0", "analytics: gameOver x=1"));
}

}  // namespace
}  // namespace helixor::testing
