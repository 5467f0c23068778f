#pragma once
// Allocation-free chores on anything with the standard list interface (size, operator[], insert,
// erase): the first or last item or a default, an index taken from the back, wrapped or clamped,
// in-place reversal and swapping. The default value of an element type is T{}: no object for
// pointers and handles, 0 for numbers, all-zero records. Positions outside the list raise
// std::out_of_range, as the list's own checked access does. The random picks live in random_picks.h.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "core/qor_mathf.h"

namespace QORHelpers::ExtensionsIList {

namespace detail {
template <typename List>
int Count(const List& list) {
    return static_cast<int>(list.size());
}

template <typename List>
void CheckIndex(const List& list, int index) {
    if (index < 0 || index >= Count(list)) throw std::out_of_range("list index out of range");
}
}  // namespace detail

template <typename List>
bool Any_NoGC(const List& list) {
    return detail::Count(list) > 0;
}

template <typename List>
typename List::value_type FirstOrNull(const List& me) {
    return detail::Count(me) > 0 ? me[0] : typename List::value_type{};
}

template <typename List>
typename List::value_type LastOrNull(const List& me) {
    const int n = detail::Count(me);
    return n > 0 ? me[static_cast<std::size_t>(n - 1)] : typename List::value_type{};
}

template <typename List>
typename List::value_type LastOrValue(const List& me, typename List::value_type failValue) {
    const int n = detail::Count(me);
    return n > 0 ? me[static_cast<std::size_t>(n - 1)] : failValue;
}

template <typename List>
int LastIndex(const List& me) {
    return detail::Count(me) - 1;
}

// 0 gives the last item, 1 the one before it; a negative index gives the default value and an
// index of Count or more is out of range.
template <typename List>
typename List::value_type GetFromBack(const List& me, int _index) {
    const int p = detail::Count(me) - _index - 1;
    if (p >= detail::Count(me)) return typename List::value_type{};
    detail::CheckIndex(me, p);
    return me[static_cast<std::size_t>(p)];
}

template <typename List>
typename List::value_type GetIndexClampped(const List& me, int _index) {
    const int n = detail::Count(me);
    if (n == 0) return typename List::value_type{};
    const int p = _index < 0 ? 0 : (_index > n - 1 ? n - 1 : _index);
    return me[static_cast<std::size_t>(p)];
}

// The item at the positive modulo of the index: -1 gives the last item, Count the first.
template <typename List>
typename List::value_type GetModIndex(const List& me, int _index) {
    const int n = detail::Count(me);
    if (n == 0) return typename List::value_type{};
    return me[static_cast<std::size_t>(QORCore::QORMathf::Mod(_index, n))];
}

template <typename List>
bool RemoveLast(List& me) {
    if (detail::Count(me) == 0) return false;
    me.erase(me.begin() + (detail::Count(me) - 1));
    return true;
}

template <typename List>
void RemoveAtFromBack(List& me, int _index) {
    const int p = detail::Count(me) - _index - 1;
    if (p >= detail::Count(me)) return;
    detail::CheckIndex(me, p);
    me.erase(me.begin() + p);
}

template <typename List>
void TryAdd(List& me, const typename List::value_type& value) {
    for (const auto& item : me) {
        if (item == value) return;
    }
    me.push_back(value);
}

template <typename List>
void TryRemoveAt(List& me, int index) {
    if (index >= detail::Count(me)) return;
    detail::CheckIndex(me, index);
    me.erase(me.begin() + index);
}

template <typename List>
void SwapElements(List& list, int at, int with) {
    detail::CheckIndex(list, at);
    detail::CheckIndex(list, with);
    std::iter_swap(list.begin() + at, list.begin() + with);
}

template <typename List>
void Reverse_NoGC(List& list) {
    const int n = detail::Count(list);
    for (int i = 0; i < n / 2; ++i) {
        typename List::value_type front = list[static_cast<std::size_t>(i)];
        list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(n - 1 - i)];
        list[static_cast<std::size_t>(n - 1 - i)] = std::move(front);
    }
}

// The sum of an int array, 32-bit with wrap-around; 0 for an empty array.
template <typename IntRange>
int CalcSum(const IntRange& me) {
    unsigned int sum = 0;
    for (int v : me) sum += static_cast<unsigned int>(v);
    return static_cast<int>(sum);
}

}  // namespace QORHelpers::ExtensionsIList
