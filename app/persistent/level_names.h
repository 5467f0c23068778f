#pragma once
// Whether a level reference name belongs to the level catalogue. Stands in for
// LevelSetups::IsLevel of the game flow until the catalogue lands: this game has two levels.
#include <string_view>

namespace QORPersistent {

inline bool IsKnownLevelName(std::string_view name) { return name == "level_rush" || name == "level_stage"; }

}  // namespace QORPersistent
