#include "app/persistent/player_manager.h"

#include <algorithm>
#include <unordered_map>

#include "app/persistent/file_io.h"
#include "app/persistent/pending_report_service.h"
#include "app/startup/game_runtime_setup.h"
#include "core/execution_order_pre.h"
#include "core/jobs/qor_threading_rx.h"
#include "core/tick.h"
#include "engine/scene/log.h"

namespace QORPersistent {

using QORCore::QORIO::FileIO;
using PlayerBase = PlayerDataPersistent::PlayerBase;

namespace {

struct ManagerState {
    std::optional<std::vector<std::unique_ptr<PlayerBase>>> players;
    bool initialized = false;  // the focus listener is registered
    std::unordered_map<std::string, std::string> cachedUserFilenames;
    std::vector<PlayerBase*> pendingPlayers;
    engine::ScheduleHandle runningSocialFunc;
    QORCore::Signal<PlayerBase&> callPlayerRefresh{engine::LogChannel::Persistence, "a record listener"};
    QORCore::Signal<PlayerBase&> listenersOnBeforeSave{engine::LogChannel::Persistence, "a record listener"};
    PendingReportService* reportService = nullptr;
};

ManagerState& State() {
    static ManagerState state;
    return state;
}

const std::string kDefaultName = "default";

// Same length, one letter different: what a flipped bit in a name's letters leaves of it.
bool OneLetterApart(std::string_view name, std::string_view other) {
    if (name.size() != other.size()) return false;
    std::size_t different = 0;
    for (std::size_t i = 0; i < name.size(); ++i) different += name[i] != other[i] ? 1 : 0;
    return different == 1;
}

// The entry of the stored list that a flipped bit has renamed from "default", if any. No player
// is ever dropped from the list, so one the game wrote lacks "default" only when it never had it,
// and then no file of "default" was written by it either. Taken for renamed is only an entry one
// letter from "default" that names no player file (a refused name can have none), while the list
// lacks "default" and its player's file is there. Such an entry would otherwise become a new,
// empty player, saved at once with the list, and the real player's file would be left behind.
// A player that has a file of its own is never taken for it.
std::optional<std::size_t> EntryRenamedFromDefault(const std::vector<PlayerManager::PlayerList>& list) {
    const auto isDefault = [](const PlayerManager::PlayerList& entry) {
        return entry.userName == kDefaultName;
    };
    if (std::any_of(list.begin(), list.end(), isDefault)) return std::nullopt;
    if (!FileIO::HasSaveFile(PlayerManager::SaveFilename4Username(kDefaultName))) return std::nullopt;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::optional<std::string>& name = list[i].userName;
        if (!name || !OneLetterApart(*name, kDefaultName)) continue;
        if (PlayerManager::IsValidUserName(*name) &&
            FileIO::HasSaveFile(PlayerManager::SaveFilename4Username(*name)))
            continue;
        return i;
    }
    return std::nullopt;
}

}  // namespace

