// The level courses flown headless on a fixed tick: the generator's preparation draws, reproducible
// track events against a reviewed golden file, the placement rules of walls, coins and stars, the
// stage's end at its goal and the endless level's stages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/qor_mathf.h"
#include "game/logic/logic_rush.h"
#include "game/logic/logic_stage.h"
#include "game/world/tunnel_player.h"
#include "helpers/text/extensions_number.h"
#include "maths/random/random_current.h"
#include "tests/game/flow_test_support.h"

namespace Helixor::flow_test {
namespace {

using QORMaths::RandomGenerator;

// Copies the float's bit pattern into an integer, so comparisons are exact: a difference in the
// last bit fails, and 0.0 differs from -0.0.
std::uint32_t Bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// One track event as a line of the golden file. The angle is written as the hex of its bits, so
// 180.0f becomes 43340000 and no decimal rounding can hide a change. Changing the field order or
// the format makes the stored file stop matching.
std::string Line(const TrackEventRecord& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%d %d %d %d %d %08x", r.counter, r.coinSlot ? 1 : 0, r.coin ? 1 : 0,
                  r.wallKind, r.wallRotates ? 1 : 0, Bits(r.curAngle));
    return buf;
}

class Course : public FlowFixture {
protected:
    // A fresh tunnel, the level started at once, flown until the logic has made `requests` sections.
    Logic_Base* FlyLevel(const std::string& ref, int stage, int frames) {
        StartTunnel();
        StartLevel(ref, stage);
        // Taken before the flight, so the result is the level's own logic even if the current
        // logic changes while flying.
        Logic_Base* logic = Logic::CurrentLogic->logic;
        // The length is counted in frames of 1/60 s: 60 * 40 is forty seconds of flight, however
        // many sections that requests.
        for (int f = 0; f < frames; ++f) Frame();
        return logic;
    }
    // Tears down in the fixture's order and installs a fresh registry, but starts no tunnel; the
    // caller does that next. Only the three lists are emptied: the recorder's counters, stored
    // stage and collected stars carry over into the second flight.
    void Restart() {
        manager.reset();
        TunnelManager::StopTheTunnelSystem();
        Logic::Shutdown();
        Logic::InstallIntoTunnel();
        flow.track.clear();
        flow.objects.clear();
        flow.triggers.clear();
    }
};

// Repeats the logic's preparation by hand on separately seeded streams and compares the results.
// Within one stream the draws must come in the same order and number as in the logic, so values
// that are not used are still drawn.
TEST_F(Course, PreparationDrawsReplayOnASecondStreamSet) {
    const LevelSetup* level = LevelSetups::GetLevelStaticData("level_stage");
    ActivationSettings a;
    a.nextSetupInfo = level;
    a.imGame = true;
    Logic_Stage logic;
    // Activated directly, with no tunnel started, so the state compared below is that of the
    // preparation alone, before any section is laid.
    logic.InitAndActivate(a);

    QORMaths::RecyclableRandomStates r;
    const LevelSetup::LevelDifficultyValues v = level->CalcLevelSettings4Difficulty(0);
    r.InitSeed(RandomGenerator::Walls_1st, v.seedWalls);
    r.InitSeed(RandomGenerator::Item_1st, v.seedItems);
    r.InitSeed(RandomGenerator::Item_2nd, v.seedItems);
    r.InitSeed(RandomGenerator::Turns_1st, v.seedTurns);
    r.InitSeed(RandomGenerator::Turns_2nd, v.seedTurns);
    // Two coin strips; the second stands.
    r.Range(RandomGenerator::Item_1st, 1, 2);
    r.RangeInt1024(RandomGenerator::Item_2nd);
    const int strip = r.Range(RandomGenerator::Item_1st, 1, 2) * 5;
    // Remainders 0 to 5 choose Every2nd and 6 chooses Burst: a draw of 20 gives 6 and so Burst, 21
    // gives 0 and so Every2nd.
    const int pick = QORCore::QORMathf::Mod(r.RangeInt1024(RandomGenerator::Item_2nd), 7);
    const float angle = r.Range(RandomGenerator::Turns_1st, 135.0f, 225.0f);
    const int wallGap = r.Range(RandomGenerator::Walls_1st, 0, 4);
    EXPECT_EQ(r.Range(RandomGenerator::Turns_2nd, 0, 0), 0);
    r.Range(RandomGenerator::Turns_1st, -1.0f, 1.0f);  // main power, replaced below
    const float secondary = r.Range(RandomGenerator::Turns_1st, -1.0f, 1.0f);
    // The fourth value of Turns_1st, after the angle, the replaced power and the secondary power.
    // It is compared bit for bit below, so the gamma and the doubling are repeated here in float
    // as well.
    const float main = 2.0f * QORHelpers::ExtensionsIntFloatDouble::Gamma(
                                  r.Range(RandomGenerator::Turns_1st, -1.0f, 1.0f), 1.3f);
    const int period = r.Range(RandomGenerator::Turns_2nd, 6, 15);

    const MainTrackCreator& t = logic.mainTrack;
    EXPECT_EQ(t.coinEventsLeft(), strip);
    EXPECT_EQ(t.coinMode(),
              pick < 6 ? MainTrackCreator::CoinMode::Every2nd : MainTrackCreator::CoinMode::Burst);
    EXPECT_EQ(Bits(t.CurAngle), Bits(angle));
    EXPECT_EQ(t.nextWallIn(), wallGap);
    EXPECT_EQ(Bits(t.GeneratorAngleSec.curLeftRightPower), Bits(secondary));
    EXPECT_EQ(Bits(t.GeneratorAngleMain.curLeftRightPower), Bits(main));
    EXPECT_EQ(t.nextMainTurnAtIndex, period);
    EXPECT_GE(period, 6);
    EXPECT_LE(period, 15);
}

TEST_F(Course, StageCourseRepeatsAndMatchesTheGoldenFile) {
    FlyLevel("level_stage", 0, 60 * 40);
    // A copy, because Restart empties the recorder's track.
    const std::vector<TrackEventRecord> first = flow.track;
    Restart();
    FlyLevel("level_stage", 0, 60 * 40);
    // Keeps two empty or very short flights from passing as equal.
    ASSERT_GT(first.size(), 60u);
    ASSERT_EQ(first.size(), flow.track.size());
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(Line(first[i]), Line(flow.track[i])) << i;

    std::vector<std::string> lines;
    // The golden file covers at most the first 200 events; the comparison of the two flights above
    // covers them all.
    for (std::size_t i = 0; i < first.size() && i < 200; ++i) lines.push_back(Line(first[i]));
    const char* root = std::getenv("HELIXOR_SOURCE_DIR");
    // The source folder from the test environment, else from where this file was compiled.
    const std::string here = __FILE__;
    const std::string dir =
        root != nullptr ? std::string(root) + "/tests/game" : here.substr(0, here.rfind('/'));
    const std::string path = dir + "/golden/stage0_track.txt";
    // With this variable set, the file is replaced by the present run and then read back, so the
    // comparison below passes for whatever course was flown. The block also closes the stream,
    // which flushes the lines before they are read.
    if (std::getenv("HELIXOR_WRITE_GOLDEN") != nullptr) {
        std::ofstream out(path);
        for (const std::string& l : lines) out << l << "\n";
    }
    std::ifstream in(path);
    ASSERT_TRUE(in.good()) << path;
    std::vector<std::string> golden;
    for (std::string l; std::getline(in, l);)
        if (!l.empty()) golden.push_back(l);
    ASSERT_EQ(golden.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], golden[i]) << i;
}

