// The score screen's bookkeeping of a run's end: counters, stars and their bonus shields, hi-score and
// cleared stage in the player record, the reports to the games service, and the bonus video's reward.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/persistent/player_base.h"
#include "app/services/game_ids_game_center.h"
#include "app/services/social_api.h"
#include "app/startup/game_runtime_setup.h"
#include "engine/platform/games_service.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "game/player/player_neighbours.h"
#include "gui/screens/gui_score.h"
#include "score_runs.h"
#include "tests/game/hud_craft_neighbours.h"
#include "tests/game/player_test_support.h"

namespace gui_test {
namespace {

using namespace Helixor;
using QORPersistent::PlayerDataPersistent::Player_Helixor;
using QORPersistent::PlayerDataPersistent::PlayerBase;
using LR = GUI_Score::LevelResult;

// A signed-in games service that notes every report and answers at once.
class NotingGamesService : public engine::GamesService {
public:
    // Ids in the order they were reported, repeats included. Tests compare the whole list, so an
    // extra, missing or reordered report fails them.
    std::vector<std::string> achievements;
    // Held as board then score, the reverse of ReportScore's parameters, so that a check can read
    // "board, value".
    std::vector<std::pair<std::string, std::int64_t>> scores;
    void Activate() override {}
    bool IsLocalUserAuthenticated() const override { return true; }
    // The callback runs inside the call, so whatever the caller does on completion is finished
    // before the test's next line.
    void Authenticate(DoneCallback done) override { done(true); }
    void SignOut() override {}
    // The progress value is dropped: a test can see that an achievement was reported and how
    // often, but not how far it had come.
    void ReportProgress(const std::string& id, double, DoneCallback done) override {
        achievements.push_back(id);
        done(true);
    }
    void LoadAchievements(AchievementsCallback done) override { done({}); }
    void LoadAchievementDescriptions(DescriptionsCallback done) override { done({}); }
    void ReportScore(std::int64_t score, const std::string& board, DoneCallback done) override {
        scores.emplace_back(board, score);
        done(true);
    }
    void LoadScores(const engine::ScorePageRequest&, ScoresCallback done) override { done({}); }
    void LoadUsers(const std::vector<std::string>&, UsersCallback done) override { done({}); }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI(const std::string&, std::optional<engine::ScoreTimeScope>) override {}
};

// The games service's ids of achievements named by reference.
std::vector<std::string> Ids(std::initializer_list<const char*> names) {
    // The expected ids go through the same mapping the games service ids come from, so tests can
    // use reference names such as "stars5" and stay valid when a mapped id changes.
    std::vector<std::string> ids;
    for (const char* name : names) ids.push_back(QORCore::QORSocial::GameIDs_GameCenter::MappedID(name));
    return ids;
}

// Runs the score bookkeeping without building the screen. A Play helper lays down how a run ended,
// the result is then given to GUI_Score directly or through the game manager, and the checks read
// GUI_Score's static fields, the player record and what the service noted.
class ScoreResult : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Instance().Reset();
        PlayerNeighbours::Install(&craftRecord);
        // The game manager is built on the rig's player, so the rig has to exist first; TearDown
        // drops them in the reverse order.
        rig = std::make_unique<player_test::Rig>();
        // No outer parts: the flow's result goes the default way, to the score screen.
        gm = std::make_unique<GameManager>(*rig->player, nullptr);
        gm->defaultPlayer = &player;
        FlowNeighbours::Install(gm.get());
        QORPersistent::GameRuntimeSetup::currentGameName("Helixor");
        // The sign-in flag is set after the reset so that the reset cannot undo it.
        QORCore::QORSocial::SocialAPI::ResetForTests();
        QORCore::QORSocial::SocialAPI::authenticated = true;
        engine::GamesService::SetActive(&service);
        // The result lives in static fields of GUI_Score and would otherwise carry over from an
        // earlier test.
        GUI_Score::ResetResult();
    }
    // The installed pointers to the service and the game manager are cleared before the objects
    // themselves go, so nothing global is left pointing at a destroyed fixture.
    void TearDown() override {
        GUI_Score::ResetResult();
        engine::GamesService::SetActive(nullptr);
        QORCore::QORSocial::SocialAPI::ResetForTests();
        QORPersistent::GameRuntimeSetup::currentGameName("");
        FlowNeighbours::Install(nullptr);
        gm.reset();
        rig.reset();
        PlayerNeighbours::Install(nullptr);
        engine::World::Instance().Reset();
    }
    Player_Helixor& record() { return player.Games().Helixor(); }
    // Gives the level's data by value: a change to it reaches the record only through
    // SetPersistentLevelData.
    Player_Helixor::LevelData level(const std::string& name) { return record().GetPersistentLevelData(name); }
    // A stage run of `stage` starting from a record with `maxCleared` and the given stored star masks.
    void PlayStage(int stage, int maxCleared, const std::vector<int>& storedMasks, int runStarMask) {
        SetUpStageRun(record(), *gm, stage, maxCleared, storedMasks, runStarMask);
        // A recorded result blocks later ones until it is reset, so without this a second run in
        // the same test would be ignored.
        GUI_Score::ResetResult();
    }
    void PlayEndless(int coinScore) {
        record().LastPlayedLevelRefName("level_rush");
        // Clears the coins, score and star mask of a run played earlier in the test, so runs do
        // not add up.
        gm->SummedScores = {};
        gm->SummedScores.coinsScoreRaw = coinScore;
        GUI_Score::ResetResult();
    }

