/*
 * Swaps the log sink for one that copies lines under a mutex, since the views may not outlive the
 * call, and puts the earlier sink back on destruction.
 */
#pragma once
// Captures the framework's log lines for the duration of a test.
#include <mutex>
#include <string>
#include <vector>

#include "core/core_log.h"

class LogCapture {
public:
    LogCapture() {
        previous_ = QORCore::CoreLog::SetSink([this](std::string_view line) {
            std::lock_guard<std::mutex> hold(lock_);
            lines_.emplace_back(line);
        });
    }
    ~LogCapture() { QORCore::CoreLog::SetSink(std::move(previous_)); }
    std::vector<std::string> Lines() {
        std::lock_guard<std::mutex> hold(lock_);
        return lines_;
    }

private:
    std::mutex lock_;
    std::vector<std::string> lines_;
    QORCore::CoreLog::Sink previous_;
};
