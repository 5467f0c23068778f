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
#include "tests/game/flow_test_support.h"
#include "tests/game/tunnel_test_support.h"

namespace Helixor {
namespace {

class SeamDefaults : public ::testing::Test {
protected:
    void SetUp() override {
        QORCore::QORThreading2::TaskQueue::PreWarmup();
        TunnelManager::StopTheTunnelSystem();
        Logic::Shutdown();
        previous_ = engine::Log::SetSink([this](engine::LogLevel, engine::LogChannel, std::string_view line) {
            lines.emplace_back(line);
        });
    }
    void TearDown() override {
        QORCore::ProductRun::End();
        QORCore::SeamDefault::ForgetAll();
        manager.reset();
        TunnelManager::StopTheTunnelSystem();
        Logic::Shutdown();
        TunnelLogicSystem::Install(nullptr);
        TunnelNeighbours::Install(nullptr);
        TunnelPlayer::Get().ResetLevelMeters();  // the shared stand-in outlives the test
        engine::Log::SetSink(previous_);
    }
    // The tunnel with the logic registry and nothing else installed, flown from the boot logic into
    // the menu.
    void FlyTheBareTunnel(int frames) {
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
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(hook + ":", 0) == 0; }));
    }

    std::vector<std::string> lines;
    tunnel_test::RecordingNeighbours neighbours;  // outlives the tunnel, which hands its rim groups back
    std::unique_ptr<TunnelManager> manager;

private:
    engine::Log::Sink previous_;
};

TEST_F(SeamDefaults, OutsideTheProgramsOwnRunTheyStaySilent) {
    FlyTheBareTunnel(600);
    QORCore::GameHooks::IsGameInitialized();
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(SeamDefaults, InTheProgramsOwnRunEachReachedDefaultReportsOnceByName) {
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
        {"TunnelLogicSystem::InitLogicSystem", 0},
        {"TunnelLogicSystem::GetNextBit_Shared", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Mentions(c.hook), c.mentions) << c.hook;
    EXPECT_EQ(Logic::CurrentName(), "mainmenu");
    for (const std::string& l : lines) EXPECT_EQ(std::count(lines.begin(), lines.end(), l), 1) << l;

    QORCore::GameHooks::IsGameInitialized();
    QORCore::GameHooks::IsGameInitialized();
    EXPECT_EQ(Mentions("GameHooks::IsGameInitialized"), 1);
    QORCore::GameHooks::NativeClock();  // the platform's clock: the framework's own answer
    EXPECT_EQ(Mentions("GameHooks::NativeClock"), 0);
    QORCore::GameHooks::numCores();
    EXPECT_EQ(Mentions("GameHooks::numCores"), 1);
}

// Every hook of the tunnel's seams left at its default, called twice in the program's own run: it
// reports once by its own name and answers none (no rim group, a sky at distance 0, no section).
TEST_F(SeamDefaults, EveryTunnelDefaultReportsOnceByNameAndAnswersNone) {
    QORCore::SeamDefault::ForgetAll();
    QORCore::ProductRun::Begin();
    TunnelNeighbours::Install(nullptr);
    TunnelLogicSystem::Install(nullptr);
    TunnelNeighbours& n = TunnelNeighbours::Get();
    TunnelLogicSystem& logic = TunnelLogicSystem::Get();
    const engine::Vector3 shift{0.0f, 0.0f, -25.0f};
    struct Case {
        const char* hook;
        std::function<bool()> callAnswersNone;
    };
    const std::vector<Case> cases = {
        {"TunnelNeighbours::GetRimGroup", [&] { return n.GetRimGroup(nullptr) == nullptr; }},
        {"TunnelNeighbours::ReleaseRimGroup", [&] { return n.ReleaseRimGroup(nullptr), true; }},
        {"TunnelNeighbours::DoUploadsNow", [&] { return n.DoUploadsNow(), true; }},
        {"TunnelNeighbours::SkyboxDistance", [&] { return n.SkyboxDistance() == 0.0f; }},
        {"TunnelNeighbours::SetSkyboxBrightness", [&] { return n.SetSkyboxBrightness(0.5f), true; }},
        {"TunnelNeighbours::ReAlignSkybox", [&] { return n.ReAlignSkybox(shift), true; }},
        {"TunnelLogicSystem::InitLogicSystem", [&] { return logic.InitLogicSystem(), true; }},
        {"TunnelLogicSystem::GetNextBit_Shared", [&] { return logic.GetNextBit_Shared() == nullptr; }},
        {"TunnelLogicSystem::ActivateSettings", [&] { return logic.ActivateSettings(), true; }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mentions(c.hook), 0) << c.hook;
        EXPECT_TRUE(c.callAnswersNone()) << c.hook;
        EXPECT_TRUE(c.callAnswersNone()) << c.hook;
        EXPECT_EQ(Mentions(c.hook), 1) << c.hook;
    }
    EXPECT_EQ(lines.size(), cases.size());
}

TEST_F(SeamDefaults, TheRunsSummaryLineNamesEachReachedDefaultOnceInNameOrder) {
    QORCore::SeamDefault::ForgetAll();
    QORCore::ProductRun::Begin();
    EXPECT_EQ(QORCore::SeamDefault::SummaryLine(), "seams: defaults_reached=0");
    QORCore::DefaultReached<"Zeta::Hook">();
    QORCore::DefaultReached<"Alpha::Hook (with words)">();
    QORCore::DefaultReached<"Zeta::Hook">();
    EXPECT_EQ(QORCore::SeamDefault::SummaryLine(),
              "seams: defaults_reached=2 Alpha::Hook (with words),Zeta::Hook");
    QORCore::SeamDefault::ForgetAll();
    EXPECT_EQ(QORCore::SeamDefault::SummaryLine(), "seams: defaults_reached=0");
}

TEST_F(SeamDefaults, InstalledPartsSayNothing) {
    QORCore::ProductRun::Begin();
    neighbours.record = false;
    TunnelNeighbours::Install(&neighbours);
    FlyTheBareTunnel(600);
    for (const std::string& l : lines) EXPECT_NE(l.rfind("TunnelNeighbours::", 0), 0u) << l;
    EXPECT_GT(neighbours.uploads, 0);

    // A part installed after its default was reached: the default's one report stays the only one.
    lines.clear();
    TunnelLogicSystem::Install(nullptr);
    TunnelLogicSystem::Get().GetNextBit_Shared();
    Logic::InstallIntoTunnel();
    TunnelLogicSystem::Get().GetNextBit_Shared();
    TunnelLogicSystem::Install(nullptr);
    TunnelLogicSystem::Get().GetNextBit_Shared();
    EXPECT_EQ(Mentions("TunnelLogicSystem::GetNextBit_Shared"), 1);
}

TEST_F(SeamDefaults, APlayerThatGoesAwayTakesItselfOutWithoutAskingForTheStandIn) {
    QORCore::ProductRun::Begin();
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
