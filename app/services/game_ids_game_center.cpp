/*
 * Builds one fixed table from this game's reference names to two service identifiers each, and
 * answers lookups through the table of the game named by the runtime setup. getGameMapping picks
 * the table by lower-case name and MappedID reads the entry from it. Both kinds of miss, a game
 * without a table and a name without an entry, end in an empty string.
 */
#include "app/services/game_ids_game_center.h"

#include "app/startup/game_runtime_setup.h"

namespace QORCore::QORSocial {

namespace {

// Our registration's identifiers: boards and achievements of this game.
GameIDs_GameCenter::GameMap BuildHelixor() {
    const char* const names[] = {"survival_score", "star_score", "stage5",     "stage10",   "stage20",
                                 "stage50",        "stage100",   "score1000",  "score2000", "score4000",
                                 "score6000",      "score8000",  "score10000", "stars5",    "stars10",
                                 "stars20",        "stars50"};
    GameIDs_GameCenter::GameMap map;
    // Both identifiers come from the same name with a fixed prefix: "stars5" gives "hlx_stars5"
    // and "helixor.stars5".
    for (const char* name : names)
        map.emplace(name, GameIDs_GameCenter::PlatformNames{std::string("hlx_") + name,
                                                            std::string("helixor.") + name});
    return map;
}

}  // namespace

const GameIDs_GameCenter::GameMap& GameIDs_GameCenter::maps_Helixor() {
    // Built on the first call and kept until exit, so the pointers getGameMapping hands out stay
    // valid.
    static const GameMap map = BuildHelixor();
    return map;
}

const GameIDs_GameCenter::GameMap& GameIDs_GameCenter::maps_Gambrio() {
    static const GameMap map;
    return map;
}

const GameIDs_GameCenter::GameMap& GameIDs_GameCenter::maps_Quarvel() {
    static const GameMap map;
    return map;
}

const GameIDs_GameCenter::GameMap* GameIDs_GameCenter::getGameMapping(const std::string& gamename) {
    if (gamename == "helixor") return &maps_Helixor();
    if (gamename == "gambrio") return &maps_Gambrio();
    if (gamename == "quarvel") return &maps_Quarvel();
    return nullptr;  // "all" has no map
}

std::string GameIDs_GameCenter::MappedID(const std::string& refname) {
    const GameMap* map = getGameMapping(QORPersistent::GameRuntimeSetup::currentGameNameLower());
    if (map == nullptr) return "";
    const auto found = map->find(refname);
    return found != map->end() ? found->second.googlePlay : "";
}

}  // namespace QORCore::QORSocial
