#pragma once
// The program's own scenes played through the ordinary input road: the touch module installed, the
// craft's neighbours, the renderer's neighbours and the games service's screens as the program installs
// them, frames with the shell's input phase, and scripted taps on the screens' buttons by name. Tests that
// draw start their graphics device after SetUp.
#include <string>

#include "devtools/walk_queries.h"
#include "engine/platform/application.h"
#include "engine/platform/desktop_touch_ring.h"
#include "engine/platform/input.h"
#include "game/player/player_neighbours.h"
#include "gui/panels/gui_base.h"
#include "gui/panels/panel_manager.h"
#include "input/android_native_input.h"
#include "input/inputs.h"
#include "input/lumo_touch_module.h"
#include "objects/level_object_base.h"
#include "scenes/play_neighbours.h"
#include "scenes/play_tunnel.h"
#include "scenes/render_hooks.h"
#include "scenes/service_screens.h"
#include "tests/app/startup_chain_fixture.h"
#include "tools/demo/screen_taps.h"

namespace helixor::testing {

class ProgramPlayFixture : public StartupChainFixture {
protected:
    using PanelManager = QORCore::Panels::PanelManager;

    void SetUp() override {
        StartupChainFixture::SetUp();
        ResetInput();
        helixor_scenes::PlayNeighbours::Install();
        helixor_scenes::PlayTunnel::Install();
        helixor_scenes::ServiceScreens::Install();
        helixor_scenes::RenderNeighbours::Install();
    }
    void TearDown() override {
        // A test may end in the middle of a run: its objects go back to their pools as at a run's end,
        // while the scene they play in is still there (the program never unloads a run's scene; it
        // ends the run first). Left out, they would be lost with the scene, holding one another.
        Helixor::LevelObjectBase::ForceTerminateAllObjects();
        Helixor::PlayerNeighbours::Install(nullptr);
        QORRendering::RenderNeighbours::Install(nullptr);
        Helixor::TunnelNeighbours::Install(nullptr);
        helixor_scenes::ServiceScreens::Uninstall();
        ResetInput();
        StartupChainFixture::TearDown();
        PanelManager::ResetForTests();
        Helixor::GUI_Base::ResetForTests();
        QORCore::QORInput::LumoTouchModule::ResetForTests();
    }
    // Frames with the shell's input phase, as the program runs it: the events waiting in SDL's queue
    // (where scripted input goes while a window is up) are handed over, the frame builds its touch list
    // and steps the ring.
    void InputFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Application::PumpEvents();
            engine::Input::EndFrame();
            engine::DesktopTouchRing::Step();
            Frames(1);
            engine::Input::BeginFrame();
        }
    }
    // Until the panel is shown and the button is on screen (its animator has faded it in).
    bool UntilButtonShows(const std::string& panel, const char* button, int maxFrames = 600) {
        for (int f = 0; f < maxFrames; ++f) {
            if (PanelManager::IsShowingPanel(panel) && !PanelManager::IsTransitioning() &&
                helixor_demo::ScreenTaps::IsOnScreen(button))
                return true;
            InputFrames(1);
        }
        return false;
    }
    // The craft alive, its controls on, and the game logic running: a run is being flown.
    static bool Flying() { return QORxDebugging::WalkQueries::Flying(); }
    // Until a run is being flown (a run starts within a few seconds of its button's tap).
    bool UntilFlying(int maxFrames = 1200) {
        for (int f = 0; f < maxFrames && !Flying(); ++f) InputFrames(1);
        return Flying();
    }
    // A finger on the button's centre for two frames, then lifted.
    void Tap(const char* button) {
        ASSERT_TRUE(helixor_demo::ScreenTaps::Press(button, 1)) << button;
        InputFrames(2);
        helixor_demo::ScreenTaps::Release(1);
        InputFrames(1);
    }

private:
    static void ResetInput() {
        QORCore::QORInput::AndroidNativeInput::Reset();
        QORCore::QORInput::Inputs::Reset();
        engine::Input::Reset();
        engine::DesktopTouchRing::Reset();
    }
};

}  // namespace helixor::testing
