#pragma once
// Chores on the standard growable list (std::vector): capacity growth in fixed steps, appending
// and copying without temporary collections, trimming and padding to a count, range keeping and
// duplicate removal. Lists refilled every frame settle at a capacity and stop reallocating.
// "A variable that may hold no list" is a std::unique_ptr<std::vector<T>>. The growth rule itself,
// EnsureCapacity, is in core/memory/list_growth.h, as the core's pools grow their lists by it too.
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/memory/list_growth.h"
#include "helpers/general/helper_funcs.h"

namespace QORHelpers::ExtensionsList {

template <typename T>
void Add(std::vector<T>& me, const T& a, const T& b, const T& c) {
    me.push_back(a);
    me.push_back(b);
    me.push_back(c);
}

// Reserves once, reads the count of `from` once: appending a list to itself doubles it once.
template <typename T>
void Append(std::vector<T>& me, const std::vector<T>& from) {
    const std::size_t n = from.size();
    EnsureCapacity(me, static_cast<int>(me.size() + n), 20);
    for (std::size_t i = 0; i < n; ++i) me.push_back(from[i]);
}

template <typename T>
void CopyTo(const std::vector<T>& me, std::vector<T>& to) {
    if (&me == &to) return;
    to.clear();
    Append(to, me);
}

// No source empties the variable; a variable holding no list receives one of the source's count.
template <typename T>
void CopyToRef(const std::vector<T>* me, std::unique_ptr<std::vector<T>>& to) {
    if (me == nullptr) {
        to.reset();
        return;
    }
    if (!to) {
        to = std::make_unique<std::vector<T>>();
        to->reserve(me->size());
    }
    if (to.get() == me) return;
    to->clear();
    Append(*to, *me);
}

template <typename T>
void CopyFrom(std::vector<T>& me, std::span<const T> from) {
    if (from.data() == me.data() && from.size() == me.size()) return;
    EnsureCapacity(me, static_cast<int>(from.size()), 20);
    me.clear();
    for (const auto& item : from) me.push_back(item);
}

template <typename T>
void CopyFrom(std::vector<T>& me, const std::vector<T>& from) {
    CopyFrom(me, std::span<const T>(from.data(), from.size()));
}

// Capacity raised to exactly `capacity` when below it, then padded with default values.
template <typename T>
void FillUp(std::vector<T>& me, int capacity) {
    if (capacity < 0) return;
    if (me.capacity() < static_cast<std::size_t>(capacity)) me.reserve(static_cast<std::size_t>(capacity));
    while (me.size() < static_cast<std::size_t>(capacity)) me.push_back(T{});
}

// Exactly `capacity` items: cut or padded. A negative count is a range error.
template <typename T>
void FillExactly(std::vector<T>& me, int capacity) {
    if (capacity < 0) throw std::out_of_range("FillExactly: negative count");
    if (me.size() > static_cast<std::size_t>(capacity)) {
        me.erase(me.begin() + capacity, me.end());
    } else {
        FillUp(me, capacity);
    }
}

// Inserts after `index` (-1 inserts at the front); an index at or past the end appends.
template <typename T>
void InsertAfter(std::vector<T>& me, int index, const T& value) {
    if (index < static_cast<int>(me.size())) {
        if (index + 1 < 0) throw std::out_of_range("InsertAfter: index out of range");
        me.insert(me.begin() + (index + 1), value);
    } else {
        me.push_back(value);
    }
}

template <typename T>
void KeepLast(std::vector<T>& me, int entryCount) {
    if (entryCount < 0) throw std::out_of_range("KeepLast: negative count");
    if (static_cast<std::size_t>(entryCount) < me.size()) me.erase(me.begin(), me.end() - entryCount);
}

template <typename T>
void RemoveCountLeaveBack(std::vector<T>& me, int count) {
    KeepLast(me, count);
}

template <typename T>
void RemoveCountLeaveLast(std::vector<T>& me) {
    if (me.size() > 1) me.erase(me.begin(), me.end() - 1);
}

// Nothing at or past the end; below 1 empties the list; otherwise cuts from the index on.
template <typename T>
void RemoveFromIndex(std::vector<T>& me, int index_inclusive) {
    if (index_inclusive >= static_cast<int>(me.size())) return;
    if (index_inclusive < 1) {
        me.clear();
        return;
    }
    me.erase(me.begin() + index_inclusive, me.end());
}

// Keeps the items from the smaller bound up to (not including) the larger; a range wholly outside
// the list empties it; a negative lower bound with a non-negative upper one is a range error.
template <typename T>
void KeepRange(std::vector<T>& me, int startIndex, int endIndex) {
    HelperFuncs::Sort(startIndex, endIndex);
    const int count = static_cast<int>(me.size());
    if (startIndex <= count && endIndex >= 0) {
        if (startIndex < 0) throw std::out_of_range("KeepRange: negative start");
        if (endIndex < count) RemoveFromIndex(me, endIndex);
        if (startIndex > static_cast<int>(me.size()))
            throw std::out_of_range("KeepRange: start past the end");
        me.erase(me.begin(), me.begin() + startIndex);
    } else {
        me.clear();
    }
}

template <typename T>
void RemoveOutsideRange(std::vector<T>& me, int startIndex, int endIndex) {
    KeepRange(me, startIndex, endIndex);
}

// Removes the items from startIndex up to (not including) endIndex, capped at the end of the
// list; nothing when the range lies before the list or starts past its end.
template <typename T>
void TryRemoveRange(std::vector<T>& me, int startIndex, int endIndex) {
    const int count = static_cast<int>(me.size());
    if (endIndex < 0 || startIndex > count) return;
    if (startIndex < 0) throw std::out_of_range("TryRemoveRange: negative start");
    if (endIndex > count) endIndex = count;
    if (endIndex <= startIndex) return;
    me.erase(me.begin() + startIndex, me.begin() + endIndex);
}

// Later duplicates removed; the first occurrence of each value survives in order. The later item's
// own equality is asked (later == earlier).
template <typename T>
void RemoveDuplicates(std::vector<T>& viz) {
    for (int a = static_cast<int>(viz.size()) - 1; a >= 1; --a) {
        for (int b = a - 1; b >= 0; --b) {
            if (viz[static_cast<std::size_t>(a)] == viz[static_cast<std::size_t>(b)]) {
                viz.erase(viz.begin() + a);
                break;
            }
        }
    }
}

// Duplicates are items the comparer (later item first) compares as 0; callRemoved sees each item
// just before it goes.
template <typename T, typename Comparer, typename OnRemoved>
void RemoveDuplicates(std::vector<T>& viz, Comparer comp, OnRemoved callRemoved) {
    for (int a = static_cast<int>(viz.size()) - 1; a >= 1; --a) {
        for (int b = a - 1; b >= 0; --b) {
            if (comp(viz[static_cast<std::size_t>(a)], viz[static_cast<std::size_t>(b)]) == 0) {
                callRemoved(viz[static_cast<std::size_t>(a)]);
                viz.erase(viz.begin() + a);
                break;
            }
        }
    }
}

template <typename T, typename Comparer>
void RemoveDuplicates(std::vector<T>& viz, Comparer comp) {
    RemoveDuplicates(viz, comp, [](const T&) {});
}

// Replaces the x of the item at i (any record with an x).
template <typename V>
void SetX(std::vector<V>& me, int i, float x) {
    if (i < 0 || i >= static_cast<int>(me.size())) throw std::out_of_range("SetX: index out of range");
    V v = me[static_cast<std::size_t>(i)];
    v.x = x;
    me[static_cast<std::size_t>(i)] = v;
}

// Binary search of an ascending list; see the unit tests for what it answers between entries.
// An empty list is a range error.
inline int QuickIsValueInSortedList(const std::vector<int>& arr, int value) {
    if (arr.empty()) throw std::out_of_range("QuickIsValueInSortedList: empty list");
    int lo = 0;
    int hi = static_cast<int>(arr.size()) - 1;
    while (((hi - lo) >> 1) > 0) {
        const int mid = (lo + hi) >> 1;
        if (arr[static_cast<std::size_t>(mid)] < value) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return arr[static_cast<std::size_t>(lo)] < value ? hi : lo;
}

}  // namespace QORHelpers::ExtensionsList
