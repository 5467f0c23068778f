#pragma once
// Achievements: progress reports and the cache of the player's achievements as the service last
// returned them. A report sends the cached percentage plus the added one, clamped to 0..100; the
// cache is not updated by reports, only replaced by a non-empty list from the service (after each
// sign-in). A successful answer removes the achievement from the default player's unreported list.
#include <string>
#include <vector>

#include "engine/platform/games_service.h"

namespace QORCore::QORSocial {

class Achievements {
public:
    static inline std::vector<engine::AchievementRecord> retrievedFromOnline = [] {
        std::vector<engine::AchievementRecord> list;
        list.reserve(50);
        return list;
    }();

    static void tryAchieve(const std::string& id, int addPercent);
    // Descriptions (answer ignored), then the achievements.
    static void retrieveAchievements();
    static void LoadAchievements();
    // A board's screen with the weekly span.
    static void ShowLeaderboardUI(const std::string& board);

    static void ResetForTests();
};

}  // namespace QORCore::QORSocial
