#pragma once
// The two modulo rules the maths library leans on everywhere: the floored float modulo (never
// negative for a positive modulus) and the integer modulo that is never negative.
#include <cmath>
#include <cstdint>

namespace QORMaths::detail {

// value - floor(value / mod) * mod: in [0, mod) for a positive mod.
inline float FlooredMod(float value, float mod) { return value - std::floor(value / mod) * mod; }

// 0 when value or mod is 0; value % mod for value > 0; mod - ((-value) % mod) (or 0) for value < 0.
// Computed in 64 bits so that INT32_MIN and a modulus of -1 never trap.
inline std::int32_t NonNegativeMod(std::int32_t value, std::int32_t mod) {
    if (value == 0 || mod == 0) return 0;
    const std::int64_t v = value;
    const std::int64_t m = mod;
    if (v > 0) return static_cast<std::int32_t>(v % m);
    const std::int64_t r = (-v) % m;
    return r == 0 ? 0 : static_cast<std::int32_t>(m - r);
}

}  // namespace QORMaths::detail
