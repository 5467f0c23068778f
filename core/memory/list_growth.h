#pragma once
// The growth rule of the standard growable list (std::vector), on its own so that the pools and
// containers here grow their lists by the same rule as the list chores in
// helpers/collections/extensions_list.h, which build on it.
#include <cstddef>
#include <vector>

namespace QORHelpers::ExtensionsList {

// The one growth rule for lists: when the capacity is below the request it becomes the smallest
// multiple of the step greater than the request (40 with step 20 gives 60). Never shrinks.
// A step below 1 counts as 1.
template <typename T>
void EnsureCapacity(std::vector<T>& me, int capacity, int minGrowSize) {
    if (capacity < 0 || static_cast<std::size_t>(capacity) <= me.capacity()) return;
    const int step = minGrowSize < 1 ? 1 : minGrowSize;
    me.reserve(static_cast<std::size_t>(step) * static_cast<std::size_t>(capacity / step + 1));
}

}  // namespace QORHelpers::ExtensionsList
