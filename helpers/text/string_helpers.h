#pragma once
// Array-to-list copy: a new list holding the texts in order, with room for ten more entries. Part of the
// string library's set; nothing in the game calls it.
#include <span>
#include <string>
#include <vector>

namespace QORStrings::StringHelpers {

inline std::vector<std::string> StringArray2List(std::span<const std::string> strs) {
    std::vector<std::string> list;
    list.reserve(strs.size() + 10);
    list.assign(strs.begin(), strs.end());
    return list;
}

}  // namespace QORStrings::StringHelpers
