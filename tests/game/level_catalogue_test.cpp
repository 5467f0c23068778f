/*
 * Pins the level catalogue to worked values: the speed, length and seeds derived from a stage
 * index, lookups by name, stage labels, finishing scores and the tunnel event of a section. The
 * tests on derived values fetch a setup with GetLevelStaticData and read the Values record that
 * CalcLevelSettings4Difficulty returns for a stage. That record also remembers the last tunnel
 * event, so its sections are asked in order. The last test holds the catalogue and the save layer
 * to the same set of names, so a level added to one side alone fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/persistent/level_names.h"
#include "engine/math/random.h"
#include "game/level/level_setups.h"

using Helixor::LevelSetup;
using Helixor::LevelSetups;
using Values = LevelSetup::LevelDifficultyValues;
using Event = Values::TunnelEvents;

TEST(LevelCatalogue, StageLevelValuesPerStage) {
    struct Case {
        int stage;
        float speed;
        int bits;
        float meters;
    } cases[] = {{0, 28.0f, 28, 695.0f},
                 {1, 32.8f, 33, 820.0f},
                 {2, 37.16f, 37, 920.0f},
                 {10, 61.6f, 63, 1570.0f},
                 {20, 78.4f, 83, 2070.0f}};
    // In every row the length in metres is bits * 25 - 5: stage 0 gives 28 * 25 - 5 = 695, stage
    // 20 gives 83 * 25 - 5 = 2070.
    const LevelSetup* stage = LevelSetups::GetLevelStaticData("level_stage");
    for (const Case& c : cases) {
        Values v = stage->CalcLevelSettings4Difficulty(c.stage);
        SCOPED_TRACE(c.stage);
        EXPECT_NEAR(v.curStageSpeed, c.speed, 0.01f);
        EXPECT_EQ(v.levelLengthInBits, c.bits);
        EXPECT_NEAR(v.levelLengthInMeters, c.meters, 1e-3f);
        EXPECT_FALSE(v.ImInfiniteMode());
    }
    Values first = stage->CalcLevelSettings4Difficulty(0);
    // The base time is not simply length over speed, since 695 / 28 would be about 24.82.
    EXPECT_FLOAT_EQ(first.baseTimeInSeconds, 25.075f);
    EXPECT_EQ(first.stageSpeedChange, 0.0f);
}

TEST(LevelCatalogue, StageSeedsDependOnlyOnTheStage) {
    const LevelSetup* stage = LevelSetups::GetLevelStaticData("level_stage");
    Values s0 = stage->CalcLevelSettings4Difficulty(0);
    Values s1 = stage->CalcLevelSettings4Difficulty(1);
    // Comparing whole vectors shows all five seeds when one differs. Walls and enemies are
    // separate draws; enemy and turn seeds agree at stage 0 (826) but not at stage 1.
    EXPECT_EQ((std::vector<int>{s0.seedWalls, s0.seedEnemy, s0.seedItems, s0.seedTurns, s0.seedVisuals}),
              (std::vector<int>{245, 826, 9426, 826, 473}));
    EXPECT_EQ((std::vector<int>{s1.seedWalls, s1.seedEnemy, s1.seedItems, s1.seedTurns, s1.seedVisuals}),
              (std::vector<int>{701, 5395, 9582, 1182, 1229}));
    // Stage 1 is asked for a second time, so a seed that moved on with each call would show here.
    Values again = stage->CalcLevelSettings4Difficulty(1);
    EXPECT_EQ(again.seedTurns, s1.seedTurns);
}

TEST(LevelCatalogue, RushIsEndlessWithFreshSeeds) {
    const LevelSetup* rush = LevelSetups::GetLevelStaticData("level_rush");
    EXPECT_FLOAT_EQ(rush->CalcLevelSettings4Difficulty(0).curStageSpeed, 27.0f);
    EXPECT_NEAR(rush->CalcLevelSettings4Difficulty(1).curStageSpeed, 31.63f, 0.01f);
    // The fixed random state makes the 200 runs repeatable, although each run draws new seeds.
    engine::Random::InitState(5);
    for (int run = 0; run < 200; ++run) {
        Values v = rush->CalcLevelSettings4Difficulty(run % 7);
        EXPECT_TRUE(v.ImInfiniteMode());
        EXPECT_EQ(v.levelLengthInBits, Values::empty().levelLengthInBits);
        // Each seed is its base plus 1 to 2358, both ends included, so walls lie between 167 and
        // 2524 whatever the stage.
        const int bases[] = {166, 83, 1452, 772, 7325};
        const int seeds[] = {v.seedWalls, v.seedEnemy, v.seedItems, v.seedTurns, v.seedVisuals};
        for (int i = 0; i < 5; ++i) {
            EXPECT_GE(seeds[i], bases[i] + 1);
            EXPECT_LE(seeds[i], bases[i] + 2358);
        }
    }
}

TEST(LevelCatalogue, NamesDisplayOrderAndUnknownLookups) {
    EXPECT_EQ(LevelSetups::RefNames(), (std::vector<std::string>{"level_rush", "level_stage"}));
    EXPECT_EQ(LevelSetups::LevelCount(), 2);
    // Names are case-sensitive, and an unknown one yields the first level instead of null. Index 0
    // is likewise the answer for an unknown name, so only IsLevel tells "nothing" from
    // "level_rush".
    EXPECT_EQ(LevelSetups::GetLevelStaticData("LEVEL_STAGE")->myLevelRefName, "level_rush");
    EXPECT_EQ(LevelSetups::GetLevelStaticData("level_stage")->className, "logic_stage");
    EXPECT_EQ(LevelSetups::LevelIndex4Name("level_stage"), 1);
    EXPECT_EQ(LevelSetups::LevelIndex4Name("nothing"), 0);
    EXPECT_TRUE(LevelSetups::IsLevel("level_rush"));
    EXPECT_FALSE(LevelSetups::IsLevel("Level_Rush"));
    EXPECT_EQ(LevelSetups::GetNextName("level_rush", 1), "level_stage");
    // Stepping past the last name wraps round to the first.
    EXPECT_EQ(LevelSetups::GetNextName("level_stage", 1), "level_rush");
}

TEST(LevelCatalogue, StageNamesAndScores) {
    std::string label;
    const LevelSetup* stage = LevelSetups::GetLevelStaticData("level_stage");
    // The label counts stages from 1 and groups thousands with a dot, so index 1233 reads 1.234.
    stage->onCreateStageName(label, 1233);
    EXPECT_EQ(label, "Stage - 1.234");
    // The same string is passed again: the label must be replaced, not appended to.
    LevelSetups::GetLevelStaticData("level_rush")->onCreateStageName(label, 7);
    EXPECT_EQ(label, "Rush");
    EXPECT_EQ(stage->CalcFinishingScore(0), 800);
    EXPECT_EQ(stage->CalcFinishingScore(3), 1040);
}

TEST(LevelCatalogue, TunnelEventRhythm) {
    const LevelSetup* stage = LevelSetups::GetLevelStaticData("level_stage");
    // Stage 4: the early-stage rule no longer applies; active sections 13-16, 29-32, ...
    Values v = stage->CalcLevelSettings4Difficulty(4);
    std::vector<Event> events;
    // Sections count from 1, so events[i] belongs to section i + 1 and events[12] is section 13.
    // IsEventChange names an event only where it differs from the one before and gives None in
    // between; section 17 reports Normal because the active block ends at 16.
    for (int section = 1; section <= 18; ++section) events.push_back(v.IsEventChange(section));
    EXPECT_EQ(events[0], Event::Normal);
    EXPECT_EQ(events[1], Event::None);
    EXPECT_EQ(events[11], Event::None);
    EXPECT_EQ(events[12], Event::TopDown);
    EXPECT_EQ(events[13], Event::None);
    EXPECT_EQ(events[16], Event::Normal);
    EXPECT_EQ(events[17], Event::None);

    // Stages below rhythmBase - 1 fly straight throughout, yet remember the event.
    for (int s = 0; s <= 2; ++s) {
        Values early = stage->CalcLevelSettings4Difficulty(s);
        for (int section = 1; section <= 40; ++section)
            EXPECT_EQ(early.IsEventChange(section), Event::Normal);
    }
    // Stage 1 lies below rhythmBase - 1 = 2, so IsEventChange answers Normal at section 7, while
    // currentTunnelEvent still works out LeftRight and LastEvent keeps it.
    Values endless = LevelSetups::GetLevelStaticData("level_rush")->CalcLevelSettings4Difficulty(1);
    endless.rhythmBase = 3;
    int index = 0;
    EXPECT_EQ(endless.currentTunnelEvent(7, index), Event::LeftRight);
    EXPECT_EQ(endless.currentTunnelEvent(10, index), Event::Normal);
    EXPECT_EQ(endless.IsEventChange(7), Event::Normal);
    EXPECT_EQ(endless.LastEvent(), Event::LeftRight);
}

TEST(LevelCatalogue, StagePhaseHelpers) {
    // Stage indexes start at 0, so 4 is the fifth stage and 3 the fourth; a negative index belongs
    // to neither phase.
    EXPECT_TRUE(LevelSetups::IsLast5PhaseStage(4));
    EXPECT_FALSE(LevelSetups::IsLast5PhaseStage(-1));
    EXPECT_TRUE(LevelSetups::IsEvery2ndStage(3));
    EXPECT_FALSE(LevelSetups::IsEvery2ndStage(-1));
    // The curve starts at 1, so stage 0 does not give a difficulty of zero.
    EXPECT_EQ(LevelSetups::CalcLevelDifficultyCurve(0), 1);
    EXPECT_EQ(LevelSetups::CalcLevelDifficultyCurve(7), 7);
}

TEST(LevelCatalogue, SaveLayerKnowsExactlyTheCatalogueNames) {
    for (const std::string& name : LevelSetups::RefNames())
        EXPECT_TRUE(QORPersistent::IsKnownLevelName(name)) << name;
    // The list a player's level progress is checked against: every catalogue level, no other.
    std::vector<std::string> saveLayer(QORPersistent::kKnownLevelNames.begin(),
                                       QORPersistent::kKnownLevelNames.end());
    std::vector<std::string> catalogue = LevelSetups::RefNames();
    // Both copies are sorted because only the set of names has to agree, not the order.
    std::sort(saveLayer.begin(), saveLayer.end());
    std::sort(catalogue.begin(), catalogue.end());
    EXPECT_EQ(saveLayer, catalogue);
    // These differ from real names in case, are empty or are absent; both layers must give the
    // same verdict on each.
    for (const char* other : {"level_Rush", "LEVEL_STAGE", "", "level_boss"}) {
        EXPECT_EQ(QORPersistent::IsKnownLevelName(other), LevelSetups::IsLevel(other)) << other;
    }
}
