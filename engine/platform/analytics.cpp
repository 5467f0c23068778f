/*
 * Sends each event to the installed sink, or to the log as one line of text when there is none. A
 * single process-wide sink decides between the two.
 */
#include "engine/platform/analytics.h"

#include <utility>

#include "engine/scene/log.h"

namespace engine {

namespace {
Analytics::Sink& CurrentSink() {
    // Made on first use, so events sent while other static objects are being constructed still
    // find it.
    static Analytics::Sink sink;
    return sink;
}

std::string ValueText(const AnalyticsValue& value) {
    struct Visitor {
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return std::to_string(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
    };
    // Doubles print with six decimals, so 1.5 becomes 1.500000, and strings are quoted, which
    // tells the text "12" from the number 12.
    return std::visit(Visitor{}, value);
}
}  // namespace

std::string Analytics::Format(std::string_view eventName, const AnalyticsValues& values) {
    std::string line = "analytics: " + std::string(eventName);
    // The map is ordered by name, so the same values give the same line whatever order they were
    // added in.
    for (const auto& [name, value] : values) line += " " + name + "=" + ValueText(value);
    return line;
}

void Analytics::CustomEvent(std::string_view eventName, const AnalyticsValues& values) {
    if (CurrentSink()) {
        CurrentSink()(eventName, values);
        return;
    }
    Log::Info(LogChannel::Engine, Format(eventName, values));
}

Analytics::Sink Analytics::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace engine
