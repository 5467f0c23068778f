#include "helpers/text/static_string.h"

#include <cstdint>
#include <stdexcept>

namespace QORStrings {
namespace {
constexpr std::int64_t kPow10[] = {1,       10,       100,       1000,       10000,      100000,
                                   1000000, 10000000, 100000000, 1000000000, 10000000000};
}  // namespace

StaticString::StaticString(int capacity) { Reset(capacity); }

void StaticString::Reset(int capacity) {
    if (capacity < 0) throw std::out_of_range("StaticString: negative capacity");
    capacity_ = capacity;
    _sb.clear();
    _sb.shrink_to_fit();
    _sb.reserve(static_cast<std::size_t>(capacity));
    _sb.assign(static_cast<std::size_t>(capacity), ' ');
}

void StaticString::SetCapacity(int value) {
    if (value != Capacity()) Reset(value);
}

void StaticString::SetValue(int value, CharAlignment alignment) {
    _sb.clear();
    AppendValue(_sb, value, alignment, capacity_);
}

void StaticString::AppendValue(std::string& sb, int value, CharAlignment alignment, int capacity) {
    // 64-bit magnitude: the most negative int has none in 32 bits.
    const std::int64_t a = value < 0 ? -static_cast<std::int64_t>(value) : value;
    int d = 0;
    while (d < 10 && a >= kPow10[d + 1]) ++d;
    const int total = d + 1 + (value < 0 ? 1 : 0);
    const int cap = capacity;

    if (alignment == CharAlignment::Right && cap - total >= 1)
        sb.append(static_cast<std::size_t>(cap - total), ' ');
    if (value < 0) sb.push_back('-');
    const int lowest = total - cap > 0 ? total - cap : 0;
    for (int i = d; i >= lowest; --i) sb.push_back(static_cast<char>('0' + (a / kPow10[i]) % 10));
    if (alignment == CharAlignment::Left && cap - total >= 1)
        sb.append(static_cast<std::size_t>(cap - total), ' ');
}

}  // namespace QORStrings
