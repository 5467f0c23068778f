#pragma once
// Sorts records ascending by a float key, step for step as the line-of-sight test relies on: a
// median-of-three quicksort that recurses into the smaller side and loops on the larger. It is not
// stable, and which of two equal keys ends first is fixed by these steps (the record at position 0
// wins a tie of hit distances). A key that is NaN compares false both ways.
#include <concepts>

#include "helpers/collections/extensions_ilist.h"

namespace QORHelpers {

// A record that exposes its sort key.
template <typename T>
concept ILumoComparer = requires(const T& t) {
    { t.CompareValue() } -> std::convertible_to<float>;
};

namespace ComparerExtensions {

namespace detail {
template <typename List>
float CV(const List& keys, int i) {
    return keys[static_cast<std::size_t>(i)].CompareValue();
}

template <typename List>
void Sort(List& keys, int left, int right) {
    while (left < right) {
        const int mid = left + ((right - left) >> 1);
        if (CV(keys, left) - CV(keys, mid) > 0) ExtensionsIList::SwapElements(keys, left, mid);
        if (CV(keys, left) - CV(keys, right) > 0) ExtensionsIList::SwapElements(keys, left, right);
        if (CV(keys, mid) - CV(keys, right) > 0) ExtensionsIList::SwapElements(keys, mid, right);
        const float pivot = CV(keys, mid);  // the key of the record now at mid
        int i = left;
        int j = right;
        do {
            while (CV(keys, i) - pivot < 0) ++i;
            while (pivot - CV(keys, j) < 0) --j;
            if (i > j) break;
            if (i < j) ExtensionsIList::SwapElements(keys, i, j);
            ++i;
            --j;
        } while (i <= j);
        if (j - left <= right - i) {
            if (left < j) Sort(keys, left, j);
            left = i;
        } else {
            if (i < right) Sort(keys, i, right);
            right = j;
        }
    }
}
}  // namespace detail

template <typename List>
requires ILumoComparer<typename List::value_type>
void QuickSort(List& keys) {
    const int n = static_cast<int>(keys.size());
    if (n < 2) return;
    detail::Sort(keys, 0, n - 1);
}

}  // namespace ComparerExtensions
}  // namespace QORHelpers
