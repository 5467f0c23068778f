// The player record and this game's record: coins, achievements, scores, promotional-video
// counters, level progress and stars, through their operation tables.
#include <gtest/gtest.h>

#include <functional>

#include "app/persistent/file_io.h"
#include "app/persistent/player_base.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

using QORCore::QORIO::FileIO;
using QORPersistent::PlayerDataPersistent::onCoinsValueChanged;
using QORPersistent::PlayerDataPersistent::Player_Helixor;
using QORPersistent::PlayerDataPersistent::PlayerBase;
using QORPersistent::PlayerDataPersistent::PlayerData_Games;
using LevelData = Player_Helixor::LevelData;

// Calls the setters of PlayerBase and of its Player_Helixor record and compares values, lists and
// the _dirty flag, which is cleared before a step so that it shows that step alone. The coin rows
// each get a new player, but the score steps and the game record's changes run in order on one
// record, so a row can depend on the one before. Validate creates the game's record and links it
// to the player, so it has to run before a test uses that record. One test also goes through a
// save file.
struct CoinCase {
    const char* what;
    int start;
    int set;
    int coins;
    int earnedGrowth;
    bool changed;
};

class PlayerCoins : public SaveTestFixture, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(PlayerCoins, EarnOnlyByIncreases) {
    const CoinCase& c = GetParam();
    PlayerBase player;
    player.Coins(c.start);
    // Setting the start value may itself count as earning, so the test measures growth from here
    // and not the total.
    const int earnedBefore = player.CoinsEarnedEver();
    player._dirty = false;
    int calls = 0;
    onCoinsValueChanged.Add([&] { ++calls; });
    player.Coins(c.set);
    EXPECT_EQ(player.Coins(), c.coins);
    EXPECT_EQ(player.CoinsEarnedEver() - earnedBefore, c.earnedGrowth);
    EXPECT_EQ(player._dirty, c.changed);
    // The event fires once for a real change and not at all when the stored value stays the same.
    EXPECT_EQ(calls, c.changed ? 1 : 0);
}

// Raising 10 to 25 earns 15, while dropping from 25 to 5 takes nothing off the earned total. The
// clamp comes before the comparison: -1 at zero becomes 0, equals what is stored, and so neither
// marks the player nor fires the event.
INSTANTIATE_TEST_SUITE_P(Table, PlayerCoins,
                         ::testing::Values(CoinCase{"up", 10, 25, 25, 15, true},
                                           CoinCase{"down", 25, 5, 5, 0, true},
                                           CoinCase{"negative", 4, -3, 0, 0, true},
                                           CoinCase{"same", 7, 7, 7, 0, false},
                                           CoinCase{"negative at zero", 0, -1, 0, 0, false}));

using PlayerRecord = SaveTestFixture;

TEST_F(PlayerRecord, AchievementsGoToBothListsOnceAndStayCountedAfterConfirmation) {
    PlayerBase player;
    player.AchieveNow_Put2UnreportedQueue("first_flight");
    // The repeated call must add nothing to either list.
    player.AchieveNow_Put2UnreportedQueue("first_flight");
    EXPECT_EQ(player.GetAchievementCount(), 1);
    ASSERT_TRUE(player.getUnreportedAchievements());
    EXPECT_EQ(player.getUnreportedAchievements()->size(), 1u);
    player.Achieve_ReportedSuccess_RemoveFromUnreported("first_flight");
    // Confirmation empties the unreported list only; the achievement itself still counts below.
    EXPECT_TRUE(player.getUnreportedAchievements()->empty());
    EXPECT_EQ(player.GetAchievementCount(), 1);
}

TEST_F(PlayerRecord, ScoreBoardsKeepTheBestAndTheHighestPendingValue) {
    struct Step {
        int value;
        int best;
        int pending;  // -1: no pending entry
        bool dirty;
    };
    PlayerBase player;
    const std::string board = "survival_score";
    // A missing map and a missing entry both give -1, which cannot be mistaken for a score, as the
    // values used here are 0 or more.
    const auto pending = [&]() {
        const auto& map = player.getUnreportedBoards();
        if (!map) return -1;
        const auto it = map->find(board);
        return it == map->end() ? -1 : it->second;
    };
    // The order matters: 0 does not beat the initial best of 0 and leaves no entry, 100 is a new
    // best, and the second 100 finds everything already in place.
    const Step steps[] = {{0, 0, -1, false}, {100, 100, 100, true}, {100, 100, 100, false}};
    for (const Step& s : steps) {
        player._dirty = false;
        player.ScoreBoard_SetNewValue(s.value, board);
        EXPECT_EQ(player.ScoreBoard_GetValue(board), s.best) << s.value;
        EXPECT_EQ(pending(), s.pending) << s.value;
        EXPECT_EQ(player._dirty, s.dirty) << s.value;
    }
    // Confirmation of another value leaves the entry; the pending value goes only when equal.
    player.ScoreBoard_EventReportedSuccess(90, board);
    EXPECT_EQ(pending(), 100);
    player.ScoreBoard_EventReportedSuccess(100, board);
    EXPECT_EQ(pending(), -1);
    // A lower score after a best of 100 stays pending but leaves the best alone.
    player.ScoreBoard_SetNewValue(50, board);
    EXPECT_EQ(player.ScoreBoard_GetValue(board), 100);
    EXPECT_EQ(pending(), 50);
}

