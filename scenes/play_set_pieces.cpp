/*
 * Chooses the boss pattern for a step event from the boss type and runs it on the caller's logic;
 * types without a pattern do nothing.
 */
#include "scenes/play_set_pieces.h"

#include "objects/setpieces/setpiece_patterns.h"

namespace helixor_scenes {

using Helixor::Logic_Base;

void PlaySetPieces::BossStep(Logic_Base& logic, Logic_Base::BossType type,
                             Helixor::LevelCreator::LevelStepper::EventType event,
                             const Helixor::LevelCreator::Creator& me) {
    // Made anew for each event, so nothing stored in this object itself lasts to the next one.
    Helixor::SetPiecePatterns patterns(logic);
    switch (type) {
        case Logic_Base::BossType::Door:
            patterns.onBoss_Door1(event, me);
            break;
        // Both of these types share one pattern.
        case Logic_Base::BossType::Block:
        case Logic_Base::BossType::ShootingRange:
            patterns.onBoss_Block1(event, me);
            break;
        case Logic_Base::BossType::HexagonGrid:
            patterns.onBoss_HexagonWall1(event, me);
            break;
        default:
            break;  // the goal alone is the logic's own
    }
}

void PlaySetPieces::Install() {
    static PlaySetPieces setPieces;
    Helixor::SetPieceNeighbours::Install(&setPieces);
}

}  // namespace helixor_scenes
