#pragma once
// Plain log lines with three levels. Every layer logs through here so tests can capture what was said
// (SetSink) and so "log once" warnings for bad names stay single. Not for per-frame paths: a line
// formats into a std::string.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Writes the warning only the first time this exact text is seen in the process (missing
    // resources and unknown names are reported once, however often they are asked for).
    static void WarningOnce(std::string_view message);

    // Replaces the default sink (stdout for info, stderr for warnings and errors). An empty sink
    // restores the default. Returns the previous sink.
    static Sink SetSink(Sink sink);
    // Forgets which once-only warnings were already written (tests).
    static void ResetOnce();
};

}  // namespace engine