    // Declared before craftRecord, which is built from it, and so also destroyed after it.
    PlayerBase player;
    flow_parts::HudCraftNeighbours craftRecord{player};
    NotingGamesService service;
    std::unique_ptr<player_test::Rig> rig;
    std::unique_ptr<GameManager> gm;
};

// With no earlier score to beat, 120 is stored quietly: no record marker and nothing sent to the
// leaderboard. The result goes in through the game manager here, which also checks that its own
// Died value arrives as the score screen's.
TEST_F(ScoreResult, FirstEndlessScoreIsStoredWithoutMarkerOrReport) {
    PlayEndless(120);
    gm->SetCurrentLevelResult(FlowNeighbours::LevelResult::Died);
    EXPECT_EQ(GUI_Score::lastGameResult, LR::Died);
    EXPECT_EQ(level("level_rush").HiScore(), 120);
    EXPECT_FALSE(GUI_Score::lastResultIsHiScore);
    EXPECT_TRUE(service.scores.empty());
    EXPECT_EQ(record().GamesFinishedDiedCount(), 1);
    EXPECT_EQ(player.ForcedADCounter(), 1);
}

// Three runs against one record: 120 is the first score and only stored, 90 is lower and changes
// nothing, 1500 beats 120 and sets the marker. The single noted report shows that neither of the
// first two runs was sent.
TEST_F(ScoreResult, OnlyAHigherLaterEndlessScoreMarksAndReports) {
    PlayEndless(120);
    GUI_Score::SetCurrentLevelResult(LR::Died);
    PlayEndless(90);
    GUI_Score::SetCurrentLevelResult(LR::Died);
    EXPECT_FALSE(GUI_Score::lastResultIsHiScore);
    EXPECT_EQ(level("level_rush").HiScore(), 120);
    PlayEndless(1500);
    GUI_Score::SetCurrentLevelResult(LR::Died);
    EXPECT_TRUE(GUI_Score::lastResultIsHiScore);
    EXPECT_EQ(level("level_rush").HiScore(), 1500);
    ASSERT_EQ(service.scores.size(), 1u);
    EXPECT_EQ(service.scores[0], (std::pair<std::string, std::int64_t>{"survival_score", 1500}));
    EXPECT_EQ(GUI_Score::ResultLabelText(), std::string());
}

// 4500 passes the thresholds 1000, 2000 and 4000, and the reports come in rising order. The exact
// comparison also rules out an achievement for a higher score.
TEST_F(ScoreResult, EndlessScoreAchievementsFollowTheHiScore) {
    PlayEndless(4500);
    GUI_Score::SetCurrentLevelResult(LR::Died);
    EXPECT_EQ(service.achievements, Ids({"score1000", "score2000", "score4000"}));
}

