// The program flow through the logic registry on a fixed tick: boot, intro, menu, a stage, the score
// screen and back; registration, switching rules and the ownership of events.
#include <gtest/gtest.h>

#include "engine/scene/log.h"
#include "game/logic/logic_menus.h"
#include "game/logic/logic_stage.h"
#include "game/world/tunnel_player.h"
#include "tests/game/flow_test_support.h"

namespace Helixor::flow_test {
namespace {

using LT = Logic::LogicSettings::LogicType;

TEST_F(FlowFixture, RegistryHoldsTheFixedLogicsAndBothLevelsAsGames) {
    const struct {
        const char* name;
        LT type;
    } cases[] = {{"empty", LT::None}, {"starstretch", LT::None}, {"mainmenu", LT::Menu},
                 {"score", LT::Menu}, {"level_rush", LT::Game},  {"level_stage", LT::Game}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto it = Logic::logics().find(c.name);
        ASSERT_NE(it, Logic::logics().end());
        EXPECT_EQ(it->second->logicType, c.type);
    }
    EXPECT_EQ(Logic::logics().size(), 6u);
    EXPECT_NE(Logic::FindActivation("HELIXOR.LOGIC_RUSH"), nullptr);
    EXPECT_EQ(Logic::FindActivation("Helixor.Logic_Nothing"), nullptr);
    EXPECT_EQ(Logic::tryCreateLogic("bogus", "Logic_Nothing"), nullptr);
    EXPECT_EQ(Logic::logics().count("bogus"), 0u);
}

TEST_F(FlowFixture, HeadlessRunGoesThroughEveryLogicOnce) {
    StartTunnel();
    EXPECT_EQ(Logic::CurrentName(), "empty");
    EXPECT_FALSE(Logic::isGameLogicRunningOrNext());
    ASSERT_TRUE(FlyUntil("starstretch", 600));
    ASSERT_TRUE(FlyUntil("mainmenu", 600));
    for (int f = 0; f < 300; ++f) Frame();  // the boot and intro sections are left behind
    const int endedBeforeLevel = flow.endedCount;
    EXPECT_EQ(endedBeforeLevel, 2);  // boot and intro, once each

    StartLevel("level_stage", 0);
    EXPECT_EQ(Logic::CurrentName(), "level_stage");
    EXPECT_TRUE(Logic::isGameLogicRunningOrNext());  // before the first level section exists
    EXPECT_TRUE(Logic::CurrentLogic->logic->imGameLogic);
    EXPECT_EQ(Logic::CurrentLogic->nextActivationSettings.nextSetupInfo, nullptr);  // cleared

    flow.touchTriggers = true;
    ASSERT_TRUE(FlyUntil("score", 60 * 120));
    // 28 sections, the goal at the 29th, the run ends inside the next request.
    EXPECT_EQ(flow.successAtRequest, 30);
    EXPECT_EQ(flow.gameStarts, 1);
    EXPECT_FALSE(flow.trackStepperAtGameStart);  // set-up ran before the level's first section hook
    EXPECT_EQ(flow.successes, 1);
    for (int f = 0; f < 600; ++f) Frame();
    EXPECT_EQ(flow.endedCount, 4);  // + menu + stage

    Logic::SwitchLogic("mainmenu");
    for (int f = 0; f < 600; ++f) Frame();
    EXPECT_EQ(flow.endedCount, 5);  // + score
    EXPECT_EQ(Logic::CurrentName(), "mainmenu");
}

// Stages 0, 2 and 0 again, each once the one before has ended: the registry retires the ended logic
// and takes it back for the next run, and the second run of stage 0 lays the course of the first:
// nothing of the runs before carries over.
TEST_F(FlowFixture, AnEndedLogicServesTheNextActivationOfItsClassAsNew) {
    StartTunnel();
    ASSERT_TRUE(FlyUntil("mainmenu", 1200));
    flow.touchTriggers = true;
    const int stages[3] = {0, 2, 0};
    std::vector<TrackEventRecord> tracks[3];
    Logic_Base* logics[3] = {nullptr, nullptr, nullptr};
    for (int run = 0; run < 3; ++run) {
        flow.track.clear();
        StartLevel("level_stage", stages[run]);
        logics[run] = Logic::CurrentLogic->logic;
        EXPECT_EQ(logics[run]->bitsRequestedCounter, 0);
        ASSERT_TRUE(FlyUntil("score", 60 * 120)) << "run " << run;
        for (int f = 0; f < 60 * 30 && !logics[run]->hasEnded; ++f) Frame();
        ASSERT_TRUE(logics[run]->hasEnded) << "run " << run;
        tracks[run] = flow.track;
    }
    EXPECT_EQ(logics[0], logics[1]);
    EXPECT_EQ(logics[0], logics[2]);
    EXPECT_EQ(flow.successes, 3);
    // Which events carry coins and walls is drawn from the stage's seeds alone (the angle also follows
    // where the far cursor stood when the run began).
    ASSERT_GT(tracks[0].size(), 60u);
    ASSERT_EQ(tracks[0].size(), tracks[2].size());
    for (std::size_t i = 0; i < tracks[0].size(); ++i) {
        const TrackEventRecord& a = tracks[0][i];
        const TrackEventRecord& b = tracks[2][i];
        ASSERT_EQ(a.counter, b.counter) << i;
        ASSERT_EQ(a.coinSlot, b.coinSlot) << i;
        ASSERT_EQ(a.coin, b.coin) << i;
        ASSERT_EQ(a.wallKind, b.wallKind) << i;
        ASSERT_EQ(a.wallRotates, b.wallRotates) << i;
    }
}

TEST_F(FlowFixture, SwitchingRulesForUnknownAndCurrentNames) {
    StartTunnel();
    Logic::SwitchLogic("score");
    Logic_Base* score = Logic::CurrentLogic->logic;
    EXPECT_FALSE(Logic::CanChangeLogic("score"));
    EXPECT_FALSE(Logic::CanChangeLogic("no_such_logic"));
    EXPECT_TRUE(Logic::CanChangeLogic("mainmenu"));

    const std::uint64_t warnings = engine::Log::Count(engine::LogChannel::Game);
    Logic::SwitchLogic("no_such_logic");
    EXPECT_EQ(Logic::CurrentName(), "mainmenu");
    Logic_Base* menu = Logic::CurrentLogic->logic;
    EXPECT_NE(menu, score);
    Logic::SwitchLogic("no_such_logic");  // already the menu: nothing restarts
    EXPECT_EQ(Logic::CurrentLogic->logic, menu);
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Game) - warnings, 2u);  // each unknown name is reported

