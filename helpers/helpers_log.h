#pragma once
// The few log lines the helpers write (a missing resource, a registry miss, a damaged stamp) go
// through one replaceable sink, so the app can route them to the engine's log and tests can read them.
#include <functional>
#include <string_view>

namespace QORHelpers {

class HelpersLog {
public:
    using Sink = std::function<void(std::string_view line)>;

    // Replaces the sink; an empty sink restores the default (the engine's log, as a warning).
    static void SetSink(Sink sink);
    static void Line(std::string_view line);
};

}  // namespace QORHelpers
