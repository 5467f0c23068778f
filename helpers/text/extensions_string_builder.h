#pragma once
// Appends numbers to a caller's string builder (a std::string used as a growable buffer) digit by
// digit, with padding, a sign and decimal places, and never creates an intermediate text: once the
// builder has the room, relabelling a number allocates nothing. Every Concat returns the builder.
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

namespace QORHelpers::ExtensionsStringBuilder {

inline constexpr char ms_digits[] = "0123456789ABCDEF";
inline constexpr std::uint32_t ms_default_decimal_places = 5;
inline constexpr char ms_default_pad_char = '0';

// Length 0; the capacity stays.
void Clear(std::string& me);
std::string ToStringFast(const std::string& sb);
void AppendFrom(std::string& me, const std::string& from);
// Clears `to`, then appends every character of `me`.
void CopyTo(const std::string& me, std::string& to);

// Unsigned core: the digits right-aligned after any existing content, pad_char in front of them
// when pad_amount exceeds the digit count (padding never truncates). base_val must lie in 2..16;
// another base is refused with std::out_of_range before anything is written.
std::string& Concat(std::string& sb, std::uint64_t uint_val, std::uint64_t pad_amount, char pad_char,
                    std::uint64_t base_val);
std::string& Concat(std::string& sb, std::uint64_t uint_val);
std::string& Concat(std::string& sb, std::uint64_t uint_val, std::uint64_t pad_amount);
std::string& Concat(std::string& sb, std::uint64_t uint_val, std::uint64_t pad_amount, char pad_char);

// Signed core: the sign stands before the padding (-5 with pad 3 gives -005); the most negative
// value prints its full magnitude.
std::string& Concat(std::string& sb, std::int64_t int_val, std::uint64_t pad_amount, char pad_char,
                    std::uint64_t base_val);
std::string& Concat(std::string& sb, std::int64_t int_val);
std::string& Concat(std::string& sb, std::int64_t int_val, std::uint64_t pad_amount);
std::string& Concat(std::string& sb, std::int64_t int_val, std::uint64_t pad_amount, char pad_char);
// 32-bit ints are written through the signed core, widened.
inline std::string& Concat(std::string& sb, int int_val) {
    return Concat(sb, static_cast<std::int64_t>(int_val));
}
inline std::string& Concat(std::string& sb, int int_val, std::uint64_t pad_amount) {
    return Concat(sb, static_cast<std::int64_t>(int_val), pad_amount);
}
inline std::string& Concat(std::string& sb, int int_val, std::uint64_t pad_amount, char pad_char) {
    return Concat(sb, static_cast<std::int64_t>(int_val), pad_amount, pad_char);
}

// Any other integer type (unsigned int, long long, short ...) through the matching core.
template <std::integral I>
requires(!std::same_as<I, bool> && !std::same_as<I, char> && !std::same_as<I, int> &&
         !std::same_as<I, std::int64_t> &&
         !std::same_as<I, std::uint64_t>) std::string& Concat(std::string& sb, I value) {
    if constexpr (std::is_signed_v<I>) {
        return Concat(sb, static_cast<std::int64_t>(value));
    } else {
        return Concat(sb, static_cast<std::uint64_t>(value));
    }
}

// Float core: the integer part through the signed core (pad applies to it), then '.', then exactly
// decimal_places fraction digits from the single-precision x10 loop. A fraction that rounds up to a
// whole unit carries into the integer part (1.9999 at 2 places gives 2.00). NaN and infinities write
// "NaN", "Infinity" and "-Infinity". decimal_places above 19 is refused with std::out_of_range.
std::string& Concat(std::string& sb, float float_val, std::uint32_t decimal_places, std::uint32_t pad_amount,
                    char pad_char);
std::string& Concat(std::string& sb, float float_val);
std::string& Concat(std::string& sb, float float_val, std::uint32_t decimal_places);
std::string& Concat(std::string& sb, float float_val, std::uint32_t decimal_places, std::uint32_t pad_amount);

}  // namespace QORHelpers::ExtensionsStringBuilder
