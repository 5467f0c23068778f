/*
 * Turns touches into game starts and steering, and moves the game on from the score logic to the
 * menu. Each OnUpdate first copies the touches into the finger slots, then acts by the current
 * logic: in the menu it may start the pending mode, in the score logic it counts the time. Last,
 * it hands the steering power to the craft. The pending mode is static, so RequestStart works
 * without a component at hand, and it stays set until a frame in which the game can start.
 */
#include "scenes/panels_stand_in.h"

#include "core/tick.h"
#include "engine/math/color.h"
#include "engine/platform/desktop_touch_ring.h"
#include "engine/platform/screen.h"
#include "engine/platform/touch.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/game_manager.h"
#include "game/game_manager_behavior.h"
#include "game/logic/logic.h"
#include "game/player/player.h"
#include "gui/input/inputs.h"

namespace helixor_scenes {

using Helixor::Logic;

// A mode is accepted when LevelOfMode knows a level for it. A second request before the start
// replaces the first: "rush" followed by "stages" plays "level_stage". A refused name leaves the
// pending mode as it was.
bool PanelsStandIn::RequestStart(const std::string& mode) {
    if (LevelOfMode(mode).empty()) return false;
    _pendingMode = mode;
    return true;
}

std::string PanelsStandIn::LevelOfMode(const std::string& mode) {
    if (mode == "rush") return "level_rush";
    if (mode == "stages") return "level_stage";
    return {};
}

void PanelsStandIn::Awake() {
    // The mode is static and outlives the component, so a request left over from before this Awake
    // is dropped here.
    _pendingMode.clear();
    makeSteeringArea();
}

void PanelsStandIn::OnDestroy() {
    if (_steeringArea) engine::World::Instance().Destroy(_steeringArea.Get());
}

void PanelsStandIn::makeSteeringArea() {
    // The whole screen, in the menu too: there an arrow key is a tap like any finger.
    auto object = engine::GameObject::CreateWith<engine::RectTransform>("SteeringArea_StandIn");
    const int layer = engine::DesktopTouchRing::kFirstSteeringLayer;
    object->layer = layer;
    auto& canvas = object->AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
    object->AddComponent<engine::GraphicRaycaster>();
    auto area = engine::GameObject::CreateWith<engine::RectTransform>("Area");
    area->layer = layer;
    auto& rect = static_cast<engine::RectTransform&>(area->transform());
    rect.SetParent(&object->transform(), false);
    // Anchors at both corners of the parent with no extra size make the area fill the canvas at
    // whatever resolution.
    rect.SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect.SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect.SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    // Invisible, but a raycast target.
    area->AddComponent<engine::Image>().SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    _steeringArea = object;
}

Helixor::GameManager* PanelsStandIn::manager() const {
    auto* behavior = engine::FindObjectOfType<Helixor::GameManagerBehavior>();
    return behavior != nullptr ? behavior->manager() : nullptr;
}

void PanelsStandIn::readFingers(bool& tapped) {
    tapped = false;
    QORCore::QORInput::Inputs::ReadInput();
    const int count = QORCore::QORInput::Inputs::touchCount();
    for (int i = 0; i < count; ++i) {
        const engine::Touch& touch = QORCore::QORInput::Inputs::GetTouch(i);
        // The slot is the finger id modulo the 32 slots, so id 35 uses slot 3 and the index stays
        // inside the array for whatever id comes in.
        Finger& finger = _fingers[static_cast<std::size_t>(touch.fingerId) % _fingers.size()];
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                tapped = true;
                finger.id = touch.fingerId;
                finger.order = ++_pressCounter;
                finger.x = touch.position.x;
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                // A finger can first be seen here without its Began, and its slot is then still
                // free (-1). It is taken as a new press for steering, but it does not count as a
                // tap.
                if (finger.id < 0) {
                    finger.id = touch.fingerId;
                    finger.order = ++_pressCounter;
                }
                finger.x = touch.position.x;
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                finger.id = -1;
                break;
        }
    }
}

// The held finger with the highest press order decides. With a left finger pressed first and a
// right one second the power is 1; when the right one lifts, its slot becomes free and the left
// one gives -1 again. On a screen 1000 wide, x 499 steers left and x 500 steers right.
float PanelsStandIn::powerOfFingers() const {
    const Finger* latest = nullptr;
    for (const Finger& finger : _fingers)
        if (finger.id >= 0 && (latest == nullptr || finger.order > latest->order)) latest = &finger;
    if (latest == nullptr) return 0.0f;
    return latest->x < 0.5f * static_cast<float>(engine::Screen::width()) ? -1.0f : 1.0f;
}

void PanelsStandIn::OnUpdate() {
    bool tapped = false;
    // The touches are read before the check for a game manager, so releases are noticed and the
    // slots stay current even in frames without one.
    readFingers(tapped);
    Helixor::GameManager* game = manager();
    const bool playing = Logic::isGameLogicRunningNow();
    // The game clock runs from the start of a run on, as the in-play HUD would set it.
    if (Logic::isGameLogicRunningOrNext()) QORCore::Tick::RemPauseMode(QORCore::Tick::GamePaused);

    const std::string& logic = Logic::CurrentName();
    if (game == nullptr) return;
    if (logic == Logic::LogicName_Mainmenu) {
        // A tap does not replace a mode that is already pending, so a RequestStart for "stages"
        // wins over a tap in the same frame.
        if (tapped && _pendingMode.empty()) _pendingMode = "rush";
        if (!_pendingMode.empty() && game->CanStartNewGame() && game->defaultPlayer != nullptr) {
            // The level name is stored before InitNewGame, so it is in the player's data when the
            // new game is set up.
            game->defaultPlayer->Games().Helixor().LastPlayedLevelRefName(LevelOfMode(_pendingMode));
            _pendingMode.clear();
            game->InitNewGame();
        }
    }
    if (logic == Logic::LogicName_Score) {
        _scoreSeconds += QORCore::Tick::fDeltaUnpausedTick();
        // The timer goes back to zero only when the change is accepted. After a refusal it stays
        // above the limit, and the change is tried again in the next frame.
        if (_scoreSeconds >= kScoreSeconds && game->TryDoLogicChange(Logic::LogicName_Mainmenu, true))
            _scoreSeconds = 0.0f;
    } else {
        _scoreSeconds = 0.0f;
    }
    _power = playing ? powerOfFingers() : 0.0f;
    // Outside a run the craft still gets its call, with power 0, so no steering is left over from
    // the run before.
    if (Helixor::Player* craft = Helixor::Player::instance()) craft->UpdateMovement11(_power);
}

}  // namespace helixor_scenes
