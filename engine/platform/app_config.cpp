/*
 * Turns command-line arguments into AppConfig fields, stopping at the first bad one with a message
 * for the user. ParseCommandLine looks each flag up in a table of handlers; a handler reads its
 * value strictly, checks the range and only then stores it. Once all arguments are read, a last
 * check covers the window height that follows from a width given alone. Fields are written as
 * parsing goes, so after a failure the config may hold the options that came earlier.
 */
#include "engine/platform/app_config.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "engine/platform/window_size.h"

namespace engine {
namespace {

// Gives refusals one wording, for example: bad value 'abc' for --fps: expected a whole number from
// 1 to 1000.
ParseResult Fail(const std::string& flag, const std::string& value, const std::string& expected) {
    return {false, "bad value '" + value + "' for " + flag + ": expected " + expected};
}

}  // namespace

// Accepts the text only if all of it is one decimal integer that fits 64 bits. On failure out
// keeps its value.
bool ReadWholeNumber(std::string_view text, std::int64_t& out) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "42x" parses as 42 with stop
    // before the x; comparing with end refuses it. Leading spaces and a plus sign are refused by
    // from_chars itself.
    if (text.empty() || error != std::errc() || stop != end) return false;
    out = value;
    return true;
}

bool ReadDecimalNumber(std::string_view text, double& out) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    // from_chars: the C locale's decimal point whatever the process's locale, no hexadecimal.
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // from_chars also reads "inf" and "nan" as numbers, hence the finite check. Text too large for
    // a double, such as "1e999", comes back as a range error.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return false;
    out = value;
    return true;
}

const char* CommandLineUsage() {
    // The ranges and defaults here are typed by hand, so a change to the handler table or to a
    // default has to be repeated in this text.
    return "usage: helixor [options]\n"
           "  --headless              render offscreen, no window\n"
           "  --fixed-step S          every frame gets exactly S seconds (above 0, at most 1)\n"
           "  --frames N              end after N frames\n"
           "  --seed N                seed the engine's random generator\n"
           "  --fps N                 target frame rate (default 60)\n"
           "  --vsync N               a frame every N refreshes of 60 Hz (0..4, 0 = off)\n"
           "  --width W --height H    window size, 16 to 8192 a side (default portrait 540 x 960, smaller\n"
           "                          on a short display)\n"
           "  --data-dir PATH         persistent data folder (or HELIXOR_DATA_DIR)\n"
           "  --assets-dir PATH       assets folder (or HELIXOR_ASSETS_DIR)\n"
           "  --device-model NAME     device profile: model name\n"
           "  --device-memory MB      device profile: system memory\n"
           "  --device-cores N        device profile: processor count\n"
           "  --device-gpu-memory MB  device profile: graphics memory\n"
           "  --dev NAME              start in a developer scene ('--dev list' names them)\n"
           "  --help                  this text\n";
}

