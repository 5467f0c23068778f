#pragma once
// The values the save layer takes from the game's runtime settings: the game name, the save
// names, the compression margin and the "game initialised" gate. The start-up chain will own
// these (its static-settings set-up fills them); until then they hold this game's values and
// the gate is opened by whoever starts the save layer (tests, the app shell).
#include <functional>
#include <string>

namespace QORPersistent {

struct RuntimeSaveSettings {
    static inline std::string currentGameName = "helixor";
    static inline std::string gameConfigFilename = "mgxxpxfalryl";    // the settings record
    static inline std::string playersConfigFilename = "xuwoqaefdy";   // the player list
    static inline std::string playerPersistentPart1 = "yzsnozqnqhd";  // prefix of each player's file
    static inline int initialLZFCompressionBufferSizeInBytes = 300;   // compression margin
    // Loads and saves do nothing until the game's static settings are applied.
    static inline bool IsGameInitialized = false;
    // Applies the user's frame-rate mode once the settings are loaded (set by the start-up chain).
    static inline std::function<void()> Battery_UserMode;
};

}  // namespace QORPersistent
