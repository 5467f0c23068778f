#include "helpers/helpers_log.h"

#include <cstdio>
#include <utility>

namespace QORHelpers {
namespace {
HelpersLog::Sink& CurrentSink() {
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
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace QORHelpers
