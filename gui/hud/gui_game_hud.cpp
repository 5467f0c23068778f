/*
 * Drives the in-play HUD: it reads the craft, the player's record and the running game, and turns
 * them into labels, meter positions, timer values and shown or hidden parts. initRefs comes first,
 * as it resolves the layout's rects into the components that the other methods write to.
 * RestoreVisibility then sets up the screen for the last played level, whose name is looked up
 * again on each use and picks between the endless parts and the stage parts. OnUpdateTick moves
 * the gains and the star meshes, while the score, meter, buttons and timers change when their own
 * methods are called. Parts left null are skipped.
 */
#include "gui/hud/gui_game_hud.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "app/persistent/player_helixor.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/game_manager.h"
#include "game/player/player.h"
#include "game/player/player_neighbours.h"
#include "gui/hud/ui_label_mover.h"
#include "input/ui_touch_helixor.h"
#include "uikit/animators/find_button_data.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/controls/ui_control_slider.h"
#include "uikit/objects3d/ui_3d_object.h"
#include "uikit/shapes/ui_shape_solid.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/ui_text_mesh_extruder.h"

namespace Helixor {

using QORHelpers::ColorSet;
using QORUI::ExtensionsText;
using Fade = QORUI::Components::UIAnimatorBase::FadeMode;
using Player_Helixor = QORPersistent::PlayerDataPersistent::Player_Helixor;

namespace {

constexpr std::string_view kEndlessLevel = "level_rush";
constexpr std::string_view kStageLevel = "level_stage";
// Slot i of the stage's stars, whichever star index was picked up.
constexpr std::array<ColorSet, 3> kStarColors{ColorSet::Brown, ColorSet::Metallic, ColorSet::Yellow};
// Caps the sliders driven per button; a third root in the list would still be resolved by initRefs
// but would get no values.
constexpr std::size_t kTimerSlidersUsed = 2;

// A null rect gives null, so a HUD with a part left out still resolves the others.
template <class T>
T* FoundUnder(engine::RectTransform* rect) {
    return rect != nullptr ? rect->gameObject().GetComponentInChildren<T>(true) : nullptr;
}

Player_Helixor* Record() { return PlayerNeighbours::Get().GameRecord(); }

// Without a record the name is empty and equals neither level name, so the HUD then counts as
// neither endless nor stage.
std::string_view LastPlayedLevel() {
    const Player_Helixor* record = Record();
    return record != nullptr ? std::string_view(record->LastPlayedLevelRefName()) : std::string_view();
}

// Both the extruder and the text it points to must exist, because the number goes to the text and
// not to the extruder.
void WriteNumber(QORUI::UITextMeshExtruder* label, int value) {
    if (label != nullptr && label->myLabel) ExtensionsText::Text(*label->myLabel, value);
}

void Clear(QORUI::UITextMeshExtruder* label) {
    if (label != nullptr && label->myLabel) ExtensionsText::Text(*label->myLabel, std::string_view());
}

void Show(QORUI::Components::UIAnimatorBase* animator, bool show, Fade mode) {
    if (animator != nullptr) animator->OnItemVis(show, mode, mode);
}

template <class Each>
void ForUsedSliders(std::vector<QORUI::Components::UIControlSlider*>& sliders, Each each) {
    for (std::size_t i = 0; i < kTimerSlidersUsed && i < sliders.size(); ++i)
        if (sliders[i] != nullptr) each(*sliders[i]);
}

}  // namespace

// The search covers callers that come before Awake; its result is kept, so it is repeated only
// while no HUD has been found.
GUI_GameHUD* GUI_GameHUD::instance() {
    if (_instance == nullptr) _instance = engine::FindObjectOfType<GUI_GameHUD>();
    return _instance;
}

void GUI_GameHUD::ResetForTests() {
    _instance = nullptr;
    _tutorialsActive = false;
    _explanationTimer = 0.0f;
}

void GUI_GameHUD::Awake() { _instance = this; }

void GUI_GameHUD::Start() {
    if (moverScores != nullptr) moverScores->Warmup();
    if (moverRush != nullptr) moverRush->Warmup();
}

void GUI_GameHUD::OnDestroy() {
    GUI_Base::OnDestroy();
    // Clears the pointer only if it is still this HUD's, so destroying an older HUD leaves a newer
    // one's claim in place.
    if (_instance == this) _instance = nullptr;
}

GameManager* GUI_GameHUD::game() { return GameManager::Running(); }

bool GUI_GameHUD::isEndlessLevel() const { return LastPlayedLevel() == kEndlessLevel; }

void GUI_GameHUD::initRefs() {
    labelTotalValue = FoundUnder<Label>(tformBaseValue);
    labelScoreTitle = FoundUnder<Label>(tformScoreTitle);
    // The list takes the length of its roots, and a root without a slider keeps a null entry, so
    // index i means the same slider in both.
    sliderShields.assign(rootSliderShields.size(), nullptr);
    for (std::size_t i = 0; i < rootSliderShields.size(); ++i)
        sliderShields[i] = FoundUnder<UIControlSlider>(rootSliderShields[i]);
    sliderRushs.assign(rootSliderRushs.size(), nullptr);
    for (std::size_t i = 0; i < rootSliderRushs.size(); ++i)
        sliderRushs[i] = FoundUnder<UIControlSlider>(rootSliderRushs[i]);
    animRush = FoundUnder<UIFadeAnimator>(rootButtonRush);
    // Needs the animator found just above, from which the button's effects are collected for
    // refreshButton to recolour.
    QORUI::Components::FindButtonData(animRush, effRush);
    labelShield_Rush = FoundUnder<Label>(rootButtonShield_Rush);
    labelShield_Stars = FoundUnder<Label>(rootButtonShield_Stars);
    animShield_Rush = FoundUnder<UIFadeAnimator>(rootButtonShield_Rush);
    animShield_Stars = FoundUnder<UIFadeAnimator>(rootButtonShield_Stars);
    QORUI::Components::FindButtonData(animShield_Rush, effShield_Rush);
    QORUI::Components::FindButtonData(animShield_Stars, effShield_Stars);
    touchController = fullScreenControlClicker != nullptr
                          ? fullScreenControlClicker->gameObject().GetComponent<UITouchHelixor>()
                          : nullptr;
    // The index matters here: tutorialStuffUpdate compares it with the controller type, so a
    // missing hint must leave a null and not close the gap.
    animTutorialControls.assign(rootTutorialControls.size(), nullptr);
    for (std::size_t i = 0; i < rootTutorialControls.size(); ++i)
        animTutorialControls[i] = FoundUnder<UIAnimatorBase>(rootTutorialControls[i]);
    if (moverScores != nullptr) moverScores->initRefs();
    if (moverRush != nullptr) moverRush->initRefs();
}

// --- showing and hiding ---

void GUI_GameHUD::RestoreVisibility() {
    GUI_Base::RestoreVisibility();
    const bool endless = isEndlessLevel();
    if (moverScores != nullptr) moverScores->Prepare4GameMode(endless);
    if (moverRush != nullptr) moverRush->Prepare4GameMode(endless);
    Show(animScoreArea, endless, Fade::Force);
    Clear(labelTotalValue);
    UpdateStarsVisible();
    // A start value for the timers; on a visible screen with a craft, UpdateActionButtons below
    // replaces it with the craft's real progress.
    for (auto* sliders : {&sliderShields, &sliderRushs}) {
        ForUsedSliders(*sliders, [](UIControlSlider& slider) {
            slider.ForceSetVisible(true);
            slider.ForceSetValues(kTimerSliderStartValue);
        });
    }
    if (touchController != nullptr) touchController->Reset();
    // The action buttons are script-controlled, so nothing but this class shows or hides them.
    if (!IsVisible()) {
        hideActionButtons();
    } else {
        const bool stage = LastPlayedLevel() == kStageLevel;
        Show(animRush, !stage, Fade::Force);
        Show(animShield_Rush, !stage, Fade::Force);
        Show(animShield_Stars, stage, Fade::Force);
        // Must follow the three calls above: it sets each button's power for its enabled or
        // disabled state, and that has to be the last write.
        UpdateActionButtons();
    }
    tutorialStuffInit();
    tutorialStuffUpdate();
    _explanationTimer = 0.0f;
}

// Hides all three whatever the level, so no caller has to know which of them was showing.
void GUI_GameHUD::hideActionButtons() {
    Show(animRush, false, Fade::Force);
    Show(animShield_Rush, false, Fade::Force);
    Show(animShield_Stars, false, Fade::Force);
}

void GUI_GameHUD::HidePanel() {
    hideMenu();
    hideActionButtons();
    if (moverScores != nullptr) moverScores->ResetAndHidePanel();
    if (moverRush != nullptr) moverRush->ResetAndHidePanel();
    for (UI_3DObject* star : stars3d)
        if (star != nullptr) star->ClosingOwnerPanel();
}

void GUI_GameHUD::OnUpdateTick(float guiTick) {
    GUI_Base::OnUpdateTick(guiTick);
    const bool endless = isEndlessLevel();
    // Rush gains are collected only in endless levels; elsewhere the craft's score is left unread.
    if (endless) {
        Player* craft = Player::instance();
        if (craft != nullptr && craft->HasNewRushScore()) {
            // Reading the gain also resets it, so it is taken once and the same number goes to
            // both the game's sum and the flying label.
            const int gained = craft->GetAccumulatedRushScoreAndReset();
            if (GameManager* manager = game()) manager->SummedScores.rushMeterScore += gained;
            if (moverRush != nullptr) moverRush->AddValue(gained);
        }
    }
    // Called on a hidden HUD too; visibility is passed in and the mover decides what to do with
    // it.
    if (moverScores != nullptr) moverScores->UpdateFlyers(IsVisible(), endless, guiTick);
    if (moverRush != nullptr) moverRush->UpdateFlyers(IsVisible(), endless, guiTick);
    for (UI_3DObject* star : stars3d)
        if (star != nullptr) star->OnTick(guiTick);
    if (_explanationTimer > 0.0f) {
        if (!IsVisible()) _explanationTimer = 0.0f;
        _explanationTimer -= guiTick;
    }
}

// --- score ---

void GUI_GameHUD::CurrentVisualScore(int value) {
    // Skips rewriting the label for an unchanged score; forceRefreshScoreValue is the way round
    // this check.
    if (value == _currentVisualScore) return;
    _currentVisualScore = value;
    forceRefreshScoreValue();
}

// Outside endless levels the value stays stored but nothing is drawn. A score below 1 shows as a
// blank label, not as a 0.
void GUI_GameHUD::forceRefreshScoreValue() {
    if (!isEndlessLevel()) return;
    Show(animScoreArea, true, Fade::Force);
    if (_currentVisualScore < 1)
        Clear(labelTotalValue);
    else
        WriteNumber(labelTotalValue, _currentVisualScore);
}

void GUI_GameHUD::AddScoreGain(int value) {
    if (moverScores != nullptr) moverScores->AddValue(value);
}

void GUI_GameHUD::ResetJustBeforeGameStarts_ThePanelIsNOTVisibleYet() {
    // Sets the field directly: the setter would return early if the score were already 0, and the
    // label would not be refreshed.
    _currentVisualScore = 0;
    forceRefreshScoreValue();
}

// --- tunnel meter ---

void GUI_GameHUD::SetTunnelMeteringMode(double start, double end, bool infinite) {
    ImInfiniteMode = infinite;
    // Infinite mode keeps the previous limits, as no position is drawn from them while it lasts.
    if (!infinite) {
        _tunnelMeterStart = start;
        _tunnelMeterFinal = end;
    }
    // Keeps start at or below final, which std::clamp requires. With start 500 and final 300,
    // start becomes 300 and every position then clamps to 300.
    _tunnelMeterStart = std::min(_tunnelMeterStart, _tunnelMeterFinal);
    // Differs from any position of 0 or more, so the first one reported gets past the equality
    // check in TunnelMeterGizmo.
    _tunnelMeter = -1.0;
    if (meterShapeEffect != nullptr) meterShapeEffect->ResetMeter();
    if (meterRedLocatorEffect != nullptr) meterRedLocatorEffect->ResetMeter();
    setMeter(0.0, 0.0);
}

void GUI_GameHUD::TunnelMeterGizmo(double value) {
    if (value == _tunnelMeter) return;
    // With limits 100 and 500, a value of 620 is stored and drawn as 500, and 30 as 100. In
    // infinite mode the raw value is stored, but setMeter hides the meter.
    _tunnelMeter = ImInfiniteMode ? value : std::clamp(value, _tunnelMeterStart, _tunnelMeterFinal);
    setMeter(_tunnelMeter, _tunnelMeterFinal);
}

void GUI_GameHUD::setMeter(double pos, double length) {
    // The meter's visibility is decided anew on each call, so it comes back with the first new
    // position after the HUD is shown.
    if (!IsVisible() || ImInfiniteMode) {
        Show(meterShapeAnimator, false, Fade::Interaction);
        return;
    }
    Show(meterShapeAnimator, true, Fade::Interaction);
    if (meterShapeEffect != nullptr) meterShapeEffect->SetNewPos(pos, length);
    if (meterRedLocatorEffect != nullptr) meterRedLocatorEffect->SetNewPos(pos, length);
}

// --- action buttons and timers ---

void GUI_GameHUD::refreshButton(UIFadeAnimator* animator, ShapeEffects& effects, bool active) {
    // State shows twice, in the colour of the button's shapes and in its animator's power. A
    // handle whose shape is gone is passed over.
    const ColorSet color = active ? colorActiveButton : colorInactiveButton;
    for (const engine::Handle<UIShapeEffect>& effect : effects)
        if (UIShapeEffect* shape = effect.Get()) shape->ForceChangeColor(color);
    if (animator != nullptr)
        animator->ForceSetPower(active ? shieldButtonBrightnessEnabled : shieldButtonBrightnessDisabled);
}

void GUI_GameHUD::UpdateActionButtons() {
    if (!IsVisible()) return;
    Player* craft = Player::instance();
    if (craft == nullptr) return;
    const bool endless = isEndlessLevel();
    // Inverted on purpose: the button is lit while no rush is running and dimmed during one.
    const bool rushActive = !craft->IsRushingActive();
    const bool shieldActive = craft->CanActivateNewShield();
    if (endless) refreshButton(animRush, effRush, rushActive);
    const Player_Helixor* record = Record();
    // Without a record the count is 0; otherwise it is held between 0 and kMaxShownShields, so the
    // label may show fewer shields than are stored.
    const int shields = std::clamp(record != nullptr ? record->ShieldStorage() : 0, 0, kMaxShownShields);
    WriteNumber(endless ? labelShield_Rush : labelShield_Stars, shields);
    if (endless)
        refreshButton(animShield_Rush, effShield_Rush, shieldActive);
    else
        refreshButton(animShield_Stars, effShield_Stars, shieldActive);
    UpdateShieldTimer(craft->ShieldLerp());
    UpdateRushTimer(craft->RushLerp());
}

// Both sliders of a button get the same value, so its two rows run in step.
void GUI_GameHUD::updateTimer(std::vector<UIControlSlider*>& sliders, float lerp01) {
    if (!IsVisible()) return;
    ForUsedSliders(sliders, [lerp01](UIControlSlider& slider) {
        // At or below zero the slider is forced to empty; any other progress goes through
        // SetValue01.
        if (lerp01 <= 0.0f)
            slider.ForceSetValues(0.0f);
        else
            slider.SetValue01(lerp01);
    });
}

void GUI_GameHUD::UpdateShieldTimer(float lerp01) { updateTimer(sliderShields, lerp01); }
void GUI_GameHUD::UpdateRushTimer(float lerp01) { updateTimer(sliderRushs, lerp01); }

// --- stars ---

void GUI_GameHUD::UpdateStarsVisible() {
    const bool stage = LastPlayedLevel() == kStageLevel;
    // With 2 stars in a stage level, slots 0 and 1 get a brown and a metallic mesh and lose their
    // outlines, while slot 2 keeps only its outline. Outside stage levels both meshes and outlines
    // are hidden, whatever the count.
    const int n = FlowNeighbours::Get().CountCurrentLevelAndSummedScoreStarCount();
    for (std::size_t i = 0; i < stars3d.size(); ++i) {
        if (stage && static_cast<int>(i) < n) {
            if (stars3d[i] != nullptr) stars3d[i]->SetupNewMesh("star", kStarColors[i], kStarColors[i], 0.0f);
            Show(animStars[i], false, Fade::Force);
        } else {
            if (stars3d[i] != nullptr) stars3d[i]->ClosingOwnerPanel();
            Show(animStars[i], stage, Fade::Force);
        }
    }
}

// --- steering hints ---

void GUI_GameHUD::tutorialStuffInit() {
    const Player_Helixor* record = Record();
    if (record == nullptr) return;
    // One little-used gesture is enough to switch the hints on. This only ever sets the flag;
    // tutorialStuffUpdate clears it.
    if (record->TutorialsMovementClickCount() <= kHintsStartAtMost ||
        record->TutorialMovementSwipeCount() <= kHintsStartAtMost)
        _tutorialsActive = true;
}

void GUI_GameHUD::tutorialStuffUpdate() {
    if (!_tutorialsActive) return;
    const Player_Helixor* record = Record();
    // The controller type doubles as the hint's index: 0 is tap and 1 is swipe, the order in which
    // the layout adds them. Without a record, -1 matches no hint.
    const int type = record != nullptr ? static_cast<int>(record->CurrentControllerType()) : -1;
    const int counts[2] = {record != nullptr ? record->TutorialsMovementClickCount() : kHintTouchesShown,
                           record != nullptr ? record->TutorialMovementSwipeCount() : kHintTouchesShown};
    bool anyShown = false;
    for (std::size_t i = 0; i < animTutorialControls.size(); ++i) {
        // Shows at most one hint, the current controller's, until its own count reaches
        // kHintTouchesShown. The i < 2 test must stay ahead of counts[i], which has two entries.
        const bool show = static_cast<int>(i) == type && i < 2 && counts[i] < kHintTouchesShown;
        anyShown = anyShown || show;
        Show(animTutorialControls[i], show, Fade::Force);
    }
    // The pass that finds nothing to show has just hidden every hint, so later calls can return at
    // once until tutorialStuffInit sets the flag again.
    if (!anyShown) _tutorialsActive = false;
}

// --- buttons ---

void GUI_GameHUD::OnClickRush() {
    if (Player* craft = Player::instance()) craft->TryRushing();
}

void GUI_GameHUD::OnClickShield_Rush() {
    if (Player* craft = Player::instance()) craft->TryShielding();
}

void GUI_GameHUD::OnClickShield_Stars() {
    if (Player* craft = Player::instance()) craft->TryShielding();
}

void GUI_GameHUD::OnClickExitGame() {
    // Does nothing when no game is running.
    if (GameManager* manager = game()) manager->ExitGameDuringPlay();
}

}  // namespace Helixor
