#pragma once
// The framework's log lines (a dropped job, a wait that timed out, a listener that threw). They go to
// one replaceable sink: the engine's error log by default, a capture in tests. Any thread may write;
// lines are serialised here.
#include <functional>
#include <string>
#include <string_view>

namespace QORCore {

class CoreLog {
public:
    using Sink = std::function<void(std::string_view)>;

    static void Write(std::string_view line);
    // Installs a sink; an empty one restores the engine's log. Returns the previous sink.
    static Sink SetSink(Sink sink);
};

}  // namespace QORCore
