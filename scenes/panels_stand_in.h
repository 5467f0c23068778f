#pragma once
// PanelsStandIn: the main panels scene's narrow stand-in for the menus and the touch steering, so the
// game can be started and flown until the real main menu, HUD and score screen land (they replace it):
//   - a full-screen steering area on the first player's steering layer lets the desktop's arrow keys
//     press as fingers (touch_ring's keys), in the menu and in a run;
//   - in the main menu, a tap anywhere (the mouse or an arrow key is a finger too) or a RequestStart from
//     a driver starts a run of the menu button's mode: "rush" plays "level_rush", "stages" plays
//     "level_stage";
//   - during a run, the fingers held steer: the latest finger pressed gives full power towards its side
//     of the screen centre (-1 left, +1 right);
//   - after a run, the score logic flies on for kScoreSeconds and the menu logic follows.
// It reads the touches (QORInput::Inputs) once per frame in the Update phase, before the game manager's
// frame. Main thread only; nothing allocates per frame.
#include <array>
#include <string>

#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/scene/handle.h"

namespace engine {
class GameObject;
}

namespace Helixor {
class GameManager;
}

namespace helixor_scenes {

class PanelsStandIn : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    static constexpr float kScoreSeconds = 3.0f;

    // Asks for a run of "rush" or "stages" at the next menu frame; false for another name.
    static bool RequestStart(const std::string& mode);
    // The level a menu mode plays; empty for an unknown one.
    static std::string LevelOfMode(const std::string& mode);
    // The mode asked for and not started yet; empty when none is.
    static const std::string& pendingMode() { return _pendingMode; }

    void Awake() override;
    void OnDestroy() override;
    void OnUpdate() override;

    // The steering power of the fingers held now (-1..1; 0 with none).
    float steeringPower() const { return _power; }

    static void ResetForTests() { _pendingMode.clear(); }

private:
    struct Finger {
        int id = -1;
        float x = 0.0f;
        int order = 0;  // press order: the latest press steers
    };
    void readFingers(bool& tapped);
    float powerOfFingers() const;
    Helixor::GameManager* manager() const;
    void makeSteeringArea();

    static inline std::string _pendingMode;
    std::array<Finger, 32> _fingers{};
    int _pressCounter = 0;
    float _power = 0.0f;
    float _scoreSeconds = 0.0f;
    engine::Handle<engine::GameObject> _steeringArea;
};

}  // namespace helixor_scenes