TEST_F(Course, WallsCoinsAndStarsKeepTheirDistances) {
    FlyLevel("level_stage", 0, 60 * 40);
    const std::vector<TrackEventRecord>& track = flow.track;
    std::vector<int> starCounters;
    for (const PlacedObject& o : flow.objects)
        if (o.kind == "star") starCounters.push_back(o.counter);
    ASSERT_EQ(starCounters.size(), 3u);
    int walls = 0, slots = 0;
    for (std::size_t i = 0; i < track.size(); ++i) {
        const TrackEventRecord& r = track[i];
        // Counted before the early exits below, so slots on events without a wall are included.
        slots += r.coinSlot ? 1 : 0;
        if (r.wallKind < 0) continue;
        ++walls;
        // Bars walls from the star's own event and the one on either side: a star at 15 keeps 14,
        // 15 and 16 free.
        for (int s : starCounters) EXPECT_FALSE(r.counter > s - 2 && r.counter < s + 2) << r.counter;
        // The remaining rules bind rotating walls only; a wall that stands still may share its
        // event with a coin slot.
        if (!r.wallRotates) continue;
        EXPECT_GE(r.counter, 50);
        EXPECT_FALSE(r.coinSlot);
        // The neighbours are the adjacent recorded events; the first event has none before it and
        // the last none after it.
        if (i > 0) {
            EXPECT_FALSE(track[i - 1].coinSlot) << r.counter;
        }
        if (i + 1 < track.size()) {
            EXPECT_FALSE(track[i + 1].coinSlot) << r.counter;
        }
    }
    EXPECT_GT(walls, 5);
    EXPECT_GT(slots, 10);
    // Every stage coin slot drew its Random_1 value: not every slot got a coin.
    int coins = 0;
    for (const PlacedObject& o : flow.objects) coins += o.kind == "coin" ? 1 : 0;
    EXPECT_LT(coins, slots);
    EXPECT_GT(coins, 0);
}

