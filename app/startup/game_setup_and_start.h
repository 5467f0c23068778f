#pragma once
// GameSetupAndStart: the component of "Game_Settings_Init". At creation it applies the static settings
// from its own children when the logo was not run (the gate still shut), then starts the online
// services (activation, adverts, cloud and sign-in, once per process); before its first frame it creates the
// common managers when they do not exist yet, measures the screen, drops its settings children and loads the
// main panels scene of the game, "Main_Panels_" + the game's name, or "Main_Panels" when the build has no
// such scene. Main thread only.
#include <string>

#include "core/lumo_behavior.h"

namespace QORGame {

class GameSetupAndStart : public QORCore::LumoBehavior {
public:
    // The game's name from the loader; emptied once this scene has used it.
    static inline std::string NextGameNameToLoad;

    void Awake() override;
    void Start() override;

    // Setup of the first child settings named exactly like the game, else of the first named like it
    // without regard to case; nothing when none is.
    void setupStaticData(const std::string& loadGameName);
    void loadTheGame(const std::string& testPanels);
};

}  // namespace QORGame
