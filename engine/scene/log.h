#pragma once
// Plain log lines with three levels, each tagged with the channel of the layer that wrote it. Every
// layer logs through here, so tests can capture what was said (SetSink) or see that a layer reported
// something (Count), and "log once" warnings for bad names stay single. Any thread may write; lines
// are serialised. Not for per-frame paths: a line formats into a std::string.
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Who wrote a line: one channel per layer that logs.
enum class LogChannel {
    Engine,
    Core,
    Helpers,
    Maths,
    Mesh,
    Shapes,
    Objects,
    Game,
    Persistence,
    Services,
    Render,
    Ui,
    Audio,
};
inline constexpr int LogChannelCount = static_cast<int>(LogChannel::Audio) + 1;

// The channel's short name, as the default sink prints it: "engine", "maths", "persistence" ...
std::string_view LogChannelName(LogChannel channel);

class Log {
public:
    // Called under the log's lock, one line at a time: a sink needs no lock of its own and must not log.
    using Sink = std::function<void(LogLevel, LogChannel, std::string_view)>;

    static void Info(LogChannel channel, std::string_view message);
    static void Warning(LogChannel channel, std::string_view message);
    static void Error(LogChannel channel, std::string_view message);
    static void Write(LogLevel level, LogChannel channel, std::string_view message);

    // Writes the warning only the first time this exact text is seen on this channel in the process
    // (missing resources and unknown names are reported once, however often they are asked for).
    static void WarningOnce(LogChannel channel, std::string_view message);

    // Warnings and errors written on the channel since the program started, whatever the sink (tests
    // compare the count before and after a call).
    static std::uint64_t Count(LogChannel channel);

    // Replaces the default sink. An empty sink restores the default. Returns the previous sink (empty
    // when the default was in use).
    static Sink SetSink(Sink sink);
    // The default sink: "[channel] message" on stdout for info, on stderr for warnings and errors.
    static void Print(LogLevel level, LogChannel channel, std::string_view message);
    // Forgets which once-only warnings were already written (tests).
    static void ResetOnce();
};

}  // namespace engine