// The stage's request indices at which stars were queued.
std::vector<int> QueuedStarsAt(FlowFixture* fx, Logic_Base*& logic, int frames,
                               const std::function<void()>& frame) {
    (void)fx;
    std::vector<int> at;
    std::size_t queued = 0;
    for (int f = 0; f < frames; ++f) {
        // Passed in as a callable because Frame is a protected member of the fixture, which this
        // free function cannot call.
        frame();
        // Adding both lists keeps the sum steady when a star passes from waiting to created, so
        // only a newly queued star raises it.
        const std::size_t n =
            logic->mainTrack.nextStarLocationAndType.size() + logic->mainTrack.lastStarCreationIndices.size();
        if (n > queued) at.push_back(logic->bitsRequestedCounter);
        queued = n;
    }
    return at;
}

TEST_F(Course, StarsQueueAtQuarterSectionsAndOnlyUncollectedOnes) {
    StartTunnel();
    StartLevel("level_stage", 0);
    Logic_Base* logic = Logic::CurrentLogic->logic;
    // The requests are seven apart, and the goal comes after another seven, at request 29 in the
    // test below.
    EXPECT_EQ(QueuedStarsAt(this, logic, 60 * 30, [this] { Frame(); }), (std::vector<int>{8, 15, 22}));
    std::vector<int> indices;
    for (const PlacedObject& o : flow.objects)
        if (o.kind == "star") indices.push_back(o.starIndex);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));

    Restart();
    // Set after Restart, which leaves these flags alone, and before the level starts. With stars 0
    // and 2 collected, star 1 still queues at its own place, 15, and does not move up to 8.
    flow.collectedStars[0] = flow.collectedStars[2] = true;
    StartTunnel();
    StartLevel("level_stage", 0);
    // Fetched again because Restart shut down the registry that the earlier pointer came from.
    logic = Logic::CurrentLogic->logic;
    EXPECT_EQ(QueuedStarsAt(this, logic, 60 * 30, [this] { Frame(); }), (std::vector<int>{15}));
}

TEST_F(Course, StageEndsAtItsGoalOnTheNextRequest) {
    StartTunnel();
    StartLevel("level_stage", 0);
    Logic_Base* logic = Logic::CurrentLogic->logic;
    int f = 0;
    while (logic->bitsRequestedCounter < 29 && f++ < 60 * 60) Frame();
    // Tells a goal that was reached from a loop that ran out of its 3600 frames.
    ASSERT_EQ(logic->bitsRequestedCounter, 29);
    EXPECT_EQ(Logic_Base::curLevelState, Logic_Base::BossMode::BossBattle);
    EXPECT_EQ(logic->pathCreator, nullptr);
    EXPECT_EQ(logic->levelCreators_Recycle.size(), 1u);  // the goal
    EXPECT_EQ(logic->LevelSettings.scorePerBit, 0);
    ASSERT_EQ(flow.triggers.size(), 2u);  // slow-down and stop-or-continue
    // Read before the slow-down, so the second trigger can be checked to bring back exactly this
    // speed.
    const float base = TunnelManager::GetCurrentBaseSpeed();
    // The test fires the triggers itself. With touchTriggers off, Frame neither runs nor removes
    // them, so their indices stay valid to the end.
    flow.triggers[0]();
    EXPECT_EQ(TunnelPlayer::Get().GetRawTargetSpeed(), 2.0f);
    flow.triggers[1]();
    EXPECT_EQ(TunnelPlayer::Get().GetRawTargetSpeed(), base);
    for (int g = 0; g < 120 && flow.triggers.size() < 3; ++g) Frame();
    ASSERT_EQ(flow.triggers.size(), 3u);  // the success trigger at the goal's end
    flow.triggers[2]();
    // The state changes as soon as the trigger fires, but the logic is replaced only at the next
    // section request, hence 30 below after the goal's 29.
    EXPECT_EQ(Logic_Base::curLevelState, Logic_Base::BossMode::BossKilled);
    ASSERT_TRUE(FlyUntil("score", 600));
    EXPECT_EQ(flow.successes, 1);
    EXPECT_EQ(flow.successAtRequest, 30);
}

