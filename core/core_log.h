#pragma once
// The framework's log lines (a dropped job, a wait that timed out, a listener that threw). They go to
// one replaceable sink: stderr by default; the engine's log once the app shell installs it; a capture
// in tests.
#include <functional>
#include <string>
#include <string_view>

namespace QORCore {

class CoreLog {
public:
    using Sink = std::function<void(std::string_view)>;

    static void Write(std::string_view line);
    // Installs a sink; an empty one restores stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);
};

}  // namespace QORCore
