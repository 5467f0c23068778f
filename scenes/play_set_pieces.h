#pragma once
// PlaySetPieces: the boss set pieces for the program: each step event goes to the boss pattern of the
// type the logic chose (SetPiecePatterns, objects/setpieces/patterns_bosses.cpp), run on that logic.
// Main thread only.
#include "game/logic/set_piece_neighbours.h"

namespace helixor_scenes {

class PlaySetPieces : public Helixor::SetPieceNeighbours {
public:
    void BossStep(Helixor::Logic_Base& logic, Helixor::Logic_Base::BossType type,
                  Helixor::LevelCreator::LevelStepper::EventType event,
                  const Helixor::LevelCreator::Creator& me) override;

    // Installs the program's one instance.
    static void Install();
};

}  // namespace helixor_scenes
