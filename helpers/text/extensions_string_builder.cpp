/*
 * Writes integers and floats as text at the end of a string. The shorter Concat forms fill in
 * defaults and pass to the longest form of their type, which ends in WriteSigned or WriteUnsigned;
 * WriteSigned settles the sign and leaves the digits to WriteUnsigned. The float form splits its
 * value into a whole part and a fraction held as an integer, then writes both through these two
 * functions. Floats too large for a 64-bit integer take their digits from to_chars instead.
 */
#include "helpers/text/extensions_string_builder.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace QORHelpers::ExtensionsStringBuilder {
namespace {

// Counts the digits, appends the full width as padding, then overwrites it from the right: 255 in
// base 16 with pad 4 goes from 0000 to 00FF.
void WriteUnsigned(std::string& sb, std::uint64_t value, std::uint64_t pad_amount, char pad_char,
                   std::uint64_t base) {
    if (base < 2 || base > 16) throw std::out_of_range("Concat: base must lie in 2..16");
    std::uint64_t count = 0;
    // The count == 0 test forces one pass, so that zero still gets one digit.
    for (std::uint64_t rest = value; count == 0 || rest != 0; rest /= base) ++count;
    const std::uint64_t width = pad_amount > count ? pad_amount : count;
    if (width > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::out_of_range("Concat: padding too large");
    }
    sb.append(static_cast<std::size_t>(width), pad_char);
    std::size_t pos = sb.size();
    for (std::uint64_t i = 0; i < count; ++i) {
        sb[--pos] = ms_digits[value % base];
        value /= base;
    }
}

void WriteSigned(std::string& sb, std::int64_t value, std::uint64_t pad_amount, char pad_char,
                 std::uint64_t base) {
    // Tested here as well as in WriteUnsigned, so that a bad base is refused before the minus sign
    // is written.
    if (base < 2 || base > 16) throw std::out_of_range("Concat: base must lie in 2..16");
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        sb.push_back('-');
        magnitude =
            0u - magnitude;  // in 64-bit unsigned arithmetic: the most negative value keeps its magnitude
    }
    WriteUnsigned(sb, magnitude, pad_amount, pad_char, base);
}

// Casting a float of this size to int64 is undefined, so the float Concat compares against it
// before casting.
constexpr float kInt64Limit = 9223372036854775808.0f;  // 2^63

// Floats at or beyond 2^63 are whole numbers; their exact decimal digits come from to_chars.
void WriteHugeIntegerPart(std::string& sb, float whole) {
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, whole, std::chars_format::fixed, 0);
    sb.append(digits, result.ptr);
}

}  // namespace

void Clear(std::string& me) { me.clear(); }
std::string ToStringFast(const std::string& sb) { return sb; }

void AppendFrom(std::string& me, const std::string& from) {
    // The length is taken before the loop, so appending a string to itself doubles it once instead
    // of running on.
    const std::size_t n = from.size();
    for (std::size_t i = 0; i < n; ++i) me.push_back(from[i]);
}

void CopyTo(const std::string& me, std::string& to) {
    // Clearing would wipe the source when both are the same string.
    if (&me == &to) return;
    to.clear();
    AppendFrom(to, me);
}

std::string& Concat(std::string& sb, std::uint64_t uint_val, std::uint64_t pad_amount, char pad_char,
                    std::uint64_t base_val) {
    WriteUnsigned(sb, uint_val, pad_amount, pad_char, base_val);
    return sb;
}
std::string& Concat(std::string& sb, std::uint64_t uint_val) {
    return Concat(sb, uint_val, 0, ms_default_pad_char, 10);
}
std::string& Concat(std::string& sb, std::uint64_t uint_val, std::uint64_t pad_amount) {
    return Concat(sb, uint_val, pad_amount, ms_default_pad_char, 10);
}
std::string& Concat(std::string& sb, std::uint64_t uint_val, std::uint64_t pad_amount, char pad_char) {
    return Concat(sb, uint_val, pad_amount, pad_char, 10);
}

