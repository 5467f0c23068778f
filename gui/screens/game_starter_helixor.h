#pragma once
// GameStarter_Helixor: the game's starter of the players' views in the main panels scene. After the
// framework's starter has made the views and their camera rigs, it gives viewport 0's camera a
// vertical field of view of 45 degrees and places that camera's carrier (the viewport's cameraTform:
// the camera's grandparent, or its parent, or the camera itself, whichever is the highest of the
// three) 1.8 units up and 5 back, tilted down by 13 degrees. Without a viewport 0 (the game not
// initialised at creation) no camera is touched. GameLogo marks the game's logo object; it has no
// behaviour. Main thread only.
#include "core/lumo_behavior.h"
#include "gui/screens/game_starter.h"

namespace engine {
class Transform;
}

namespace Helixor {

class GameStarter_Helixor : public QORGame::GameStarter {
public:
    static constexpr float kFieldOfView = 45.0f;

    // Viewport 0's camera carrier, taken at creation (none without a viewport 0 or its camera).
    engine::Transform* camTform = nullptr;

    void Awake() override;
};

class GameLogo : public QORCore::LumoBehavior {};

}  // namespace Helixor
