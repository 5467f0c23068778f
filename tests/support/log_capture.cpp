/*
 * Swaps the global log sink for a lambda that stores matching lines and forwards the rest, until
 * destruction puts the earlier sink back.
 */
#include "tests/support/log_capture.h"

namespace helixor::testing {

LogCapture::LogCapture() { Install(); }

LogCapture::LogCapture(engine::LogChannel channel, engine::LogLevel lowest)
    : channel_(channel), lowest_(lowest) {
    // The filter members are set before this, because the sink may read them as soon as it is
    // installed.
    Install();
}

// Restores a copy: a line being forwarded on another thread may still be reading previous_.
LogCapture::~LogCapture() { engine::Log::SetSink(previous_); }

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard hold(lock_);
    return lines_;
}

void LogCapture::Install() {
    previous_ = engine::Log::SetSink(
        [this](engine::LogLevel level, engine::LogChannel channel, std::string_view message) {
            // Lines passed on never take the lock, which guards only lines_.
            if ((channel_ && *channel_ != channel) || level < lowest_) {
                if (previous_) {
                    previous_(level, channel, message);
                } else {
                    engine::Log::Print(level, channel, message);
                }
                return;
            }
            std::lock_guard hold(lock_);
            lines_.emplace_back(message);
        });
}

}  // namespace helixor::testing
