/*
 * Sends achievement progress to the active games service and keeps the list the service last
 * returned as the base for the next report. Without an active service these calls do nothing.
 * Answers come through callbacks, which refill the cache or clear the player's unreported entry.
 */
#include "app/services/achievements.h"

#include <algorithm>
#include <exception>

#include "app/persistent/player_manager.h"
#include "app/services/social_api.h"

namespace QORCore::QORSocial {

// With 30 percent cached, adding 25 sends 55; with 90 cached it sends 100. Two such reports
// without a refresh between them both start from the same cached value, so they do not add up. An
// id missing from the cache starts at 0.
void Achievements::tryAchieve(const std::string& id, int addPercent) {
    engine::GamesService* service = engine::GamesService::Active();
    if (service == nullptr) return;
    if (!service->IsLocalUserAuthenticated()) SocialAPI::tryAuthenticate();
    if (!SocialAPI::authenticated) return;  // stays in the player's unreported list
    double cached = 0.0;
    const auto found = std::find_if(retrievedFromOnline.begin(), retrievedFromOnline.end(),
                                    [&id](const engine::AchievementRecord& r) { return r.id == id; });
    if (found != retrievedFromOnline.end()) cached = found->percentCompleted;
    const double progress = std::clamp(cached + static_cast<double>(addPercent), 0.0, 100.0);
    // The id is captured by value because the answer may outlive this call. The default player is
    // looked up when the answer comes, and may be absent.
    service->ReportProgress(id, progress, [id](bool success) {
        if (!success) return;
        if (auto* player = QORPersistent::PlayerManager::Default())
            player->Achieve_ReportedSuccess_RemoveFromUnreported(id);
    });
}

void Achievements::LoadAchievements() {
    engine::GamesService* service = engine::GamesService::Active();
    if (service == nullptr) return;
    service->LoadAchievements([](const std::vector<engine::AchievementRecord>& list) {
        // An empty answer keeps the earlier list, so known progress does not fall back to 0.
        if (!list.empty()) retrievedFromOnline = list;
    });
}

void Achievements::retrieveAchievements() {
    engine::GamesService* service = engine::GamesService::Active();
    if (service == nullptr) return;
    service->LoadAchievementDescriptions([](const std::vector<engine::AchievementDescription>&) {});
    LoadAchievements();
}

void Achievements::ShowLeaderboardUI(const std::string& board) {
    engine::GamesService* service = engine::GamesService::Active();
    if (service == nullptr) return;
    try {
        service->ShowLeaderboardUI(board, engine::ScoreTimeScope::Week);
    } catch (const std::exception&) {
        // The service's screen failing to open is not the player's concern.
    }
}

void Achievements::ResetForTests() { retrievedFromOnline.clear(); }

}  // namespace QORCore::QORSocial
