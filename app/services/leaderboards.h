#pragma once
// Leaderboards: score reports (one in flight: a report while another awaits its answer is dropped
// and stays unreported in the player record), score pages with the users' names, and the board
// screen. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/games_service.h"

namespace QORCore::QORSocial {

class Leaderboards {
public:
    enum class ScoreTimeSpan { Daily = 0, Weekly = 1, AllTime = 2 };
    enum class ScoreFilter { All = 0, Friends = 1 };

    struct ScoreBoardEntry {
        std::string ID;
        std::int32_t rank = 0;
        std::int64_t score = 0;
        std::optional<std::string> entryName;  // filled in once the profiles are loaded

        ScoreBoardEntry() = default;
        explicit ScoreBoardEntry(const engine::ScoreRecord& record)
            : ID(record.userID), rank(record.rank), score(record.value) {}
        bool IsDifferent(const ScoreBoardEntry& to) const {
            return ID != to.ID || rank != to.rank || score != to.score || entryName != to.entryName;
        }
    };

    struct PendingDataBlock {
        std::int32_t pendScore = 0;
        std::string pendBoard;
    };

    static inline std::optional<std::vector<ScoreBoardEntry>> retrievedScores;
    static inline std::optional<PendingDataBlock> waitForResult;
    static inline std::int32_t amountToRetrieve = 50;
    static inline bool isRetrieving = false;

    static void tryReportScore(const std::string& board, std::int32_t score);
    // False while a page is loading; onDone(true) once the page and its profiles are in.
    static bool retrieveScores(const std::string& board, ScoreTimeSpan span, ScoreFilter filter,
                               std::function<void(bool)> onDone);
    // Only clears the loading flag: an answer that arrives later is still taken in.
    static void cancelScores() { isRetrieving = false; }
    static void showLeaderboardUI(const std::string& board);

    static void ResetForTests();

private:
    // The answer of the page being loaded: retrieveScores' onDone, until the page is in.
    static inline std::function<void(bool)> callOnScoresResults;
};

}  // namespace QORCore::QORSocial
