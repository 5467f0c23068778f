#include "helpers/text/extensions_string.h"

#include <stdexcept>

#include "helpers/text/extensions_string_builder.h"
#include "helpers/text/string_format.h"

namespace QORHelpers::ExtensionsString {
namespace {

// The one scratch builder of every grouping call (main thread only).
std::string& DotTempBuffer() {
    // Built once, on first use; the reserved 50 characters let number texts up to that length be
    // grouped without another allocation.
    static std::string buffer = [] {
        std::string b;
        b.reserve(50);
        return b;
    }();
    return buffer;
}

// Writes the grouped form of str into the scratch builder; false when no grouping is needed.
bool GroupIntoScratch(std::string_view str, int digitSpacing) {
    if (digitSpacing < 1)
        throw std::invalid_argument("ToDottedNumberString: digitSpacing must be at least 1");
    const bool negative = !str.empty() && str.front() == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t n = str.size() - start;
    const auto s = static_cast<std::size_t>(digitSpacing);
    if (n <= s) return false;

    std::string& out = DotTempBuffer();
    out.clear();
    if (negative) out.push_back('-');
    // The first group takes what full groups leave over: seven digits in threes start with 7 % 3 =
    // 1, so 1234567 becomes 1.234.567, while -123456 starts with a full group and becomes
    // -123.456.
    std::size_t countdown = n % s;  // 0: the first group is a full one
    for (std::size_t i = start; i < str.size(); ++i) {
        if (countdown < 1) {
            if (i != start) out.push_back(dotChar);
            countdown = s;
        }
        out.push_back(str[i]);
        --countdown;
    }
    return true;
}

}  // namespace

// The null test comes first because a string_view must not be built from a null pointer.
bool IsEmpty(const char* me) { return me == nullptr || IsEmpty(std::string_view(me)); }

bool IsEmpty(std::string_view me) { return me.empty() || (me.size() == 4 && me == cachedNULL); }

std::string GetNullAsValue(std::string_view me, std::string_view nullValue) {
    return std::string(IsEmpty(me) ? nullValue : me);
}

bool Contains(std::span<const std::string> list, std::string_view search) {
    for (const auto& entry : list) {
        if (entry == search) return true;
    }
    return false;
}

std::string RemoveAllLinefeeds(std::string_view me) {
    std::string out;
    out.reserve(me.size());
    for (char c : me) {
        if (c != '\n' && c != '\r') out.push_back(c);
    }
    return out;
}

// Strips the whole run of line ends at the end of the text, not just one; those further inside
// stay.
std::string RemoveLastLinefeed(std::string_view me) {
    std::size_t end = me.size();
    while (end > 0 && (me[end - 1] == '\n' || me[end - 1] == '\r')) --end;
    return std::string(me.substr(0, end));
}

std::string ToDottedNumberString(std::string_view str, int digitSpacing) {
    if (!GroupIntoScratch(str, digitSpacing)) return std::string(str);
    return DotTempBuffer();
}

void ToDottedInplace(std::string& str, int digitSpacing) {
    if (!GroupIntoScratch(str, digitSpacing)) return;
    ExtensionsStringBuilder::CopyTo(DotTempBuffer(), str);
}

std::string ToNiceBigNumberString2(std::string_view me, std::string& prefixName) {
    return QORStrings::StringFormat::toNiceBigNumberString(me, prefixName);
}

std::string ToNiceBigNumberString(std::string_view me) {
    std::string prefix;
    std::string result = QORStrings::StringFormat::toNiceBigNumberString(me, prefix);
    result.push_back(' ');
    result += prefix;
    return result;
}

}  // namespace QORHelpers::ExtensionsString
