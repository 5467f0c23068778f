#pragma once
// FlowNeighbours: the calls the logics make into parts of the game that are built elsewhere: the game
// manager's run and score bookkeeping, the player craft's controls, the screens (panels, HUD), the
// company logo and star field of the intro, and the level objects (coins, stars, walls, triggers).
// Each hook does nothing (or answers the neutral value) by default, so a missing part never crashes and
// never changes the course: a level object that is not built still leaves every draw made. In a product
// run those defaults report, once each, that they were reached (the real object creation, the switch to
// the score logic and the two notices for logs are defaults by design). The game installs one object
// that forwards to the real parts; tests install recorders. Not owned. Main thread.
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
    static FlowNeighbours& Get();
    static void Install(FlowNeighbours* neighbours) { _installed = neighbours; }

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
    virtual BitSetup* EndGameSuccess_ImmediateLogicChange();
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
    // Left alone, these reach the in-play HUD (gui/hud/gui_game_hud.h) once it exists.
    virtual void HudScoreValueChanged(int score);
    // The score flyer's +value (a rush coin).
    virtual void HudScoreFlyer(int value);
    virtual void HudStarsChanged();
    // The distance display runs from 0 to `final` metres, or without end.
    virtual void HudTunnelMeteringMode(float final, bool endless);
    virtual void HudTunnelMeter(double meters);

    // --- sound, screens and intro ---
    // Left alone, the sound reaches the audio manager; the screens' hooks ask the panel manager, the
    // touch module's game gate and the black-out; without any registered panel (no screens loaded)
    // ShowPanel is a default.
    virtual void PlaySound(int soundId);
    virtual void ShowPanel(const std::string& name);
    virtual void SetGameInputActive(bool active);
    // The intro hands over once the company logo and the star field both report finished; left alone
    // they are asked themselves (a missing logo or star field finishes at its first fade-out call).
    virtual bool LogoAndStarFieldFinished();
    virtual void StartLogoAndStarFieldFadeOut();
    // The main menu's request for a sky: the renderer's sky creator (which builds none in the game).
    virtual void CreateSkybox();

    // The score screen records the run's result (once per run). Left alone, it is written into the
    // player record by the score screen's bookkeeping (gui/screens/gui_score.h).
    enum class LevelResult : int { Died = 0, Exit = 1, FinishedAlive = 2 };
    virtual void SetCurrentLevelResult(LevelResult result);
    // --- forced adverts: the black-out, the advertising service and the promotion screen ---
    virtual bool IsBlackoutShowing();
    // Fades to black, calls `onBlack` once fully black, and closes itself after that call. Without a
    // black-out screen in the scene it is a default and `onBlack` is not called.
    virtual void ShowBlackOut(std::function<void()> onBlack);
    virtual void CloseBlackOut();
    // Left alone, these two ask the rewarded adverts (app/services/ads_manager.h).
    virtual bool IsRewardedVideoReady();
    // Shows the rewarded video; `done(ok)` once it is over, done(false) at once when it cannot start.
    virtual void ShowRewardVideo(std::function<void(bool)> done);
    // Left alone, these two ask the promotion screen (gui/screens/gui_ads_player.h).
    // The promoted game names, in the screen's list order.
    virtual const std::vector<std::string>& PromotedGameNames();
    // Starts the promotional video of a promoted game (the "adsplayer" panel); false, with nothing
    // opened, for a name that is not promoted or without the screen. `closed(true)` is called once when
    // the screen's exit leaves it.
    virtual bool StartPromotionalVideo(const std::string& name, std::function<void(bool)> closed);

    // --- level objects ---
    // Creates the real level object by default. False when nothing was created (unknown kind, no mesh);
    // the course goes on unchanged either way.
    virtual bool CreateRootItem(const LevelObjectRequest& request);
    // Told when a logic has ended (the cursors have left all its sections).
    virtual void LogicHasEnded(const Logic_Base& /*logic*/) {}
    // Told after every track event of a level has been laid.
    virtual void TrackEventLaid(const TrackEventRecord& /*record*/) {}

private:
    static inline FlowNeighbours* _installed = nullptr;
};

}  // namespace Helixor
