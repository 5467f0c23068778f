#pragma once
// What the app shell is asked to do, from the command line (and two environment variables).
//
//   --headless              render offscreen, no window (also chosen when no display is available)
//   --fixed-step S          every frame gets exactly S seconds of delta (above 0, at most 1, and not
//                           below kSmallestFixedStep); real time then follows the frames, so runs
//                           repeat exactly; headless runs then go as fast as they can, windowed ones
//                           are still paced
//   --frames N              end the run after N frames (N >= 1)
//   --seed N                seed the engine's global random generator (integer)
//   --fps N                 target frame rate (N >= 1; default 60)
//   --vsync N               vertical-sync count: a frame every N display refreshes of 60 Hz (0..4)
//   --width W --height H    window size in pixels (16..8192 a side, the size it opens at included;
//                           default portrait 540 x 960, or 9:16 at 90 % of a shorter display's
//                           height; one alone keeps 9:16, window_size.h). The renderer refuses, once
//                           up, a size beyond what its device draws (graphics_device.h)
//   --data-dir PATH         persistent data folder (else $HELIXOR_DATA_DIR, else the system's)
//   --assets-dir PATH       assets folder (else $HELIXOR_ASSETS_DIR, else ./assets)
//   --device-model NAME, --device-memory MB, --device-cores N, --device-gpu-memory MB
//                           override what the device profile reports (weak and strong device paths)
//   --dev NAME              start in the developer scene NAME instead of the start-up chain;
//                           "list" prints the names (the program checks the name)
//   --help                  print the usage and exit
// Numbers are read whole and exactly: decimal text only, a '-' the only sign, no spaces, no
// hexadecimal, and never infinite or NaN.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DeviceProfileOverride {
    std::optional<std::string> model;
    std::optional<int> systemMemoryMB;
    std::optional<int> processorCount;
    std::optional<int> graphicsMemoryMB;
    std::optional<bool> networkReachable;
};

struct AppConfig {
    // Frames read their time as a float (Time::deltaTime): a smaller step is a subnormal or zero
    // there, and nothing moves.
    static constexpr double kSmallestFixedStep = std::numeric_limits<float>::min();

    bool headless = false;
    std::optional<double> fixedStep;
    std::optional<std::int64_t> frames;
    std::optional<std::int64_t> seed;
    int targetFrameRate = 60;
    int vSyncCount = 0;
    // The window size asked for; what is not given is chosen by WindowSizes::Choose.
    std::optional<int> width;
    std::optional<int> height;
    std::string dataFolder;
    std::string assetsFolder;
    DeviceProfileOverride device;
    std::string devScene;  // empty: the start-up chain
    bool showHelp = false;
};

struct ParseResult {
    bool ok = true;
    std::string error;  // a sentence naming the flag and the value, when !ok
};

// Parses argv[1..argc-1]. Unknown flags, missing values and values out of range are errors.
ParseResult ParseCommandLine(int argc, const char* const* argv, AppConfig& config);
ParseResult ParseCommandLine(const std::vector<std::string>& arguments, AppConfig& config);
const char* CommandLineUsage();

// The readers the flags use, for tools with flags of their own: true when the whole text is a
// number as described above (a whole number within the 64-bit range; a finite decimal number).
bool ReadWholeNumber(std::string_view text, std::int64_t& out);
bool ReadDecimalNumber(std::string_view text, double& out);

}  // namespace engine
