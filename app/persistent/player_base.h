#pragma once
// Everything kept about one player: coins, popup and advert dates and counters, promotional
// video counters, achievements and scores (with the ones the games service has not confirmed
// yet), an analytics sub-record and the per-game container with this game's record. Saved as
// the player's own file by the player manager, which writes it only when dirty. Sub-records
// hold a back link to their player, so a player is never copied or moved.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/persistent/date_stamp.h"
#include "app/persistent/player_helixor.h"
#include "app/persistent/record_keys.h"
#include "core/signal.h"

namespace QORPersistent::PlayerDataPersistent {

// Called whenever a player's coin balance changes.
inline QORCore::Signal<> onCoinsValueChanged{engine::LogChannel::Persistence, "a record listener"};

class PlayerBase;

class PlayerAnalytics {
public:
    PlayerBase* myPlayer = nullptr;  // not stored
    std::int32_t AppStartedCount() const { return _OBF_appStartedCount; }
    void AppStartedCount(std::int32_t value);

    void WriteKeys(Json& document) const { document["_OBF_appStartedCount"] = _OBF_appStartedCount; }
    void ReadKeys(RecordKeys::KeyReader& keys) { keys.Read("_OBF_appStartedCount", _OBF_appStartedCount); }

private:
    std::int32_t _OBF_appStartedCount = 0;
};

// The per-game part of a player: this game's record, created on first use.
class PlayerData_Games {
public:
    // Raised when this game's record is created for a player; every save writes it and every
    // read sets it from the file (a process-wide flag, not a per-player one).
    static inline bool NewGameWasInitialized = false;

    PlayerBase* myPlayer = nullptr;  // not stored

    Player_Helixor& Helixor();
    bool HasHelixor() const { return _OBF_helixor != nullptr; }
    // Creates this game's record when missing and raises the new-game flag.
    void ForceInitNewGame();
    // Creates this game's record when missing and links it to the player.
    bool Validate(PlayerBase& player);

    void WriteKeys(Json& document) const;
    void ReadKeys(RecordKeys::KeyReader& keys);

private:
    std::unique_ptr<Player_Helixor> _OBF_helixor;
};

class PlayerBase {
public:
    struct EnemyStat {
        std::int32_t killedCount = 0;
        std::int32_t maxLevelKilled = 0;
    };

    PlayerBase() = default;
    PlayerBase(const PlayerBase&) = delete;
    PlayerBase& operator=(const PlayerBase&) = delete;

    bool _dirty = false;  // differs from the file; not stored
    std::optional<std::string> userName;
    bool local = true;

    std::int32_t Coins() const { return _OBF_coins; }
    // Negative counts as 0; increases add to the earned total; a change calls the coin listeners.
    void Coins(std::int32_t value);
    std::int32_t CoinsEarnedEver() const { return _OBF_coinsEarnedEver; }
    bool CoinsCanUseAmount(std::int32_t amount) const { return _OBF_coins >= amount; }
    std::int32_t CoinsUsed2BuySomething() const { return _OBF_coinsUsed2BuySomething; }
    void CoinsUsed2BuySomething(std::int32_t value);
    std::int32_t AppRaterPopupResult() const { return _appRaterPopupResult; }
    void AppRaterPopupResult(std::int32_t value) { SetCompared(_appRaterPopupResult, value); }
    std::int32_t ForcedADCounter() const { return _OBF_forcedADCounter; }
    void ForcedADCounter(std::int32_t value) { SetCompared(_OBF_forcedADCounter, value); }

    // These mark dirty on every call.
    std::int32_t VisitedCount_Facebook() const { return _OBF_visitedCount_Facebook; }
    void VisitedCount_Facebook(std::int32_t value) { SetAlways(_OBF_visitedCount_Facebook, value); }
    std::int32_t VisitedCount_Twitter() const { return _OBF_visitedCount_Twitter; }
    void VisitedCount_Twitter(std::int32_t value) { SetAlways(_OBF_visitedCount_Twitter, value); }
    std::int32_t VisitedCount_Instagram() const { return _OBF_visitedCount_Instagram; }
    void VisitedCount_Instagram(std::int32_t value) { SetAlways(_OBF_visitedCount_Instagram, value); }
    std::int32_t VisitedCount_Youtube() const { return _OBF_visitedCount_Youtube; }
    void VisitedCount_Youtube(std::int32_t value) { SetAlways(_OBF_visitedCount_Youtube, value); }
    const DateStamp& AppRaterLastSeenDate() const { return _OBF_appRaterLastDate; }
    void AppRaterLastSeenDate(const DateStamp& date) { SetAlways(_OBF_appRaterLastDate, date); }
    const DateStamp& GameStartLastDate() const { return _OBF_gameStartLastDate; }
    void GameStartLastDate(const DateStamp& date) { SetAlways(_OBF_gameStartLastDate, date); }
    const DateStamp& DailyStartBonusLastAcceptedDate() const { return _OBF_dailyStartBonusLastDate; }
    void DailyStartBonusLastAcceptedDate(const DateStamp& date) {
        SetAlways(_OBF_dailyStartBonusLastDate, date);
    }
    const DateStamp& LastADEndedDate() const { return _OBF_lastADEndedDate; }
    void LastADEndedDate(const DateStamp& date) { SetAlways(_OBF_lastADEndedDate, date); }
    const DateStamp& LastADStartingTime() const { return _OBF_lastADStartingTime; }
    void LastADStartingTime(const DateStamp& date) { SetAlways(_OBF_lastADStartingTime, date); }
    std::int32_t DailyConsecutiveCount() const { return _OBF_dailyConsecutiveCount; }
    void DailyConsecutiveCount(std::int32_t value) { SetAlways(_OBF_dailyConsecutiveCount, value); }
    std::int32_t DailyBonusesCollected() const { return _OBF_dailyBonusesCollected; }
    void DailyBonusesCollected(std::int32_t value) { SetAlways(_OBF_dailyBonusesCollected, value); }
    std::int32_t FollowMeBonusesCollected() const { return _OBF_followBonusesCollected; }
    void FollowMeBonusesCollected(std::int32_t value) { SetAlways(_OBF_followBonusesCollected, value); }
    bool TheADIsCurrentlyRunning() const { return _OBF_theADWasLeftRunning; }
    void TheADIsCurrentlyRunning(bool value) { SetAlways(_OBF_theADWasLeftRunning, value); }

