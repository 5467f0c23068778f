#pragma once
// GameTitleStart: the main panels scene's title starter. Before its first frame it restarts the
// clock's session sums and then, once the game is initialised, warms the font heights again (the font
// warm-up canvas) and loads the players. It starts before every other component of the scene, so a
// player record created now is there when the game manager gives a new player the first-run shields.
// Main thread only.
#include "core/lumo_behavior.h"

namespace QORGame {

class GameTitleStart : public QORCore::LumoBehavior {
public:
    static constexpr int kStartPriority = -100;

    GameTitleStart() { startPriority = kStartPriority; }
    void Start() override;
};

}  // namespace QORGame