TEST_F(Course, MainTubeDecorationDrawsOnceOnTheCurrentVisualSlot) {
    Logic_Base* logic = FlyLevel("level_stage", 0, 60 * 20);
    auto* stage = static_cast<Logic_Stage*>(logic);
    ASSERT_EQ(QORMaths::RandomCurrent::generator, &logic->randomGenerators);
    // Every fourth section from the first: one draw each.
    EXPECT_EQ(stage->mainTubeDecorations, (logic->bitsRequestedCounter + 3) / 4);
    QORMaths::RecyclableRandomStates replay;
    replay.InitSeed(RandomGenerator::Visual_2nd, logic->LevelSettings.seedVisuals);
    // Moves the replay on by the counted draws. The next values then agree only if the flight drew
    // from this stream just as often; an extra draw elsewhere would shift it.
    for (int i = 0; i < stage->mainTubeDecorations; ++i) replay.nextUInt32(RandomGenerator::Visual_2nd);
    EXPECT_EQ(logic->randomGenerators.nextUInt32(RandomGenerator::Visual_2nd),
              replay.nextUInt32(RandomGenerator::Visual_2nd));
}

TEST_F(Course, RushRaisesItsStageEveryTwelveSectionsAndKeepsHigherProgress) {
    // Higher than any stage reached here, so a write that lowered the stored progress would show.
    flow.storedMaxStage = 10;
    StartTunnel();
    ASSERT_TRUE(FlyUntil("mainmenu", 1200));  // the menu sets the base speed the level adds to
    StartLevel("level_rush", 0);
    Logic_Base* logic = Logic::CurrentLogic->logic;
    const LevelSetup* level = LevelSetups::GetLevelStaticData("level_rush");
    const float speed0 = level->CalcLevelSettings4Difficulty(0).curStageSpeed;
    EXPECT_EQ(level->CalcLevelSettings4Difficulty(0).stageSpeedChange, 0.0f);
    // The request count at which each of stages 0 to 2 was first seen, with -1 for not yet.
    std::vector<int> stageAt(3, -1);
    float baseAtStage1 = 0.0f;
    for (int f = 0; f < 60 * 60 && logic->bitsRequestedCounter < 25; ++f) {
        Frame();
        const int s = logic->LevelSettings.levelStageNum;
        if (s < 3 && stageAt[static_cast<std::size_t>(s)] < 0) {
            stageAt[static_cast<std::size_t>(s)] = logic->bitsRequestedCounter;
            // Read in the frame where stage 1 first appears, before stage 2 can change the speed
            // again.
            if (s == 1) baseAtStage1 = TunnelManager::GetCurrentBaseSpeed();
        }
    }
    EXPECT_EQ(stageAt[1], 12);
    EXPECT_EQ(stageAt[2], 24);
    LevelSetup::LevelDifficultyValues v = level->CalcLevelSettings4Difficulty(0);
    // Changes v in place, from the values of stage 0 to those of stage 1, whose speed change is
    // expected on top of the starting speed.
    level->AdvanceLevelSettingsToNextStage(v, 1);
    EXPECT_FLOAT_EQ(baseAtStage1, speed0 + v.stageSpeedChange);
    EXPECT_EQ(flow.progressWrites, 2);
    // The recorder stores whatever it is given, so a final 10 means the last write carried the
    // higher old value and not the stage just reached.
    EXPECT_EQ(flow.storedMaxStage, 10);
    EXPECT_NE(logic->pathCreator, nullptr);  // the track survives every stage change
    EXPECT_EQ(Logic_Base::curLevelState, Logic_Base::BossMode::StillPlaying);
}

}  // namespace
}  // namespace Helixor::flow_test
