/*
 * Sends each line to one process-wide sink, or to stderr while that sink is empty.
 */
#include "shapes/shape_log.h"

#include <cstdio>
#include <utility>

namespace QORMaths::QORShape {

namespace {
ShapeLog::Sink& currentSink() {
    static ShapeLog::Sink sink;
    return sink;
}
}  // namespace

ShapeLog::Sink ShapeLog::SetSink(Sink sink) { return std::exchange(currentSink(), std::move(sink)); }

void ShapeLog::Write(std::string_view line) {
    if (currentSink()) {
        currentSink()(line);
        return;
    }
    // A string_view need not end in a null, so its length is passed.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace QORMaths::QORShape
