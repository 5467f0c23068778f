#pragma once
// GamesService: what the game may ask of an online games service (sign-in, achievement progress,
// scores and their pages, user profiles and the service's own screens). One service is active at a
// time; the start-up installs it, and with none installed the game counts as signed out.
//
// Contract for every implementation: each completion callback runs on the main thread, at the update
// step of a later frame, never inside the call that asked for it (callers change their state after
// asking and rely on the answer coming afterwards). Activate and ShowLeaderboardUI may throw; callers
// catch. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AchievementRecord {
    std::string id;
    double percentCompleted = 0.0;  // 0..100
};

struct AchievementDescription {
    std::string id;
    std::string title;
};

// One row of a score page.
struct ScoreRecord {
    std::string userID;
    std::int64_t value = 0;
    int rank = 0;  // 1 for the best
};

struct UserProfile {
    std::string id;
    std::string userName;
};

enum class ScoreTimeScope { Today, Week, AllTime };
enum class ScoreUserScope { Global, FriendsOnly };

struct ScorePageRequest {
    std::string board;
    int from = 1;  // 1 = the top score
    int count = 50;
    ScoreUserScope userScope = ScoreUserScope::Global;
    ScoreTimeScope timeScope = ScoreTimeScope::AllTime;
};

class GamesService {
public:
    using DoneCallback = std::function<void(bool success)>;
    using AchievementsCallback = std::function<void(const std::vector<AchievementRecord>&)>;
    using DescriptionsCallback = std::function<void(const std::vector<AchievementDescription>&)>;
    using ScoresCallback = std::function<void(const std::vector<ScoreRecord>&)>;
    using UsersCallback = std::function<void(const std::vector<UserProfile>&)>;

    virtual ~GamesService() = default;

    // The installed service, or null. Not owned.
    static GamesService* Active() { return active_; }
    static void SetActive(GamesService* service) { active_ = service; }

    // Makes this service the platform's active games service.
    virtual void Activate() = 0;
    virtual bool IsLocalUserAuthenticated() const = 0;
    virtual void Authenticate(DoneCallback done) = 0;
    virtual void SignOut() = 0;
    // Progress is a percentage 0..100.
    virtual void ReportProgress(const std::string& achievementId, double progress, DoneCallback done) = 0;
    virtual void LoadAchievements(AchievementsCallback done) = 0;
    virtual void LoadAchievementDescriptions(DescriptionsCallback done) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board, DoneCallback done) = 0;
    // The page's rows, best first; possibly none.
    virtual void LoadScores(const ScorePageRequest& request, ScoresCallback done) = 0;
    // Profiles of the known users among the ids (unknown ones are left out).
    virtual void LoadUsers(const std::vector<std::string>& userIds, UsersCallback done) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI(const std::string& board, std::optional<ScoreTimeScope> span) = 0;

private:
    static inline GamesService* active_ = nullptr;
};

}  // namespace engine
