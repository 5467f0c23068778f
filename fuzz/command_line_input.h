#pragma once
// One input of the command-line fuzzer, shared by the libFuzzer target and the test that replays
// its corpus. The bytes, split at every zero byte, are the program's arguments. Both forms of the
// parser must give the same answer; a refusal must name what it refused; an accepted configuration must hold
// only values inside the ranges the usage text gives, and written back as flags it must parse to
// itself. Anything else is a fault the caller reports.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/app_config.h"
#include "engine/platform/window_size.h"

namespace helixor::fuzzing {

namespace detail {

inline bool SameConfig(const engine::AppConfig& a, const engine::AppConfig& b) {
    return a.headless == b.headless && a.fixedStep == b.fixedStep && a.frames == b.frames &&
           a.seed == b.seed && a.targetFrameRate == b.targetFrameRate && a.vSyncCount == b.vSyncCount &&
           a.width == b.width && a.height == b.height && a.dataFolder == b.dataFolder &&
           a.assetsFolder == b.assetsFolder && a.device.model == b.device.model &&
           a.device.systemMemoryMB == b.device.systemMemoryMB &&
           a.device.processorCount == b.device.processorCount &&
           a.device.graphicsMemoryMB == b.device.graphicsMemoryMB && a.showHelp == b.showHelp;
}

template <class T>
bool Within(const std::optional<T>& value, T low, T high) {
    return !value || (*value >= low && *value <= high);
}

// The ranges of the usage text.
inline bool InRange(const engine::AppConfig& c) {
    const int side = engine::WindowSizes::kMaxSide;
    const bool opens =
        !c.width || c.height || engine::WindowSizes::Choose(c.width, c.height, 0).height <= side;
    return Within(c.fixedStep, engine::AppConfig::kSmallestFixedStep, 1.0) &&
           Within<std::int64_t>(c.frames, 1, INT64_MAX) &&
           Within<std::int64_t>(c.seed, INT32_MIN, INT32_MAX) && c.targetFrameRate >= 1 &&
           c.targetFrameRate <= 1000 && c.vSyncCount >= 0 && c.vSyncCount <= 4 &&
           Within(c.width, engine::WindowSizes::kMinSide, side) &&
           Within(c.height, engine::WindowSizes::kMinSide, side) && opens &&
           Within(c.device.systemMemoryMB, 1, 1 << 24) && Within(c.device.processorCount, 1, 1024) &&
           Within(c.device.graphicsMemoryMB, 1, 1 << 24) && (!c.device.model || !c.device.model->empty());
}

// The flags that give this configuration, from defaults.
inline std::vector<std::string> AsFlags(const engine::AppConfig& c) {
    std::vector<std::string> flags;
    auto add = [&flags](const char* flag, std::string value) {
        flags.emplace_back(flag);
        flags.push_back(std::move(value));
    };
    if (c.headless) flags.emplace_back("--headless");
    if (c.showHelp) flags.emplace_back("--help");
    if (c.fixedStep) {
        char text[64];
        std::snprintf(text, sizeof text, "%.17g", *c.fixedStep);
        add("--fixed-step", text);
    }
    if (c.frames) add("--frames", std::to_string(*c.frames));
    if (c.seed) add("--seed", std::to_string(*c.seed));
    add("--fps", std::to_string(c.targetFrameRate));
    add("--vsync", std::to_string(c.vSyncCount));
    if (c.width) add("--width", std::to_string(*c.width));
    if (c.height) add("--height", std::to_string(*c.height));
    if (!c.dataFolder.empty()) add("--data-dir", c.dataFolder);
    if (!c.assetsFolder.empty()) add("--assets-dir", c.assetsFolder);
    if (c.device.model) add("--device-model", *c.device.model);
    if (c.device.systemMemoryMB) add("--device-memory", std::to_string(*c.device.systemMemoryMB));
    if (c.device.processorCount) add("--device-cores", std::to_string(*c.device.processorCount));
    if (c.device.graphicsMemoryMB) add("--device-gpu-memory", std::to_string(*c.device.graphicsMemoryMB));
    return flags;
}

}  // namespace detail

inline constexpr std::size_t kMaxArguments = 64;

// False means a fault was found.
inline bool RunCommandLineInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size && arguments.size() <= kMaxArguments; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back().push_back(static_cast<char>(data[i]));
    }
    if (size == 0) arguments.clear();

    engine::AppConfig config;
    const engine::ParseResult parsed = engine::ParseCommandLine(arguments, config);

    std::vector<const char*> argv = {"helixor"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    engine::AppConfig fromArgv;
    const engine::ParseResult parsedArgv =
        engine::ParseCommandLine(static_cast<int>(argv.size() - 1), argv.data(), fromArgv);
    if (parsed.ok != parsedArgv.ok || parsed.error != parsedArgv.error) return false;
    if (!parsed.ok) {
        // The refusal names what it refused.
        return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& argument) {
            return parsed.error.find("'" + argument + "'") != std::string::npos ||
                   parsed.error.find(" " + argument + " ") != std::string::npos;
        });
    }
    if (!detail::SameConfig(config, fromArgv) || !detail::InRange(config)) return false;

    engine::AppConfig again;
    return engine::ParseCommandLine(detail::AsFlags(config), again).ok && detail::SameConfig(config, again);
}

}  // namespace helixor::fuzzing
