#pragma once
// The builders of the developer scenes (dev_scenes.h lists them), one per file scene_<name>.cpp.
namespace engine {
class Scene;
}

namespace QORxDebugging::DevSceneBuilders {

void Diagnostics(engine::Scene& scene);
void SplitScreen(engine::Scene& scene);
void Launcher(engine::Scene& scene);
void ManualRender(engine::Scene& scene);
void Screenshots(engine::Scene& scene);
void BakeTools(engine::Scene& scene);
void MotionTesters(engine::Scene& scene);
void EffectTesters(engine::Scene& scene);
void TitleWords(engine::Scene& scene);
void Screens(engine::Scene& scene);
void ScreenChanges(engine::Scene& scene);

}  // namespace QORxDebugging::DevSceneBuilders
