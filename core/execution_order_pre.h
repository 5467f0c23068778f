#pragma once
// The frame driver and its companions.
//
// ExecutionOrderPre is the one place where the engine's per-frame call enters the framework: the engine
// calls it before every other component (World::SetFrameDriver); each frame it advances the game clock
// (Tick::OnTimeUpdate) and then runs the phased frame loop (ExecutionManager). It also turns the
// engine's pause notices into the framework's focus event: every listener gets focus = !paused
// (minimise, background and quit all arrive as a pause, so records are saved). The listeners are a
// QORCore::Signal: a listener that throws is logged and the others are still called, and one added or
// removed while they are told follows the Signal's rules.
//
// Nobody places it in a scene: the first registration with the frame loop (Initialize) builds the
// object "ExecutionOrderPre" (static, layer "Ignore", kept across scene loads) with Persistent,
// ExecutionOrderPre and MemoryManager, in that order. Main thread only.
#include <functional>
#include <string>

#include "core/lumo_behavior.h"
#include "core/plain_behavior.h"
#include "core/signal.h"
#include "engine/scene/game_object.h"

namespace QORCore {

// Keeps its scene object across scene loads; warms the worker threads when it starts.
class Persistent : public engine::Component {
public:
    void Awake() override;
    void Start() override;
};

// Answers low-memory notices; a LumoBehavior in no phase list.
class MemoryManager : public LumoBehavior {
public:
    // Asks the engine to free what nothing references any more; the message is ignored.
    void ReceivedMemoryWarning(const std::string& message);
};

namespace QORThreading2 {

class ExecutionOrderPre : public PlainBehavior {
public:
    using delegateFocusEvent = void (*)(bool focus);

    // Builds the framework object once; later calls return at once.
    static void Initialize();
    static bool IsInitialized() { return _isInitialized; }

    // Listeners are called in the order added; the same one may be added twice. Remove takes out the
    // most recently added occurrence; removing one that is not there changes nothing.
    static void AddFocusListener(delegateFocusEvent func);
    static void RemoveFocusListener(delegateFocusEvent func);
    // The same for a callback bound to an owner: removal goes by the owner.
    static void AddFocusListener(const void* owner, std::function<void(bool)> func);
    static void RemoveFocusListener(const void* owner);
    static int FocusListenerCount() { return static_cast<int>(Listeners().Count()); }

    // The engine's pause and resume notice.
    static void doAppPause(bool paused);
    // One frame step: the clock, then the phases. A member's error ends the step and is logged.
    static void RunFrameStep();

    // Forgets the framework object and the listeners (tests; the engine's reset destroyed the object).
    static void Reset();

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;

private:
    static Signal<bool>& Listeners();
    static void initExecutionOrderSystem();
    static inline bool _isInitialized = false;
};

// An empty companion component; nothing creates it.
class ExecutionOrderPreEnd : public engine::Component {};

}  // namespace QORThreading2
}  // namespace QORCore
