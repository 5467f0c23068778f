// The game manager and the panels: its Last phase ticks every registered screen and serves the panel
// queue, and a new run waits while a panel switch runs.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/game_manager.h"
#include "gui/panels/gui_base.h"
#include "gui/panels/panel_manager.h"
#include "tests/game/flow_test_support.h"
#include "tests/game/player_test_support.h"

namespace Helixor::flow_test {
namespace {

using QORCore::Panels::PanelConfig;
using QORCore::Panels::PanelManager;

// Stands in for a real panel screen. It counts its ticks and keeps the last tick value, so a test
// can tell both whether the manager called it and which of its two times it passed on.
class CountingScreen : public GUI_Base {
public:
    void OnUpdateTick(float guiTick) override {
        ++ticks;
        lastTick = guiTick;
    }
    int ticks = 0;
    float lastTick = 0.0f;
};

class PanelsInGameManager : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // The world and the panel registry are shared by the whole process, so both are emptied
        // here and again in TearDown. Otherwise a panel registered by one test would still be
        // there for the next.
        engine::World::Instance().Reset();
        PanelManager::ResetForTests();
        PlayerNeighbours::Install(&craftNeighbours);
        rig = std::make_unique<player_test::Rig>();
        gm = std::make_unique<GameManager>(*rig->player, &flow);
    }
    void TearDown() override {
        FlowFixture::TearDown();
        // The manager goes before the rig because it was built from *rig->player.
        gm.reset();
        rig.reset();
        PanelManager::ResetForTests();
        engine::World::Instance().Reset();
        PlayerNeighbours::Install(nullptr);
        TunnelPlayer::Install(nullptr);
    }
    static void Register(const std::string& name, GUI_Base* screen, PanelConfig flags) {
        PanelManager::RegisterPanel(name, nullptr, screen, engine::Color(0, 0, 0, 1), flags);
    }

    player_test::RecordingPlayerNeighbours craftNeighbours;
    std::unique_ptr<player_test::Rig> rig;
    std::unique_ptr<GameManager> gm;
};

TEST_F(PanelsInGameManager, TheLastPhaseTicksEveryScreenWithTheUnpausedTickAndServesTheQueue) {
    QORPersistent::GameRuntimeSetup::IsGameInitialized(true);
    auto object = engine::GameObject::Create("screen");
    CountingScreen& screen = object->AddComponent<CountingScreen>();
    Register("a", &screen, static_cast<PanelConfig>(2085));
    Register("b", nullptr, static_cast<PanelConfig>(2085));
    // With 0 and 0.02 as the two times, a screen that reads 0.02 can only have been given the
    // second. Panel "b" has a null screen, so the same pass also has to get past an entry with
    // nothing to tick.
    gm->OnLastUpdate(0.0f, 0.02f);
    EXPECT_EQ(screen.ticks, 1);
    EXPECT_EQ(screen.lastTick, 0.02f);

    Register("slow", nullptr, PanelConfig::Blocking);
    PanelManager::ShowView_Stacked("slow", PanelManager::TransitionType::Continuing);
    EXPECT_FALSE(gm->CanStartNewGame());
    PanelManager::GoBackForced();  // frees the running switch; the request below then waits no more
    EXPECT_TRUE(PanelManager::CanSwitchPanel());
    // A request for "b" after the forced return leaves a new run allowed, unlike the one for
    // "slow" above.
    PanelManager::ShowView_Stacked("b", PanelManager::TransitionType::Continuing);
    EXPECT_TRUE(gm->CanStartNewGame());
}

TEST_F(PanelsInGameManager, BeforeTheGameIsInitialisedNoScreenIsTicked) {
    QORPersistent::GameRuntimeSetup::IsGameInitialized(false);
    auto object = engine::GameObject::Create("screen");
    CountingScreen& screen = object->AddComponent<CountingScreen>();
    Register("a", &screen, static_cast<PanelConfig>(2085));
    // The registration and the times match the test above and only the initialised flag differs,
    // so the zero count comes from that flag.
    gm->OnLastUpdate(0.0f, 0.02f);
    EXPECT_EQ(screen.ticks, 0);
}

}  // namespace
}  // namespace Helixor::flow_test