struct DeathCase {
    int stage;
    int maxCleared;
    const char* label;
};

class StageDeath : public ScoreResult, public ::testing::WithParamInterface<DeathCase> {};

// The run had collected all three stars (0b111), so the zeros below come from the death discarding
// them, both in the record and in the game manager's own mask.
TEST_P(StageDeath, KeepsNoStarsCountsTheDeathAndFailsOnlyAtTheFrontier) {
    const DeathCase c = GetParam();
    PlayStage(c.stage, c.maxCleared, {}, 0b111);
    gm->SetCurrentLevelResult(FlowNeighbours::LevelResult::Died);
    EXPECT_EQ(level("level_stage").CalcCollectedStars(c.stage), 0);
    EXPECT_EQ(GUI_Score::lastResultGainedStars, 0);
    EXPECT_EQ(gm->SummedScores.starMask, 0);
    EXPECT_EQ(record().GamesFinishedDiedCount(), 1);
    EXPECT_EQ(record().GamesFinishedSuccessCount(), 0);
    EXPECT_EQ(level("level_stage").MaxStageCleared(), c.maxCleared);
    EXPECT_FALSE(GUI_Score::IsNextButtonShown());
    EXPECT_EQ(GUI_Score::ResultLabelText(), std::string(c.label));
}

// Stages count from 0, and a cleared value of -1 means that none is cleared yet. "Fail" shows for
// the next stage to clear (4 after 3) and for the highest cleared one (3 after 3); dying in stage
// 1 with 3 cleared is a mere replay and leaves the label empty.
INSTANTIATE_TEST_SUITE_P(Stages, StageDeath,
                         ::testing::Values(DeathCase{0, -1, "Fail"}, DeathCase{3, 3, "Fail"},
                                           DeathCase{4, 3, "Fail"}, DeathCase{1, 3, ""}));

// Three new stars give 5 shields on top of the 2 in store, making 7. For a stage level the
// hi-score field holds the star total, hence 3.
TEST_F(ScoreResult, FrontierClearedWithThreeStarsGivesFiveShieldsAndTheVideoFiveMore) {
    record().ShieldStorage(2);
    PlayStage(0, -1, {}, 0b111);
    gm->SetCurrentLevelResult(FlowNeighbours::LevelResult::FinishedAlive);
    EXPECT_EQ(GUI_Score::lastResultGainedStars, 3);
    EXPECT_EQ(GUI_Score::lastResultGainedBonusShields, 5);
    EXPECT_EQ(record().ShieldStorage(), 7);
    EXPECT_EQ(record().GamesFinishedSuccessCount(), 1);
    EXPECT_EQ(level("level_stage").MaxStageCleared(), 0);
    EXPECT_EQ(level("level_stage").HiScore(), 3);
    EXPECT_TRUE(GUI_Score::IsNextButtonShown());
    EXPECT_EQ(GUI_Score::ResultLabelText(), std::string("SUCCESS!"));
    EXPECT_TRUE(GUI_Score::bonusVideoAvailableForThisScore);

    // The reward repeats the shields of this result: the gain goes from 5 to 10 and the store from
    // 7 to 12. It also uses up the offer, so the second call below changes nothing.
    GUI_Score::giveBonusReward();
    EXPECT_EQ(GUI_Score::lastResultGainedBonusShields, 10);
    EXPECT_EQ(record().ShieldStorage(), 12);
    EXPECT_FALSE(GUI_Score::bonusVideoAvailableForThisScore);
    GUI_Score::giveBonusReward();  // one video per result
    EXPECT_EQ(record().ShieldStorage(), 12);
}

// The reward repeats the run's 15 coins: the balance goes from 40 to 55 and the run's count from
// 15 to 30. That works after the result is recorded because the run's scores stay in the game
// manager until the screen is hidden.
TEST_F(ScoreResult, EndlessVideoDoublesTheCoins) {
    PlayEndless(150);
    gm->SummedScores.coinsCollected = 15;
    player.Coins(40);
    GUI_Score::SetCurrentLevelResult(LR::Died);
    EXPECT_EQ(GUI_Score::lastResultGainedCoins, 15);
    GUI_Score::giveBonusReward();
    EXPECT_EQ(player.Coins(), 55);
    EXPECT_EQ(gm->SummedScores.coinsCollected, 30);
}

