#pragma once
// Array chores: conversion into reusable lists, copies with bounds checks, filling, repeating a
// leading block by doubling copies, narrowing indices to 16 bits and element-wise comparison.
// Arrays are std::vector (or any contiguous range through std::span); "a variable that may hold no
// array or list" is a std::unique_ptr to one.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/memory/arrays.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "helpers/collections/extensions_list.h"

namespace QORHelpers::ExtensionsArray {

template <typename T>
std::vector<T> ToList(std::span<const T> arr) {
    std::vector<T> list;
    list.reserve(arr.size());
    list.assign(arr.begin(), arr.end());
    return list;
}

template <typename T>
void ToList_NoGC(std::span<const T> arr, std::unique_ptr<std::vector<T>>& ret) {
    if (!ret) {
        ret = std::make_unique<std::vector<T>>();
        ret->reserve(arr.size());
    }
    ExtensionsList::EnsureCapacity(*ret, static_cast<int>(arr.size()), 20);
    ret->clear();
    ret->insert(ret->end(), arr.begin(), arr.end());
}

template <typename T>
void AddToList(std::span<const T> ar, std::vector<T>& to) {
    to.insert(to.end(), ar.begin(), ar.end());
}

// All of ar into to from position 0; a shorter `to` is refused with std::out_of_range.
template <typename T>
void CopyTo(std::span<const T> ar, std::span<T> to) {
    if (to.size() < ar.size()) throw std::out_of_range("CopyTo: destination too short");
    std::copy(ar.begin(), ar.end(), to.begin());
}

template <typename T>
void CopyTo_Length(std::span<const T> ar, std::span<T> to, int length) {
    if (length < 0 || static_cast<std::size_t>(length) > ar.size() ||
        static_cast<std::size_t>(length) > to.size()) {
        throw std::out_of_range("CopyTo_Length: length outside the arrays");
    }
    std::copy(ar.begin(), ar.begin() + length, to.begin());
}

// Exactly `capacity` elements, old contents dropped, unless it already has that length.
template <typename T>
void Capacity_Discard(std::vector<T>& arr, int capacity) {
    QORCore::QORMemory::Arrays::ResizeArray_Discard(arr, capacity);
}

template <typename T>
void FillWithValue(std::span<T> me, const T& value) {
    for (auto& element : me) element = value;
}

// Repeats the leading block of d elements over the array by doubling block copies; the last
// n mod d elements stay as they were. d <= 0 or d >= n changes nothing.
template <typename T>
void FillUpWithDuplicates(std::span<T> me, int dataSizeToDuplicate) {
    const int n = static_cast<int>(me.size());
    const int d = dataSizeToDuplicate;
    if (d <= 0 || d >= n) return;
    int dst = d;
    int len = d;
    while (true) {
        while (len >= d && dst + len > n) len /= 2;
        if (len < d) break;
        std::copy(me.begin(), me.begin() + len, me.begin() + dst);
        dst += len;
        if (dst + 2 * len <= n) len *= 2;
    }
}

// Each element's low 16 bits (values outside 0..65535 wrap).
inline std::vector<std::uint16_t> ToUSHORT(std::span<const int> ar) {
    std::vector<std::uint16_t> out(ar.size());
    for (std::size_t i = 0; i < ar.size(); ++i) out[i] = static_cast<std::uint16_t>(ar[i]);
    return out;
}

inline std::vector<engine::Vector2> ToArrayXY(std::span<const engine::Vector3> ar) {
    std::vector<engine::Vector2> out(ar.size());
    for (std::size_t i = 0; i < ar.size(); ++i) out[i] = engine::Vector2(ar[i].x, ar[i].y);
    return out;
}

inline engine::Vector3 ToVector3(std::span<const float> vals) {
    engine::Vector3 v{0.0f, 0.0f, 0.0f};
    if (vals.size() > 0) v.x = vals[0];
    if (vals.size() > 1) v.y = vals[1];
    if (vals.size() > 2) v.z = vals[2];
    return v;
}

}  // namespace QORHelpers::ExtensionsArray

namespace QORHelpers::ExtensionsQOR {

// Both none: true; one none or different lengths: false; otherwise element-wise equality (texts
// compare ordinally), stopping at the first difference.
template <typename T>
bool Compare(const std::vector<T>* me, const std::vector<T>* to) {
    if (me == nullptr || to == nullptr) return me == to;
    if (me->size() != to->size()) return false;
    for (std::size_t i = 0; i < me->size(); ++i) {
        if (!((*me)[i] == (*to)[i])) return false;
    }
    return true;
}

}  // namespace QORHelpers::ExtensionsQOR
