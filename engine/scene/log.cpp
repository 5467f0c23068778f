#include "engine/scene/log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

// Background work (scheduler thread-pool starts) may log, so the sink is guarded. The three are never
// destroyed: destructors of other layers' statics may still log at exit.
std::mutex& LogMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

Log::Sink& CurrentSink() {
    static auto* sink = new Log::Sink();
    return *sink;
}

std::set<std::string, std::less<>>& SeenOnce() {
    static auto* seen = new std::set<std::string, std::less<>>();
    return *seen;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(LogMutex());
    if (CurrentSink()) {
        CurrentSink()(level, message);
        return;
    }
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    std::fprintf(out, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    std::fflush(out);
}

void Log::WarningOnce(std::string_view message) {
    {
        std::lock_guard lock(LogMutex());
        auto& seen = SeenOnce();
        if (seen.find(message) != seen.end()) return;
        seen.emplace(message);
    }
    Write(LogLevel::Warning, message);
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(LogMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::ResetOnce() {
    std::lock_guard lock(LogMutex());
    SeenOnce().clear();
}

}  // namespace engine
