#pragma once
// The reference names of the level catalogue's levels, as the save layer knows them: the last
// level played is one of them, and the per-level progress of a player record is a keyed list
// of them (a renamed entry is seen against these). The save layer keeps its own copy so that it
// builds without the game flow (the fuzz target links it alone); a game test checks that the
// copy matches LevelSetups exactly.
#include <algorithm>
#include <array>
#include <string_view>

namespace QORPersistent {

inline constexpr std::array<std::string_view, 2> kKnownLevelNames{"level_rush", "level_stage"};

inline bool IsKnownLevelName(std::string_view name) {
    return std::find(kKnownLevelNames.begin(), kKnownLevelNames.end(), name) != kKnownLevelNames.end();
}

}  // namespace QORPersistent
