#include "scenes/play_set_pieces.h"

namespace helixor_scenes {

using Helixor::Logic_Base;

void PlaySetPieces::BossStep(Logic_Base& logic, Logic_Base::BossType type,
                             Helixor::LevelCreator::LevelStepper::EventType event,
                             const Helixor::LevelCreator::Creator& me) {
    switch (type) {
        case Logic_Base::BossType::Door:
            logic.onBoss_Door1(event, me);
            break;
        case Logic_Base::BossType::Block:
        case Logic_Base::BossType::ShootingRange:
            logic.onBoss_Block1(event, me);
            break;
        case Logic_Base::BossType::HexagonGrid:
            logic.onBoss_HexagonWall1(event, me);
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
