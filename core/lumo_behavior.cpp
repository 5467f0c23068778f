#include "core/lumo_behavior.h"

#include "core/execution_manager.h"
#include "core/game_hooks.h"
#include "engine/scene/time.h"

namespace QORCore {

// A component destroyed without passing through OnDisable (an engine reset) must not stay in the lists.
LumoBehavior::~LumoBehavior() { QORThreading2::ExecutionManager::RemoveUpdate(this); }

void LumoBehavior::OnEnable() { QORThreading2::ExecutionManager::AddUpdate(this); }

void LumoBehavior::OnDisable() { QORThreading2::ExecutionManager::RemoveUpdate(this); }

bool LumoBehavior::IsGameManagersInitialized() { return GameNeighbours::Get().AudioManagerExists(); }

engine::Routine LumoBehavior::WaitForRealSeconds(float delay) {
    const double wakeUp = engine::Time::realtimeSinceStartupAsDouble() + delay;
    while (engine::Time::realtimeSinceStartupAsDouble() < wakeUp) co_yield engine::NextFrame();
}

}  // namespace QORCore
