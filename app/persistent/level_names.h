#pragma once
// Whether a level reference name belongs to the level catalogue; progress of unknown levels is
// ignored when a player record is read.
#include <string_view>

#include "game/level/level_setups.h"

namespace QORPersistent {

inline bool IsKnownLevelName(std::string_view name) { return Helixor::LevelSetups::IsLevel(name); }

}  // namespace QORPersistent
