// The seams' defaults in the program's own run: each one that is reached reports itself once, by name;
// parts that are installed, the defaults that are real answers, and every run that is not the
// program's own (tests) say nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/game_hooks.h"
#include "engine/scene/log.h"
#include "game/game_manager_neighbours.h"
#include "game/logic/set_piece_neighbours.h"
#include "game/player/player_neighbours.h"
#include "objects/level_object.h"
#include "objects/level_object_neighbours.h"
#include "tests/game/flow_test_support.h"
#include "tests/game/tunnel_test_support.h"

namespace Helixor {
namespace {

// Uses the log as the witness: a default that reports itself writes a line, and the fixture
// collects the lines of all levels and channels. The product-run switch and the memory of what has
// been reported are shared by the whole process, so a test switches the run on itself and TearDown
// puts both back.
class SeamDefaults : public ::testing::Test {
protected:
    void SetUp() override {
        QORCore::QORThreading2::TaskQueue::PreWarmup();
        TunnelManager::StopTheTunnelSystem();
        Logic::Shutdown();
        // The sink captures this fixture, so the previous one is kept and has to be put back
        // before the fixture is destroyed. The view is copied into a string, as lines are read
        // long after the logging call has returned.
        previous_ = engine::Log::SetSink([this](engine::LogLevel, engine::LogChannel, std::string_view line) {
            lines.emplace_back(line);
        });
    }
    void TearDown() override {
        QORCore::ProductRun::End();
        QORCore::SeamDefault::ForgetAll();
        // The tunnel is destroyed while its neighbours are still installed, because it hands rim
        // groups back to them; only afterwards are the seams set to null.
        manager.reset();
        TunnelManager::StopTheTunnelSystem();
        Logic::Shutdown();
        TunnelLogicNeighbours::Install(nullptr);
        TunnelNeighbours::Install(nullptr);
        TunnelPlayer::Get().ResetLevelMeters();  // the shared stand-in outlives the test
        // Last, so that lines logged during the steps above still go to this fixture's list.
        engine::Log::SetSink(previous_);
    }
    // The tunnel with the logic registry and nothing else installed, flown from the boot logic into
    // the menu.
    void FlyTheBareTunnel(int frames) {
        // The logic registry and the tunnel instance are both in place before Init, so Init and
        // the first frame find them. A frame steps the tunnel first and ticks the current logic
        // second. At 60 frames a second, 600 frames are 10 seconds of flight and 1200 are 20.
        Logic::InstallIntoTunnel();
        manager = std::make_unique<TunnelManager>();
        TunnelManager::set_instance(manager.get());
        manager->Init();
        for (int f = 0; f < frames; ++f) {
            manager->StepFrame(1.0 / 60.0);
            Logic::UpdateTickCurrentLogic(1.0f / 60.0f);
        }
    }
    int Mentions(const std::string& hook) const {
        // rfind with position 0 can match at the start of the line only, which makes it a prefix
        // test. The added colon ends the name: a line for FlowNeighbours::HudTunnelMeteringMode is
        // not counted for FlowNeighbours::HudTunnelMeter. Pass the full hook name, since a bare
        // class name plus one colon would match all hooks of that class.
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(hook + ":", 0) == 0; }));
    }

    std::vector<std::string> lines;
    tunnel_test::RecordingNeighbours neighbours;  // outlives the tunnel, which hands its rim groups back
    std::unique_ptr<TunnelManager> manager;

private:
    engine::Log::Sink previous_;
};