std::string& Concat(std::string& sb, std::int64_t int_val, std::uint64_t pad_amount, char pad_char,
                    std::uint64_t base_val) {
    WriteSigned(sb, int_val, pad_amount, pad_char, base_val);
    return sb;
}
std::string& Concat(std::string& sb, std::int64_t int_val) {
    return Concat(sb, int_val, 0, ms_default_pad_char, 10);
}
std::string& Concat(std::string& sb, std::int64_t int_val, std::uint64_t pad_amount) {
    return Concat(sb, int_val, pad_amount, ms_default_pad_char, 10);
}
std::string& Concat(std::string& sb, std::int64_t int_val, std::uint64_t pad_amount, char pad_char) {
    return Concat(sb, int_val, pad_amount, pad_char, 10);
}

std::string& Concat(std::string& sb, float f, std::uint32_t decimal_places, std::uint32_t pad_amount,
                    char pad_char) {
    if (std::isnan(f)) return sb.append("NaN");
    if (std::isinf(f)) return sb.append(f > 0 ? "Infinity" : "-Infinity");
    // 10^19 is the largest power of ten that fits the 64-bit unsigned unit computed below.
    if (decimal_places > 19) throw std::out_of_range("Concat: at most 19 decimal places");

    if (decimal_places == 0) {
        // The cast below truncates, so the half is added in the direction of the sign: -2.5
        // becomes -3.0 and prints -3, while -0.4 becomes -0.9 and prints 0.
        const float rounded = f >= 0 ? f + 0.5f : f - 0.5f;  // ties away from zero
        if (std::fabs(rounded) >= kInt64Limit) {
            WriteHugeIntegerPart(sb, std::trunc(rounded));
            return sb;
        }
        WriteSigned(sb, static_cast<std::int64_t>(rounded), pad_amount, pad_char, 10);
        return sb;
    }

    if (std::fabs(f) >= kInt64Limit) {
        // No fraction is left at this size.
        WriteHugeIntegerPart(sb, f);
        sb.push_back('.');
        sb.append(decimal_places, '0');
        return sb;
    }

    std::int64_t ip = static_cast<std::int64_t>(f);  // truncation towards zero
    float frac = std::fabs(f - static_cast<float>(ip));
    for (std::uint32_t i = 0; i < decimal_places; ++i) frac *= 10.0f;
    std::uint64_t q = static_cast<std::uint64_t>(frac + 0.5f);

    // A fraction that rounds up to a whole unit carries into the integer part, away from zero.
    std::uint64_t unit = 1;
    for (std::uint32_t i = 0; i < decimal_places; ++i) unit *= 10u;
    // -1.999 at 2 places arrives with ip = -1 and q = 100; q drops to 0 and ip moves to -2, which
    // prints -2.00.
    if (q >= unit) {
        q -= unit;
        ip += f < 0 ? -1 : 1;
    }

    // An ip of 0 cannot carry the sign, so it is written here. Testing after the carry keeps
    // -0.999 at 2 places, where ip is now -1, from getting two signs.
    if (ip == 0 && f < 0) sb.push_back('-');  // -0.25 keeps its sign; -0 has none
    WriteSigned(sb, ip, pad_amount, pad_char, 10);
    sb.push_back('.');
    // Padding with zeros to decimal_places keeps the leading zeros of the fraction: 3.05 at 2
    // places has q = 5 and prints 05.
    WriteUnsigned(sb, q, decimal_places, '0', 10);
    return sb;
}

std::string& Concat(std::string& sb, float float_val) {
    return Concat(sb, float_val, ms_default_decimal_places, 0, ms_default_pad_char);
}
std::string& Concat(std::string& sb, float float_val, std::uint32_t decimal_places) {
    return Concat(sb, float_val, decimal_places, 0, ms_default_pad_char);
}
std::string& Concat(std::string& sb, float float_val, std::uint32_t decimal_places,
                    std::uint32_t pad_amount) {
    return Concat(sb, float_val, decimal_places, pad_amount, ms_default_pad_char);
}

}  // namespace QORHelpers::ExtensionsStringBuilder
