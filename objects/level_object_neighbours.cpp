/*
 * Holds the two default answers that call into Logic_Base and the camera, keeping both includes
 * out of the interface header; each checks its pointer for null first.
 */
#include "objects/level_object_neighbours.h"

#include "engine/render/camera.h"
#include "game/logic/logic_base.h"

namespace Helixor {

int LevelObjectNeighbours::DifficultyEnemy(const Logic_Base* logic) {
    return logic != nullptr ? logic->GetEnemyDifficulty() : 0;
}

engine::Vector3 LevelObjectNeighbours::WorldToViewportPoint(engine::Vector3 worldPos) {
    const engine::Camera* cam = engine::Camera::main();
    return cam != nullptr ? cam->WorldToViewportPoint(worldPos) : engine::Vector3(0.5f, 0.5f, 0.0f);
}

}  // namespace Helixor
