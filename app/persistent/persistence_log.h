#pragma once
// The one log line of each save-file failure. Until the engine's log exists, lines go to stderr;
// tests install a sink to read them. Wire Error() to the engine's error log when it lands.
#include <functional>
#include <string_view>

namespace QORPersistent {

class PersistenceLog {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void Error(std::string_view line);
    // Replaces the destination of every line (an empty sink restores stderr).
    static void SetSink(Sink sink);
};

}  // namespace QORPersistent
