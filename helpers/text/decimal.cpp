/*
 * Does exact decimal arithmetic on 64-bit integers, with a table of powers of ten standing in for
 * the decimal point. Addition and comparison first bring both operands to the larger scale through
 * one checked multiplication; splitting and printing use the operand's own scale.
 */
#include "helpers/text/decimal.h"

#include <stdexcept>

namespace QORHelpers {
namespace {
// The index is the exponent. 10^18 is the largest power of ten that fits a signed 64-bit integer,
// which is what limits the scale to 18.
constexpr std::int64_t kPow10[19] = {1,
                                     10,
                                     100,
                                     1000,
                                     10000,
                                     100000,
                                     1000000,
                                     10000000,
                                     100000000,
                                     1000000000,
                                     10000000000,
                                     100000000000,
                                     1000000000000,
                                     10000000000000,
                                     100000000000000,
                                     1000000000000000,
                                     10000000000000000,
                                     100000000000000000,
                                     1000000000000000000};

// Multiplies by 10^by, where by must lie in 0..18; differences between two valid scales always do.
std::int64_t Rescale(std::int64_t unscaled, int by) {
    std::int64_t out = 0;
    if (__builtin_mul_overflow(unscaled, kPow10[by], &out))
        throw std::overflow_error("Decimal: value too large");
    return out;
}
}  // namespace

Decimal Decimal::FromScaled(std::int64_t unscaled, int scale) {
    if (scale < 0 || scale > 18) throw std::out_of_range("Decimal: scale must lie in 0..18");
    return Decimal(unscaled, scale);
}

// 1.5 (15, scale 1) plus 0.25 (25, scale 2) becomes 150 + 25 = 175 at scale 2, which is 1.75. The
// result keeps the larger scale, trailing zeros included.
Decimal operator+(Decimal a, Decimal b) {
    const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
    const std::int64_t x = Rescale(a.unscaled_, scale - a.scale_);
    const std::int64_t y = Rescale(b.unscaled_, scale - b.scale_);
    std::int64_t sum = 0;
    if (__builtin_add_overflow(x, y, &sum)) throw std::overflow_error("Decimal: sum too large");
    return Decimal(sum, scale);
}

// Compares values, not representations: 1.5 equals 1.50. Aligning the scales can throw, as it does
// for a sum.
bool operator==(Decimal a, Decimal b) {
    const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
    return Rescale(a.unscaled_, scale - a.scale_) == Rescale(b.unscaled_, scale - b.scale_);
}

std::int64_t Decimal::TruncateToInt64() const { return unscaled_ / kPow10[scale_]; }

// The remainder takes the sign of the dividend: -1.75 is -175 at scale 2, giving -75 here and -1
// from TruncateToInt64.
Decimal Decimal::FractionalPart() const { return Decimal(unscaled_ % kPow10[scale_], scale_); }

std::string Decimal::ToString() const {
    const bool negative = unscaled_ < 0;
    // Negating in unsigned arithmetic also covers the smallest 64-bit value, whose magnitude does
    // not fit the signed type.
    std::uint64_t magnitude =
        negative ? 0u - static_cast<std::uint64_t>(unscaled_) : static_cast<std::uint64_t>(unscaled_);
    // Digits from the right, the point after `scale_` of them, at least one digit before it.
    char buffer[48];
    int pos = static_cast<int>(sizeof buffer);
    int written = 0;
    do {
        if (written == scale_ && scale_ > 0) buffer[--pos] = '.';
        buffer[--pos] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        // Running on while written <= scale_ supplies the leading zeros: 5 at scale 2 writes 5, 0,
        // then the point and 0, read as "0.05".
        ++written;
    } while (magnitude != 0 || written <= scale_);
    if (negative) buffer[--pos] = '-';
    return std::string(buffer + pos, buffer + sizeof buffer);
}

}  // namespace QORHelpers
