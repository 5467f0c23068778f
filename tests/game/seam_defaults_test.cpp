// The seams' defaults in the program's own run: each one that is reached reports itself once, by name;
// parts that are installed, the defaults that are real answers, and every run that is not the
// program's own (tests) say nothing.
#include <gtest/gtest.h>

#include <algorithm>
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
    QORCore::GameNeighbours::Get().IsGameInitialized();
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
        // real answers by design (the rim groups, uploads and sky are the renderer's)
        {"TunnelNeighbours::DoUploadsNow", 0},
        {"TunnelNeighbours::SetSkyboxBrightness", 0},
        {"TunnelNeighbours::ReAlignSkybox", 0},
        {"TunnelNeighbours::SkyboxDistance", 0},
        // the intro asks the logo and the star field themselves (neither is loaded here: both finish)
        {"FlowNeighbours::LogoAndStarFieldFinished", 0},
        {"TunnelNeighbours::GetRimGroup", 0},
        {"TunnelNeighbours::ReAlignLevelObjects", 0},
        {"TunnelNeighbours::ReAlignProjectiles", 0},
        {"TunnelLogicSystem (the logic registry)", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Mentions(c.hook), c.mentions) << c.hook;
    EXPECT_EQ(Logic::CurrentName(), "mainmenu");
    for (const std::string& l : lines) EXPECT_EQ(std::count(lines.begin(), lines.end(), l), 1) << l;

    QORCore::GameNeighbours::Get().IsGameInitialized();
    QORCore::GameNeighbours::Get().IsGameInitialized();
    EXPECT_EQ(Mentions("GameNeighbours::IsGameInitialized"), 1);
    QORCore::SystemClock::NativeClock();  // the platform's clock: the framework's own answer
    EXPECT_EQ(Mentions("NativeClock"), 0);
    QORCore::GameNeighbours::numCores();
    EXPECT_EQ(Mentions("GameNeighbours::numCores"), 1);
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
    TunnelLogicSystem::Current();
    Logic::InstallIntoTunnel();
    TunnelLogicSystem::Current();
    TunnelLogicSystem::Install(nullptr);
    TunnelLogicSystem::Current();
    EXPECT_EQ(Mentions("TunnelLogicSystem (the logic registry)"), 1);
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
