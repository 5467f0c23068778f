#pragma once
// One place where the maths library reports caller errors (bad slot, empty integer range, missing
// store). Each report is one plain line; the count lets tests see that a report was made.
#include <cstdint>
#include <string_view>

namespace QORMaths {

class MathsLog {
public:
    // Writes one line to the log and counts it.
    static void Error(std::string_view message);
    // Reports written since the program started.
    static std::uint64_t ErrorCount();
};

}  // namespace QORMaths
