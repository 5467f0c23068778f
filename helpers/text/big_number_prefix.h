#pragma once
// The thousands-prefix definition the long-number shortener reads: a name and a number of decimals
// per thousands index. The maths library's big-value table answers for it; in this game every
// index has an empty definition, so long numbers shorten to their lead digits.
#include <string>

namespace QORHelpers {

struct BigNumberPrefix {
    std::string realName;
    int realDecimals = 0;

    static BigNumberPrefix Get(int thousandPrefixIndex);
};

}  // namespace QORHelpers