// Stars held before the run, stars held after it, and the shields expected for the difference.
struct ShieldCase {
    int before;
    int after;
    int shields;
};

class StarShields : public ScoreResult, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(StarShields, NewStarsOfAStageGiveTheirBonus) {
    const ShieldCase c = GetParam();
    // Turns a star count into a mask with that many low bits set. For 1 star before and 3 after,
    // the masks are 0b001 and 0b111, and the run is given only the new ones, 0b110.
    const int beforeMask = (1 << c.before) - 1;
    const int afterMask = (1 << c.after) - 1;
    PlayStage(2, 5, {0, 0, beforeMask}, afterMask & ~beforeMask);
    GUI_Score::SetCurrentLevelResult(LR::FinishedAlive);
    EXPECT_EQ(GUI_Score::lastResultGainedStars, c.after - c.before);
    EXPECT_EQ(GUI_Score::lastResultGainedBonusShields, c.shields);
    EXPECT_EQ(record().ShieldStorage(), c.shields);
}

// The first and second star are worth 1 shield each and the third 3, and only newly gained stars
// pay: 0 to 3 gives 1 + 1 + 3 = 5, 1 to 3 gives 1 + 3 = 4, and a stage already full gives nothing.
INSTANTIATE_TEST_SUITE_P(Table, StarShields,
                         ::testing::Values(ShieldCase{0, 1, 1}, ShieldCase{0, 2, 2}, ShieldCase{1, 2, 1},
                                           ShieldCase{0, 3, 5}, ShieldCase{1, 3, 4}, ShieldCase{2, 3, 3},
                                           ShieldCase{3, 3, 0}));

TEST_F(ScoreResult, ReplayGainingTheThirdStarGivesThreeShieldsAndHidesNext) {
    PlayStage(2, 5, {0b111, 0b111, 0b011}, 0b100);
    GUI_Score::SetCurrentLevelResult(LR::FinishedAlive);
    EXPECT_EQ(GUI_Score::lastResultGainedBonusShields, 3);
    EXPECT_EQ(record().ShieldStorage(), 3);
    // The mode only says that the run succeeded. The button stays hidden all the same, because
    // stage 2 lies below the highest cleared stage 5.
    EXPECT_EQ(GUI_Score::lastNextButtonMode, GUI_Score::NextButtonMode::SuccessCanContinue);
    EXPECT_FALSE(GUI_Score::IsNextButtonShown());
    EXPECT_EQ(GUI_Score::ResultLabelText(), std::string());
    EXPECT_EQ(level("level_stage").MaxStageCleared(), 5);
}

struct StarScoreCase {
    int stage;
    int maxCleared;
    std::vector<int> storedMasks;
    int runMask;
    int starScore;
};

class StarScore : public ScoreResult, public ::testing::WithParamInterface<StarScoreCase> {};

TEST_P(StarScore, CountsEveryStageOnceUpToTheHigherOfClearedAndPlayed) {
    const StarScoreCase& c = GetParam();
    PlayStage(c.stage, c.maxCleared, c.storedMasks, c.runMask);
    GUI_Score::SetCurrentLevelResult(LR::FinishedAlive);
    EXPECT_EQ(level("level_stage").HiScore(), c.starScore);
}

// The total runs over stages 0 to the higher of cleared and played, with the run's stars merged in
// first. The replay turns stage 1's 0b001 into 0b011, so 1 + 2 + 1 = 4; the frontier run adds 2 to
// the stored 3. In the last row stages 0 to 4 give 3 + 1 = 4, and the three stars stored for stage
// 5 are left out.
INSTANTIATE_TEST_SUITE_P(
    Stages, StarScore,
    ::testing::Values(StarScoreCase{1, 2, {0b001, 0b001, 0b001}, 0b010, 4},         // a replay
                      StarScoreCase{3, 2, {0b001, 0b001, 0b001}, 0b011, 5},         // the frontier
                      StarScoreCase{0, -1, {}, 0b101, 2},                           // the first stage
                      StarScoreCase{0, 4, {0b111, 0, 0, 0, 0b001, 0b111}, 0, 4}));  // beyond the cleared

