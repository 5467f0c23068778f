#pragma once
// The two modulo rules the maths library leans on everywhere, from the core's scalar maths: the
// floored float modulo (never negative for a positive modulus) and the integer modulo that is never
// negative (0 when the value or the modulus is 0).
#include <cstdint>

#include "core/qor_mathf.h"

namespace QORMaths::detail {

inline float FlooredMod(float value, float mod) { return QORCore::QORMathf::Mod(value, mod); }

inline std::int32_t NonNegativeMod(std::int32_t value, std::int32_t mod) {
    return QORCore::QORMathf::Mod(value, mod);
}

}  // namespace QORMaths::detail
