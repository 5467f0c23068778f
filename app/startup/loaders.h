#pragma once
// The thin loader scenes at the head of the start-up chain:
//   the first scene holds LoaderThin (frame rate 15, time scale 1, screen kept awake; then it loads
//   "Loader_Thin_" + the game's name when the build has that scene, else "Loader_Thin2nd") and
//   KillLoaderClearCameraAfterSplash (kept across the loads; removes itself three frames after the
//   engine's splash has ended, which on this platform is the first frame);
//   "Loader_Thin2nd" holds LoaderThin2nd, which measures the screen and hands the game's name to
//   GameLoader::Thin_LoadNewGame: "CompanyLogo" next, or "Game_Settings_Init" for "Solvane".
// Main thread only.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace QORCore::Loader {

class GameLoader {
public:
    // Stores the name for the logo's settings warmer and the settings scene, then loads the next scene alone.
    static void Thin_LoadNewGame(const std::string& gamename);
};

class LoaderThin : public engine::Component {
public:
    static inline std::string LoadDirectlyToGame = "helixor";
    static constexpr int INITIAL_FPS = 15;

    std::string nextGameToLoad;

    void Awake() override;
    void Start() override;

private:
    engine::Routine CoLoader();
};

class LoaderThin2nd : public engine::Component {
public:
    static inline std::string nextGameToLoad;
    void Start() override;
};

class KillLoaderClearCameraAfterSplash : public engine::Component {
public:
    static inline engine::Handle<engine::GameObject> instance;
    void Awake() override;
    void Start() override;

private:
    engine::Routine CoClearSplash();
};

}  // namespace QORCore::Loader
