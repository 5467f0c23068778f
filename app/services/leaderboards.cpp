/*
 * Sends scores to the active games service and fetches score pages, with the state of both held in
 * static fields. A report is remembered in waitForResult until its answer arrives, and on success
 * the player record is told which score and board went through. A page load chains two requests,
 * first the scores and then the profiles of their users, before the listener is called.
 */
#include "app/services/leaderboards.h"

#include <exception>
#include <memory>

#include "app/persistent/player_manager.h"
#include "app/services/social_api.h"

namespace QORCore::QORSocial {

void Leaderboards::tryReportScore(const std::string& board, std::int32_t score) {
    if (waitForResult) return;  // dropped: it stays in the player's unreported boards
    engine::GamesService* service = engine::GamesService::Active();
    if (service == nullptr) return;
    // Sign-in is attempted on demand, but this report goes on only if the flag is already set when
    // the attempt returns. An answer that comes later helps the next report.
    if (!service->IsLocalUserAuthenticated()) SocialAPI::tryAuthenticate();
    if (!SocialAPI::authenticated) return;
    // Set before the call, so the callback finds it even if a service answers at once.
    waitForResult = PendingDataBlock{score, board};
    service->ReportScore(static_cast<std::int64_t>(score), board, [](bool success) {
        if (success && waitForResult) {
            if (auto* player = QORPersistent::PlayerManager::Default())
                player->ScoreBoard_EventReportedSuccess(waitForResult->pendScore, waitForResult->pendBoard);
        }
        // Cleared after failure as well, otherwise every later report would be dropped.
        waitForResult.reset();
    });
}

bool Leaderboards::retrieveScores(const std::string& board, ScoreTimeSpan span, ScoreFilter filter,
                                  std::function<void(bool)> onDone) {
    if (isRetrieving) return false;
    engine::GamesService* service = engine::GamesService::Active();
    if (service == nullptr) return false;
    isRetrieving = true;
    callOnScoresResults = std::move(onDone);
    engine::ScorePageRequest request;
    request.board = board;
    request.from = 1;
    request.count = amountToRetrieve;
    request.userScope =
        filter == ScoreFilter::Friends ? engine::ScoreUserScope::FriendsOnly : engine::ScoreUserScope::Global;
    // Daily is the fall-through case and asks for Today.
    request.timeScope = span == ScoreTimeSpan::Weekly    ? engine::ScoreTimeScope::Week
                        : span == ScoreTimeSpan::AllTime ? engine::ScoreTimeScope::AllTime
                                                         : engine::ScoreTimeScope::Today;
    service->LoadScores(request, [](const std::vector<engine::ScoreRecord>& page) {
        isRetrieving = false;
        if (!retrievedScores) {
            retrievedScores.emplace();
            retrievedScores->reserve(page.empty() ? 50 : page.size());
        }
        // Each page replaces the one before; the rows are not appended.
        retrievedScores->clear();
        std::vector<std::string> users;
        users.reserve(page.size());
        for (const engine::ScoreRecord& record : page) {
            retrievedScores->emplace_back(record);
            users.push_back(record.userID);
        }
        engine::GamesService* again = engine::GamesService::Active();
        if (again == nullptr) return;
        again->LoadUsers(users, [](const std::vector<engine::UserProfile>& profiles) {
            for (const engine::UserProfile& profile : profiles) {
                // Profiles are matched by ID, not by position, so their order does not matter. A
                // row whose user has no profile keeps an empty entryName.
                for (ScoreBoardEntry& entry : *retrievedScores) {
                    if (entry.ID == profile.id) entry.entryName = profile.userName;
                }
            }
            // A copy: the listener may start the next page, which replaces it.
            const std::function<void(bool)> done = callOnScoresResults;
            if (done) done(true);
        });
    });
    return true;
}

void Leaderboards::showLeaderboardUI(const std::string& board) {
    SocialAPI::tryAuthenticate();
    if (!SocialAPI::authenticated) return;
    engine::GamesService* service = engine::GamesService::Active();
    if (service == nullptr) return;
    try {
        service->ShowLeaderboardUI(board, std::nullopt);
    } catch (const std::exception&) {
        // The service's screen failing to open is not the player's concern.
    }
}

void Leaderboards::ResetForTests() {
    retrievedScores.reset();
    waitForResult.reset();
    callOnScoresResults = nullptr;
    amountToRetrieve = 50;
    isRetrieving = false;
}

}  // namespace QORCore::QORSocial