// The stored masks hold 2 + 1 + 0 + 1 = 4 stars and the run adds 2 in stage 4, making 6. That
// passes the five-star achievement only if the new stars are in the record before achievements are
// worked out; "stage5" is stage index 4.
TEST_F(ScoreResult, NewStarsAreInTheStoredRecordForTheStarAchievements) {
    PlayStage(4, 3, {0b011, 0b001, 0, 0b001}, 0b011);
    Player_Helixor::LevelData data = level("level_stage");
    // Matches the four stored stars, so the new total of 6 is an improvement on an earlier score.
    data.HiScore(4);
    record().SetPersistentLevelData("level_stage", data);
    GUI_Score::SetCurrentLevelResult(LR::FinishedAlive);
    EXPECT_EQ(level("level_stage").CalcCollectedStars(4), 2);
    EXPECT_EQ(gm->CountAllPersistentDataStarsCollected(), 6);
    EXPECT_EQ(service.achievements, Ids({"stage5", "stars5"}));
    ASSERT_EQ(service.scores.size(), 1u);
    EXPECT_EQ(service.scores[0], (std::pair<std::string, std::int64_t>{"star_score", 6}));
}

// The first result of a run stands until it is reset. The exit counts as neither a death nor a
// success and drops the run's star, yet it raises the ad counter once; the ignored death does not
// raise it again.
TEST_F(ScoreResult, ExitThenDeathKeepsTheExit) {
    PlayStage(0, -1, {}, 0b001);
    gm->SetCurrentLevelResult(FlowNeighbours::LevelResult::Exit);
    GUI_Score::SetCurrentLevelResult(LR::Died);
    EXPECT_EQ(GUI_Score::lastGameResult, LR::Exit);
    EXPECT_EQ(record().GamesFinishedDiedCount(), 0);
    EXPECT_EQ(record().GamesFinishedSuccessCount(), 0);
    EXPECT_EQ(level("level_stage").CalcCollectedStars(0), 0);
    EXPECT_EQ(player.ForcedADCounter(), 1);
    EXPECT_FALSE(GUI_Score::IsNextButtonShown());
    EXPECT_EQ(GUI_Score::ResultLabelText(), std::string());
}

// Needs a real component because hiding is a method of the screen, while the result it clears is
// static. The game manager's scores are cleared along with it, so no coins or points leak into the
// next run.
TEST_F(ScoreResult, HidingTheScreenForgetsTheResultAndTheRunsScores) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("score");
    GUI_Score& screen = object->AddComponent<GUI_Score>();
    PlayEndless(300);
    gm->SummedScores.coinsCollected = 12;
    GUI_Score::SetCurrentLevelResult(LR::Exit);
    screen.HidePanel();
    EXPECT_EQ(GUI_Score::lastGameResult, LR::None);
    EXPECT_FALSE(GUI_Score::bonusVideoAvailableForThisScore);
    EXPECT_EQ(GUI_Score::lastResultGainedCoins, 0);
    EXPECT_EQ(gm->SummedScores.coinsCollected, 0);
    EXPECT_EQ(gm->SummedScores.CalcFinalTotalScore(), 0);
    GUI_Score::SetCurrentLevelResult(LR::Died);  // the next run's result is taken
    EXPECT_EQ(GUI_Score::lastGameResult, LR::Died);
}

// The result stays None rather than Died: without a player the call gives up before it notes
// anything, so a later call is not blocked by it.
TEST_F(ScoreResult, WithoutAPlayerRecordNothingIsRecorded) {
    gm->defaultPlayer = nullptr;
    GUI_Score::SetCurrentLevelResult(LR::Died);
    EXPECT_EQ(GUI_Score::lastGameResult, LR::None);
    EXPECT_TRUE(service.achievements.empty());
}

}  // namespace
}  // namespace gui_test
