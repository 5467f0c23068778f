#pragma once
// FlowNeighbours: the calls the logics make into parts of the game that are built elsewhere: the game
// manager's run and score bookkeeping, the player craft's controls, the screens (panels, HUD), the
// company logo and star field of the intro, and the level objects (coins, stars, walls, triggers).
// Each hook does nothing (or answers the neutral value) by default, so a missing part never crashes and
// never changes the course: a level object that is not built still leaves every draw made. In a product
// run each default reports, once, that it was reached. The program installs one object that does the
// work (the game manager, while it runs, answers its own part and forwards the rest to that object);
// tests install recorders. Not owned. Main thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_hooks.h"
#include "engine/math/vector2.h"
#include "helpers/engine/color_set.h"

namespace Helixor {

class BitSetup;
class Lerper;
class Logic_Base;

// What a logic asks the level objects for: one root item of a kind, at a cross-section position,
// rolled about the tunnel axis, with the behaviours named by the flags.
struct LevelObjectRequest {
    std::string_view kind;  // "coin", "star", "wall_bars", "event", ...
    const Logic_Base* logic = nullptr;
    Lerper* lerper = nullptr;        // the stepper's cursor copy, which the behaviours follow
    int counter = 0;                 // the track event that placed it (0 outside the track)
    engine::Vector2 uv{0.0f, 0.0f};  // cross-section position in metres
    engine::Vector2 dims{0.0f, 0.0f};
    float zRollDegrees = 0.0f;   // base rotation about the tunnel axis (walls)
    bool spinAndAlign = false;   // a bonus item's rotator and alignment behaviours
    float wallRollSpeed = 0.0f;  // non-zero: the wall's Z rotation behaviour, degrees per second
    int starIndex = -1;
    int starColor = 0;
    // A coin's body and edge colour sets: the coin colours (the game manager's) unless the creator gives
    // others. A star takes its colours from starColor.
    static constexpr QORHelpers::ColorSet coinColor = QORHelpers::ColorSet::Yellow;
    static constexpr QORHelpers::ColorSet coinEdge = QORHelpers::ColorSet::Brown;
    QORHelpers::ColorSet mainColor = coinColor;
    QORHelpers::ColorSet edgeColor = coinEdge;
    float cursorOffsetMeters = 0.0f;  // the object's cursor moved by this (negative: back)
    // For an invisible trigger: what the player's touch runs.
    std::function<void()> onTriggered;
};

// One event of a level's track, as laid: for logs, replays and course checks.
struct TrackEventRecord {
    int counter = 0;
    bool coinSlot = false;
    bool coin = false;
    int wallKind = -1;  // index in the wall table; -1 no wall
    bool wallRotates = false;
    float curAngle = 0.0f;
};

class FlowNeighbours {
public:
    virtual ~FlowNeighbours() = default;
    static FlowNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(FlowNeighbours* neighbours) { installed_ = neighbours; }

    // --- game manager (runs, HUD metres, score) ---
    virtual void FirstGameLogicBitHasBeenCreated_TheGameStartsNow() {
        QORCore::DefaultReached<"FlowNeighbours::FirstGameLogicBitHasBeenCreated_TheGameStartsNow">();
    }
    virtual void TunnelMetersResetForNewGame(float /*levelLength*/, bool /*endless*/) {
        QORCore::DefaultReached<"FlowNeighbours::TunnelMetersResetForNewGame">();
    }
    virtual void SetMeterDelay(float /*meters*/) {
        QORCore::DefaultReached<"FlowNeighbours::SetMeterDelay">();
    }
    virtual void UpdateTunnelAdvancedMeters(double /*realMeters*/) {
        QORCore::DefaultReached<"FlowNeighbours::UpdateTunnelAdvancedMeters">();
    }
    virtual void SumLevelScore_PerEachBitCreated(int /*score*/) {
        QORCore::DefaultReached<"FlowNeighbours::SumLevelScore_PerEachBitCreated">();
    }
    virtual void SumLevelScore_PerMeterReached(double /*score*/) {
        QORCore::DefaultReached<"FlowNeighbours::SumLevelScore_PerMeterReached">();
    }
    // The stars of the stage counted for the run and stored together.
    virtual int CountCurrentLevelAndSummedScoreStarCount() {
        QORCore::DefaultReached<"FlowNeighbours::CountCurrentLevelAndSummedScoreStarCount">();
        return 0;
    }
    // The run ends with success inside a section request: the score logic's first section.
    virtual BitSetup* EndGameSuccess_ImmediateLogicChange() {
        QORCore::DefaultReached<"FlowNeighbours::EndGameSuccess_ImmediateLogicChange">();
        return nullptr;
    }
    // Whether the default player holds star s of the stage for the level (collected earlier).
    virtual bool IsStarSet4Stage(const std::string& /*levelRefName*/, int /*stage*/, int /*star*/) {
        QORCore::DefaultReached<"FlowNeighbours::IsStarSet4Stage">();
        return false;
    }
    // The endless level's progress: the stored and the new maxStageCleared.
    virtual int GetMaxStageCleared(const std::string& /*levelRefName*/) {
        QORCore::DefaultReached<"FlowNeighbours::GetMaxStageCleared">();
        return 0;
    }
    virtual void SetMaxStageCleared(const std::string& /*levelRefName*/, int /*stage*/) {
        QORCore::DefaultReached<"FlowNeighbours::SetMaxStageCleared">();
    }

