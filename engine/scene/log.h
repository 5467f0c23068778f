#pragma once
// Plain log lines with three levels, each tagged with the channel of the layer that wrote it. Every
// layer logs through here, so tests can capture what was said (SetSink) or see that a layer reported
// something (Count), and "log once" warnings stay single: per name (WarningOnce, ErrorOnce) or per call
// site (LogOnce). Any thread may write; lines are serialised. Not for per-frame paths: a line formats
// into a std::string.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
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
    // The same for an error: one line per distinct text (an unknown kind named by data).
    static void ErrorOnce(LogChannel channel, std::string_view message);

    // Warnings and errors written on the channel since the program started, whatever the sink (tests
    // compare the count before and after a call).
    static std::uint64_t Count(LogChannel channel);

    // Replaces the default sink. An empty sink restores the default. Returns the previous sink (empty
    // when the default was in use).
    static Sink SetSink(Sink sink);
    // The default sink: "[channel] message" on stdout for info, on stderr for warnings and errors.
    static void Print(LogLevel level, LogChannel channel, std::string_view message);
    // Forgets which once-only warnings were already written, per text and per call site (tests).
    static void ResetOnce();
    // Bumped by ResetOnce; a LogOnce that reported in an older generation reports again.
    static std::uint32_t OnceGeneration();
};

// One "already reported" flag for one place in the code, for a warning whose text does not depend on
// a name: `static engine::LogOnce once; once.Warning(channel, "...");`. After the first report a call
// costs one atomic load and allocates nothing. Where the text names something (a missing resource, an
// unknown key), a call-site flag would swallow later names: use LogOncePerName or Log::WarningOnce.
class LogOnce {
public:
    constexpr LogOnce() = default;
    LogOnce(const LogOnce&) = delete;
    LogOnce& operator=(const LogOnce&) = delete;

    // True the first time since start-up or since Log::ResetOnce; claims the report.
    bool First();
    void Warning(LogChannel channel, std::string_view message) {
        if (First()) Log::Warning(channel, message);
    }
    void Error(LogChannel channel, std::string_view message) {
        if (First()) Log::Error(channel, message);
    }
    // Reports again from the next call (an owner's own test reset).
    void Forget() { reportedIn_.store(0, std::memory_order_relaxed); }

private:
    std::atomic<std::uint32_t> reportedIn_{0};  // the generation it reported in; 0 = never
};

// The names one place in the code has reported: `if (missing.First(name)) Log::Warning(...)` writes
// one line per distinct name. The text is built only for a new name, and asking again for a known
// one allocates nothing. Forgotten by Log::ResetOnce, or by the owner with Forget.
class LogOncePerName {
public:
    bool First(std::string_view name);
    void Forget();

private:
    std::mutex mutex_;
    std::set<std::string, std::less<>> names_;
    std::uint32_t generation_ = 0;  // the Log::OnceGeneration the names were reported in
};

}  // namespace engine