    // Promotional-video counters: a missing id counts as 0.
    std::int32_t SubCounterLocalAd(const std::string& adId);
    void SetLocalAdCounter(const std::string& adId, std::int32_t value);
    void SetLocalAdInstallClicked(const std::string& adId);
    bool IsLocalAdInstallClicked(const std::string& adId);

    EnemyStat PersistentEnemyData(const std::string& name);
    void PersistentEnemyData(const std::string& name, const EnemyStat& stat);

    // Sub-records, created on first use with their back link.
    PlayerAnalytics& Analytics();
    PlayerData_Games& Games();
    bool HasAnalytics() const { return _OBF_analytics != nullptr; }
    bool HasGames() const { return _OBF_games != nullptr; }

    std::int32_t GetAchievementCount() const;
    void AchieveNow_Put2UnreportedQueue(const std::string& achievement);
    void Achieve_ReportedSuccess_RemoveFromUnreported(const std::string& achievement);
    std::int32_t ScoreBoard_GetValue(const std::string& board) const;
    void ScoreBoard_SetNewValue(std::int32_t value, const std::string& board);
    // Removes the pending entry only when it equals value (a newer score stays pending).
    void ScoreBoard_EventReportedSuccess(std::int32_t value, const std::string& board);
    const std::optional<std::vector<std::string>>& getUnreportedAchievements() const {
        return _OBF_unreportedAchievements;
    }
    const std::optional<NameIntMap>& getUnreportedBoards() const { return _OBF_unreportedBoards; }

    void InitNewPlayer();
    // After a load or creation: restores the back links, validates the per-game container and
    // hands unconfirmed reports to the player manager.
    void Validate();
    void Dirty() { _dirty = true; }
    void Dirty_NoCallbacks() { _dirty = true; }

    void WriteKeys(Json& document) const;
    // Reads what the document holds; what looks damaged is noted in damage (RecordKeys::KeyReader).
    // The best scores are a keyed list of the game's boards (a renamed board is noted as a level
    // is), and a pending score for a board the record holds no best for is noted too.
    void ReadKeys(const Json& document, std::string& damage);

private:
    void CheckBoardNames(RecordKeys::KeyReader& keys);
    template <class T>
    void SetCompared(T& field, const T& value) {
        if (field == value) return;
        field = value;
        _dirty = true;
    }
    template <class T>
    void SetAlways(T& field, const T& value) {
        field = value;
        _dirty = true;
    }

    std::int32_t _OBF_coins = 0;
    std::int32_t _OBF_coinsEarnedEver = 0;
    std::int32_t _OBF_coinsUsed2BuySomething = 0;
    std::int32_t _appRaterPopupResult = 0;
    std::int32_t _OBF_visitedCount_Facebook = 0;
    std::int32_t _OBF_visitedCount_Twitter = 0;
    std::int32_t _OBF_visitedCount_Instagram = 0;
    std::int32_t _OBF_visitedCount_Youtube = 0;
    DateStamp _OBF_appRaterLastDate;
    DateStamp _OBF_gameStartLastDate;
    DateStamp _OBF_dailyStartBonusLastDate;
    std::int32_t _OBF_dailyConsecutiveCount = 0;
    std::int32_t _OBF_dailyBonusesCollected = 0;
    std::int32_t _OBF_followBonusesCollected = 0;
    std::int32_t _OBF_forcedADCounter = 0;
    DateStamp _OBF_lastADEndedDate;
    DateStamp _OBF_lastADStartingTime;
    bool _OBF_theADWasLeftRunning = false;
    std::optional<NameIntMap> _OBF_showCounter4LocalAd = NameIntMap{};
    std::optional<NameIntMap> _OBF_installClicked4LocalAd = NameIntMap{};
    std::optional<NameMap<EnemyStat>> _persistentEnemyStats;
    std::unique_ptr<PlayerAnalytics> _OBF_analytics;
    std::unique_ptr<PlayerData_Games> _OBF_games;
    std::optional<std::vector<std::string>> _OBF_achievedAchievements;
    std::optional<std::vector<std::string>> _OBF_unreportedAchievements;
    std::optional<NameIntMap> _OBF_scoreBoards;
    std::optional<NameIntMap> _OBF_unreportedBoards;
};

}  // namespace QORPersistent::PlayerDataPersistent