ParseResult ParseCommandLine(int argc, const char* const* argv, AppConfig& config) {
    std::vector<std::string> arguments;
    // Element 0 is the program's name and not an option, so reading starts at 1.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return ParseCommandLine(arguments, config);
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments, AppConfig& config) {
    // Makes a handler for whole numbers from low to high, both included. The limits and the store
    // function are captured by value, because the handler outlives this call; store itself refers
    // to config, which lasts as long as the parse.
    auto integerIn = [](std::int64_t low, std::int64_t high, auto store) {
        return [=](const std::string& flag, const std::string& value) -> ParseResult {
            std::int64_t number = 0;
            // The range is checked in 64 bits before store narrows the number to int, so a huge
            // value is refused instead of wrapping into range.
            if (!ReadWholeNumber(value, number) || number < low || number > high) {
                return Fail(flag, value,
                            "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
            }
            store(number);
            return {};
        };
    };
    using Handler = std::function<ParseResult(const std::string&, const std::string&)>;
    // Options that take a value. Each handler writes its field only after the value has passed, so
    // a refused value leaves that field as it was.
    const std::map<std::string, Handler> valued = {
        {"--fixed-step",
         [&](const std::string& flag, const std::string& value) -> ParseResult {
             double seconds = 0.0;
             // Zero is refused as well as negatives, while 1 itself is allowed.
             if (!ReadDecimalNumber(value, seconds) || seconds <= 0.0 || seconds > 1.0) {
                 return Fail(flag, value, "seconds per frame, above 0 and at most 1");
             }
             if (seconds < AppConfig::kSmallestFixedStep) {
                 // Positive, but the game reads a frame's time as a float: below the smallest normal
                 // float it is a subnormal or zero there, and the run cannot move.
                 char smallest[32];
                 std::snprintf(smallest, sizeof smallest, "%g", AppConfig::kSmallestFixedStep);
                 return Fail(flag, value,
                             std::string("seconds per frame of at least ") + smallest +
                                 " (a frame's time is a float in the game; a smaller step cannot move it) "
                                 "and at most 1");
             }
             config.fixedStep = seconds;
             return {};
         }},
        {"--frames", integerIn(1, INT64_MAX, [&](std::int64_t n) { config.frames = n; })},
        {"--seed", integerIn(INT32_MIN, INT32_MAX, [&](std::int64_t n) { config.seed = n; })},
        {"--fps", integerIn(1, 1000, [&](std::int64_t n) { config.targetFrameRate = static_cast<int>(n); })},
        {"--vsync", integerIn(0, 4, [&](std::int64_t n) { config.vSyncCount = static_cast<int>(n); })},
        {"--width", integerIn(WindowSizes::kMinSide, WindowSizes::kMaxSide,
                              [&](std::int64_t n) { config.width = static_cast<int>(n); })},
        {"--height", integerIn(WindowSizes::kMinSide, WindowSizes::kMaxSide,
                               [&](std::int64_t n) { config.height = static_cast<int>(n); })},
        {"--device-memory",
         integerIn(1, 1 << 24, [&](std::int64_t n) { config.device.systemMemoryMB = static_cast<int>(n); })},
        {"--device-cores",
         integerIn(1, 1024, [&](std::int64_t n) { config.device.processorCount = static_cast<int>(n); })},
        {"--device-gpu-memory",
         integerIn(1, 1 << 24,
                   [&](std::int64_t n) { config.device.graphicsMemoryMB = static_cast<int>(n); })},
        {"--data-dir",
         [&](const std::string& flag, const std::string& value) -> ParseResult {
             if (value.empty()) return Fail(flag, value, "a folder path");
             config.dataFolder = value;
             return {};
         }},
        {"--assets-dir",
         [&](const std::string& flag, const std::string& value) -> ParseResult {
             if (value.empty()) return Fail(flag, value, "a folder path");
             config.assetsFolder = value;
             return {};
         }},
        {"--dev",
         [&](const std::string& flag, const std::string& value) -> ParseResult {
             if (value.empty()) return Fail(flag, value, "a developer scene name (or 'list')");
             config.devScene = value;
             return {};
         }},
        {"--device-model",
         [&](const std::string& flag, const std::string& value) -> ParseResult {
             if (value.empty()) return Fail(flag, value, "a model name");
             config.device.model = value;
             return {};
         }},
    };
    std::string widthText;  // as given, for the refusal below
    // An option given twice is simply handled twice, and the last value stays.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // Switches without a value are handled before the table, so they do not consume the
        // argument after them.
        if (flag == "--headless") {
            config.headless = true;
            continue;
        }
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after the help switch, so a bad option later in the line still makes
            // the result a failure.
            config.showHelp = true;
            continue;
        }
        auto handler = valued.find(flag);
        if (handler == valued.end()) return {false, "unknown option '" + flag + "' (see --help)"};
        // Checked before the handler runs, because reading the value moves i one further:
        // "--frames" as the last argument ends here.
        if (i + 1 >= arguments.size()) return {false, "option " + flag + " needs a value"};
        // The next argument is taken as the value even when it looks like an option: "--seed
        // --headless" is refused as a bad number, and headless is not set.
        ParseResult result = handler->second(flag, arguments[++i]);
        if (!result.ok) return result;
        // i already points at the value here, and a repeated width replaces the text, which keeps
        // it in step with config.width.
        if (flag == "--width") widthText = arguments[i];
    }
    // A width given alone makes the height by 9:16: the cap holds for the size the window opens at (a
    // height alone always gives a narrower width).
    if (config.width && !config.height) {
        // Runs after the loop because a height may follow the width on the command line. Each side
        // alone was already within its limits, but a height worked out from the width has not been
        // checked yet.
        const WindowSize size = WindowSizes::Choose(config.width, std::nullopt, 0);
        if (size.height > WindowSizes::kMaxSide) {
            // Falls back to the number when the width was already in config and not on this
            // command line. The limit named is the width whose 9:16 height just reaches the cap:
            // with the 8192 of the usage text, 8192 * 9 / 16 = 4608.
            return Fail("--width", widthText.empty() ? std::to_string(*config.width) : widthText,
                        "a whole number from " + std::to_string(WindowSizes::kMinSide) + " to " +
                            std::to_string(WindowSizes::kMaxSide * 9 / 16) +
                            " when alone (the window keeps 9:16 and would open at " +
                            std::to_string(size.width) + " x " + std::to_string(size.height) +
                            ", more than " + std::to_string(WindowSizes::kMaxSide) + " pixels high)");
        }
    }
    return {};
}

}  // namespace engine
