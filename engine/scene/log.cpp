/*
 * Sends each line through Write, which counts warnings and errors and then passes the line to the
 * installed sink, or to Print, under one mutex. The once-only paths sit in front: the per-text
 * ones consult a set of seen messages per channel, while LogOnce and LogOncePerName compare a
 * stored generation with a global counter. ResetOnce clears the sets and bumps the counter, so
 * both kinds report again. The mutex is not recursive, so it must be released before Write is
 * called.
 */
#include "engine/scene/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace engine {
namespace {

// The state is never destroyed: destructors of other layers' statics may still log at exit.
struct LogState {
    // Guards sink and seenOnce. The counts are atomic and are used outside it.
    std::mutex mutex;
    Log::Sink sink;
    // The transparent std::less<> lets find take a string_view, so a repeated message builds no
    // std::string.
    std::array<std::set<std::string, std::less<>>, LogChannelCount> seenOnce;
    std::array<std::atomic<std::uint64_t>, LogChannelCount> counts{};
};

// Starts at 1 so that a LogOnce's 0 means "never reported".
std::atomic<std::uint32_t> onceGeneration{1};

LogState& State() {
    // Built on first use, so statics of other units can log during their own initialisation,
    // whatever the order.
    static auto* state = new LogState();
    return *state;
}

std::size_t Index(LogChannel channel) { return static_cast<std::size_t>(channel); }

}  // namespace

std::string_view LogChannelName(LogChannel channel) {
    switch (channel) {
        case LogChannel::Engine:
            return "engine";
        case LogChannel::Core:
            return "core";
        case LogChannel::Helpers:
            return "helpers";
        case LogChannel::Maths:
            return "maths";
        case LogChannel::Mesh:
            return "mesh";
        case LogChannel::Shapes:
            return "shapes";
        case LogChannel::Objects:
            return "objects";
        case LogChannel::Game:
            return "game";
        case LogChannel::Persistence:
            return "persistence";
        case LogChannel::Services:
            return "services";
        case LogChannel::Render:
            return "render";
        case LogChannel::Ui:
            return "ui";
        case LogChannel::Audio:
            return "audio";
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer.
    return "engine";
}

void Log::Info(LogChannel channel, std::string_view message) { Write(LogLevel::Info, channel, message); }
void Log::Warning(LogChannel channel, std::string_view message) {
    Write(LogLevel::Warning, channel, message);
}
void Log::Error(LogChannel channel, std::string_view message) { Write(LogLevel::Error, channel, message); }

void Log::Write(LogLevel level, LogChannel channel, std::string_view message) {
    LogState& state = State();
    // Counted before the sink is consulted, so the count moves even when a sink drops the line.
    if (level != LogLevel::Info) state.counts[Index(channel)].fetch_add(1, std::memory_order_relaxed);
    // Held through the sink call, so SetSink cannot replace a sink while it runs.
    std::lock_guard lock(state.mutex);
    if (state.sink) {
        state.sink(level, channel, message);
        return;
    }
    Print(level, channel, message);
}

namespace {
// True the first time this text is seen on the channel (since start-up or ResetOnce).
bool FirstTimeSeen(LogChannel channel, std::string_view message) {
    LogState& state = State();
    // One lock covers both the search and the insert, so of two threads with the same new text
    // just one gets true. It ends with this function, before the caller's Write takes the same
    // mutex.
    std::lock_guard lock(state.mutex);
    auto& seen = state.seenOnce[Index(channel)];
    if (seen.find(message) != seen.end()) return false;
    seen.emplace(message);
    return true;
}
}  // namespace

void Log::WarningOnce(LogChannel channel, std::string_view message) {
    if (FirstTimeSeen(channel, message)) Write(LogLevel::Warning, channel, message);
}

void Log::ErrorOnce(LogChannel channel, std::string_view message) {
    if (FirstTimeSeen(channel, message)) Write(LogLevel::Error, channel, message);
}

std::uint64_t Log::Count(LogChannel channel) {
    return State().counts[Index(channel)].load(std::memory_order_relaxed);
}

Log::Sink Log::SetSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    Sink previous = std::move(state.sink);
    state.sink = std::move(sink);
    return previous;
}

void Log::Print(LogLevel level, LogChannel channel, std::string_view message) {
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    const std::string_view name = LogChannelName(channel);
    // A string_view need not end in a zero byte, so the precision bounds what is read.
    std::fprintf(out, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(message.size()), message.data());
    std::fflush(out);
}

void Log::ResetOnce() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    for (auto& seen : state.seenOnce) seen.clear();
    // Going from 1 to 2, for example, makes a LogOnce that stored 1 differ from the current
    // generation and report again.
    onceGeneration.fetch_add(1, std::memory_order_relaxed);
}

std::uint32_t Log::OnceGeneration() { return onceGeneration.load(std::memory_order_relaxed); }

bool LogOnce::First() {
    const std::uint32_t now = Log::OnceGeneration();
    if (reportedIn_.load(std::memory_order_relaxed) == now) return false;
    // Two threads can both pass the load above. The exchange lets one of them see the old value
    // and win, while the other reads back the current generation and gets false.
    return reportedIn_.exchange(now, std::memory_order_relaxed) != now;
}

bool LogOncePerName::First(std::string_view name) {
    std::lock_guard lock(mutex_);
    const std::uint32_t now = Log::OnceGeneration();
    // ResetOnce knows no instances, so each one drops its old names here, at its next call.
    if (generation_ != now) {
        names_.clear();
        generation_ = now;
    }
    if (names_.find(name) != names_.end()) return false;
    names_.emplace(name);
    return true;
}

void LogOncePerName::Forget() {
    std::lock_guard lock(mutex_);
    names_.clear();
}

}  // namespace engine
