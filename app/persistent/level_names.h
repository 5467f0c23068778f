#pragma once
// Whether a level reference name belongs to the level catalogue; progress of unknown levels is
// ignored when a player record is read. The save layer keeps its own copy of the two names so it
// builds without the game flow (the fuzz target links it alone); a game test checks that the copy
// matches LevelSetups exactly.
#include <string_view>

namespace QORPersistent {

inline bool IsKnownLevelName(std::string_view name) { return name == "level_rush" || name == "level_stage"; }

}  // namespace QORPersistent
