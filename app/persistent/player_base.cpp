/*
 * Changes, writes, reads and repairs a player's saved state: coins, counters, achievements, board
 * scores and the nested analytics and per-game records. Setters update fields and raise the
 * player's _dirty flag, which nested records reach through their myPlayer link. WriteKeys and
 * ReadKeys carry the same keys to and from a Json document and hand nested objects to the records
 * that own them. A record made while reading has no link yet, so Validate has to follow ReadKeys
 * before changes in it can mark the player. Reports wait in the unreported collections until their
 * success is confirmed.
 */
#include "app/persistent/player_base.h"

#include <algorithm>

#include "app/persistent/board_names.h"
#include "app/persistent/decoy_numbers.h"
#include "app/persistent/player_manager.h"

namespace QORPersistent::PlayerDataPersistent {

void PlayerData_Game::dirty() {
    // A record not linked to a player changes without marking anything.
    if (myPlayer != nullptr) myPlayer->_dirty = true;
}

void PlayerData_Game::dirtySilent() {
    // Has the same effect as dirty().
    if (myPlayer != nullptr) myPlayer->_dirty = true;
}

void PlayerAnalytics::AppStartedCount(std::int32_t value) {
    if (value == _OBF_appStartedCount) return;
    _OBF_appStartedCount = value;
    if (myPlayer != nullptr) myPlayer->_dirty = true;
}

// ---- per-game container ----

Player_Helixor& PlayerData_Games::Helixor() {
    // Makes the record on first use, so the returned reference is valid even when nothing was
    // loaded. Creating it does not mark the player dirty.
    ForceInitNewGame();
    return *_OBF_helixor;
}

void PlayerData_Games::ForceInitNewGame() {
    if (_OBF_helixor) return;
    _OBF_helixor = std::make_unique<Player_Helixor>();
    // Takes over the container's own link, which may still be null; Validate sets both links
    // again.
    _OBF_helixor->myPlayer = myPlayer;
    NewGameWasInitialized = true;
}

bool PlayerData_Games::Validate(PlayerBase& player) {
    myPlayer = &player;
    ForceInitNewGame();
    // Needed for a record that came from a document: ForceInitNewGame returns early when one
    // exists and would leave its link null.
    _OBF_helixor->myPlayer = &player;
    return true;
}

void PlayerData_Games::WriteKeys(Json& document) const {
    if (_OBF_helixor) {
        Json helixor = Json::object();
        _OBF_helixor->WriteKeys(helixor);
        document["_OBF_helixor"] = std::move(helixor);
    }
    document["NewGameWasInitialized"] = NewGameWasInitialized;
    // No field stands behind this key: each write takes the next number, and ReadKeys passes the
    // key to Decoy instead of storing it.
    document["RandomSeedSkys"] = DecoyNumbers::Next();
}

void PlayerData_Games::ReadKeys(RecordKeys::KeyReader& keys) {
    if (const Json* helixor = keys.Document("_OBF_helixor")) {
        // Read into a new record that replaces the old one as a whole, so no value of the earlier
        // record is mixed in. Its myPlayer is set later, by Validate.
        auto record = std::make_unique<Player_Helixor>();
        RecordKeys::KeyReader helixorKeys = keys.Sub(*helixor, "_OBF_helixor");
        record->ReadKeys(helixorKeys);
        helixorKeys.Finish();
        _OBF_helixor = std::move(record);
    }
    keys.Read("NewGameWasInitialized", NewGameWasInitialized);
    keys.Decoy("RandomSeedSkys");
}

// ---- player ----

void PlayerBase::Coins(std::int32_t value) {
    // Clamped before the comparison, so a negative amount on an empty purse counts as no change
    // and calls no listener.
    value = std::max(value, 0);
    if (value == _OBF_coins) return;
    // Must come before the new amount is stored, as it needs the difference. Going from 100 to 150
    // adds 50 to the total ever earned; going down to 120 leaves that total alone.
    if (value > _OBF_coins) _OBF_coinsEarnedEver += value - _OBF_coins;
    _OBF_coins = value;
    onCoinsValueChanged.Call();
    // Raised after the listeners return, so the flag is set whatever they did to it.
    _dirty = true;
}

void PlayerBase::CoinsUsed2BuySomething(std::int32_t value) {
    SetCompared(_OBF_coinsUsed2BuySomething, std::max(value, 0));
}

std::int32_t PlayerBase::SubCounterLocalAd(const std::string& adId) {
    if (!_OBF_showCounter4LocalAd) _OBF_showCounter4LocalAd.emplace();
    auto& counters = *_OBF_showCounter4LocalAd;
    const auto it = counters.find(adId);
    // An unknown ad counts as 0, so its first call stores and returns -1. There is no lower bound;
    // SetLocalAdCounter is what raises the counter again.
    const std::int32_t next = (it == counters.end() ? 0 : it->second) - 1;
    counters[adId] = next;
    _dirty = true;
    return next;
}

void PlayerBase::SetLocalAdCounter(const std::string& adId, std::int32_t value) {
    if (!_OBF_showCounter4LocalAd) _OBF_showCounter4LocalAd.emplace();
    auto& counters = *_OBF_showCounter4LocalAd;
    const auto it = counters.find(adId);
    const std::int32_t current = it == counters.end() ? 0 : it->second;
    // Only ever raises the counter: 3 stays 3 when 2 is asked for and becomes 5 when 5 is. An
    // unknown ad counts as 0, so a value of 0 or less adds no entry for it.
    if (current >= value) return;
    counters[adId] = value;
    _dirty = true;
}

void PlayerBase::SetLocalAdInstallClicked(const std::string& adId) {
    if (!_OBF_installClicked4LocalAd) _OBF_installClicked4LocalAd.emplace();
    (*_OBF_installClicked4LocalAd)[adId] = 1;
    // Marked even when the ad was already recorded as clicked.
    _dirty = true;
}

bool PlayerBase::IsLocalAdInstallClicked(const std::string& adId) {
    // The query may create the empty map, but that alone does not mark the player dirty.
    if (!_OBF_installClicked4LocalAd) _OBF_installClicked4LocalAd.emplace();
    const auto it = _OBF_installClicked4LocalAd->find(adId);
    return it != _OBF_installClicked4LocalAd->end() && it->second > 0;
}

PlayerBase::EnemyStat PlayerBase::PersistentEnemyData(const std::string& name) {
    if (!_persistentEnemyStats) _persistentEnemyStats.emplace();
    auto it = _persistentEnemyStats->find(name);
    // Adds an entry of default values for an unknown name without marking the player dirty. The
    // caller gets a copy, so a change to it counts only once it is handed to the overload that
    // takes a stat.
    if (it == _persistentEnemyStats->end()) it = _persistentEnemyStats->emplace(name, EnemyStat{}).first;
    return it->second;
}

void PlayerBase::PersistentEnemyData(const std::string& name, const EnemyStat& stat) {
    if (!_persistentEnemyStats) _persistentEnemyStats.emplace();
    (*_persistentEnemyStats)[name] = stat;
    _dirty = true;
}

PlayerAnalytics& PlayerBase::Analytics() {
    if (!_OBF_analytics) {
        _OBF_analytics = std::make_unique<PlayerAnalytics>();
        // Linked at once, so that the record's setters can mark this player from the first change
        // on.
        _OBF_analytics->myPlayer = this;
    }
    return *_OBF_analytics;
}

PlayerData_Games& PlayerBase::Games() {
    if (!_OBF_games) {
        _OBF_games = std::make_unique<PlayerData_Games>();
        // The container passes this link on to the game record it creates.
        _OBF_games->myPlayer = this;
    }
    return *_OBF_games;
}

std::int32_t PlayerBase::GetAchievementCount() const {
    return _OBF_achievedAchievements ? static_cast<std::int32_t>(_OBF_achievedAchievements->size()) : 0;
}

void PlayerBase::AchieveNow_Put2UnreportedQueue(const std::string& achievement) {
    if (!_OBF_achievedAchievements) {
        _OBF_achievedAchievements.emplace();
        _OBF_achievedAchievements->reserve(20);
    }
    auto& achieved = *_OBF_achievedAchievements;
    // The achieved list decides: an achievement already in it returns here and is not queued
    // again, whether its report is still waiting or was confirmed long ago.
    if (std::find(achieved.begin(), achieved.end(), achievement) != achieved.end()) return;
    achieved.push_back(achievement);
    if (!_OBF_unreportedAchievements) {
        _OBF_unreportedAchievements.emplace();
        _OBF_unreportedAchievements->reserve(20);
    }
    auto& unreported = *_OBF_unreportedAchievements;
    // A loaded queue may hold the name although the achieved list did not, so it is checked as
    // well.
    if (std::find(unreported.begin(), unreported.end(), achievement) == unreported.end())
        unreported.push_back(achievement);
    _dirty = true;
}

void PlayerBase::Achieve_ReportedSuccess_RemoveFromUnreported(const std::string& achievement) {
    // Only the queue entry goes; the name stays in the achieved list, which keeps
    // AchieveNow_Put2UnreportedQueue from queuing it again.
    if (_OBF_unreportedAchievements) {
        auto& unreported = *_OBF_unreportedAchievements;
        const auto it = std::find(unreported.begin(), unreported.end(), achievement);
        if (it != unreported.end()) unreported.erase(it);
    }
    // Marked even when the name was not in the queue.
    _dirty = true;
}

std::int32_t PlayerBase::ScoreBoard_GetValue(const std::string& board) const {
    if (!_OBF_scoreBoards) return 0;
    const auto it = _OBF_scoreBoards->find(board);
    return it == _OBF_scoreBoards->end() ? 0 : it->second;
}

void PlayerBase::ScoreBoard_SetNewValue(std::int32_t value, const std::string& board) {
    // A score of 0 is neither a best nor worth a report, and GetValue answers 0 for an unknown
    // board anyway.
    if (value == 0) return;
    if (!_OBF_scoreBoards) _OBF_scoreBoards.emplace();
    auto best = _OBF_scoreBoards->find(board);
    if (best == _OBF_scoreBoards->end() || best->second < value) {
        (*_OBF_scoreBoards)[board] = value;
        _dirty = true;
    }
    // The pending score is compared on its own, not with the best. With a best of 100 and nothing
    // pending, a score of 80 leaves the best alone but is queued; with 100 still pending it
    // changes nothing.
    if (!_OBF_unreportedBoards) _OBF_unreportedBoards.emplace();
    const auto pending = _OBF_unreportedBoards->find(board);
    const std::int32_t pendingValue = pending == _OBF_unreportedBoards->end() ? 0 : pending->second;
    if (pendingValue < value) {
        (*_OBF_unreportedBoards)[board] = value;
        _dirty = true;
    }
}

void PlayerBase::ScoreBoard_EventReportedSuccess(std::int32_t value, const std::string& board) {
    if (!_OBF_unreportedBoards || board.empty()) return;
    const auto pending = _OBF_unreportedBoards->find(board);
    // The value must match the pending one. If 100 was sent and 120 was queued meanwhile, the
    // confirmation of 100 leaves 120 waiting for its own report.
    if (pending == _OBF_unreportedBoards->end() || pending->second != value) return;
    _OBF_unreportedBoards->erase(pending);
    _dirty = true;
}

// Asking for Analytics() creates the record, so the next WriteKeys includes it.
void PlayerBase::InitNewPlayer() { Analytics().AppStartedCount(0); }

void PlayerBase::Validate() {
    // Only an existing analytics record is linked here; a missing one is linked when Analytics()
    // creates it. The games container, in contrast, is created by the next call if it is missing.
    if (_OBF_analytics) _OBF_analytics->myPlayer = this;
    Games().Validate(*this);
    const bool achievementsPending = _OBF_unreportedAchievements && !_OBF_unreportedAchievements->empty();
    const bool boardsPending = _OBF_unreportedBoards && !_OBF_unreportedBoards->empty();
    // An empty list or map does not count as pending, so sending starts only when there is
    // something to send.
    if (achievementsPending || boardsPending) PlayerManager::StartPendingSending4Player(*this);
}

void PlayerBase::WriteKeys(Json& document) const {
    using RecordKeys::Write;
    document["userName"] = Write(userName);
    document["local"] = local;
    document["_OBF_coins"] = _OBF_coins;
    document["_OBF_coinsEarnedEver"] = _OBF_coinsEarnedEver;
    document["_OBF_coinsUsed2BuySomething"] = _OBF_coinsUsed2BuySomething;
    document["_appRaterPopupResult"] = _appRaterPopupResult;
    document["_OBF_visitedCount_Facebook"] = _OBF_visitedCount_Facebook;
    document["_OBF_visitedCount_Twitter"] = _OBF_visitedCount_Twitter;
    document["_OBF_visitedCount_Instagram"] = _OBF_visitedCount_Instagram;
    document["_OBF_visitedCount_Youtube"] = _OBF_visitedCount_Youtube;
    document["_OBF_appRaterLastDate"] = Write(_OBF_appRaterLastDate);
    document["_OBF_gameStartLastDate"] = Write(_OBF_gameStartLastDate);
    document["_OBF_dailyStartBonusLastDate"] = Write(_OBF_dailyStartBonusLastDate);
    document["_OBF_dailyConsecutiveCount"] = _OBF_dailyConsecutiveCount;
    document["_OBF_dailyBonusesCollected"] = _OBF_dailyBonusesCollected;
    document["_OBF_followBonusesCollected"] = _OBF_followBonusesCollected;
    document["_OBF_forcedADCounter"] = _OBF_forcedADCounter;
    document["_OBF_lastADEndedDate"] = Write(_OBF_lastADEndedDate);
    document["_OBF_lastADStartingTime"] = Write(_OBF_lastADStartingTime);
    document["_OBF_theADWasLeftRunning"] = _OBF_theADWasLeftRunning;
    document["_OBF_showCounter4LocalAd"] = Write(_OBF_showCounter4LocalAd);
    document["_OBF_installClicked4LocalAd"] = Write(_OBF_installClicked4LocalAd);
    // Up to this key, each member has its key in the document even when it holds no value, so the
    // missing stats are written as an explicit null.
    if (_persistentEnemyStats) {
        Json stats = Json::object();
        for (const auto& [name, stat] : *_persistentEnemyStats) {
            stats[name] = Json{{"killedCount", stat.killedCount}, {"maxLevelKilled", stat.maxLevelKilled}};
        }
        document["_persistentEnemyStats"] = std::move(stats);
    } else {
        document["_persistentEnemyStats"] = nullptr;
    }
    // From here on, members are left out while they are none.
    if (_OBF_analytics) {
        Json analytics = Json::object();
        _OBF_analytics->WriteKeys(analytics);
        document["_OBF_analytics"] = std::move(analytics);
    }
    if (_OBF_games) {
        Json games = Json::object();
        _OBF_games->WriteKeys(games);
        document["_OBF_games"] = std::move(games);
    }
    if (_OBF_achievedAchievements) document["_OBF_achievedAchievements"] = Write(_OBF_achievedAchievements);
    if (_OBF_unreportedAchievements)
        document["_OBF_unreportedAchievements"] = Write(_OBF_unreportedAchievements);
    if (_OBF_scoreBoards) document["_OBF_scoreBoards"] = Write(_OBF_scoreBoards);
    if (_OBF_unreportedBoards) document["_OBF_unreportedBoards"] = Write(_OBF_unreportedBoards);
}

void PlayerBase::ReadKeys(const Json& document, std::string& damage) {
    // Nested readers are made from this one with Sub. No result is checked on the way, so one bad
    // key does not keep the later ones from being read.
    RecordKeys::KeyReader keys(document, damage);
    keys.Read("userName", userName);
    keys.Read("local", local);
    keys.Read("_OBF_coins", _OBF_coins);
    keys.Read("_OBF_coinsEarnedEver", _OBF_coinsEarnedEver);
    keys.Read("_OBF_coinsUsed2BuySomething", _OBF_coinsUsed2BuySomething);
    keys.Read("_appRaterPopupResult", _appRaterPopupResult);
    keys.Read("_OBF_visitedCount_Facebook", _OBF_visitedCount_Facebook);
    keys.Read("_OBF_visitedCount_Twitter", _OBF_visitedCount_Twitter);
    keys.Read("_OBF_visitedCount_Instagram", _OBF_visitedCount_Instagram);
    keys.Read("_OBF_visitedCount_Youtube", _OBF_visitedCount_Youtube);
    keys.Read("_OBF_appRaterLastDate", _OBF_appRaterLastDate);
    keys.Read("_OBF_gameStartLastDate", _OBF_gameStartLastDate);
    keys.Read("_OBF_dailyStartBonusLastDate", _OBF_dailyStartBonusLastDate);
    keys.Read("_OBF_dailyConsecutiveCount", _OBF_dailyConsecutiveCount);
    keys.Read("_OBF_dailyBonusesCollected", _OBF_dailyBonusesCollected);
    keys.Read("_OBF_followBonusesCollected", _OBF_followBonusesCollected);
    keys.Read("_OBF_forcedADCounter", _OBF_forcedADCounter);
    keys.Read("_OBF_lastADEndedDate", _OBF_lastADEndedDate);
    keys.Read("_OBF_lastADStartingTime", _OBF_lastADStartingTime);
    keys.Read("_OBF_theADWasLeftRunning", _OBF_theADWasLeftRunning);
    keys.Read("_OBF_showCounter4LocalAd", _OBF_showCounter4LocalAd);
    keys.Read("_OBF_installClicked4LocalAd", _OBF_installClicked4LocalAd);
    if (const Json* stats = keys.Document("_persistentEnemyStats")) {
        // Filled aside and moved in as a whole, so enemies known before the read do not linger.
        // When Document gives nothing, the current stats stay as they are.
        NameMap<EnemyStat> map;
        for (const auto& entry : stats->items()) {
            EnemyStat stat;
            // The enemy's name is part of the path, which tells the entries apart in what the
            // reader notes.
            RecordKeys::KeyReader statKeys = keys.Sub(entry.value(), "_persistentEnemyStats/" + entry.key());
            statKeys.Read("killedCount", stat.killedCount);
            statKeys.Read("maxLevelKilled", stat.maxLevelKilled);
            statKeys.Finish();
            map[entry.key()] = stat;
        }
        _persistentEnemyStats = std::move(map);
    }
    if (const Json* analytics = keys.Document("_OBF_analytics")) {
        auto record = std::make_unique<PlayerAnalytics>();
        RecordKeys::KeyReader analyticsKeys = keys.Sub(*analytics, "_OBF_analytics");
        record->ReadKeys(analyticsKeys);
        analyticsKeys.Finish();
        // The new record has a null myPlayer until Validate runs, so its setters do not mark the
        // player before that.
        _OBF_analytics = std::move(record);
    }
    if (const Json* games = keys.Document("_OBF_games")) {
        auto record = std::make_unique<PlayerData_Games>();
        RecordKeys::KeyReader gamesKeys = keys.Sub(*games, "_OBF_games");
        record->ReadKeys(gamesKeys);
        gamesKeys.Finish();
        _OBF_games = std::move(record);
    }
    keys.Read("_OBF_achievedAchievements", _OBF_achievedAchievements);
    keys.Read("_OBF_unreportedAchievements", _OBF_unreportedAchievements);
    keys.Read("_OBF_scoreBoards", _OBF_scoreBoards);
    keys.Read("_OBF_unreportedBoards", _OBF_unreportedBoards);
    // Comes after both board maps are read, because it compares them, and before Finish, because
    // it still uses the reader.
    CheckBoardNames(keys);
    keys.Finish();
}

void PlayerBase::CheckBoardNames(RecordKeys::KeyReader& keys) {
    // A board renamed by damage is kept under the name it has now, and the board it was starts
    // with no best, as a level does (Player_Helixor::ReadKeys); its entry is made here, so that the
    // record stored again from a damaged file reads as whole next time.
    const auto startMissingBoards = [this, &keys] {
        // A record without any best stays without one; the known boards are not made up for it
        // here.
        if (!_OBF_scoreBoards) return;
        for (const std::string_view missing :
             keys.KnownNames(*_OBF_scoreBoards, "_OBF_scoreBoards", kKnownBoardNames))
            (*_OBF_scoreBoards)[std::string(missing)] = 0;
    };
    // Runs before the pending scores are checked, so a known board that was missing is already
    // there with 0. A score pending for it is then passed over below, and the best stays 0.
    startMissingBoards();
    if (!_OBF_unreportedBoards) return;
    // Every pending score is a best of its board too (ScoreBoard_SetNewValue records both, and
    // only the pending one is ever removed), so one for a board without a best has had its name
    // changed. It stays pending under that name and becomes that board's best as well, for the
    // same reason.
    bool kept = false;
    // The loop adds to the best scores only, never to the map it walks, so its iterators stay
    // valid. With 50 pending for a board that has no best, 50 becomes the best and also stays
    // pending.
    for (const auto& [board, value] : *_OBF_unreportedBoards) {
        if (_OBF_scoreBoards && _OBF_scoreBoards->find(board) != _OBF_scoreBoards->end()) continue;
        keys.Note("'" + keys.Path("_OBF_unreportedBoards/" + board) + "' is pending, and '" +
                  keys.Path("_OBF_scoreBoards") + "' holds no best for it");
        // Possible when no best scores were read at all: the first pass did nothing then, and the
        // map starts with this board. The second pass below can then add the known boards, since
        // the map now exists.
        if (!_OBF_scoreBoards) _OBF_scoreBoards.emplace();
        (*_OBF_scoreBoards)[board] = value;
        kept = true;
    }
    // A board kept that way is one the game does not know: the boards it knows are all there then.
    if (kept) startMissingBoards();
}

}  // namespace QORPersistent::PlayerDataPersistent
