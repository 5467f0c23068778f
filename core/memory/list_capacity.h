#pragma once
// The one growth rule for std::vector lists in the framework: when the capacity is below the request it
// becomes the smallest multiple of the step greater than the request (45 with step 20 gives 60, 40 gives
// 60). It never shrinks. A step below 1 counts as 1.
#include <vector>

namespace QORCore {

template <class T>
void EnsureListCapacity(std::vector<T>& list, int capacity, int minGrowSize) {
    if (capacity < 0 || static_cast<std::size_t>(capacity) <= list.capacity()) return;
    int step = minGrowSize < 1 ? 1 : minGrowSize;
    list.reserve(static_cast<std::size_t>(step) * static_cast<std::size_t>(capacity / step + 1));
}

}  // namespace QORCore
