/*
 * Connects the engine's callbacks to the framework. The first registration builds one scene object
 * whose ExecutionOrderPre component becomes the engine's frame driver; from then on its Update
 * runs a clock step followed by the phases, and a pause notice becomes a focus call to the
 * listeners. The initialised flag and the listener list are static, so they do not go away with
 * that object but last until Reset.
 */
#include "core/execution_order_pre.h"

#include <exception>
#include <string>

#include "core/execution_manager.h"
#include "core/game_hooks.h"
#include "core/screen_resizer.h"
#include "core/tick.h"
#include "engine/scene/layers.h"
#include "engine/scene/log.h"
#include "engine/scene/memory.h"
#include "engine/scene/world.h"

namespace QORCore {

void Persistent::Awake() { gameObject().MarkPersistent(); }
void Persistent::Start() { QORThreading2::ExecutionManager::WarmupThreading(); }

void MemoryManager::ReceivedMemoryWarning(const std::string&) { engine::Memory::UnloadUnusedAssets(); }

namespace QORThreading2 {

Signal<bool>& ExecutionOrderPre::Listeners() {
    // Never destroyed: listeners may be removed by objects torn down at exit.
    static auto* listeners =
        new Signal<bool>(engine::LogChannel::Core, "ExecutionOrderPre: a focus listener");
    return *listeners;
}

void ExecutionOrderPre::Initialize() {
    if (_isInitialized) return;
    // Set first: registrations made while the object is built must not build it again.
    _isInitialized = true;
    initExecutionOrderSystem();
}

void ExecutionOrderPre::initExecutionOrderSystem() {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("ExecutionOrderPre");
    object->isStatic = true;
    int ignore = engine::Layers::NameToLayer("Ignore");
    // A negative index means the layer name is unknown; the object then keeps the layer it was
    // created with.
    if (ignore >= 0) object->layer = ignore;
    object->AddComponent<Persistent>();
    auto& driver = object->AddComponent<ExecutionOrderPre>();
    object->AddComponent<MemoryManager>();
    engine::World::Instance().SetFrameDriver(driver);
    GameNeighbours::Get().InitDeviceProfile();
    // The default answer puts the event system on this same object, so it lives as long as the
    // frame driver does.
    GameNeighbours::Get().AddEventSystemIfMissing(*object, ScreenResizer::FingerPixelSize());
    GameNeighbours::Get().EnsureClearCamera();
    game_hooks_defaults::EnsureAudioListener();
}

// A plain function is its own owner key.
void ExecutionOrderPre::AddFocusListener(delegateFocusEvent func) {
    if (func == nullptr) return;
    Listeners().Add(func, reinterpret_cast<const void*>(func));
}

void ExecutionOrderPre::RemoveFocusListener(delegateFocusEvent func) {
    // Same cast as in AddFocusListener, so the address matches the owner key stored there.
    RemoveFocusListener(reinterpret_cast<const void*>(func));
}

void ExecutionOrderPre::AddFocusListener(const void* owner, std::function<void(bool)> func) {
    Listeners().Add(std::move(func), owner);
}

void ExecutionOrderPre::RemoveFocusListener(const void* owner) { Listeners().RemoveLatestOf(owner); }

void ExecutionOrderPre::doAppPause(bool paused) { Listeners().Call(!paused); }

void ExecutionOrderPre::RunFrameStep() {
    try {
        // The clock moves first so that members called by the phases work with this frame's time.
        Tick::OnTimeUpdate();
        ExecutionManager::StartUpdatorForThisFrame();
    } catch (const std::exception& e) {
        // Standard exceptions carry a text worth logging; the catch-all below takes everything
        // else, so a member's error does not reach the engine's update call.
        engine::Log::Error(
            engine::LogChannel::Core,
            std::string("ExecutionManager: a member threw; the rest of this frame step is skipped: ") +
                e.what());
    } catch (...) {
        engine::Log::Error(engine::LogChannel::Core,
                           "ExecutionManager: a member threw; the rest of this frame step is skipped");
    }
}

void ExecutionOrderPre::Reset() {
    // This neither destroys the object nor withdraws the driver, so calling it while the object
    // still exists lets the next Initialize build a second one.
    _isInitialized = false;
    Listeners().Clear();
}

void ExecutionOrderPre::Update() { RunFrameStep(); }
void ExecutionOrderPre::OnApplicationPause(bool paused) { doAppPause(paused); }
void ExecutionOrderPre::OnDisable() { GameNeighbours::Get().ClearDefaultFont(); }

}  // namespace QORThreading2
}  // namespace QORCore
