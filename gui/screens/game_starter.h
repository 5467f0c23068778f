#pragma once
// GameStarter: the main panels scene's starter of the players' views. At creation, once the game is
// initialised, it has the viewport manager make one viewport per local player (the settings' count,
// kept to 0..4), gives each a HUD from `templatePlayerHUD` placed in its viewport on the player's
// single-touch layer, and under the shared "Root3DViews" (made once, emptied at every start) one
// camera rig from `templateCameraRoot` named "Player_Camera_Root_<i>", on the player's 3D layer, whose
// first camera draws that layer only, is tagged "MainCamera" and made the game camera (ViewServices)
// for player 0, rolled back by the viewport's screen rotation, becomes the viewport's camera and the
// one the rig's CameraController carries; then the viewport manager lays out the screen areas and the
// camera rectangles. A template path that is empty makes nothing. The game's own starter derives from
// it. Main thread only.
#include <string>
#include <vector>

#include "core/lumo_behavior.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "gui/screens/attached_game.h"

namespace QORGame {

class GameStarter : public QORCore::LumoBehavior {
public:
    static constexpr int kMaxLocalPlayers = 4;

    // Object templates by resource path (scene-set).
    std::string templatePlayerHUD;
    std::string templateCameraRoot;
    engine::Vector3 worldSpacing{15.0f, 0.0f, 0.0f};  // not read
    engine::Handle<AttachedGame> gameInstance;
    std::vector<engine::Handle<engine::GameObject>> gameInstances;

    static GameStarter* instance() { return _instance.Get(); }
    static engine::GameObject* rootFor3DViews() { return _rootFor3DViews.Get(); }

    void Awake() override;
    // Destroys the game instance's object (nothing calls it).
    void AwakeFinish();

    static void ResetForTests();

private:
    static inline engine::Handle<GameStarter> _instance;
    static inline engine::Handle<engine::GameObject> _rootFor3DViews;
};

}  // namespace QORGame
