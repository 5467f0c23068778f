/*
 * Hands the scene manager a builder that fills the scene with one bare object.
 */
#include "scenes/shell_scenes.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"

namespace helixor_scenes {

void RegisterShellScenes() {
    engine::SceneManager::Register(kShellScene, [](engine::Scene&) { engine::GameObject::Create("Shell"); });
}

}  // namespace helixor_scenes