TEST_F(PlayerRecord, PromotionalVideoCounters) {
    PlayerBase player;
    // A counter that was never set counts down from 0 and does not stop there.
    EXPECT_EQ(player.SubCounterLocalAd("promo"), -1);
    EXPECT_EQ(player.SubCounterLocalAd("promo"), -2);
    player.SetLocalAdCounter("promo", 3);
    player._dirty = false;
    player.SetLocalAdCounter("promo", 2);  // not smaller than what is stored: ignored
    EXPECT_FALSE(player._dirty);
    // The result is 3 - 1 = 2; had the ignored 2 been stored, it would be 1.
    EXPECT_EQ(player.SubCounterLocalAd("promo"), 2);
    EXPECT_FALSE(player.IsLocalAdInstallClicked("promo"));
    player.SetLocalAdInstallClicked("promo");
    EXPECT_TRUE(player.IsLocalAdInstallClicked("promo"));
}

TEST_F(PlayerRecord, RecordWithoutSubRecordsRoundTripsAndReadingSetsTheNewGameFlag) {
    PlayerBase player;
    player.userName.emplace("round");
    player.Coins(12);
    player.TheADIsCurrentlyRunning(true);
    QORPersistent::DateStamp start;
    start.year = 2026;
    start.month = 12;
    start.day = 27;
    start.creationCounter = 3;
    player.GameStartLastDate(start);
    QORPersistent::DateStamp impossible = start;
    // Month 13 makes the date impossible. Only the date is lost on the way through the file: the
    // year comes back as 0, while the creation counter keeps its 3.
    impossible.month = 13;
    player.LastADEndedDate(impossible);
    player.PersistentEnemyData("wall", {4, 5});
    ASSERT_TRUE(FileIO::JSONSaveFile("round", player));
    std::unique_ptr<PlayerBase> read;
    ASSERT_TRUE(FileIO::JSONLoadFile("round", read));
    EXPECT_EQ(read->Coins(), 12);
    // The earned total is stored on its own and must survive next to the coins.
    EXPECT_EQ(read->CoinsEarnedEver(), 12);
    EXPECT_TRUE(read->TheADIsCurrentlyRunning());
    EXPECT_EQ(read->GameStartLastDate().day, 27);
    EXPECT_EQ(read->GameStartLastDate().creationCounter, 3);
    EXPECT_EQ(read->LastADEndedDate().year, 0) << "no real date: never set";
    EXPECT_EQ(read->LastADEndedDate().creationCounter, 3);
    EXPECT_EQ(read->PersistentEnemyData("wall").maxLevelKilled, 5);
    // Validate has not run on this player, so the file holds no game records, and loading must not
    // create them.
    EXPECT_FALSE(read->HasGames());

    // The flag is static and may still be raised from elsewhere. It is lowered before Validate and
    // again before the load, so each check proves who raised it.
    PlayerData_Games::NewGameWasInitialized = false;
    player.Validate();  // creates this game's record: raises the flag, and the file stores it
    ASSERT_TRUE(PlayerData_Games::NewGameWasInitialized);
    ASSERT_TRUE(FileIO::JSONSaveFile("round", player));
    PlayerData_Games::NewGameWasInitialized = false;
    ASSERT_TRUE(FileIO::JSONLoadFile("round", read));
    EXPECT_TRUE(PlayerData_Games::NewGameWasInitialized);
}

