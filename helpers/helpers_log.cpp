/*
 * Keeps one replaceable sink for the whole program and hands it each line, falling back to the
 * engine's log when the sink is empty.
 */
#include "helpers/helpers_log.h"

#include <utility>

#include "engine/scene/log.h"

namespace QORHelpers {
namespace {
HelpersLog::Sink& CurrentSink() {
    // Built on first use, so logging during start-up finds it ready.
    static HelpersLog::Sink sink;
    return sink;
}
}  // namespace

void HelpersLog::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void HelpersLog::Line(std::string_view line) {
    if (auto& sink = CurrentSink()) {
        sink(line);
        return;
    }
    engine::Log::Warning(line);
}

}  // namespace QORHelpers
