/*
 * Runs the toolkit's touch module on the sampled touches and adds gates, single-touch layers and a
 * forced drop of all input. InputStep fetches the samples and then updates the event system;
 * Process counts idle time and goes on to the touches only while global input is enabled. Presses
 * are counted per object in openEvents and layers are owned by finger in layerActiveFingerID.
 * DropAllInput cancels the first, frees the second and starts a wait of some frames, which
 * ProcessTouchEvents observes.
 */
#include "input/lumo_touch_module.h"

#include <algorithm>

#include "core/execution_order_pre.h"
#include "core/screen_resizer.h"
#include "core/tick.h"
#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"
#include "input/inputs.h"

namespace QORCore::QORInput {

namespace {

// The touch sampling as the toolkit's input source; the mouse stays the engine's.
class SampledTouches : public engine::BaseInput {
public:
    bool mousePresent() const override { return engine::BaseInput::Engine().mousePresent(); }
    engine::Vector2 mousePosition() const override { return engine::BaseInput::Engine().mousePosition(); }
    bool GetMouseButton(int button) const override {
        return engine::BaseInput::Engine().GetMouseButton(button);
    }
    bool GetMouseButtonDown(int button) const override {
        return engine::BaseInput::Engine().GetMouseButtonDown(button);
    }
    bool GetMouseButtonUp(int button) const override {
        return engine::BaseInput::Engine().GetMouseButtonUp(button);
    }
    bool touchSupported() const override { return true; }
    int touchCount() const override { return Inputs::touchCount(); }
    engine::Touch GetTouch(int index) const override { return Inputs::GetTouch(index); }
};

// Modules keep a bare pointer to this source in inputOverride, so it is a function static that
// outlives them.
SampledTouches& Sampled() {
    static SampledTouches source;
    return source;
}

}  // namespace

LumoTouchModule::LumoTouchModule() {
    forceModuleActive = true;
    inputOverride = &Sampled();
    layerActiveFingerID.fill(INVALID_FINGER);
    openEvents.reserve(16);
}

// A copy takes over the layer prefix and the input source but no open presses and no layer owners,
// since those belong to fingers held on the original. Its table of single-touch layers is filled
// by its own Start.
LumoTouchModule::LumoTouchModule(const LumoTouchModule& other)
    : engine::TouchInputModule(other), SingleTouchLayers(other.SingleTouchLayers) {
    inputOverride = other.inputOverride;
    layerActiveFingerID.fill(INVALID_FINGER);
    openEvents.reserve(16);
}

void LumoTouchModule::Awake() {
    _instance = this;
    initialized = true;
    forceModuleActive = true;
}

void LumoTouchModule::OnEnable() {
    engine::TouchInputModule::OnEnable();
    // The callback captures this, so OnDisable must remove it; the same pointer serves as the key
    // for that.
    QORThreading2::ExecutionOrderPre::AddFocusListener(this, [this](bool focus) { onFocus(focus); });
}

void LumoTouchModule::OnDisable() {
    engine::TouchInputModule::OnDisable();
    QORThreading2::ExecutionOrderPre::RemoveFocusListener(this);
    // The pointer is cleared only when it is this module, so disabling another one does not unseat
    // it. The flag falls in either case, which makes the next instance() search the world again.
    if (_instance == this) _instance = nullptr;
    initialized = false;
}

void LumoTouchModule::Start() {
    engine::TouchInputModule::Start();
    openEvents.clear();
    engine::EventSystem::FingerYOffset = ScreenResizer::fingerYOffset;
    initLayers();
}

void LumoTouchModule::initLayers() {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        const auto i = static_cast<std::size_t>(layer);
        layerActiveFingerID[i] = INVALID_FINGER;
        const std::string_view name = engine::Layers::LayerToName(layer);
        // Names are compared once, here; a layer renamed or a prefix changed later has no effect
        // until initLayers runs again.
        layersSingleTouchMode[i] = !name.empty() && name.starts_with(SingleTouchLayers);
    }
}

LumoTouchModule* LumoTouchModule::instance() {
    if (!initialized) {
        _instance = engine::World::Instance().FindObjectOfType<LumoTouchModule>();
        // A search that finds nothing leaves the flag false, so the next call searches again.
        initialized = _instance != nullptr;
    }
    return _instance;
}

// ---- gates ---------------------------------------------------------------------------------------

void LumoTouchModule::GameInputActive(bool active) {
    // Only a change of state acts, and only closing this gate drops input; the fader and ad gates
    // below drop it on opening as well.
    if (active == _gameInputEnabled) return;
    _gameInputEnabled = active;
    if (!active)
        if (LumoTouchModule* module = instance()) module->DropAllInput();
}

void LumoTouchModule::faderInputEnabled(bool enabled) {
    // Dropping in both directions cancels presses begun before the switch and starts the frame
    // wait anew.
    if (enabled == _faderInputEnabled) return;
    _faderInputEnabled = enabled;
    if (LumoTouchModule* module = instance()) module->DropAllInput();
}

void LumoTouchModule::adInputEnabled(bool enabled) {
    if (enabled == _adInputEnabled) return;
    _adInputEnabled = enabled;
    if (LumoTouchModule* module = instance()) module->DropAllInput();
}

void LumoTouchModule::onFocus(bool focus) {
    if (!focus) DropAllInput();
}

// ---- one frame -----------------------------------------------------------------------------------

void LumoTouchModule::InputStep() {
    // The samples must be fetched before the update, or the module would work on the touches of
    // the frame before.
    Inputs::ReadInput();
    engine::EventSystem::UpdateNow();
}