// ProductRun::Begin is not called here, and that is the whole difference from the next test: the
// same bare tunnel reaches its defaults, yet nothing at all may be logged.
TEST_F(SeamDefaults, OutsideTheProgramsOwnRunTheyStaySilent) {
    FlyTheBareTunnel(600);
    QORCore::GameNeighbours::Get().IsGameInitialized();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(SeamDefaults, InTheProgramsOwnRunEachReachedDefaultReportsOnceByName) {
    // Begun before the flight, because defaults reached while no product run is on leave no
    // report.
    QORCore::ProductRun::Begin();
    FlyTheBareTunnel(1200);
    struct Case {
        const char* hook;
        int mentions;
    };
    const Case cases[] = {
        // reached every frame, reported once
        {"TunnelPlayer (the player craft)", 1},
        {"FlowNeighbours::ShowPanel", 1},
        // the renderer's and the sky's parts are the program's to install (scenes/play_tunnel.h)
        {"TunnelNeighbours::DoUploadsNow", 1},
        {"TunnelNeighbours::SetSkyboxBrightness", 1},
        {"TunnelNeighbours::SkyboxDistance", 1},
        {"TunnelNeighbours::GetRimGroup", 1},
        // the intro asks the logo and the star field themselves (neither is loaded here: both finish)
        {"FlowNeighbours::LogoAndStarFieldFinished", 0},
        // no rim group was handed out, so none comes back
        {"TunnelNeighbours::ReleaseRimGroup", 0},
        {"TunnelLogicNeighbours::InitLogicSystem", 0},
        {"TunnelLogicNeighbours::GetNextBit_Shared", 0},
    };
    // The two TunnelLogicNeighbours rows expect 0 because FlyTheBareTunnel installs the logic
    // registry into that seam, so its defaults are not reached.
    for (const Case& c : cases) EXPECT_EQ(Mentions(c.hook), c.mentions) << c.hook;
    EXPECT_EQ(Logic::CurrentName(), "mainmenu");
    // Covers hooks the table does not name: whatever was logged during the flight, no line may
    // occur twice.
    for (const std::string& l : lines) EXPECT_EQ(std::count(lines.begin(), lines.end(), l), 1) << l;

    // Called twice for one report, on a seam outside the tunnel, so the once-only rule is shown
    // without relying on the frame loop.
    QORCore::GameNeighbours::Get().IsGameInitialized();
    QORCore::GameNeighbours::Get().IsGameInitialized();
    EXPECT_EQ(Mentions("GameNeighbours::IsGameInitialized"), 1);
    QORCore::SystemClock::NativeClock();  // the platform's clock: the framework's own answer
    EXPECT_EQ(Mentions("NativeClock"), 0);
    QORCore::GameNeighbours::numCores();
    EXPECT_EQ(Mentions("GameNeighbours::numCores"), 1);
}

// Every hook of the tunnel's seams left at its default, called twice in the program's own run: it
// reports once by its own name and answers none (no rim group, a sky at distance 0, no section).
TEST_F(SeamDefaults, EveryTunnelDefaultReportsOnceByNameAndAnswersNone) {
    // Reports are remembered for the process and not per test, so clearing them makes the first
    // call below count as a first report.
    QORCore::SeamDefault::ForgetAll();
    QORCore::ProductRun::Begin();
    TunnelNeighbours::Install(nullptr);
    TunnelLogicNeighbours::Install(nullptr);
    // Fetched after Install(nullptr), so the references lead to the defaults; taken earlier, they
    // could still lead to an installed part.
    TunnelNeighbours& n = TunnelNeighbours::Get();
    TunnelLogicNeighbours& logic = TunnelLogicNeighbours::Get();
    const engine::Vector3 shift{0.0f, 0.0f, -25.0f};
    struct Case {
        const char* hook;
        std::function<bool()> callAnswersNone;
    };
    // Hooks without a return value use the comma form, which makes the call and then yields true:
    // for those rows the test checks the report alone. The lambdas capture n, logic and shift by
    // reference, so the table must not outlive them.
    const std::vector<Case> cases = {
        {"TunnelNeighbours::GetRimGroup", [&] { return n.GetRimGroup(nullptr) == nullptr; }},
        {"TunnelNeighbours::ReleaseRimGroup", [&] { return n.ReleaseRimGroup(nullptr), true; }},
        {"TunnelNeighbours::DoUploadsNow", [&] { return n.DoUploadsNow(), true; }},
        {"TunnelNeighbours::SkyboxDistance", [&] { return n.SkyboxDistance() == 0.0f; }},
        {"TunnelNeighbours::SetSkyboxBrightness", [&] { return n.SetSkyboxBrightness(0.5f), true; }},
        {"TunnelNeighbours::ReAlignSkybox", [&] { return n.ReAlignSkybox(shift), true; }},
        {"TunnelLogicNeighbours::InitLogicSystem", [&] { return logic.InitLogicSystem(), true; }},
        {"TunnelLogicNeighbours::GetNextBit_Shared", [&] { return logic.GetNextBit_Shared() == nullptr; }},
        {"TunnelLogicNeighbours::ActivateSettings", [&] { return logic.ActivateSettings(), true; }},
    };
    // The count has to go from 0 to 1 over two calls. A default that stays silent fails at the
    // end, one that reports on each call ends at 2, and one already reported through another row
    // fails the first check.
    for (const Case& c : cases) {
        EXPECT_EQ(Mentions(c.hook), 0) << c.hook;
        EXPECT_TRUE(c.callAnswersNone()) << c.hook;
        EXPECT_TRUE(c.callAnswersNone()) << c.hook;
        EXPECT_EQ(Mentions(c.hook), 1) << c.hook;
    }
    // Nine hooks, nine lines: this also rules out extra output, such as one default reaching
    // another that the table does not list.
    EXPECT_EQ(lines.size(), cases.size());
}

TEST_F(SeamDefaults, TheRunsSummaryLineNamesEachReachedDefaultOnceInNameOrder) {
    QORCore::SeamDefault::ForgetAll();
    QORCore::ProductRun::Begin();
    EXPECT_EQ(QORCore::SeamDefault::SummaryLine(), "seams: defaults_reached=0");
    // Zeta is reached first and twice, Alpha once in between. The summary still counts 2 and puts
    // Alpha first, so it counts distinct names and sorts them, regardless of call order. A name
    // may contain spaces, as entries are separated by commas.
    QORCore::DefaultReached<"Zeta::Hook">();
    QORCore::DefaultReached<"Alpha::Hook (with words)">();
    QORCore::DefaultReached<"Zeta::Hook">();
    EXPECT_EQ(QORCore::SeamDefault::SummaryLine(),
              "seams: defaults_reached=2 Alpha::Hook (with words),Zeta::Hook");
    // Forgetting empties the summary as well, although the product run is still on.
    QORCore::SeamDefault::ForgetAll();
    EXPECT_EQ(QORCore::SeamDefault::SummaryLine(), "seams: defaults_reached=0");
}

TEST_F(SeamDefaults, InstalledPartsSayNothing) {
    QORCore::ProductRun::Begin();
    neighbours.record = false;
    TunnelNeighbours::Install(&neighbours);
    FlyTheBareTunnel(600);
    // Only lines that start with the tunnel's own seam are ruled out. The other seams, the flow's
    // for instance, have no part installed here and may report.
    for (const std::string& l : lines) EXPECT_NE(l.rfind("TunnelNeighbours::", 0), 0u) << l;
    // Shows that the silence comes from the recorder answering the calls and not from the tunnel
    // making none.
    EXPECT_GT(neighbours.uploads, 0);

    // A part installed after its default was reached: the default's one report stays the only one.
    lines.clear();
    // Clearing lines does not clear the memory of reports. The hook can still report here because
    // the registry answered it during the flight, so this is the first time its default is
    // reached.
    TunnelLogicNeighbours::Install(nullptr);
    TunnelLogicNeighbours::Get().GetNextBit_Shared();
    Logic::InstallIntoTunnel();
    // The installed registry makes a real section: handed back, so nothing outlives the test.
    if (BitSetup* bit = TunnelLogicNeighbours::Get().GetNextBit_Shared()) bit->Recycle();
    // Back to the default a second time: the hook has now been called three times, twice on the
    // default, and the count must still be 1.
    TunnelLogicNeighbours::Install(nullptr);
    TunnelLogicNeighbours::Get().GetNextBit_Shared();
    EXPECT_EQ(Mentions("TunnelLogicNeighbours::GetNextBit_Shared"), 1);
}

TEST_F(SeamDefaults, APlayerThatGoesAwayTakesItselfOutWithoutAskingForTheStandIn) {
    QORCore::ProductRun::Begin();
    // An empty subclass is enough, since the test compares addresses and does not fly the craft.
    struct Craft : TunnelPlayer {};
    Craft installed, other;
    TunnelPlayer::Install(&installed);
    TunnelPlayer::Uninstall(&other);  // not the installed one: nothing changes
    EXPECT_EQ(&TunnelPlayer::Get(), &installed);
    TunnelPlayer::Uninstall(&installed);
    TunnelPlayer::Uninstall(&installed);  // a destructor after OnDestroy
    EXPECT_EQ(Mentions("TunnelPlayer (the player craft)"), 0)
        << "taking a player out is not a use of the stand-in";
}

}  // namespace
}  // namespace Helixor

