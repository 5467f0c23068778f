#pragma once
// The list of players and their records. Init loads every listed player from its own file (or
// creates it new and saves it at once); OnSaveNow writes the players that changed and then the
// list. A file that could not be read at all (not a damaged one) is kept for the next start: its
// record, the list or a player, lives on defaults in memory and is not saved in this run. User
// names become file names, so only [A-Za-z0-9_]{1,32} is accepted; anything else is refused with
// a log line. A stored list that lacks "default" while that player's file is there, and names
// instead one letter from it a player with no file, has had that name changed by a flipped bit: it
// is damaged (moved aside, its backup read), and without a whole copy the entry is read as
// "default", so the player is loaded from its file rather than replaced by an empty one.
// Achievements and scores the games service has not confirmed are handed to it again by an
// interval job, one achievement and one score per call, until confirmed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/persistent/player_base.h"
#include "app/persistent/record_keys.h"
#include "core/signal.h"

namespace QORPersistent {

class PendingReportService;

class PlayerManager {
public:
    using PlayerBase = PlayerDataPersistent::PlayerBase;

    struct PlayerList {
        std::optional<std::string> userName;
    };
    // The stored list of players, in the manager's order.
    struct PlayerList_Wrapper {
        std::optional<std::vector<PlayerList>> players;
        void WriteKeys(Json& document) const;
        void ReadKeys(const Json& document, std::string& damage);
    };

    static constexpr int PENDING_ACHIEVEMENT_INIT_WAITSECONDS = 4;
    static constexpr int PENDING_ACHIEVEMENT_RETRY_SECONDS = 60;
    static constexpr std::size_t maxUserNameLength = 32;

    static void Init();
    // "default", else the first player, else none.
    static PlayerBase* Default();
    static PlayerBase* GetPlayerByName(const std::string& name);
    // False when a player of that name exists or the name is refused; the new player goes to
    // the front of the list and is not saved until it changes.
    static bool CreatePlayer(const std::string& userName);
    static const std::string& SaveFilename4Username(const std::string& userName);
    static void RecentPlayer(const PlayerBase& player);
    static std::vector<std::string> GetUsernames();
    static void TrySaveNow() { OnSaveNow(); }
    static void OnSaveNow();
    static void onFocusEvent(bool hasFocus) {
        if (!hasFocus) OnSaveNow();
    }
    static void StartPendingSending4Player(PlayerBase& player);

    static QORCore::Signal<PlayerBase&>::Token AddListener_PlayerDataLoaded(
        QORCore::Signal<PlayerBase&>::Listener callback);
    static void RemoveListener_PlayerDataLoaded(QORCore::Signal<PlayerBase&>::Token token);
    static QORCore::Signal<PlayerBase&>::Token AddListener_SaveNow(
        QORCore::Signal<PlayerBase&>::Listener callback);
    static void RemoveListener_SaveNow(QORCore::Signal<PlayerBase&>::Token token);

    static bool IsValidUserName(std::string_view name);
    // The games service installs itself here; none counts as signed out.
    static void SetReportService(PendingReportService* service);

    // Read access for the screens and tests: the players in order (none before Init).
    static const std::vector<std::unique_ptr<PlayerBase>>* Players();
    static std::size_t PendingPlayerCount();
    static bool IsPendingJobRunning();
    static void ResetForTests();

private:
    static std::vector<std::string> loadPlayerListOrCreateDefault();
    static void loadPlayersData(const std::vector<std::string>& names);
    static bool savePlayerDataNOW(PlayerBase& player);
    static bool savePlayersIndexNOW();
    static void onTryReportPendingSocial();
};

}  // namespace QORPersistent