bool PlayerManager::IsValidUserName(std::string_view name) {
    if (name.empty() || name.size() > maxUserNameLength) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

void PlayerManager::PlayerList_Wrapper::WriteKeys(Json& document) const {
    if (!players) {
        document["players"] = nullptr;
        return;
    }
    Json list = Json::array();
    for (const PlayerList& entry : *players)
        list.push_back(Json{{"userName", RecordKeys::Write(entry.userName)}});
    document["players"] = std::move(list);
}

void PlayerManager::PlayerList_Wrapper::ReadKeys(const Json& document, std::string& damage) {
    RecordKeys::KeyReader keys(document, damage);
    const Json* found = keys.Value("players");
    keys.Finish();
    if (found == nullptr || found->is_null()) return;
    if (!found->is_array()) {
        keys.Note("'players' holds a value of another kind");
        return;
    }
    std::vector<PlayerList> list;
    for (const Json& entry : *found) {
        PlayerList item;
        RecordKeys::KeyReader entryKeys = keys.Sub(entry, "players/" + std::to_string(list.size()));
        entryKeys.Read("userName", item.userName);
        entryKeys.Finish();
        list.push_back(std::move(item));
    }
    // The renamed entry marks the list damaged; what is taken from it, when no whole copy is left,
    // names "default" again there, so its player is loaded from its file and the others stay.
    if (const auto renamed = EntryRenamedFromDefault(list)) {
        keys.Note("'" + keys.Path("players/" + std::to_string(*renamed) + "/userName") +
                  "' is one letter from '" + kDefaultName + "' and names no player file, while '" +
                  kDefaultName + "' has a file and is not listed");
        list[*renamed].userName = kDefaultName;
    }
    players = std::move(list);
}

void PlayerManager::Init() {
    ManagerState& s = State();
    if (s.players || !GameRuntimeSetup::IsGameInitialized()) return;
    s.players.emplace();
    s.players->reserve(10);
    if (!s.initialized) {
        s.initialized = true;
        QORCore::QORThreading2::ExecutionOrderPre::AddFocusListener(&PlayerManager::onFocusEvent);
    }
    loadPlayersData(loadPlayerListOrCreateDefault());
    if (!s.callPlayerRefresh.Empty()) {
        for (auto& player : *s.players) s.callPlayerRefresh.Call(*player);
    }
    if (Default() == nullptr) CreatePlayer(kDefaultName);
}

std::vector<std::string> PlayerManager::loadPlayerListOrCreateDefault() {
    auto wrapper = std::make_unique<PlayerList_Wrapper>();
    FileIO::JSONLoadFile(GameRuntimeSetup::playersConfigFilename, wrapper);
    // An empty array counts as a missing one: otherwise a new "default" would later be saved
    // over the file of the existing one.
    if (!wrapper->players || wrapper->players->empty()) return {kDefaultName};
    const bool anyUnnamed =
        std::any_of(wrapper->players->begin(), wrapper->players->end(),
                    [](const PlayerList& e) { return !e.userName || e.userName->empty(); });
    if (anyUnnamed) return {kDefaultName};
    std::vector<std::string> names;
    for (const PlayerList& entry : *wrapper->players) {
        const std::string& name = *entry.userName;
        if (!IsValidUserName(name)) {
            engine::Log::Error(engine::LogChannel::Persistence,
                               "player list: refused user name '" + name + "'");
            continue;
        }
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    if (names.empty()) names.push_back(kDefaultName);
    return names;
}

void PlayerManager::loadPlayersData(const std::vector<std::string>& names) {
    ManagerState& s = State();
    bool anyCreated = false;
    for (const std::string& name : names) {
        std::unique_ptr<PlayerBase> record = std::make_unique<PlayerBase>();
        if (FileIO::JSONLoadFile(SaveFilename4Username(name), record)) {
            // The file keeps its own user name, unless that one cannot be a file name.
            if (!record->userName || !IsValidUserName(*record->userName)) {
                engine::Log::Error(engine::LogChannel::Persistence,
                                   "player file of '" + name + "': refused stored user name '" +
                                       record->userName.value_or("") + "', using '" + name + "'");
                record->userName = name;
                record->_dirty = true;
            }
            PlayerBase& player = *record;
            s.players->push_back(std::move(record));
            player.Validate();
        } else {
            record->userName = name;
            record->local = true;
            PlayerBase& player = *record;
            s.players->push_back(std::move(record));
            player.InitNewPlayer();
            player.Validate();
            // A player file that could not be read is kept for the next start: the new record
            // lives in memory only (the file layer skips its saves for the rest of the run).
            if (!FileIO::IsSaveHeld(SaveFilename4Username(name))) {
                savePlayerDataNOW(player);
                anyCreated = true;
            }
        }
    }
    // The list is written once all players are in: written in the middle it would drop the
    // players not loaded yet, and they would be missing at the next start.
    if (anyCreated) savePlayersIndexNOW();
}

PlayerBase* PlayerManager::Default() {
    Init();
    ManagerState& s = State();
    if (!s.players || s.players->empty()) return nullptr;
    if (PlayerBase* named = GetPlayerByName(kDefaultName)) return named;
    return s.players->front().get();
}

PlayerBase* PlayerManager::GetPlayerByName(const std::string& name) {
    ManagerState& s = State();
    if (!s.players) return nullptr;
    for (auto& player : *s.players) {
        if (player->userName && *player->userName == name) return player.get();
    }
    return nullptr;
}

bool PlayerManager::CreatePlayer(const std::string& userName) {
    Init();
    ManagerState& s = State();
    if (!s.players) return false;
    if (!IsValidUserName(userName)) {
        engine::Log::Error(engine::LogChannel::Persistence,
                           "create player: refused user name '" + userName + "'");
        return false;
    }
    if (GetPlayerByName(userName) != nullptr) return false;
    auto record = std::make_unique<PlayerBase>();
    record->userName = userName;
    PlayerBase& player = *record;
    s.players->insert(s.players->begin(), std::move(record));
    s.callPlayerRefresh.Call(player);
    return true;
}

const std::string& PlayerManager::SaveFilename4Username(const std::string& userName) {
    auto& cache = State().cachedUserFilenames;
    auto it = cache.find(userName);
    if (it == cache.end())
        it = cache.emplace(userName, GameRuntimeSetup::playerPersistentPart1 + userName).first;
    return it->second;
}

void PlayerManager::RecentPlayer(const PlayerBase& player) {
    ManagerState& s = State();
    if (!s.players || !player.userName) return;
    const auto it = std::find_if(s.players->begin(), s.players->end(),
                                 [&](const auto& p) { return p->userName == player.userName; });
    if (it != s.players->end()) std::rotate(s.players->begin(), it, it + 1);
}

std::vector<std::string> PlayerManager::GetUsernames() {
    std::vector<std::string> names;
    if (!State().players) return names;
    for (const auto& player : *State().players) names.push_back(player->userName.value_or(""));
    return names;
}

void PlayerManager::OnSaveNow() {
    ManagerState& s = State();
    if (!GameRuntimeSetup::IsGameInitialized() || !s.players) return;
    bool anySaved = false;
    for (auto& player : *s.players) {
        s.listenersOnBeforeSave.Call(*player);
        if (player->_dirty && savePlayerDataNOW(*player)) anySaved = true;
    }
    if (anySaved) savePlayersIndexNOW();
}

bool PlayerManager::savePlayerDataNOW(PlayerBase& player) {
    if (!player.userName || !IsValidUserName(*player.userName)) {
        engine::Log::Error(engine::LogChannel::Persistence,
                           "save refused: player name '" + player.userName.value_or("") + "' is not allowed");
        return false;
    }
    const bool ok = FileIO::JSONSaveFile(SaveFilename4Username(*player.userName), player);
    if (ok) player._dirty = false;
    return ok;
}

bool PlayerManager::savePlayersIndexNOW() {
    PlayerList_Wrapper wrapper;
    wrapper.players.emplace();
    for (const auto& player : *State().players) wrapper.players->push_back({player->userName});
    return FileIO::JSONSaveFile(GameRuntimeSetup::playersConfigFilename, wrapper);
}

void PlayerManager::StartPendingSending4Player(PlayerBase& player) {
    ManagerState& s = State();
    if (std::find(s.pendingPlayers.begin(), s.pendingPlayers.end(), &player) == s.pendingPlayers.end())
        s.pendingPlayers.push_back(&player);
    if (!s.pendingPlayers.empty() && !s.runningSocialFunc.active()) {
        // FrameCountBySeconds caps at 500 frames: at 30 or 60 fps the interval is 500 frames.
        s.runningSocialFunc = QORCore::QORThreadingRx::InvokeIntervalFrameDelayed(
            QORCore::Tick::FrameCountBySeconds(PENDING_ACHIEVEMENT_RETRY_SECONDS),
            QORCore::Tick::FrameCountBySeconds(PENDING_ACHIEVEMENT_INIT_WAITSECONDS),
            &onTryReportPendingSocial);
    }
}

void PlayerManager::onTryReportPendingSocial() {
    ManagerState& s = State();
    if (s.reportService == nullptr || !s.reportService->IsAuthenticated()) return;
    if (s.pendingPlayers.empty()) {
        s.runningSocialFunc.Dispose();
        return;
    }
    bool sentAchievement = false;
    while (!s.pendingPlayers.empty()) {
        PlayerBase& player = *s.pendingPlayers.front();
        if (const auto& achievements = player.getUnreportedAchievements();
            achievements && !achievements->empty()) {
            const std::string first = achievements->front();  // the service may confirm at once
            s.reportService->TryAchievePending(first);
            sentAchievement = true;
        }
        if (const auto& boards = player.getUnreportedBoards(); boards && !boards->empty()) {
            const auto [board, value] = *boards->begin();
            if (!board.empty()) {
                s.reportService->TryReportPendingScore(board, value);
                return;
            }
            s.pendingPlayers.erase(s.pendingPlayers.begin());
            continue;
        }
        if (sentAchievement) return;
        s.pendingPlayers.erase(s.pendingPlayers.begin());
    }
}

QORCore::Signal<PlayerBase&>::Token PlayerManager::AddListener_PlayerDataLoaded(
    QORCore::Signal<PlayerBase&>::Listener callback) {
    return State().callPlayerRefresh.Add(std::move(callback));
}

void PlayerManager::RemoveListener_PlayerDataLoaded(QORCore::Signal<PlayerBase&>::Token token) {
    State().callPlayerRefresh.Remove(token);
}

QORCore::Signal<PlayerBase&>::Token PlayerManager::AddListener_SaveNow(
    QORCore::Signal<PlayerBase&>::Listener callback) {
    return State().listenersOnBeforeSave.Add(std::move(callback));
}

void PlayerManager::RemoveListener_SaveNow(QORCore::Signal<PlayerBase&>::Token token) {
    State().listenersOnBeforeSave.Remove(token);
}

void PlayerManager::SetReportService(PendingReportService* service) { State().reportService = service; }

const std::vector<std::unique_ptr<PlayerBase>>* PlayerManager::Players() {
    return State().players ? &*State().players : nullptr;
}

std::size_t PlayerManager::PendingPlayerCount() { return State().pendingPlayers.size(); }

bool PlayerManager::IsPendingJobRunning() { return State().runningSocialFunc.active(); }

void PlayerManager::ResetForTests() {
    State().runningSocialFunc.Dispose();
    State() = ManagerState{};
}

}  // namespace QORPersistent
