#include "core/core_log.h"

#include <mutex>

#include "engine/scene/log.h"

namespace QORCore {

namespace {
std::mutex& SinkLock() {
    static std::mutex lock;
    return lock;
}
CoreLog::Sink& CurrentSink() {
    static CoreLog::Sink sink;
    return sink;
}
}  // namespace

void CoreLog::Write(std::string_view line) {
    // Worker threads report here too, so the sink is called under a lock.
    std::lock_guard<std::mutex> hold(SinkLock());
    if (CurrentSink()) {
        CurrentSink()(line);
        return;
    }
    engine::Log::Error(line);
}

CoreLog::Sink CoreLog::SetSink(Sink sink) {
    std::lock_guard<std::mutex> hold(SinkLock());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

}  // namespace QORCore