namespace Helixor {
namespace {

// Each default of the game manager's, the logics', the craft's and the level objects' neighbours: in the
// program's own run it names itself once however often it is called, and answers the neutral value.
TEST_F(SeamDefaults, EveryFlowManagerCraftAndObjectsDefaultReportsOnceAndAnswersNeutrally) {
    // All five seams are set to null before the references below are taken, so each reference
    // leads to the default whatever was installed before.
    FlowNeighbours::Install(nullptr);
    GameManagerNeighbours::Install(nullptr);
    PlayerNeighbours::Install(nullptr);
    LevelObjectNeighbours::Install(nullptr);
    SetPieceNeighbours::Install(nullptr);
    FlowNeighbours& flow = FlowNeighbours::Get();
    GameManagerNeighbours& parts = GameManagerNeighbours::Get();
    PlayerNeighbours& craft = PlayerNeighbours::Get();
    LevelObjectNeighbours& objects = LevelObjectNeighbours::Get();
    QORCore::ProductRun::Begin();
    const std::string name = "level_01";
    LevelObjectRequest request;
    request.kind = "coin";
    const TrackEventRecord record;
    // Shared by the rows that pass a callback and not reset between them: once a default runs its
    // callback, the later rows that look at this flag fail too, so the first failing row is the
    // one to look at.
    bool called = false;
    LevelObject object;
    // Not zero on purpose of the check: the default CreationIdOf answers 0, which could not be
    // told from the object's real id if that were 0 as well.
    object.myCreationID = 7;
    struct Case {
        const char* hook;
        std::function<bool()> callIsNeutral;  // calls the default once, true when its answer is neutral
    };
    // Turns a call without a return value into a case that yields true. The call is copied into
    // the returned closure, but what it captured is still held by reference, so the table has to
    // stay within the scope of the locals above.
    auto none = [](auto call) {
        return [call] {
            call();
            return true;
        };
    };
    const engine::Handle<ScreenEffectAnimator> noAnimator;
    const Case cases[] = {
        {"FlowNeighbours::FirstGameLogicBitHasBeenCreated_TheGameStartsNow",
         none([&] { flow.FirstGameLogicBitHasBeenCreated_TheGameStartsNow(); })},
        {"FlowNeighbours::TunnelMetersResetForNewGame",
         none([&] { flow.TunnelMetersResetForNewGame(100.0f, false); })},
        {"FlowNeighbours::SetMeterDelay", none([&] { flow.SetMeterDelay(30.0f); })},
        {"FlowNeighbours::UpdateTunnelAdvancedMeters", none([&] { flow.UpdateTunnelAdvancedMeters(5.0); })},
        {"FlowNeighbours::SumLevelScore_PerEachBitCreated",
         none([&] { flow.SumLevelScore_PerEachBitCreated(3); })},
        {"FlowNeighbours::SumLevelScore_PerMeterReached",
         none([&] { flow.SumLevelScore_PerMeterReached(2.0); })},
        {"FlowNeighbours::CountCurrentLevelAndSummedScoreStarCount",
         [&] { return flow.CountCurrentLevelAndSummedScoreStarCount() == 0; }},
        {"FlowNeighbours::EndGameSuccess_ImmediateLogicChange",
         [&] { return flow.EndGameSuccess_ImmediateLogicChange() == nullptr; }},
        {"FlowNeighbours::IsStarSet4Stage", [&] { return !flow.IsStarSet4Stage(name, 0, 1); }},
        {"FlowNeighbours::GetMaxStageCleared", [&] { return flow.GetMaxStageCleared(name) == 0; }},
        {"FlowNeighbours::SetMaxStageCleared", none([&] { flow.SetMaxStageCleared(name, 2); })},
        {"FlowNeighbours::ActivateControls", none([&] { flow.ActivateControls(true); })},
        // the craft's steering limit keeps its usual figure, so a course laid without a craft is the same
        {"FlowNeighbours::CurrentMaxControlSpeed", [&] { return flow.CurrentMaxControlSpeed() == 2.0f; }},
        {"FlowNeighbours::HudScoreValueChanged", none([&] { flow.HudScoreValueChanged(10); })},
        {"FlowNeighbours::HudScoreFlyer", none([&] { flow.HudScoreFlyer(10); })},
        {"FlowNeighbours::HudStarsChanged", none([&] { flow.HudStarsChanged(); })},
        {"FlowNeighbours::HudTunnelMeteringMode", none([&] { flow.HudTunnelMeteringMode(100.0f, true); })},
        {"FlowNeighbours::HudTunnelMeter", none([&] { flow.HudTunnelMeter(4.0); })},
        {"FlowNeighbours::PlaySound", none([&] { flow.PlaySound(1); })},
        {"FlowNeighbours::ShowPanel", none([&] { flow.ShowPanel("score"); })},
        {"FlowNeighbours::SetGameInputActive", none([&] { flow.SetGameInputActive(true); })},
        {"FlowNeighbours::LogoAndStarFieldFinished", [&] { return !flow.LogoAndStarFieldFinished(); }},
        {"FlowNeighbours::StartLogoAndStarFieldFadeOut", none([&] { flow.StartLogoAndStarFieldFadeOut(); })},
        {"FlowNeighbours::CreateSkybox", none([&] { flow.CreateSkybox(); })},
        {"FlowNeighbours::SetCurrentLevelResult",
         none([&] { flow.SetCurrentLevelResult(FlowNeighbours::LevelResult::Died); })},
        {"FlowNeighbours::IsBlackoutShowing", [&] { return !flow.IsBlackoutShowing(); }},
        {"FlowNeighbours::ShowBlackOut",
         [&] {
             // Neutral here means that the callback is not run: a default that ran it at once
             // would let the flow go on as if the screen had gone dark.
             flow.ShowBlackOut([&] { called = true; });
             return !called;
         }},
        {"FlowNeighbours::CloseBlackOut", none([&] { flow.CloseBlackOut(); })},
        {"FlowNeighbours::IsRewardedVideoReady", [&] { return !flow.IsRewardedVideoReady(); }},
        {"FlowNeighbours::ShowRewardVideo",
         [&] {
             // The callback's bool is ignored, as running it at all, with either value, already
             // fails the row.
             flow.ShowRewardVideo([&](bool) { called = true; });
             return !called;
         }},
        {"FlowNeighbours::PromotedGameNames", [&] { return flow.PromotedGameNames().empty(); }},
        {"FlowNeighbours::StartPromotionalVideo",
         [&] { return !flow.StartPromotionalVideo("game", [&](bool) { called = true; }) && !called; }},
        {"FlowNeighbours::CreateRootItem", [&] { return !flow.CreateRootItem(request); }},
        {"FlowNeighbours::TrackEventLaid", none([&] { flow.TrackEventLaid(record); })},
        {"GameManagerNeighbours::FinishNewObjects", none([&] { parts.FinishNewObjects(); })},
        {"GameManagerNeighbours::UpdateReflections", none([&] { parts.UpdateReflections(); })},
        {"GameManagerNeighbours::TickPanels", none([&] { parts.TickPanels(0.016f, 0.016f); })},
        {"GameManagerNeighbours::TickExplosions", none([&] { parts.TickExplosions(0.016f); })},
        {"GameManagerNeighbours::TickProjectiles", none([&] { parts.TickProjectiles(0.016f, 0.016f); })},
        {"GameManagerNeighbours::UpdateAndDestroyObjects",
         none([&] { parts.UpdateAndDestroyObjects(0.016f); })},
        {"GameManagerNeighbours::LateRecalculateLaserBones",
         none([&] { parts.LateRecalculateLaserBones(); })},
        {"GameManagerNeighbours::UpdateHudAndLineOfSights", none([&] { parts.UpdateHudAndLineOfSights(); })},
        {"GameManagerNeighbours::UpdateHudIcons", none([&] { parts.UpdateHudIcons(0.016f, 0.016f); })},
        {"GameManagerNeighbours::TickFlares", none([&] { parts.TickFlares(0.016f, 0.016f); })},
        {"GameManagerNeighbours::UpdateAllMaterials", none([&] { parts.UpdateAllMaterials(0.016f); })},
        {"GameManagerNeighbours::SetWorldColor",
         none([&] { parts.SetWorldColor(engine::Color(1, 0, 0, 1)); })},
        {"GameManagerNeighbours::CanSwitchPanel", [&] { return !parts.CanSwitchPanel(); }},
        // A boss step without the set pieces lays nothing.
        {"SetPieceNeighbours::BossStep",
         [&] {
             // A new logic for each of the two calls, so the second does not depend on the first.
             // The proof is the shared list of just-created objects, which must still be empty
             // after the step; an object created by an earlier row and left in that list would
             // fail this one.
             Logic_Base logic;
             SetPieceNeighbours::Get().BossStep(logic, Logic_Base::BossType::Door,
                                                LevelCreator::LevelStepper::EventType::Event,
                                                LevelCreator::Creator::NewBossSingle(&logic, 1));
             return LevelObjectBase::justCreated().empty();
         }},
        {"GameManagerNeighbours::ResetHudForNewGame", none([&] { parts.ResetHudForNewGame(); })},
        {"GameManagerNeighbours::ResetHudForGameOver", none([&] { parts.ResetHudForGameOver(); })},
        {"GameManagerNeighbours::TerminateAllObjects", none([&] { parts.TerminateAllObjects(); })},
        {"GameManagerNeighbours::CreationIdOf", [&] { return parts.CreationIdOf(object) == 0; }},
        {"GameManagerNeighbours::FireScreenEffect",
         none([&] { parts.FireScreenEffect(noAnimator, "effectDamage", nullptr); })},
        {"PlayerNeighbours::SetGameMode", none([&] { craft.SetGameMode(true); })},
        {"PlayerNeighbours::UpdateCrosshair", none([&] {
             craft.UpdateCrosshair({0.1f, 0.2f}, 3.0f);
         })},
        {"PlayerNeighbours::UpdateActionButtons", none([&] { craft.UpdateActionButtons(); })},
        {"PlayerNeighbours::UpdateRushTimer", none([&] { craft.UpdateRushTimer(0.5f); })},
        {"PlayerNeighbours::UpdateShieldTimer", none([&] { craft.UpdateShieldTimer(0.5f); })},
        {"PlayerNeighbours::CreatePlayerHudObject", none([&] { craft.CreatePlayerHudObject(); })},
        {"PlayerNeighbours::PlaySound", none([&] { craft.PlaySound(2); })},
        {"PlayerNeighbours::SkyboxAlignToCamera", none([&] { craft.SkyboxAlignToCamera(); })},
        {"PlayerNeighbours::SkyboxUpdateInfiniteScroller",
         none([&] { craft.SkyboxUpdateInfiniteScroller(); })},
        {"PlayerNeighbours::SkyboxFakeOffset", none([&] {
             craft.SkyboxFakeOffset({1, 2, 3});
         })},
        {"PlayerNeighbours::ApplyViewCamera", none([&] { craft.ApplyViewCamera(0.1f, 100.0f, 60.0f); })},
        {"PlayerNeighbours::SetLaserProjectionCamera",
         none([&] { craft.SetLaserProjectionCamera(nullptr); })},
        {"LevelObjectNeighbours::CurRawSpeed", [&] { return objects.CurRawSpeed() == 0.0f; }},
        {"LevelObjectNeighbours::PreviousTickVelocity4Aiming",
         [&] { return objects.PreviousTickVelocity4Aiming() == engine::Vector3::zero(); }},
        {"LevelObjectNeighbours::IsProjectileHit",
         [&] {
             return !objects.IsProjectileHit({0, 0, 0}, {0, 0, 1});
         }},
        {"LevelObjectNeighbours::PlayerPosition",
         [&] { return objects.PlayerPosition() == engine::Vector3::zero(); }},
        {"LevelObjectNeighbours::PlayerLerper", [&] { return objects.PlayerLerper() == nullptr; }},
        {"LevelObjectNeighbours::PlayerDamage",
         none([&] { objects.PlayerDamage(DamageType::Collision, 1); })},
        {"LevelObjectNeighbours::GiveScore_CollectedCoin",
         none([&] { objects.GiveScore_CollectedCoin(nullptr); })},
        {"LevelObjectNeighbours::CreateScreenEffect", none([&] {
             objects.CreateScreenEffect(ScreenEffectType::Damage, {0.5f, 0.5f});
         })},
        {"LevelObjectNeighbours::PlaySound", none([&] { objects.PlaySound(3); })},
        {"LevelObjectNeighbours::GetRecycledVolumeLaser",
         [&] { return objects.GetRecycledVolumeLaser(ColorSet::Red) == 0; }},
        {"LevelObjectNeighbours::SetVolumeLaserClipMode",
         none([&] { objects.SetVolumeLaserClipMode(1, VolumeLaserClipMode::ClipAll); })},
        {"LevelObjectNeighbours::SetNewCoords", none([&] {
             objects.SetNewCoords(1, {0, 0, 0}, {0, 0, 1}, 1.0f, 1.0f);
         })},
        {"LevelObjectNeighbours::FreeLaserVolume", none([&] { objects.FreeLaserVolume(1); })},
    };
    // Two calls per row must take the count from 0 to 1. The check before the call catches a hook
    // listed twice or one reached through an earlier row. Unlike the tunnel's test there is no
    // check on the total number of lines, so a default that logs something under another name
    // passes here.
    for (const Case& c : cases) {
        EXPECT_EQ(Mentions(c.hook), 0) << c.hook << " reported before it was called";
        EXPECT_TRUE(c.callIsNeutral()) << c.hook;
        EXPECT_TRUE(c.callIsNeutral()) << c.hook;
        EXPECT_EQ(Mentions(c.hook), 1) << c.hook;
    }
}

}  // namespace
}  // namespace Helixor
