/*
 * Ignores the index and returns a default-constructed definition: no name, zero decimals.
 */
#include "helpers/text/big_number_prefix.h"

namespace QORHelpers {

BigNumberPrefix BigNumberPrefix::Get(int) { return BigNumberPrefix{}; }

}  // namespace QORHelpers
