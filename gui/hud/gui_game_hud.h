#pragma once
// GUI_GameHUD: the in-play HUD, the screen of the panel "gamehud". By game mode it shows, in the endless
// level ("level_rush"), the run's total score with its flying gains, the rush button with its timer
// sliders and the endless level's shield button with the stored shield count; in a stage level, the
// tunnel progress meter, the stage's three stars and the stage levels' shield button; in both, the
// steering hints of the player's first touches and the full-screen steering area.
//
// The game flow pushes score, meter, star, rush and shield changes into it (the flow's and the craft's
// HUD hooks reach the one screen through instance()); it reads the player's state only when it
// refreshes its buttons. Calls that change buttons, timers or the meter while the screen is hidden do
// nothing (the meter hides); showing the screen catches up. Labels are written by the allocation-free
// number writers, and only when what they show changes. Main thread only.
#include <array>
#include <vector>

#include "engine/scene/handle.h"
#include "gui/panels/gui_base.h"
#include "helpers/engine/color_set.h"
#include "uikit/setups/ui_shape_effect.h"

namespace engine {
class RectTransform;
}
namespace QORUI {
class UITextMeshExtruder;
}
namespace QORUI::Components {
class UIAnimatorBase;
class UIControlSlider;
class UIFadeAnimator;
class UIShapeSolid;
class UI_3DObject;
}  // namespace QORUI::Components

namespace Helixor {

class GameManager;
class Player;
class UILabelMover;
class UITouchHelixor;

class GUI_GameHUD : public GUI_Base {
public:
    // The run starts under the HUD and its steering area must take the first touch: it never waits for
    // the screens before it (it cuts their playing out short instead).
    bool WaitsForHandOver() const override { return false; }

    using UIAnimatorBase = QORUI::Components::UIAnimatorBase;
    using UIFadeAnimator = QORUI::Components::UIFadeAnimator;
    using UIShapeSolid = QORUI::Components::UIShapeSolid;
    using UIControlSlider = QORUI::Components::UIControlSlider;
    using UI_3DObject = QORUI::Components::UI_3DObject;
    using Label = QORUI::UITextMeshExtruder;
    using ShapeEffects = std::vector<engine::Handle<UIShapeEffect>>;

    static constexpr int TutorialShootTimesBeforeCompleted = 4;
    static constexpr int kMaxShownShields = 999;
    // A hint shows while its touch count is below this; hints start when either count is at most
    // kHintsStartAtMost.
    static constexpr int kHintTouchesShown = 5;
    static constexpr int kHintsStartAtMost = 3;
    static constexpr float kTimerSliderStartValue = 0.3f;

    // Set by the layout; "found" fields are filled by initRefs from the rect named before them.
    UIAnimatorBase* animScoreArea = nullptr;
    engine::RectTransform* tformBaseValue = nullptr;
    Label* labelTotalValue = nullptr;  // found
    engine::RectTransform* tformScoreTitle = nullptr;
    Label* labelScoreTitle = nullptr;  // found
    UIShapeSolid* meterShapeEffect = nullptr;
    UIShapeSolid* meterRedLocatorEffect = nullptr;
    UIAnimatorBase* meterShapeAnimator = nullptr;
    std::vector<engine::RectTransform*> rootSliderShields;
    std::vector<UIControlSlider*> sliderShields;  // found, one per rect
    std::vector<engine::RectTransform*> rootSliderRushs;
    std::vector<UIControlSlider*> sliderRushs;  // found, one per rect
    UILabelMover* moverScores = nullptr;        // coin gains (endless level)
    UILabelMover* moverRush = nullptr;          // rush gains
    engine::RectTransform* rootButtonRush = nullptr;
    UIFadeAnimator* animRush = nullptr;  // found
    ShapeEffects effRush;                // found from the animator
    engine::RectTransform* rootButtonShield_Rush = nullptr;
    engine::RectTransform* rootButtonShield_Stars = nullptr;
    Label* labelShield_Rush = nullptr;  // found
    Label* labelShield_Stars = nullptr;
    UIFadeAnimator* animShield_Rush = nullptr;  // found
    UIFadeAnimator* animShield_Stars = nullptr;
    ShapeEffects effShield_Rush;  // found
    ShapeEffects effShield_Stars;
    float shieldButtonBrightnessEnabled = 0.7f;
    float shieldButtonBrightnessDisabled = 0.15f;
    QORHelpers::ColorSet colorActiveButton = QORHelpers::ColorSet::Green;
    QORHelpers::ColorSet colorInactiveButton = QORHelpers::ColorSet::Red;
    UIFadeAnimator* fullScreenControlClicker = nullptr;
    UITouchHelixor* touchController = nullptr;  // found on the touch area's object
    std::vector<engine::RectTransform*> rootTutorialControls;
    std::vector<UIAnimatorBase*> animTutorialControls;  // found: 0 tap steering, 1 swipe steering
    std::array<UI_3DObject*, 3> stars3d{};
    std::array<UIAnimatorBase*, 3> animStars{};  // the empty star slots

    bool ImInfiniteMode = false;

    // The one screen (set at creation); when none was created yet, the one found in the scene.
    static GUI_GameHUD* instance();
    // The screen created last, without searching the scene (null before one is created); the flow's
    // and the craft's HUD hooks reach it through this.
    static GUI_GameHUD* current() { return _instance; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void initRefs() override;
    void RestoreVisibility() override;
    void HidePanel() override;
    void OnUpdateTick(float guiTick) override;

    // --- pushed by the game flow ---
    void SetTunnelMeteringMode(double start, double end, bool infinite);
    double TunnelMeterGizmo() const { return _tunnelMeter; }
    void TunnelMeterGizmo(double value);
    int CurrentVisualScore() const { return _currentVisualScore; }
    void CurrentVisualScore(int value);
    void forceRefreshScoreValue();
    void ResetJustBeforeGameStarts_ThePanelIsNOTVisibleYet();
    void UpdateStarsVisible();
    // A coin's score gain, given to the coins' mover.
    void AddScoreGain(int value);
    void UpdateActionButtons();
    void UpdateShieldTimer(float lerp01);
    void UpdateRushTimer(float lerp01);
    void tutorialStuffUpdate();
    void HackShieldCapacityChanged() {}
    void tutorialDestroy() {}

    // --- the buttons ---
    void OnClickRush();
    void OnClickShield_Rush();
    void OnClickShield_Stars();
    void OnClickExitGame();

    double tunnelMeterStart() const { return _tunnelMeterStart; }
    double tunnelMeterFinal() const { return _tunnelMeterFinal; }
    static bool tutorialsActive() { return _tutorialsActive; }
    static float explanationTimer() { return _explanationTimer; }
    // Forgets the hints' state and the one screen (tests).
    static void ResetForTests();

private:
    bool isEndlessLevel() const;
    void setMeter(double pos, double length);
    void updateTimer(std::vector<UIControlSlider*>& sliders, float lerp01);
    void refreshButton(UIFadeAnimator* animator, ShapeEffects& effects, bool active);
    void hideActionButtons();
    void tutorialStuffInit();
    static GameManager* game();

    static inline GUI_GameHUD* _instance = nullptr;
    static inline bool _tutorialsActive = false;
    static inline float _explanationTimer = 0.0f;
    int _currentVisualScore = 0;
    double _tunnelMeterStart = 0.0;
    double _tunnelMeterFinal = 1000.0;
    double _tunnelMeter = -1.0;
};

}  // namespace Helixor
