#pragma once
// GUI_Score: the screen of the panel "score" and the one place where the end of a run is written into
// the default player's record. SetCurrentLevelResult takes the first result of a run (a death after an
// exit is ignored until the screen hides): it counts the run as died or succeeded, adds the stage's new
// stars and their bonus shields, raises the hi-score and the cleared stage, and reports the scoreboard
// and the achievements through SocialAPI. The screen then shows that result; hiding it forgets the
// result and clears the run's score break-down.
//
// The screen has two pages: the endless level's score page (score, hi-score, record marker, coins) and
// a stage's stars page (stage name, stars, bonus shields, result label). Once its page has fully faded
// in it has the records saved (once per showing). A rewarded video, watched to the end behind the
// black-out, gives the run's reward a second time (once per result). Its buttons retry, start the next
// stage after a cleared frontier stage, open the stage map or return to the main menu. Every widget
// reference may be empty: what is missing is skipped.
//
// The game manager is the installed FlowNeighbours; without one (or without a default player) the
// result is logged once and dropped. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "game/logic/flow_neighbours.h"
#include "gui/panels/gui_base.h"

namespace QORUI {
class Text;
class UITextMeshExtruder;
namespace Components {
class UIBlinker;
class UIFadeAnimator;
class UIFlashZoomer;
class UI_3DObject;
}  // namespace Components
}  // namespace QORUI

namespace engine {
class GameObject;
}

namespace Helixor {

class GameManager;
class PageLayoutBase;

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

    // The scene's score screen (the newest created), or null.
    static GUI_Score* instance() { return _instance; }

    // --- widgets (set by the layout builder; empty ones are skipped) ---
    PageLayoutBase* pageVisibilityTester = nullptr;
    QORUI::Components::UIFadeAnimator* animRush_Record = nullptr;
    QORUI::Components::UIBlinker* blinkerRecord = nullptr;
    QORUI::Text* labelFinalScore = nullptr;
    QORUI::Text* labelHiScore = nullptr;
    QORUI::Components::UI_3DObject* coind3d = nullptr;
    QORUI::Text* labelCoins = nullptr;
    QORUI::Text* labelStars_Result = nullptr;
    QORUI::UITextMeshExtruder* extruderStars_Result = nullptr;
    QORUI::Components::UIFadeAnimator* animShieldsBonus = nullptr;
    QORUI::Text* labelShieldsBonus = nullptr;
    QORUI::Components::UIFlashZoomer* flashShields = nullptr;
    QORUI::Text* labelLevelName = nullptr;
    std::vector<QORUI::Components::UI_3DObject*> stars3d;
    std::vector<QORUI::Components::UIFlashZoomer*> starFlashers;  // one per star, same order
    QORUI::Components::UIFadeAnimator* animNextButton = nullptr;
    QORUI::Components::UIFadeAnimator* buttonWatchAd = nullptr;
    QORUI::Text* buttonAdLabel = nullptr;
    QORUI::Components::UIFadeAnimator* animLeaderboardRush = nullptr;
    engine::GameObject* debugKillRootForDebugButtons = nullptr;
    float starInitialDelay = 0.6f;
    float starSequentialDelay = 0.7f;
    bool checkedAlreadyOnceAfterPanelFullyVisible = false;

    void Awake() override;
    void OnDestroy() override;
    void RestoreVisibility() override;
    void HidePanel() override;
    void OnUpdateTick(float guiTick) override;

    // --- buttons ---
    void OnClickedRetryAlways();
    void OnClickedCommonNext();
    void OnClickedScoreMap();
    void OnClickedExit();
    void OnClickAd();

    // The delay before star i of `count` shows (the fraction is 0 with fewer than two stars).
    float StarDelay(int i, int count) const;

private:
    static GameManager* game();
    static void resetPerResultValues();
    static void onReachedBlack();
    static void onAdsFinished(bool rewarded);
    static bool playedLevelIsEndless();

    void becameVisibleSetup4GameResult();
    void setNextButtonMode(NextButtonMode mode);
    void updateShieldsReceived();
    void onScorePanelFullyVisible();
    void checkVideoAd();
    void resetAllValuesOnPanelHide();
    void showCoins();
    void retry();

    static inline GUI_Score* _instance = nullptr;
};

}  // namespace Helixor
