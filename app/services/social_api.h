#pragma once
// SocialAPI: what the game calls for the online games service: start-up, sign-in and sign-out,
// achievements, scores and the service's screens. Everything to report is written into the default
// player's record first, so nothing is lost while signed out: what cannot be sent now stays
// unreported there and the player manager's pending-report job hands it back here later (SocialAPI
// is that job's report service once Install has run). The service is engine::GamesService::Active();
// with none installed the game counts as signed out. Main thread only; answers arrive there too.
#include <cstdint>
#include <functional>
#include <string>

#include "app/services/leaderboards.h"

namespace QORPersistent {
class PendingReportService;
}

namespace QORCore::QORSocial {

class SocialAPI {
public:
    static inline bool authenticated = false;          // the last sign-in succeeded
    static inline bool staticInitialized = false;      // DoFinalLoginToAll has run
    static inline bool googleActivated = false;        // the service was made the active one
    static inline bool authenticationRunning = false;  // a sign-in waits for its answer

    // Makes SocialAPI the player manager's report service (once at start-up).
    static void Install();
    static QORPersistent::PendingReportService& ReportService();

    // Start-up of the online services, once per process: activation, adverts, cloud, sign-in.
    static void DoFinalLoginToAll();
    static void SociaLogIn() { tryAuthenticate(); }
    static void SocialLogOut();
    static bool IsAuthenticated() { return authenticated; }

    // Ids are the service's identifiers (GameIDs_GameCenter::MappedID); an empty one does nothing.
    static void AchieveNow(const std::string& id, std::int32_t percent);
    static void TryAchievePending(const std::string& id);
    static void ReportScore_Now(const std::string& boardName, std::int32_t score);
    static void TryReportPendingScore(const std::string& bname, std::int32_t score);

    static void ShowAchievementsUI();
    static void ShowLeaderboardUI(const std::string& boardName) {
        Leaderboards::showLeaderboardUI(boardName);
    }
    static bool GetScores(const std::string& boardName, Leaderboards::ScoreTimeSpan span,
                          Leaderboards::ScoreFilter filter, std::function<void(bool)> onDone) {
        return Leaderboards::retrieveScores(boardName, span, filter, std::move(onDone));
    }
    static void CancelScores() { Leaderboards::cancelScores(); }
    static void RetrieveAchievements();
    static void onKillApp() { staticInitialized = false; }

    // The sign-in request: skipped while the settings disable the social login, while one runs and
    // while signed in.
    static void tryAuthenticate();

    static void ResetForTests();
};

}  // namespace QORCore::QORSocial
