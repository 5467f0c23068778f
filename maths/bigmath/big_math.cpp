/*
 * Defines the three shared BigInteger constants; none of them carries a number.
 */
#include "maths/bigmath/big_math.h"

namespace QORMaths::BigMath {

const BigInteger BigInteger::Zero{};
const BigInteger BigInteger::One{};
const BigInteger BigInteger::MinusOne{};

}  // namespace QORMaths::BigMath
