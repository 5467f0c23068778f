#pragma once
// LocalGamesService: the games service of this platform, which has none online. One local user,
// always the one signed in after a sign-in (id and display name from the service settings), whose
// achievements (id -> highest percentage reported) and best scores are kept in a save file of the
// service's own (FileIO, record name ServiceSettings::localGamesSaveName). A board keeps three
// dated bests: all time, the current UTC day and the current UTC week (weeks start on Monday), so
// a daily or weekly page shows only scores of that day or week. An unreadable file is moved aside by
// the file layer and the service starts empty.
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
#include <string>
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
    bool ReadKeys(const QORPersistent::Json& document);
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
