#pragma once
// Hash-map chores without temporary collections: insert-or-replace, conditional add and remove,
// lookups with a fallback, any one entry, and keys or values copied into reusable lists and arrays.
// Works on std::unordered_map (and any map with the same interface). Iteration order is the map's.
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "helpers/collections/extensions_list.h"

namespace QORHelpers::ExtensionsDictionary {

namespace detail {
template <typename K>
bool IsNone(const K& key) {
    if constexpr (std::is_pointer_v<K> || std::is_null_pointer_v<K>) {
        return key == nullptr;
    } else if constexpr (requires { key == nullptr; }) {
        return key == nullptr;
    } else {
        return false;
    }
}
}  // namespace detail

template <typename Map>
void AddReplace(Map& me, const typename Map::key_type& t, const typename Map::mapped_type& v) {
    me.insert_or_assign(t, v);
}

template <typename Map>
bool TryAdd(Map& me, const typename Map::key_type& t, const typename Map::mapped_type& v) {
    return me.try_emplace(t, v).second;
}

template <typename Map>
void TryRemove(Map& me, const typename Map::key_type& t) {
    me.erase(t);
}

template <typename Map>
typename Map::mapped_type GetOrValue(const Map& me, const typename Map::key_type& t,
                                     typename Map::mapped_type defaultValue) {
    const auto it = me.find(t);
    return it == me.end() ? defaultValue : it->second;
}

// The value of t when t is not none and present; otherwise the value of defaultKey, which must be
// present (std::out_of_range otherwise).
template <typename Map>
typename Map::mapped_type GetOrDefaultKey(const Map& me, const typename Map::key_type& t,
                                          const typename Map::key_type& defaultKey) {
    if (!detail::IsNone(t)) {
        const auto it = me.find(t);
        if (it != me.end()) return it->second;
    }
    return me.at(defaultKey);
}

template <typename Map>
bool IsKeyAndValue(const Map& me, const typename Map::key_type& t, const typename Map::mapped_type& v) {
    const auto it = me.find(t);
    return it != me.end() && it->second == v;
}

// The first entry of the iteration order; the default key and value for an empty map.
template <typename Map>
std::pair<typename Map::key_type, typename Map::mapped_type> AnyPair(const Map& me) {
    if (me.empty()) return {typename Map::key_type{}, typename Map::mapped_type{}};
    const auto& first = *me.begin();
    return {first.first, first.second};
}

template <typename Map>
typename Map::mapped_type AnyValue(const Map& me) {
    return AnyPair(me).second;
}

template <typename Map>
std::vector<typename Map::key_type> ToKeyArray(const Map& me) {
    std::vector<typename Map::key_type> keys;
    keys.reserve(me.size());
    for (const auto& entry : me) keys.push_back(entry.first);
    return keys;
}

// Keys (or values, by the list's element type) in iteration order, refilling the caller's list.
// For a map whose keys and values share one type, use CopyKeys2List / CopyValues2List.
template <typename Map>
void CopyKeys2List(const Map& me, std::vector<typename Map::key_type>& outList) {
    outList.clear();
    ExtensionsList::EnsureCapacity(outList, static_cast<int>(me.size()), 20);
    for (const auto& entry : me) outList.push_back(entry.first);
}

template <typename Map>
void CopyValues2List(const Map& me, std::vector<typename Map::mapped_type>& outList) {
    outList.clear();
    ExtensionsList::EnsureCapacity(outList, static_cast<int>(me.size()), 20);
    for (const auto& entry : me) outList.push_back(entry.second);
}

template <typename Map>
requires(!std::is_same_v<typename Map::key_type, typename Map::mapped_type>) void Copy2List(
    const Map& me, std::vector<typename Map::key_type>& outList) {
    CopyKeys2List(me, outList);
}

template <typename Map>
requires(!std::is_same_v<typename Map::key_type, typename Map::mapped_type>) void Copy2List(
    const Map& me, std::vector<typename Map::mapped_type>& outList) {
    CopyValues2List(me, outList);
}

// The variable forms: a variable holding no list receives one with the map's count as capacity.
template <typename Map, typename Elem>
void Copy2List(const Map& me, std::unique_ptr<std::vector<Elem>>& outList) {
    if (!outList) {
        outList = std::make_unique<std::vector<Elem>>();
        outList->reserve(me.size());
    }
    Copy2List(me, *outList);
}

// Values in iteration order to positions 0, 1, ... A variable holding no array receives one of the
// map's count; a given array shorter than the count is refused with std::out_of_range before
// anything is written, and a longer one keeps its elements past the count.
template <typename Map>
void Copy2Array(const Map& me, std::unique_ptr<std::vector<typename Map::mapped_type>>& outList) {
    if (!outList) outList = std::make_unique<std::vector<typename Map::mapped_type>>(me.size());
    if (outList->size() < me.size()) throw std::out_of_range("Copy2Array: array shorter than the map");
    std::size_t i = 0;
    for (const auto& entry : me) (*outList)[i++] = entry.second;
}

}  // namespace QORHelpers::ExtensionsDictionary
