#pragma once
// The reference names of the game's score boards, as the save layer knows them: the local bests
// of a player record are a keyed list of them (a renamed entry is seen against these). They are
// the names the levels report their scores under and the boards the game registers with the games
// service. The save layer keeps its own copy so that it builds without the services and the game
// flow (the fuzz target links it alone); an app test checks that the copy matches both exactly.
#include <array>
#include <string_view>

namespace QORPersistent {

inline constexpr std::array<std::string_view, 2> kKnownBoardNames{"survival_score", "star_score"};

}  // namespace QORPersistent
