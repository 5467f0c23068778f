#pragma once
// STR: builds short strings (labels, file names, keys, paths) from a fixed ring of reusable builders
// instead of chained concatenation: the only allocation is the result (none for short results, which
// fit the small-string buffer). Integers are written digit by digit into the builder. Main thread only.
#include <string>
#include <string_view>

#include "core/memory/roller_pool.h"

namespace QORCore {

class STR {
public:
    static constexpr int stringBuilderBufferSize = 50;
    static constexpr int rollingBufferSize = 50;

    static std::string Fast(int i);
    static std::string Fast(int i, std::string_view str);
    static std::string Fast(int v, std::string_view a, int i);
    static std::string Fast(std::string_view a, int i);
    static std::string Fast(std::string_view a, std::string_view b, int i);
    static std::string Fast(std::string_view a, std::string_view b, int i, std::string_view c, int v);
    static std::string Fast(std::string_view a, std::string_view b);
    static std::string Fast(std::string_view a, std::string_view b, std::string_view c);
    static std::string Fast(std::string_view a, std::string_view b, std::string_view c, std::string_view d);
    static std::string Fast(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                            std::string_view e);
    static std::string Fast(std::string_view a, std::string_view b, std::string_view c, int d,
                            std::string_view e);

    // The parts joined by one "/" each.
    static std::string FastPath(std::string_view a, std::string_view b);
    static std::string FastPath(std::string_view a, std::string_view b, std::string_view c);
    static std::string FastPath(std::string_view a, std::string_view b, std::string_view c,
                                std::string_view d);

    // Returns the builder itself: valid until its ring comes round again (50 further FastReplace calls).
    static const std::string& FastReplace(std::string_view str, char what, char with);
    // pos and count must lie inside str; otherwise std::out_of_range.
    static std::string FastSubstring(std::string_view str, int pos, int count);
    static std::string FastSubstring(std::string_view str, int pos);
    // Digits grouped by three from the right with "." (1234567 gives 1.234.567; -1234 gives -1.234).
    static std::string FastNiceValue(int i);

    // A shared scratch builder for callers that clear and fill it themselves; STR does not use it.
    static std::string& unsafeStringBuffer();

    // Appends a 64-bit integer in decimal without a temporary string.
    static void AppendInt(std::string& sb, long long value);
};

}  // namespace QORCore
