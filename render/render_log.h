#pragma once
// One place where the rendering code reports bad input: a missing store, curve, template or mesh name,
// an out-of-range colour set, a rim too large for its buffers. Each report is one line on the core log;
// ErrorOnce says a given text only the first time (a name asked for every frame logs once). The count
// lets tests see that a report was made.
#include <cstdint>
#include <string_view>

namespace QORRendering {

class RenderLog {
public:
    static void Error(std::string_view message);
    // Written only the first time this exact text is seen in the process (until ResetOnce).
    static void ErrorOnce(std::string_view message);
    static std::uint64_t ErrorCount();
    // Forgets which once-only lines were written (tests).
    static void ResetOnce();
};

}  // namespace QORRendering
