/*
 * Maps the command-line names of the developer scenes to the functions that build them. One table
 * feeds both the list of names and the registration with the scene manager, so a new row reaches
 * Names, Has and Register alike. Start ties these to the check's verdict for a single run.
 */
#include "devtools/dev_scenes.h"

#include <algorithm>
#include <utility>

#include "devtools/dev_scene_builders.h"
#include "devtools/dev_scene_check.h"
#include "engine/scene/scene_manager.h"

namespace QORxDebugging {
namespace {

using Builder = void (*)(engine::Scene&);

const std::vector<std::pair<std::string, Builder>>& Table() {
    static const std::vector<std::pair<std::string, Builder>> table = {
        {"diagnostics", &DevSceneBuilders::Diagnostics},
        {"split_screen", &DevSceneBuilders::SplitScreen},
        {"launcher", &DevSceneBuilders::Launcher},
        {"manual_render", &DevSceneBuilders::ManualRender},
        {"screenshots", &DevSceneBuilders::Screenshots},
        {"bake_tools", &DevSceneBuilders::BakeTools},
        {"motion_testers", &DevSceneBuilders::MotionTesters},
        {"effect_testers", &DevSceneBuilders::EffectTesters},
        {"title_words", &DevSceneBuilders::TitleWords},
        {"screens", &DevSceneBuilders::Screens},
        {"screen_changes", &DevSceneBuilders::ScreenChanges},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& DevScenes::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& entry : Table()) list.push_back(entry.first);
        return list;
    }();
    return names;
}

// The match is exact, case included: "launcher" is found, "Launcher" is not.
bool DevScenes::Has(const std::string& name) {
    const std::vector<std::string>& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void DevScenes::Register() {
    for (const auto& [name, builder] : Table()) engine::SceneManager::Register(name, builder);
}

// The order matters: the name must be registered before it is loaded, and the verdict must be
// reset before the new scene's check can report. The name is not tested here; Has tells whether it
// is in the table.
void DevScenes::Start(const std::string& name) {
    Register();
    DevSceneCheck::Begin(name);
    engine::SceneManager::LoadScene(name);
}

}  // namespace QORxDebugging