    // --- player craft ---
    virtual void ActivateControls(bool /*active*/) {
        QORCore::DefaultReached<"FlowNeighbours::ActivateControls">();
    }
    // Degrees of roll per metre of travel the player can follow at most.
    virtual float CurrentMaxControlSpeed() {
        QORCore::DefaultReached<"FlowNeighbours::CurrentMaxControlSpeed">();
        return 2.0f;
    }

    // --- the HUD's score, stars and distance ---
    // The in-play HUD's, once it exists.
    virtual void HudScoreValueChanged(int /*score*/) {
        QORCore::DefaultReached<"FlowNeighbours::HudScoreValueChanged">();
    }
    // The score flyer's +value (a rush coin).
    virtual void HudScoreFlyer(int /*value*/) { QORCore::DefaultReached<"FlowNeighbours::HudScoreFlyer">(); }
    virtual void HudStarsChanged() { QORCore::DefaultReached<"FlowNeighbours::HudStarsChanged">(); }
    // The distance display runs from 0 to `final` metres, or without end.
    virtual void HudTunnelMeteringMode(float /*final*/, bool /*endless*/) {
        QORCore::DefaultReached<"FlowNeighbours::HudTunnelMeteringMode">();
    }
    virtual void HudTunnelMeter(double /*meters*/) {
        QORCore::DefaultReached<"FlowNeighbours::HudTunnelMeter">();
    }

    // --- sound, screens and intro ---
    // The audio manager's sounds; the panel manager's panels; the touch module's game gate.
    virtual void PlaySound(int /*soundId*/) { QORCore::DefaultReached<"FlowNeighbours::PlaySound">(); }
    virtual void ShowPanel(const std::string& /*name*/) {
        QORCore::DefaultReached<"FlowNeighbours::ShowPanel">();
    }
    virtual void SetGameInputActive(bool /*active*/) {
        QORCore::DefaultReached<"FlowNeighbours::SetGameInputActive">();
    }
    // The intro hands over once the company logo and the star field both report finished (a missing logo
    // or star field finishes at its first fade-out call).
    virtual bool LogoAndStarFieldFinished() {
        QORCore::DefaultReached<"FlowNeighbours::LogoAndStarFieldFinished">();
        return false;
    }
    virtual void StartLogoAndStarFieldFadeOut() {
        QORCore::DefaultReached<"FlowNeighbours::StartLogoAndStarFieldFadeOut">();
    }
    // The main menu's request for a sky: the renderer's sky creator (which builds none in the game).
    virtual void CreateSkybox() { QORCore::DefaultReached<"FlowNeighbours::CreateSkybox">(); }

    // The score screen records the run's result (once per run) into the player record.
    enum class LevelResult : int { Died = 0, Exit = 1, FinishedAlive = 2 };
    virtual void SetCurrentLevelResult(LevelResult /*result*/) {
        QORCore::DefaultReached<"FlowNeighbours::SetCurrentLevelResult">();
    }
    // --- forced adverts: the black-out, the advertising service and the promotion screen ---
    virtual bool IsBlackoutShowing() {
        QORCore::DefaultReached<"FlowNeighbours::IsBlackoutShowing">();
        return false;
    }
    // Fades to black, calls `onBlack` once fully black, and closes itself after that call. Without a
    // black-out screen in the scene `onBlack` is not called.
    virtual void ShowBlackOut(std::function<void()> /*onBlack*/) {
        QORCore::DefaultReached<"FlowNeighbours::ShowBlackOut">();
    }
    virtual void CloseBlackOut() { QORCore::DefaultReached<"FlowNeighbours::CloseBlackOut">(); }
    // The rewarded adverts.
    virtual bool IsRewardedVideoReady() {
        QORCore::DefaultReached<"FlowNeighbours::IsRewardedVideoReady">();
        return false;
    }
    // Shows the rewarded video; `done(ok)` once it is over, done(false) at once when it cannot start.
    virtual void ShowRewardVideo(std::function<void(bool)> /*done*/) {
        QORCore::DefaultReached<"FlowNeighbours::ShowRewardVideo">();
    }
    // The promotion screen.
    // The promoted game names, in the screen's list order.
    virtual const std::vector<std::string>& PromotedGameNames() {
        QORCore::DefaultReached<"FlowNeighbours::PromotedGameNames">();
        static const std::vector<std::string> none;
        return none;
    }
    // Starts the promotional video of a promoted game (the "adsplayer" panel); false, with nothing
    // opened, for a name that is not promoted or without the screen. `closed(true)` is called once when
    // the screen's exit leaves it.
    virtual bool StartPromotionalVideo(const std::string& /*name*/, std::function<void(bool)> /*closed*/) {
        QORCore::DefaultReached<"FlowNeighbours::StartPromotionalVideo">();
        return false;
    }

    // --- level objects ---
    // Creates the real level object. False when nothing was created (unknown kind, no mesh); the course
    // goes on unchanged either way.
    virtual bool CreateRootItem(const LevelObjectRequest& /*request*/) {
        QORCore::DefaultReached<"FlowNeighbours::CreateRootItem">();
        return false;
    }
    // Told when a logic has ended (the cursors have left all its sections).
    virtual void LogicHasEnded(const Logic_Base& /*logic*/) {
        QORCore::DefaultReached<"FlowNeighbours::LogicHasEnded">();
    }
    // Told after every track event of a level has been laid.
    virtual void TrackEventLaid(const TrackEventRecord& /*record*/) {
        QORCore::DefaultReached<"FlowNeighbours::TrackEventLaid">();
    }

private:
    static FlowNeighbours& defaults() {
        static FlowNeighbours none;
        return none;
    }
    static inline FlowNeighbours* installed_ = nullptr;
};

}  // namespace Helixor
