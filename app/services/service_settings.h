#pragma once
// The online services' configuration: the local games service's user and save name, the advert
// stand-in's switches and the limits that end a show that never answers, the network clock's server,
// and the game's title and contact address for mail: this game's values (the runtime settings hold
// none of these), which tests change.
#include <string>

namespace QORCore {

struct ServiceSettings {
    // --- local games service ---
    static inline std::string localUserId = "local_player";
    static inline std::string localUserName = "Player";
    // The record name of its save file (letters, digits and "_": it becomes a file name).
    static inline std::string localGamesSaveName = "hlxlocalgames";

    // --- rewarded adverts ---
    static inline std::string adsGameIdAndroid = "4711086";
    // The local advert is ready unless this is false.
    static inline bool advertReady = true;
    static inline float advertSeconds = 5.0f;
    // A show with no result is ended as failed this long after it started...
    static inline float advertAnswerTimeoutSeconds = 120.0f;
    // ...or this long after the app got its focus back (a result may still be on its way).
    static inline float advertFocusGraceSeconds = 2.0f;

    // --- network clock ---
    static inline std::string daytimeHost = "time.nist.gov";
    static inline int daytimePort = 13;
    static inline int daytimeRetryMilliseconds = 7000;

    // --- mail ---
    static inline std::string gameTitle = "Helixor";
    static inline std::string contactMailAddress = "contact@helixor-game.example";
};

}  // namespace QORCore
