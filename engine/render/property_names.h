#pragma once
// Shader property names as small integers. A name is interned once (the first time anyone sets or
// looks it up); every later lookup of the same name finds the number without allocating, so
// per-frame material writes by name cost a hash lookup and nothing else. Main thread only.
#include <string_view>

namespace engine {

class PropertyNames {
public:
    // The name's number, interned on first use.
    static int ToID(std::string_view name);
    // The name's number, or -1 when no one has used the name yet (never interns).
    static int Find(std::string_view name);
    static std::string_view Name(int id);
};

}  // namespace engine
