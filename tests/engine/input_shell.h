#pragma once
// Runs the real app shell headless on a fixed step for input tests: a script pushes input in the
// update of chosen frames (it arrives in the next frame's input phase), and an input module step
// watches what the input phase made of it.
#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace input_test {

struct ShellRun {
    int width = 1280;
    int height = 720;
    std::int64_t frames = 10;
    // Called in every frame's update with the frame number (1 for the first frame).
    std::function<void(std::int64_t frame)> script;
    // Called in every frame's input phase, as an input module's step, with the frame number.
    std::function<void(std::int64_t frame)> inputStep;
    // Called at start-up, after the step was added.
    std::function<void()> startup;
};

struct ScriptRunner : engine::Component {
    std::function<void(std::int64_t)> script;
    void Update() override {
        if (script) script(engine::Time::frameCount());
    }
};

inline int Run(const ShellRun& run) {
    engine::AppConfig config;
    config.headless = true;
    config.fixedStep = 1.0 / 60.0;
    config.frames = run.frames;
    config.width = run.width;
    config.height = run.height;
    config.dataFolder = (std::filesystem::temp_directory_path() / "helixor_input_test").string();
    int step = 0;
    const int code = engine::Application::Run(config, [&] {
        step = engine::Input::AddModuleStep([&] {
            if (run.inputStep) run.inputStep(engine::Time::frameCount());
        });
        auto object = engine::GameObject::Create("script");
        object->AddComponent<ScriptRunner>().script = run.script;
        if (run.startup) run.startup();
    });
    engine::Input::RemoveModuleStep(step);
    return code;
}

}  // namespace input_test