    // Settings reach the next activation once; a repeated switch takes none.
    const LevelSetup* level = LevelSetups::GetLevelStaticData("level_stage");
    Logic::SetNextStartingLevelSettings("level_stage", level, 3, 7.0f);
    Logic::SetNextStartingLevelSettings("nothing", level, 3, 7.0f);  // ignored
    Logic::SwitchLogic("level_stage");
    Logic_Base* stage = Logic::CurrentLogic->logic;
    EXPECT_EQ(stage->storedInitSettings_HACK.nextSetupInfo, level);
    EXPECT_EQ(stage->storedInitSettings_HACK.nextStageIndex, 3);
    EXPECT_EQ(stage->storedInitSettings_HACK.nextCustomValue, 7.0f);
    EXPECT_TRUE(stage->storedInitSettings_HACK.imGame);
    Logic::SwitchLogic("level_stage");
    EXPECT_EQ(Logic::CurrentLogic->logic, stage);
    Logic::SwitchLogic("mainmenu");
    Logic::SwitchLogic("level_stage");
    EXPECT_EQ(Logic::CurrentLogic->logic->storedInitSettings_HACK.nextSetupInfo, nullptr);

    BitSetup* bit = Logic::switchLogicAndGetBit("score");
    ASSERT_NE(bit, nullptr);
    EXPECT_EQ(bit->ownerLogic, Logic::CurrentLogic->logic);
    WorldCreator::GenerateNextBit(bit);  // the answer belongs in the world, as the tunnel would place it
}

TEST_F(FlowFixture, SameLevelAndStageSeedAllSlotsAlike) {
    StartTunnel();
    const LevelSetup* level = LevelSetups::GetLevelStaticData("level_stage");
    ActivationSettings a;
    a.nextSetupInfo = level;
    a.nextStageIndex = 1;
    a.imGame = true;
    Logic_Stage one, two;
    one.InitFromSetup(a);
    two.InitFromSetup(a);
    for (int slot = 0; slot <= static_cast<int>(QORMaths::RandomGenerator::Random_1); ++slot) {
        SCOPED_TRACE(slot);
        auto g = static_cast<QORMaths::RandomGenerator>(slot);
        EXPECT_EQ(one.randomGenerators.nextUInt32(g), two.randomGenerators.nextUInt32(g));
    }
    // Random_1 carries (items + visuals) mod 59262: a second set seeded that way draws alike.
    Logic_Stage three;
    three.InitFromSetup(a);
    EXPECT_EQ(three.LevelSettings.seedItems, 9582);
    EXPECT_EQ(three.LevelSettings.seedVisuals, 1229);
    QORMaths::RecyclableRandomStates ref;
    ref.InitSeed(QORMaths::RandomGenerator::Random_1, (9582 + 1229) % 59262);
    EXPECT_EQ(three.randomGenerators.nextUInt32(QORMaths::RandomGenerator::Random_1),
              ref.nextUInt32(QORMaths::RandomGenerator::Random_1));
}

