#pragma once
// Captures log lines while it lives: every line, or only one channel's (and of those, only the lines
// at or above a level). Lines it does not keep go on to the sink that was installed before (the
// default one if none was), so captures nest and a fixture's capture still sees them. Lines() may be
// read while other threads write.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/log.h"

namespace helixor::testing {

class LogCapture {
public:
    LogCapture();
    explicit LogCapture(engine::LogChannel channel, engine::LogLevel lowest = engine::LogLevel::Info);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;

private:
    void Install();

    std::optional<engine::LogChannel> channel_;
    engine::LogLevel lowest_ = engine::LogLevel::Info;
    mutable std::mutex lock_;
    std::vector<std::string> lines_;
    engine::Log::Sink previous_;
};

}  // namespace helixor::testing
