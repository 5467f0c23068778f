// Every test of this group runs with the program's parts around the game manager
// (tests/game/product_parts.h).
#include "tests/game/product_parts.h"

namespace {
const bool registered = flow_parts::RegisterProductParts();
}  // namespace
