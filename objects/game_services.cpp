#include "objects/game_services.h"

#include "game/logic/logic_base.h"

namespace Helixor {

int GameServices::DifficultyEnemy(const Logic_Base* logic) {
    return logic != nullptr ? logic->GetEnemyDifficulty() : 0;
}

}  // namespace Helixor
