#include "scenes/game_program.h"

#include "app/startup/font_warmer.h"
#include "audio/audio_setup.h"
#include "core/game_hooks.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_manager.h"
#include "game/logic/logic.h"
#include "scenes/ai_neighbours.h"
#include "scenes/app_neighbours.h"
#include "scenes/intro_neighbours.h"
#include "scenes/play_flow.h"
#include "scenes/play_frame.h"
#include "scenes/play_neighbours.h"
#include "scenes/play_set_pieces.h"
#include "scenes/play_tunnel.h"
#include "scenes/render_hooks.h"
#include "scenes/service_screens.h"
#include "scenes/startup_scenes.h"
#include "scenes/startup_seams.h"
#include "scenes/ui_material_install.h"

namespace helixor_scenes {

void GameProgram::Install() {
    QORGame::StartupSeams::Install();
    PlayNeighbours::Install();
    PlayFlow::Install();
    PlayFrame::Install();
    PlayTunnel::Install();
    // The bosses a stage ends with.
    PlaySetPieces::Install();
    RuntimeNeighbours::Install();
    AdsNeighbours::Install();
    InputNeighbours::Install();
    PanelNeighbours::Install();
    engine::GraphicsDevice::InstallInApplication();
    // The tunnel's rims and uploads, the shapes' renderers and the object mesh pool.
    helixor_scenes::RenderHooks::Install();
    helixor_scenes::UIMaterialInstall::Install();
    QORAudio::AudioSetup::Install();
    IntroNeighbours::Install();
    // The local games service's achievements and board screens.
    ServiceScreens::Install();
    // The behaviours' structure id and flare groups (the obstacle library's "powerup").
    AINeighbours::Install();
    // The font warm-up renders the language's useful characters into the game font's atlas.
    FontAtlasNeighbours::Install();
}

void GameProgram::Start() {
    RegisterScenes();
    engine::SceneManager::LoadScene(kFirstScene);
}

void GameProgram::RegisterScenes() {
    QORCore::RegisterAudioListenerTemplate();
    // Said once (the shell says so itself when there is no display to open a window on).
    engine::Log::Info(engine::LogChannel::Game,
                      "helixor: the online services are the local ones; nothing goes over the network");
    RegisterStartupScenes();
}

void GameProgram::Finish() { Helixor::Logic::Shutdown(); }

}  // namespace helixor_scenes
