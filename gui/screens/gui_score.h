#pragma once
// GUI_Score: the screen of the panel "score" and the one place where the end of a run is written into
// the default player's record. SetCurrentLevelResult takes the first result of a run (a death after an
// exit is ignored until the screen hides): it counts the run as died or succeeded, adds the stage's new
// stars and their bonus shields, raises the hi-score and the cleared stage, and reports the scoreboard
// and the achievements through SocialAPI. The screen then shows that result; hiding it forgets the
// result and clears the run's score break-down.
//
// The game manager is the installed FlowNeighbours; without one (or without a default player) the
// result is logged once and dropped. Main thread only.
#include <cstdint>
#include <string>

#include "game/logic/flow_neighbours.h"
#include "gui/panels/gui_base.h"

namespace Helixor {

class GameManager;

class GUI_Score : public GUI_Base {
public:
    enum class LevelResult : std::int32_t {
        None = 0,
        Died = 1,
        FinishedAlive = 2,
        BonusVictory = 3,
        Exit = 4
    };
    enum class NextButtonMode : std::int32_t { None = 0, RetryOnly = 1, SuccessCanContinue = 2 };

    // Shields for the first, second and third star of a stage.
    static constexpr int BRONZE_STAR_BONUS = 1;
    static constexpr int SILVER_STAR_BONUS = 1;
    static constexpr int GOLD_STAR_BONUS = 3;
    static constexpr const char* ResultStars_Success = "SUCCESS!";
    static constexpr const char* ResultStars_Failed = "Fail";
    static constexpr const char* EndlessLevelRefName = "level_rush";

    // The result of the run being shown, and what it gained (one result at a time).
    static inline LevelResult lastGameResult = LevelResult::None;
    static inline bool lastResultIsHiScore = false;
    static inline int lastResultGainedStars = 0;
    static inline int lastResultGainedBonusShields = 0;
    static inline int lastResultGainedCoins = 0;
    static inline NextButtonMode lastNextButtonMode = NextButtonMode::None;
    static inline bool bonusVideoAvailableForThisScore = false;

    static void SetCurrentLevelResult(LevelResult result);
    static void ReportScoresAndAchievements(const std::string& levRefName, bool justNewHiScore);
    // The game flow's result kinds in this screen's terms.
    static LevelResult FromFlow(FlowNeighbours::LevelResult result);
    // Shields for going from `before` to `after` stars on one stage (0 when nothing was gained).
    static int BonusShieldsForNewStars(int before, int after);
    // What the result label says for the played stage (empty: nothing).
    static const char* ResultLabelText();
    // Whether the Next button shows for the current result.
    static bool IsNextButtonShown();

    // The bonus video was watched to the end: the run's reward is given a second time (once per
    // result): the endless level's coins, or a stage's bonus shields, whose shown number doubles.
    static void giveBonusReward();

    // Forgets the result and its gains (the screen hides; tests).
    static void ResetResult();

    void HidePanel() override;

private:
    static GameManager* game();
    static void resetPerResultValues();
};

}  // namespace Helixor
