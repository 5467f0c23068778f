#pragma once
// Analytics: custom events with named values. No analytics service exists here, so events go to a
// sink, by default the log ("analytics: gameOver coins=12 timePlayed=340"); tests install their own
// sink to look at what was sent. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using AnalyticsValue = std::variant<std::int32_t, std::int64_t, double, bool, std::string>;
using AnalyticsValues = std::map<std::string, AnalyticsValue>;

class Analytics {
public:
    using Sink = std::function<void(std::string_view eventName, const AnalyticsValues& values)>;

    static void CustomEvent(std::string_view eventName, const AnalyticsValues& values);
    // An empty sink restores the log sink. Returns the previous one.
    static Sink SetSink(Sink sink);
    // The event as the log sink writes it.
    static std::string Format(std::string_view eventName, const AnalyticsValues& values);
};

}  // namespace engine
