#pragma once
// StartupSeams: installs, once at start-up, the real answers behind the hooks through which the
// framework and the helpers reach the start-up layer and the game: the "game is initialised" gate
// (GameRuntimeSetup), the device profile, core count, frame rate and frame times (DeviceInfo), the
// game's touch module in the UI event system (LumoTouchModule), the clearing camera, the default font,
// whether a run is going or starting (the logic registry), the name generator's settings language and
// name lists (NameLists); and the online services (the local games service and advert,
// ServicesSetup), which the settings scene later starts and signs in to. main calls Install before the
// first frame; tests call it and Uninstall around a case. Main thread only.
namespace QORGame {

class StartupSeams {
public:
    static void Install();
    // Puts every hook installed here back to its default.
    static void Uninstall();
};

}  // namespace QORGame
