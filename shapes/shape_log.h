#pragma once
// The log line sink of the shape modeller and the clipper. Writes to stderr unless a sink is
// installed (tests install one to check that a refusal names what it refused).
#include <functional>
#include <string_view>

namespace QORMaths::QORShape {

struct ShapeLog {
    using Sink = std::function<void(std::string_view)>;
    // Returns the sink that was installed before.
    static Sink SetSink(Sink sink);
    static void Write(std::string_view line);
};

}  // namespace QORMaths::QORShape
