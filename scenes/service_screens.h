#pragma once
// The local games service's screens, answered for the program: the call goes to the games-service
// screen of the main panels scene (gui/screens/games_service_screen.h); with none built (a scene
// without the panels), the call is logged once and nothing shows.
namespace helixor_scenes {

class ServiceScreens {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace helixor_scenes
