#pragma once
// LumoTouchModule: the game's input module for the UI's event system. It keeps the toolkit's pointer
// handling (raycasts, enter and exit, press, click, drag, drop) and takes its touches from the touch
// sampling (Inputs), read once per frame in the module's input step, which then drives the event
// system once. It adds:
//   - three static gates, game, fader and advert: while any is closed no pointer event is produced;
//     closing the game gate and every change of the other two drop all input;
//   - dropping all input: every object still pressed gets a cancel event, every pointer and every
//     single-touch owner is forgotten, and touches are ignored for 20 frames;
//   - single-touch layers: on every layer whose name starts with "UI" only one finger at a time can
//     press. A layer is freed when its owning finger is released or cancelled, wherever that happens
//     (a finger lifted over another layer would otherwise keep the layer for good);
//   - dropping all input when the application loses focus.
// The frame driver adds it (with its event system) through GameNeighbours::AddEventSystemIfMissing,
// which the program's answer (scenes/startup_seams.cpp) points here. Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/ui/events/touch_input_module.h"

namespace QORCore::QORInput {

class LumoTouchModule : public engine::TouchInputModule {
public:
    static constexpr int INVALID_FINGER = -99;
    static constexpr unsigned FRAME_DELAY_AFTER_INPUT_ACCEPTED = 20;
    static constexpr int kLayerCount = 32;

    LumoTouchModule();
    LumoTouchModule(const LumoTouchModule& other);
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    std::string SingleTouchLayers = "UI";
    std::array<int, kLayerCount> layerActiveFingerID{};
    std::array<bool, kLayerCount> layersSingleTouchMode{};
    float summedInputInActiveTime = 0.0f;
    bool WaitForDelayedFocus = false;
    std::uint32_t DelayLastInputDropFrame = 0;

    // --- gates ---
    static void GameInputActive(bool active);
    static void faderInputEnabled(bool enabled);
    static void adInputEnabled(bool enabled);
    static bool globalInputEnabled() { return _gameInputEnabled && _faderInputEnabled && _adInputEnabled; }
    static bool gameInputActive() { return _gameInputEnabled; }
    static bool faderInputOpen() { return _faderInputEnabled; }
    static bool adInputOpen() { return _adInputEnabled; }

    // The module of the scene, found once (null without one).
    static LumoTouchModule* instance();

    void DropAllInput();
    // Objects pressed and not yet released, with their counts.
    int OpenEventCount(engine::GameObject* object) const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void InputStep() override;
    void Process() override;
    void ProcessTouchEvents() override;
    bool ProcessTouchPress(int fingerId, engine::PointerEventData& pointerEvent, bool pressed,
                           bool released) override;

    // The frame driver's GameNeighbours hook: an event system with this module when the scene has none.
    static void AddEventSystemIfMissing(engine::GameObject& frameworkObject, int dragThresholdPixels);

    // Gates open, no module found (tests).
    static void ResetForTests();

protected:
    bool AcceptsPressOnLayer(int fingerId, int layer, bool pressed) override;
    void OnPressOpened(engine::GameObject* pressed) override;
    void OnPressClosed(engine::GameObject* pressed) override;

private:
    void onFocus(bool focus);
    void initLayers();

    std::vector<std::pair<engine::Handle<engine::GameObject>, int>> openEvents;

    static inline bool _gameInputEnabled = true;
    static inline bool _faderInputEnabled = true;
    static inline bool _adInputEnabled = true;
    static inline bool initialized = false;
    static inline LumoTouchModule* _instance = nullptr;
};

}  // namespace QORCore::QORInput
