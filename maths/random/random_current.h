#pragma once
// The stream set of the logic that last started its first section (or the empty start logic).
// Reproducible list and colour picks draw through it. Empty until a logic sets it; never cleared.
#include "maths/random/recyclable_random_states.h"

namespace QORMaths {

class RandomCurrent {
public:
    static inline RecyclableRandomStates* generator = nullptr;
};

}  // namespace QORMaths