void LumoTouchModule::Process() {
    // Added ahead of the gate, so idle time keeps growing while input is disabled.
    summedInputInActiveTime += Tick::fDeltaUnpausedTick();
    if (!globalInputEnabled()) return;
    ProcessTouchEvents();
}

void LumoTouchModule::ProcessTouchEvents() {
    if (WaitForDelayedFocus) {
        // Counted from the frame of the last drop: with a drop in frame 100 and a delay of 3, say,
        // frames 100 to 102 are skipped and 103 is handled. Touches in the skipped frames do not
        // reset the idle time either.
        if (Tick::FrameNumber() < DelayLastInputDropFrame + FRAME_DELAY_AFTER_INPUT_ACCEPTED) return;
        WaitForDelayedFocus = false;
    }
    engine::TouchInputModule::ProcessTouchEvents();
    const int count = input().touchCount();
    for (int i = 0; i < count; ++i) {
        const engine::TouchPhase phase = input().GetTouch(i).phase;
        // One finger that is down is enough to reset the idle time; a frame with nothing but lifts
        // and cancels lets it run on.
        if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled) {
            summedInputInActiveTime = 0.0f;
            break;
        }
    }
}

// On a single-touch layer the first finger to press becomes the owner and others are refused until
// it is lifted. If finger 0 presses on such a layer, finger 1 gets false there; once 0 is
// released, the next press takes the layer. A call without pressed never claims it. Other layers,
// and indices outside the table, accept every finger.
bool LumoTouchModule::AcceptsPressOnLayer(int fingerId, int layer, bool pressed) {
    if (layer < 0 || layer >= kLayerCount) return true;
    const auto i = static_cast<std::size_t>(layer);
    if (!layersSingleTouchMode[i]) return true;
    if (pressed && layerActiveFingerID[i] == INVALID_FINGER) layerActiveFingerID[i] = fingerId;
    return layerActiveFingerID[i] == fingerId;
}

bool LumoTouchModule::ProcessTouchPress(int fingerId, engine::PointerEventData& pointerEvent, bool pressed,
                                        bool released) {
    // The toolkit handles the release first, so an ownership check made during it still finds this
    // finger as the owner.
    const bool accepted =
        engine::TouchInputModule::ProcessTouchPress(fingerId, pointerEvent, pressed, released);
    // The finger's layers are free again wherever it was lifted.
    if (released)
        for (int& owner : layerActiveFingerID)
            if (owner == fingerId) owner = INVALID_FINGER;
    return accepted;
}

void LumoTouchModule::OnPressOpened(engine::GameObject* pressed) {
    if (pressed == nullptr) return;
    // Several fingers may hold one object: two presses make a count of 2, the first close leaves 1
    // and the second removes the entry.
    for (auto& entry : openEvents) {
        if (entry.first.Get() == pressed) {
            ++entry.second;
            return;
        }
    }
    openEvents.emplace_back(engine::Handle<engine::GameObject>::From(pressed), 1);
}

void LumoTouchModule::OnPressClosed(engine::GameObject* pressed) {
    if (pressed == nullptr) return;
    for (auto it = openEvents.begin(); it != openEvents.end(); ++it) {
        if (it->first.Get() != pressed) continue;
        // erase invalidates the iterator, so the loop must end right after it.
        if (--it->second <= 0) openEvents.erase(it);
        return;
    }
}

int LumoTouchModule::OpenEventCount(engine::GameObject* object) const {
    for (const auto& entry : openEvents)
        if (entry.first.Get() == object) return entry.second;
    return 0;
}

void LumoTouchModule::DropAllInput() {
    // A cancel handler may press or release: walk what was open before it runs.
    std::vector<std::pair<engine::Handle<engine::GameObject>, int>> pressed = std::move(openEvents);
    // A moved-from vector has no guaranteed content, and its reserved room went with the move;
    // both are set up again before the handlers run.
    openEvents.clear();
    openEvents.reserve(16);
    for (const auto& entry : pressed) {
        // The handle is resolved just before use, since an earlier cancel handler may have
        // destroyed the object. An object gets one cancel whatever its press count.
        if (engine::GameObject* object = entry.first.Get()) {
            engine::BaseEventData data(eventSystem());
            engine::ExecuteEvents::ExecuteHierarchy<engine::ICancelHandler>(object, data);
        }
    }
    ClearSelection();
    layerActiveFingerID.fill(INVALID_FINGER);
    // Each drop restarts the wait, so several drops in a row push the first accepted frame back to
    // the delay after the last one.
    DelayLastInputDropFrame = Tick::FrameNumber();
    WaitForDelayedFocus = true;
}

// ---- set-up --------------------------------------------------------------------------------------

void LumoTouchModule::AddEventSystemIfMissing(engine::GameObject& frameworkObject, int dragThresholdPixels) {
    if (engine::EventSystem::current() != nullptr) return;
    // The second check finds an event system that exists in the world without being the current
    // one, so no duplicate is added.
    if (engine::World::Instance().FindObjectOfType<engine::EventSystem>() != nullptr) return;
    auto& system = frameworkObject.AddComponent<engine::EventSystem>();
    system.pixelDragThreshold = dragThresholdPixels;
    frameworkObject.AddComponent<LumoTouchModule>();
}

// Resets the static gates and the cached instance only; a living module keeps its open presses,
// layer owners and frame wait.
void LumoTouchModule::ResetForTests() {
    _gameInputEnabled = true;
    _faderInputEnabled = true;
    _adInputEnabled = true;
    initialized = false;
    _instance = nullptr;
}

}  // namespace QORCore::QORInput