TEST_F(PlayerRecord, ChangesOfThisGamesRecordMarkTheLinkedPlayer) {
    PlayerBase player;
    // Creates the game's record and links it to the player; without the link the changes below
    // could not mark anything.
    player.Validate();
    Player_Helixor& game = player.Games().Helixor();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool dirty;
    };
    // The rows run in this order on one record. 3 and -1 both end up as controller 1, so the
    // second changes nothing, and 2 then gives 0. Fetching a level that has no entry yet leaves
    // the player unmarked, while storing a level marks it even when the data is only the default.
    const Case cases[] = {
        {"shields", [&] { game.ShieldStorage(3); }, true},
        {"same shields", [&] { game.ShieldStorage(3); }, false},
        {"unknown level becomes rush", [&] { game.LastPlayedLevelRefName("nowhere"); }, true},
        {"rush again", [&] { game.LastPlayedLevelRefName("level_rush"); }, false},
        {"controller 3 is 1", [&] { game.CurrentControllerType(3); }, true},
        {"controller -1 is 1", [&] { game.CurrentControllerType(-1); }, false},
        {"controller 2 is 0", [&] { game.CurrentControllerType(2); }, true},
        {"new level entry", [&] { game.GetPersistentLevelData("level_stage"); }, false},
        {"level stored back", [&] { game.SetPersistentLevelData("level_stage", LevelData{}); }, true},
    };
    EXPECT_EQ(game.LastPlayedLevelRefName(), "");
    for (const Case& c : cases) {
        player._dirty = false;
        c.change();
        EXPECT_EQ(player._dirty, c.dirty) << c.what;
    }
    EXPECT_EQ(game.LastPlayedLevelRefName(), "level_rush");
    // The row that set controller 2, stored as 0, was the last to touch this value.
    EXPECT_EQ(game.CurrentControllerType(), Player_Helixor::ControllerType::MovementClicks);
}

TEST_F(PlayerRecord, LevelProgressIsACopyUntilStoredBack) {
    PlayerBase player;
    player.Validate();
    Player_Helixor& game = player.Games().Helixor();
    LevelData level = game.GetPersistentLevelData("level_stage");
    // With nothing cleared yet, only the first stage is open.
    EXPECT_TRUE(level.IsPlayable(0));
    EXPECT_FALSE(level.IsPlayable(1));
    level.HiScore(500);
    // The setters for score and cleared stage keep the higher value: 300 after 500 and 2 after 4
    // are ignored.
    level.HiScore(300);
    level.MaxStageCleared(4);
    level.MaxStageCleared(2);
    EXPECT_EQ(level.HiScore(), 500);
    EXPECT_EQ(level.MaxStageCleared(), 4);
    // MaxStageFix is the way to lower the cleared stage; the plain setter just refused the same 2.
    level.MaxStageFix(2);
    EXPECT_EQ(level.MaxStageCleared(), 2);
    EXPECT_EQ(game.GetPersistentLevelData("level_stage").HiScore(), 0) << "a copy";
    // Changes to the copy reach the record only through this call; leaving it out would lose them.
    game.SetPersistentLevelData("level_stage", level);
    EXPECT_EQ(game.GetPersistentLevelData("level_stage").HiScore(), 500);
}

TEST_F(PlayerRecord, StarsLiveInOneBytePerStageAndTheArrayGrowsInFifties) {
    LevelData level;
    level.SetStarMask4Stage(0, 2, true);
    ASSERT_TRUE(level.starMaskPerStage);
    EXPECT_EQ(level.starMaskPerStage->size(), 50u);
    // Star 2 is bit 2 of the stage's byte, 1 << 2 = 4.
    EXPECT_EQ((*level.starMaskPerStage)[0], 4);
    EXPECT_EQ(level.CalcCollectedStars(0), 1);
    // Stage 60 lies past the 50 bytes held so far and must read as having no star.
    EXPECT_FALSE(level.IsStarSet4Stage(60, 0));
    level.SetStarMask4Stage(0, 0, true);
    // Stage 50 is the first one past indices 0 to 49, so the array grows by another 50. The stars
    // of stage 0 must survive this: bits 0 and 2, mask 5, still count as 2.
    level.SetStarMask4Stage(50, 0, true);
    EXPECT_EQ(level.starMaskPerStage->size(), 100u);
    EXPECT_EQ(level.CalcCollectedStars(0), 2);
    EXPECT_TRUE(level.IsStarSet4Stage(50, 0));
    // Clears bit 2 alone: mask 5 becomes 1, and star 0 stays.
    level.SetStarMask4Stage(0, 2, false);
    EXPECT_FALSE(level.IsStarSet4Stage(0, 2));
    EXPECT_EQ(level.CalcCollectedStars(0), 1);
    level.SetStarMask4Stage(-1, 0, true);  // outside the data model: ignored
    // Star 9 has no bit in a single byte, so the call must leave the array as it is.
    level.SetStarMask4Stage(1, 9, true);
    EXPECT_EQ(level.starMaskPerStage->size(), 100u);
}

}  // namespace
}  // namespace helixor::testing
