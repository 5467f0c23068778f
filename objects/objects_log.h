#pragma once
// One place where the level objects report bad input (an unknown kind, a second recycle, a mesh the
// pool could not give). Each report is one line on the core log; the count lets tests see it was made.
#include <cstdint>
#include <string_view>

namespace Helixor {

class ObjectsLog {
public:
    static void Error(std::string_view message);
    static std::uint64_t ErrorCount();
};

}  // namespace Helixor
