#pragma once
// A small decimal number for the two decimal helpers: a signed 64-bit unscaled value and a scale of
// 0..18 decimal places, value = unscaled / 10^scale. Additions align the scales exactly; a result
// that does not fit is refused with std::overflow_error.
#include <cstdint>
#include <string>

namespace QORHelpers {

class Decimal {
public:
    constexpr Decimal() = default;
    static Decimal FromInt(std::int64_t v) { return Decimal(v, 0); }
    // unscaled / 10^scale; scale must lie in 0..18.
    static Decimal FromScaled(std::int64_t unscaled, int scale);

    std::int64_t unscaled() const { return unscaled_; }
    int scale() const { return scale_; }

    friend Decimal operator+(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b);
    // The integer part, truncated towards zero.
    std::int64_t TruncateToInt64() const;
    // The part after the point, same sign as the value (value - its truncation).
    Decimal FractionalPart() const;
    std::string ToString() const;

private:
    constexpr Decimal(std::int64_t unscaled, int scale) : unscaled_(unscaled), scale_(scale) {}
    std::int64_t unscaled_ = 0;
    int scale_ = 0;
};

}  // namespace QORHelpers
