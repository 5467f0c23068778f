/*
 * Plays the part of an online games service on this machine, with one local user and a record kept
 * in a save file. Requests first make sure the record is loaded where they need it, change or read
 * it at once, and then queue the callback through Answer, so callers see a delayed reply as from a
 * network. LocalGamesRecord holds achievement percentages and, per board, the best of all time, of
 * a day and of a week. The two screens are filled from the record and passed to
 * GamesServiceScreenNeighbours. The switches force delays and failures.
 */
#include "app/services/local_games_service.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "app/persistent/file_io.h"
#include "app/services/service_settings.h"
#include "engine/scene/log.h"

namespace QORCore::QORSocial {

using QORPersistent::Json;
namespace RecordKeys = QORPersistent::RecordKeys;

namespace {

constexpr std::int64_t kDayMs = 86'400'000;

// Division rounding down, where C++ rounds towards zero. One millisecond before 1970 is -1: plain
// division by a day gives 0, the same as the first day, while this gives -1.
std::int64_t FloorDiv(std::int64_t value, std::int64_t by) {
    const std::int64_t q = value / by;
    return (value % by != 0 && value < 0) ? q - 1 : q;
}

// Days are counted in UTC, so a new day starts at midnight UTC and not at the user's local
// midnight.
std::int64_t DayOf(std::int64_t ms) { return FloorDiv(ms, kDayMs); }
// 1970-01-01 was a Thursday: shifting by three days makes weeks start on Monday.
std::int64_t WeekOf(std::int64_t ms) { return FloorDiv(DayOf(ms) + 3, 7); }

// Within the same span only a higher score replaces the slot, so a tie keeps the earlier time. In
// a new span any score replaces it: yesterday's 900 gives way to today's 100.
void Keep(LocalGamesRecord::DatedScore& slot, std::int64_t score, std::int64_t ms, bool sameSpan) {
    if (slot.set && sameSpan && slot.score >= score) return;
    slot = {score, ms, true};
}

Json WriteDated(const LocalGamesRecord::DatedScore& dated) {
    // An unset slot is stored as null, so it is not mistaken for a score of 0.
    if (!dated.set) return nullptr;
    return Json{{"score", dated.score}, {"time", dated.utcMilliseconds}};
}

// boardKeys reads the board's document: every key is named to it, so that a renamed one is noted.
bool ReadDated(RecordKeys::KeyReader& boardKeys, const Json& board, const char* key,
               LocalGamesRecord::DatedScore& dated) {
    boardKeys.Value(key);
    const Json* found = nullptr;
    if (!RecordKeys::FindDocument(board, key, found)) return false;
    // No value for the key is not an error: the slot stays unset and reading goes on.
    if (found == nullptr) return true;
    RecordKeys::KeyReader parts = boardKeys.Sub(*found, key);
    parts.Value("score");
    parts.Value("time");
    parts.Finish();
    // Both parts must read, or the slot stays unset and the whole document is refused by the
    // caller.
    dated.set = RecordKeys::Read(*found, "score", dated.score) &&
                RecordKeys::Read(*found, "time", dated.utcMilliseconds);
    return dated.set;
}

std::int64_t SystemMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// One score is offered to three slots, each judged by its own span. For weeks, Sunday 4 January
// 1970 is day 3 and (3 + 3) / 7 gives week 0; the Monday after is day 4 and (4 + 3) / 7 gives week
// 1, so the weekly slot starts afresh.
void LocalGamesRecord::AddScore(const std::string& board, std::int64_t score, std::int64_t ms) {
    Board& entry = boards[board];
    Keep(entry.allTime, score, ms, true);
    Keep(entry.day, score, ms, entry.day.set && DayOf(entry.day.utcMilliseconds) == DayOf(ms));
    Keep(entry.week, score, ms, entry.week.set && WeekOf(entry.week.utcMilliseconds) == WeekOf(ms));
}

// The day and week slots are not cleared when their span ends. They are compared with now on
// reading, so an outdated best yields no value while the all-time one still counts.
std::optional<std::int64_t> LocalGamesRecord::Best(const std::string& board, engine::ScoreTimeScope span,
                                                   std::int64_t now) const {
    const auto found = boards.find(board);
    if (found == boards.end()) return std::nullopt;
    const Board& entry = found->second;
    switch (span) {
        case engine::ScoreTimeScope::AllTime:
            if (entry.allTime.set) return entry.allTime.score;
            break;
        case engine::ScoreTimeScope::Week:
            if (entry.week.set && WeekOf(entry.week.utcMilliseconds) == WeekOf(now)) return entry.week.score;
            break;
        case engine::ScoreTimeScope::Today:
            if (entry.day.set && DayOf(entry.day.utcMilliseconds) == DayOf(now)) return entry.day.score;
            break;
    }
    return std::nullopt;
}

void LocalGamesRecord::WriteKeys(Json& document) const {
    Json list = Json::object();
    for (const auto& [id, percent] : achievements) list[id] = percent;
    document["achievements"] = std::move(list);
    Json boardList = Json::object();
    for (const auto& [name, board] : boards) {
        boardList[name] = Json{{"allTime", WriteDated(board.allTime)},
                               {"day", WriteDated(board.day)},
                               {"week", WriteDated(board.week)}};
    }
    document["boards"] = std::move(boardList);
}

// Entries are filled in as they are read, so a false result can leave the record half filled.
// Callers should read into a fresh record and keep it only on true.
bool LocalGamesRecord::ReadKeys(const Json& document, std::string& damage, const KnownIds& known) {
    // Values of another kind refuse the document; the keys' names are checked by the reader.
    RecordKeys::KeyReader keys(document, damage);
    keys.Value("achievements");
    keys.Value("boards");
    keys.Finish();
    const Json* list = nullptr;
    if (!RecordKeys::FindDocument(document, "achievements", list)) return false;
    if (list != nullptr) {
        for (const auto& [id, value] : list->items()) {
            double percent = 0.0;
            if (!RecordKeys::ToDouble(value, percent)) return false;
            // Percentages outside the range are pulled in, not refused: 130 is read as 100.
            achievements[id] = std::clamp(percent, 0.0, 100.0);
        }
        // Registered ids the list lacks are added at 0. emplace leaves an existing entry alone, so
        // progress already read is not overwritten.
        for (const std::string_view missing : keys.KnownNames(*list, "achievements", known.achievements))
            achievements.emplace(std::string(missing), 0.0);
    }
    const Json* boardList = nullptr;
    if (!RecordKeys::FindDocument(document, "boards", boardList)) return false;
    if (boardList != nullptr) {
        for (const auto& [name, value] : boardList->items()) {
            if (!value.is_object()) return false;
            Board board;
            RecordKeys::KeyReader boardKeys = keys.Sub(value, "boards/" + name);
            if (!ReadDated(boardKeys, value, "allTime", board.allTime) ||
                !ReadDated(boardKeys, value, "day", board.day) ||
                !ReadDated(boardKeys, value, "week", board.week))
                return false;
            boardKeys.Finish();
            boards[name] = board;
        }
        // The same for boards: a registered one that is absent gets an entry with all three slots
        // unset.
        for (const std::string_view missing : keys.KnownNames(*boardList, "boards", known.boards))
            boards.emplace(std::string(missing), Board{});
    }
    return true;
}

LocalGamesService::LocalGamesService() : clock(&SystemMilliseconds) {}

LocalGamesService::~LocalGamesService() {
    // Queued answers can hold a pointer to this object, as the one from Authenticate does, so they
    // are dropped before it goes.
    answers_.CancelAll();
    // Another service may have been made active since; that one is left in place.
    if (engine::GamesService::Active() == this) engine::GamesService::SetActive(nullptr);
}

void LocalGamesService::Answer(std::function<void()> answer) {
    answers_.Post(switches.answerDelayFrames, std::move(answer));
}

// Uses up one forced failure per call: with failNextReports at 2, the next two reports that get
// this far fail and the third succeeds.
bool LocalGamesService::TakeReportFailure() {
    if (switches.failNextReports <= 0) return false;
    --switches.failNextReports;
    return true;
}

void LocalGamesService::EnsureLoaded() {
    if (loaded_) return;
    // Set before the attempt, so a missing or unreadable file is tried only once and the service
    // goes on with the record it has.
    loaded_ = true;
    // The file layer's document load, as JSONLoadFile does it, with the registration handed to the
    // reader: the copy read last is the one taken.
    using QORCore::QORIO::FileIO;
    const auto ids = [](const std::vector<Registered>& registration) {
        std::vector<std::string_view> list;
        list.reserve(registration.size());
        for (const Registered& entry : registration) list.emplace_back(entry.id);
        return list;
    };
    // These lists hold views into the registration's strings, which therefore must not change
    // while the load below runs.
    const std::vector<std::string_view> achievements = ids(registeredAchievements);
    const std::vector<std::string_view> boards = ids(registeredBoards);
    std::optional<LocalGamesRecord> read;
    const FileIO::DocumentLoad loaded = FileIO::LoadDocument(
        ServiceSettings::localGamesSaveName, [&](const Json& document, std::string& damage) {
            // A fresh record per attempt keeps the leftovers of a refused copy out of the one that
            // is accepted.
            LocalGamesRecord record;
            if (!record.ReadKeys(document, damage, {achievements, boards})) return false;
            read = std::move(record);
            return true;
        });
    if (loaded == FileIO::DocumentLoad::None || !read) return;
    record_ = std::move(*read);
    // No whole copy was left (the damaged one has been moved aside): what it held is stored at once.
    if (loaded == FileIO::DocumentLoad::FromDamaged) Save();
}

void LocalGamesService::Save() {
    // A failed save is only logged; the change stays in memory and is written with the next save
    // that works.
    if (!QORCore::QORIO::FileIO::JSONSaveFile(ServiceSettings::localGamesSaveName, record_))
        engine::Log::Warning(engine::LogChannel::Services, "local games service: could not save '" +
                                                               ServiceSettings::localGamesSaveName + "'");
}

const LocalGamesRecord& LocalGamesService::record() {
    EnsureLoaded();
    return record_;
}

void LocalGamesService::Activate() {
    // Thrown before SetActive, so a failed activation leaves the active service as it was.
    if (switches.activationThrows) throw std::runtime_error("local games service: activation failed");
    engine::GamesService::SetActive(this);
    EnsureLoaded();
}

void LocalGamesService::Authenticate(DoneCallback done) {
    ++authenticateCalls_;
    // The outcome is fixed at the call: changing signInFails while the answer is pending does not
    // alter it.
    const bool ok = !switches.signInFails;
    Answer([this, ok, done = std::move(done)] {
        // The user counts as signed in from the answer on, as with an online service.
        authenticated_ = ok;
        if (done) done(ok);
    });
}

void LocalGamesService::SignOut() { authenticated_ = false; }

void LocalGamesService::ReportProgress(const std::string& achievementId, double progress, DoneCallback done) {
    EnsureLoaded();
    // The order matters: a report refused for a missing sign-in or an empty id does not use up a
    // forced failure.
    bool ok = authenticated_ && !achievementId.empty() && !TakeReportFailure();
    if (ok) {
        // The index creates a missing entry at 0. Progress never goes down: with 60 stored, a
        // report of 40 leaves 60, and one of 150 is cut to 100.
        double& stored = record_.achievements[achievementId];
        stored = std::max(stored, std::clamp(progress, 0.0, 100.0));
        Save();
    }
    Answer([ok, done = std::move(done)] {
        if (done) done(ok);
    });
}

void LocalGamesService::LoadAchievements(AchievementsCallback done) {
    EnsureLoaded();
    std::vector<engine::AchievementRecord> list;
    // Without a sign-in the list stays empty, but the callback still gets its answer.
    if (authenticated_) {
        for (const auto& [id, percent] : record_.achievements) list.push_back({id, percent});
    }
    Answer([list = std::move(list), done = std::move(done)] {
        if (done) done(list);
    });
}

void LocalGamesService::LoadAchievementDescriptions(DescriptionsCallback done) {
    EnsureLoaded();
    std::vector<engine::AchievementDescription> list;
    // The record holds no titles, so the id fills both fields. Sign-in is not needed here.
    for (const auto& entry : record_.achievements) list.push_back({entry.first, entry.first});
    Answer([list = std::move(list), done = std::move(done)] {
        if (done) done(list);
    });
}

void LocalGamesService::ReportScore(std::int64_t score, const std::string& board, DoneCallback done) {
    EnsureLoaded();
    bool ok = authenticated_ && !board.empty() && !TakeReportFailure();
    if (ok) {
        // The score is dated by the replaceable clock, the same one that reading uses, so day and
        // week comparisons agree.
        record_.AddScore(board, score, clock());
        Save();
    }
    Answer([ok, done = std::move(done)] {
        if (done) done(ok);
    });
}

void LocalGamesService::LoadScores(const engine::ScorePageRequest& request, ScoresCallback done) {
    EnsureLoaded();
    std::vector<engine::ScoreRecord> page;
    // The one local user is the only row there can be, at rank 1.
    if (authenticated_ && request.from <= 1 && request.count >= 1) {
        if (const auto best = record_.Best(request.board, request.timeScope, clock()))
            page.push_back({ServiceSettings::localUserId, *best, 1});
    }
    Answer([page = std::move(page), done = std::move(done)] {
        if (done) done(page);
    });
}

void LocalGamesService::LoadUsers(const std::vector<std::string>& userIds, UsersCallback done) {
    std::vector<engine::UserProfile> profiles;
    // Unknown ids are left out without an error, so the answer can be shorter than the request.
    for (const std::string& id : userIds) {
        if (id == ServiceSettings::localUserId) profiles.push_back({id, ServiceSettings::localUserName});
    }
    Answer([profiles = std::move(profiles), done = std::move(done)] {
        if (done) done(profiles);
    });
}

void LocalGamesService::ShowAchievementsUI() {
    EnsureLoaded();
    // The lines are rebuilt for each showing. Their titles are views into the registration and the
    // record's keys, so they hold only while those stay unchanged.
    lines_.clear();
    for (const Registered& entry : registeredAchievements) {
        const auto found = record_.achievements.find(entry.id);
        // The registration sets the order, and an achievement without recorded progress is listed
        // at 0.
        lines_.push_back({entry.title, found != record_.achievements.end() ? found->second : 0.0});
    }
    // Progress recorded for an id the registration does not know (an older registration) still shows.
    for (const auto& [id, percent] : record_.achievements) {
        const bool registered = std::any_of(registeredAchievements.begin(), registeredAchievements.end(),
                                            [&id = id](const Registered& entry) { return entry.id == id; });
        if (!registered) lines_.push_back({id, percent});
    }
    GamesServiceScreenNeighbours::Get().ShowAchievements(lines_);
}

// For an unregistered board the argument itself is returned, so the reference lives only as long
// as the caller's string.
const std::string& LocalGamesService::BoardTitle(const std::string& board) const {
    for (const Registered& entry : registeredBoards)
        if (entry.id == board) return entry.title;
    return board;
}

void LocalGamesService::ShowLeaderboardUI(const std::string& board,
                                          std::optional<engine::ScoreTimeScope> span) {
    if (switches.boardScreenThrows) throw std::runtime_error("local games service: board screen failed");
    EnsureLoaded();
    // Read once for all three bests, so midnight cannot fall between them and mix two days on one
    // page.
    const std::int64_t now = clock();
    BoardScreenPage page;
    page.title = BoardTitle(board);
    page.userName = ServiceSettings::localUserName;
    page.today = record_.Best(board, engine::ScoreTimeScope::Today, now);
    page.week = record_.Best(board, engine::ScoreTimeScope::Week, now);
    page.allTime = record_.Best(board, engine::ScoreTimeScope::AllTime, now);
    page.span = span;
    GamesServiceScreenNeighbours::Get().ShowBoard(page);
}

}  // namespace QORCore::QORSocial
