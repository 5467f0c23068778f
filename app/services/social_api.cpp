/*
 * Carries sign-in, achievements and scores between the game and the active games service. New
 * results go into the default player's record and are then tried at once through Achievements or
 * Leaderboards. The pending-report job comes back through SocialReportService to the
 * TryAchievePending and TryReportPendingScore calls, which skip the recording step. The static
 * flags hold the sign-in state and keep start-up and sign-in from running twice.
 */
#include "app/services/social_api.h"

#include <exception>

#include "app/persistent/config_persistent.h"
#include "app/persistent/pending_report_service.h"
#include "app/persistent/player_manager.h"
#include "app/services/achievements.h"
#include "app/services/ads_manager.h"
#include "app/services/lumo_cloud_manager.h"
#include "engine/platform/games_service.h"
#include "helpers/text/extensions_string.h"

namespace QORCore::QORSocial {

namespace {

// The pending-report job's view of the games service.
class SocialReportService : public QORPersistent::PendingReportService {
public:
    bool IsAuthenticated() const override { return SocialAPI::IsAuthenticated(); }
    void TryAchievePending(const std::string& achievement) override {
        SocialAPI::TryAchievePending(achievement);
    }
    void TryReportPendingScore(const std::string& board, std::int32_t value) override {
        SocialAPI::TryReportPendingScore(board, value);
    }
};

}  // namespace

QORPersistent::PendingReportService& SocialAPI::ReportService() {
    // A function-local static, so the address that Install hands to the player manager stays valid
    // after the call returns.
    static SocialReportService service;
    return service;
}

void SocialAPI::Install() { QORPersistent::PlayerManager::SetReportService(&ReportService()); }

void SocialAPI::DoFinalLoginToAll() {
    if (staticInitialized) return;
    staticInitialized = true;
    // Kept apart from staticInitialized, which onKillApp clears: a later start-up then repeats
    // adverts, cloud and sign-in but does not activate the service again. It is set before the
    // attempt, so an activation that throws is not repeated either.
    if (!googleActivated) {
        googleActivated = true;
        try {
            if (engine::GamesService* service = engine::GamesService::Active()) service->Activate();
        } catch (const std::exception&) {
            // A service that cannot be activated leaves the game signed out; nothing to tell the user.
        }
    }
    QORAds::ADsManager::TryInitADs();
    QORCloud::LumoCloudManager::InitCloud();
    tryAuthenticate();
}

void SocialAPI::tryAuthenticate() {
    if (QORPersistent::ConfigPersistent::saved().isSocialDisabled() != 0) return;
    if (authenticationRunning || authenticated) return;
    engine::GamesService* service = engine::GamesService::Active();
    // Returning before the flag is set matters: with no service no answer would come to clear it,
    // and the check above would turn away every later sign-in.
    if (service == nullptr) return;
    // Set before the call, so that even an answer given inside Authenticate would clear it last.
    authenticationRunning = true;
    service->Authenticate([](bool success) {
        authenticationRunning = false;
        if (success) {
            authenticated = true;
            Achievements::LoadAchievements();
            QORPersistent::ConfigPersistent::saved().hasLoggedInOnce(1);
        } else {
            // With both flags down after a failure, a later tryAuthenticate may ask again.
            authenticated = false;
        }
    });
}

void SocialAPI::SocialLogOut() {
    if (engine::GamesService* service = engine::GamesService::Active()) service->SignOut();
    authenticated = false;
}

void SocialAPI::AchieveNow(const std::string& id, std::int32_t percent) {
    if (QORHelpers::ExtensionsString::IsEmpty(id)) return;
    // Queued before the attempt, so the achievement is already on record if the report fails.
    // Without a default player only the direct attempt is made.
    if (auto* player = QORPersistent::PlayerManager::Default()) player->AchieveNow_Put2UnreportedQueue(id);
    Achievements::tryAchieve(id, percent);
}

// The id comes from the player's queue, so it is not queued again; the queue call takes no
// percentage, and the report is made as complete.
void SocialAPI::TryAchievePending(const std::string& id) { Achievements::tryAchieve(id, 100); }

void SocialAPI::ReportScore_Now(const std::string& boardName, std::int32_t score) {
    if (QORHelpers::ExtensionsString::IsEmpty(boardName)) return;
    if (auto* player = QORPersistent::PlayerManager::Default())
        player->ScoreBoard_SetNewValue(score, boardName);
    Leaderboards::tryReportScore(boardName, score);
}

void SocialAPI::TryReportPendingScore(const std::string& bname, std::int32_t score) {
    Leaderboards::tryReportScore(bname, score);
}

void SocialAPI::ShowAchievementsUI() {
    if (engine::GamesService* service = engine::GamesService::Active()) service->ShowAchievementsUI();
}

void SocialAPI::RetrieveAchievements() { Achievements::retrieveAchievements(); }

// Clears the sign-in and start-up flags and the state of both helpers; the report service set by
// Install stays in place.
void SocialAPI::ResetForTests() {
    authenticated = false;
    staticInitialized = false;
    googleActivated = false;
    authenticationRunning = false;
    Achievements::ResetForTests();
    Leaderboards::ResetForTests();
}

}  // namespace QORCore::QORSocial
