/*
 * Answers two GameServices defaults that need the full logic and camera types, with a fixed result
 * when the logic or the main camera is null.
 */
#include "objects/game_services.h"

#include "engine/render/camera.h"
#include "game/logic/logic_base.h"

namespace Helixor {

int GameServices::DifficultyEnemy(const Logic_Base* logic) {
    return logic != nullptr ? logic->GetEnemyDifficulty() : 0;
}

engine::Vector3 GameServices::WorldToViewportPoint(engine::Vector3 worldPos) {
    const engine::Camera* cam = engine::Camera::main();
    return cam != nullptr ? cam->WorldToViewportPoint(worldPos) : engine::Vector3(0.5f, 0.5f, 0.0f);
}

}  // namespace Helixor
