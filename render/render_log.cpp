/*
 * Writes prefixed error lines to the core log and counts them. ErrorOnce lets the first occurrence
 * of a text through to Error, so repeats are neither written nor counted.
 */
#include "render/render_log.h"

#include <atomic>
#include <mutex>
#include <string>
#include <unordered_set>

#include "core/core_log.h"

namespace QORRendering {

namespace {
std::atomic<std::uint64_t> errorCount{0};

struct Once {
    std::mutex lock;
    std::unordered_set<std::string> seen;
};
Once& once() {
    static Once o;
    return o;
}
}  // namespace

void RenderLog::Error(std::string_view message) {
    ++errorCount;
    std::string line = "Rendering: ";
    line += message;
    QORCore::CoreLog::Write(line);
}

void RenderLog::ErrorOnce(std::string_view message) {
    {
        Once& o = once();
        std::lock_guard<std::mutex> guard(o.lock);
        if (!o.seen.emplace(message).second) return;
    }
    // Called after the guard's block has ended, so the mutex is not held during the log write.
    Error(message);
}

std::uint64_t RenderLog::ErrorCount() { return errorCount.load(); }

// The error count is left as it is.
void RenderLog::ResetOnce() {
    Once& o = once();
    std::lock_guard<std::mutex> guard(o.lock);
    o.seen.clear();
}

}  // namespace QORRendering