TEST_F(FlowFixture, NamedEventsKeepTheirFirstCallback) {
    Logic_Stage logic;
    int first = 0, second = 0, lastState = -1;
    logic.CreateEventID("door", [&](const std::string&, int s) {
        ++first;
        lastState = s;
    });
    logic.CreateEventID("door", [&](const std::string&, int) { ++second; });
    logic.CreateEventID("", [&](const std::string&, int) { ++second; });
    logic.TriggerEventID("door", Logic_Base::EventState::EventFinished);
    logic.TriggerEventID("never", Logic_Base::EventState::EventFinished);
    logic.TriggerEventID("", Logic_Base::EventState::EventFinished);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(lastState, 1);
    logic.StoreCustomEventID("door", 33.0f);
    EXPECT_EQ(logic.TryGetCustomEventID("door", 1.0f), 33.0f);
    EXPECT_EQ(logic.TryGetCustomEventID("", 1.0f), 1.0f);
    EXPECT_EQ(logic.TryGetCustomEventID("never", 2.0f), 2.0f);
    logic.forceKillEventsAtLogicEnd();
    logic.TriggerEventID("door", Logic_Base::EventState::EventFinished);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(logic.TryGetCustomEventID("door", 1.0f), 33.0f);  // stored values stay
    // The forced stop dropped the callback too: the id's next creation keeps the new one.
    int third = 0;
    logic.CreateEventID("door", [&](const std::string&, int) { ++third; });
    logic.TriggerEventID("door", Logic_Base::EventState::EventFinished);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(third, 1);
}

// A logic is taken again only once its cursors have left all its sections: a stage started again
// while the previous run still owns sections ahead of the near cursor gets another object.
TEST_F(FlowFixture, ALogicStillOwningSectionsIsNotTakenAgain) {
    StartTunnel();
    ASSERT_TRUE(FlyUntil("mainmenu", 1200));
    flow.touchTriggers = true;
    StartLevel("level_stage", 0);
    Logic_Base* first = Logic::CurrentLogic->logic;
    ASSERT_TRUE(FlyUntil("score", 60 * 120));
    for (int f = 0; f < 60 * 30 && !first->hasEnded; ++f) Frame();
    ASSERT_TRUE(first->hasEnded);
    StartLevel("level_stage", 0);
    Logic_Base* second = Logic::CurrentLogic->logic;
    EXPECT_EQ(second, first) << "the ended logic is reused";
    ASSERT_TRUE(FlyUntil("score", 60 * 120));
    const int endedBefore = flow.endedCount;
    StartLevel("level_stage", 0);  // at once: the second run's sections are still ahead
    Logic_Base* third = Logic::CurrentLogic->logic;
    EXPECT_FALSE(second->hasEnded);
    EXPECT_NE(third, second);
    for (int f = 0; f < 60 * 30 && !second->hasEnded; ++f) Frame();
    EXPECT_TRUE(second->hasEnded);
    EXPECT_GT(flow.endedCount, endedBefore);
}

TEST(StageStarList, EachSectionsStarIsTakenOnceAndALaterEntryReplacesAnEarlierOne) {
    Logic_Stage::StarList stars;
    stars.Set(7, 0);
    stars.Set(14, 1);
    stars.Set(21, 2);
    stars.Set(14, 5);
    EXPECT_EQ(stars.Count(), 3);
    struct Case {
        int section;
        int star;
        int countAfter;
    };
    const Case cases[] = {{14, 5, 2}, {14, -1, 2}, {3, -1, 2}, {21, 2, 1}, {7, 0, 0}, {7, -1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(stars.Take(c.section), c.star) << c.section;
        EXPECT_EQ(stars.Count(), c.countAfter) << c.section;
    }
    stars.Set(1, 1);
    stars.Clear();
    EXPECT_EQ(stars.Take(1), -1);
}

}  // namespace
}  // namespace Helixor::flow_test
