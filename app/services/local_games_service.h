#pragma once
// LocalGamesService: the games service of this platform, which has none online. One local user,
// always the one signed in after a sign-in (id and display name from the service settings), whose
// achievements (id -> highest percentage reported) and best scores are kept in a save file of the
// service's own (FileIO, record name ServiceSettings::localGamesSaveName; its achievements and
// boards are checked against the registration when it is read, so the registration is set before
// the first use). A board keeps three dated bests: all time, the current UTC day and the current
// UTC week (weeks start on Monday), so a daily or weekly page shows only scores of that day or
// week. An unreadable file is moved aside by the file layer and its backup read, else the service
// starts empty; a damaged one that can be read is moved aside too, and what it holds is taken only
// without a whole copy (FileIO).
//
// Every answer is queued and delivered on the main thread at a later frame's update step (see
// GamesService). Its two screens list the game's registered achievements (each with the progress the
// record holds, then any recorded one the registration lacks, by its id) and a board's three bests;
// they are drawn through GamesServiceScreenNeighbours, by the screens' layer. `switches` lets tests and
// trials make it misbehave. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/persistent/record_keys.h"
#include "app/services/games_service_screen_neighbours.h"
#include "engine/platform/deferred_answers.h"
#include "engine/platform/games_service.h"

namespace QORCore::QORSocial {

// The stored content of the local service.
struct LocalGamesRecord {
    struct DatedScore {
        std::int64_t score = 0;
        std::int64_t utcMilliseconds = 0;
        bool set = false;
    };
    struct Board {
        DatedScore allTime;
        DatedScore day;
        DatedScore week;
    };
    std::map<std::string, double> achievements;
    std::map<std::string, Board> boards;

    // Records a score reported at that time (only a better one replaces a best of the same span).
    void AddScore(const std::string& board, std::int64_t score, std::int64_t utcMilliseconds);
    // The best of the span that holds `now`, if any.
    std::optional<std::int64_t> Best(const std::string& board, engine::ScoreTimeScope span,
                                     std::int64_t nowUtcMilliseconds) const;

    void WriteKeys(QORPersistent::Json& document) const;
    // The ids the game registered, which the achievements and the boards are checked against (an
    // empty list: no check).
    struct KnownIds {
        std::span<const std::string_view> achievements;
        std::span<const std::string_view> boards;
    };
    // False when the document holds what no file of the service holds in a form it can take (a
    // list or a value of another kind). What can be taken but looks damaged is noted in damage: a
    // renamed key, or in either list an id the game did not register while one it registered is
    // missing, which is what a flipped bit in an id leaves (RecordKeys::KeyReader::KnownNames).
    // Such an entry is kept under the id it has, and the registered ones missing then are made,
    // with no progress and no best, so that the record stored again reads whole.
    bool ReadKeys(const QORPersistent::Json& document, std::string& damage, const KnownIds& known);
};

class LocalGamesService : public engine::GamesService {
public:
    struct Switches {
        bool signInFails = false;
        int failNextReports = 0;    // that many achievement or score reports answer false
        int answerDelayFrames = 0;  // every answer comes this many frames later than the next frame
        bool activationThrows = false;
        bool boardScreenThrows = false;
    };
    Switches switches;
    // What the game registered with the service: an identifier and the title its screens show.
    struct Registered {
        std::string id;
        std::string title;
    };
    // UTC milliseconds since 1970; the system clock unless replaced (tests).
    std::function<std::int64_t()> clock;
    // The game's achievements and boards, in the order the screens list them (the start-up sets them).
    std::vector<Registered> registeredAchievements;
    std::vector<Registered> registeredBoards;

    LocalGamesService();
    ~LocalGamesService() override;

    void Activate() override;
    bool IsLocalUserAuthenticated() const override { return authenticated_; }
    void Authenticate(DoneCallback done) override;
    void SignOut() override;
    void ReportProgress(const std::string& achievementId, double progress, DoneCallback done) override;
    void LoadAchievements(AchievementsCallback done) override;
    void LoadAchievementDescriptions(DescriptionsCallback done) override;
    void ReportScore(std::int64_t score, const std::string& board, DoneCallback done) override;
    void LoadScores(const engine::ScorePageRequest& request, ScoresCallback done) override;
    void LoadUsers(const std::vector<std::string>& userIds, UsersCallback done) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI(const std::string& board, std::optional<engine::ScoreTimeScope> span) override;

    // What the service has stored (read from the file on first use).
    const LocalGamesRecord& record();
    // Calls of Authenticate so far (tests count the sign-in requests that reach the service).
    int authenticateCalls() const { return authenticateCalls_; }
    int pendingAnswers() const { return answers_.Pending(); }

private:
    void EnsureLoaded();
    void Save();
    bool TakeReportFailure();
    void Answer(std::function<void()> answer);
    const std::string& BoardTitle(const std::string& board) const;

    bool authenticated_ = false;
    bool loaded_ = false;
    int authenticateCalls_ = 0;
    LocalGamesRecord record_;
    engine::DeferredAnswers answers_;
    // The achievements screen's lines, rebuilt at each opening.
    std::vector<AchievementLine> lines_;
};

}  // namespace QORCore::QORSocial
