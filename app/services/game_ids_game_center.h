#pragma once
// GameIDs_GameCenter: turns the game's reference names of boards and achievements into the games
// service's identifiers, per game. This game's map holds its two boards and fifteen achievements;
// the identifiers are those of our registration with the service (configuration values). The maps
// of the maker's two other titles are kept empty: this game never reads them.
#include <map>
#include <string>

namespace QORCore::QORSocial {

class GameIDs_GameCenter {
public:
    struct PlatformNames {
        std::string googlePlay;  // the identifier on the games service used here
        std::string appStore;    // the identifier on another platform's service; stored, never read
    };
    using GameMap = std::map<std::string, PlatformNames>;

    static const GameMap& maps_Helixor();
    static const GameMap& maps_Gambrio();
    static const GameMap& maps_Quarvel();

    // The map of a lower-case game name ("helixor", "gambrio", "quarvel"); null for "all" and for
    // names without a map.
    static const GameMap* getGameMapping(const std::string& gamename);
    // The service identifier of the reference name in the current game's map; "" when missing.
    static std::string MappedID(const std::string& refname);
};

}  // namespace QORCore::QORSocial
