/*
 * Passes each error line to the installed sink, or prints it to stderr while the sink is empty.
 */
#include "app/persistent/persistence_log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace QORPersistent {

namespace {
PersistenceLog::Sink& CurrentSink() {
    static PersistenceLog::Sink sink;
    return sink;
}
}  // namespace

void PersistenceLog::Error(std::string_view line) {
    if (const auto& sink = CurrentSink()) {
        sink(line);
        return;
    }
    // A string_view need not end in a null byte, so the length bounds the print.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void PersistenceLog::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

}  // namespace QORPersistent
