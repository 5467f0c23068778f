/*
 * Runs UI input for one event system at a time, the front of a process-wide list. Enabling a
 * system puts it at the front and makes sure a World frame hook exists; that hook calls
 * RunInputStep, which gives the modules their input step. Update then picks a module, switches to
 * it if needed and lets it process, either from the component's own update or through UpdateNow.
 * Selection and raycasting sit beside this path: selection sends deselect and select events, and
 * raycasting gathers hits from the enabled raycasters and sorts them.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/events/base_input_module.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/execute_events.h"

namespace engine {
namespace {

struct SystemState {
    std::vector<EventSystem*> systems;  // the current one first
    bool attached = false;
};

// Never freed, so a HookToken destroyed late in shutdown can still write to it.
SystemState& State() {
    static auto* state = new SystemState();
    return *state;
}

// Owned by the frame hook's lambda. When the World drops the hook, the last copy of the token dies
// and clears attached, so the next event system to be enabled installs a new hook. The shared
// pointer keeps copies of the lambda from clearing the flag early.
struct HookToken {
    ~HookToken() { State().attached = false; }
};

// Hits of different raycasters: the camera drawn later first (an overlay over every camera), then the
// overlay order; then, for any two hits, the higher sorting order, the higher depth, the nearer, the
// earlier found.
bool HitBefore(const RaycastResult& a, const RaycastResult& b) {
    BaseRaycaster* ma = a.module.Get();
    BaseRaycaster* mb = b.module.Get();
    if (ma != mb && ma != nullptr && mb != nullptr) {
        const Camera* ca = ma->eventCamera();
        const Camera* cb = mb->eventCamera();
        // No camera counts as infinite depth: an overlay beats a camera of depth 100, while two
        // overlays tie here and go on to the priorities below.
        const float da = ca != nullptr ? ca->depth : std::numeric_limits<float>::infinity();
        const float db = cb != nullptr ? cb->depth : std::numeric_limits<float>::infinity();
        if (da != db) return da > db;
        if (ma->sortOrderPriority() != mb->sortOrderPriority())
            return ma->sortOrderPriority() > mb->sortOrderPriority();
        if (ma->renderOrderPriority() != mb->renderOrderPriority())
            return ma->renderOrderPriority() > mb->renderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    // std::sort does not keep equal elements in order, so the position at which a hit was found
    // has to settle ties explicitly.
    return a.index < b.index;
}

}  // namespace

EventSystem* EventSystem::current() {
    auto& systems = State().systems;
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::SetCurrent(EventSystem* system) {
    auto& systems = State().systems;
    if (system == nullptr) return;
    auto it = std::find(systems.begin(), systems.end(), system);
    if (it == systems.end()) return;
    // The others keep their order: with A, B, C, choosing C gives C, A, B, and A takes over again
    // if C is disabled. A system that is not in the list is ignored.
    systems.erase(it);
    systems.insert(systems.begin(), system);
}

void EventSystem::UpdateNow() {
    EventSystem* system = current();
    if (system == nullptr) return;
    forceUpdateOnce = true;
    // Catching here ensures the static flag is cleared below even when a handler throws; left set,
    // it would let later automatic updates through despite doAutoUpdate being off.
    try {
        system->Update();
    } catch (const std::exception& e) {
        Log::Warning(LogChannel::Ui,
                     std::string("EventSystem: a handler threw; this frame's input ends here: ") + e.what());
    } catch (...) {
        Log::Warning(LogChannel::Ui, "EventSystem: a handler threw; this frame's input ends here");
    }
    forceUpdateOnce = false;
}

void EventSystem::RunInputStep() {
    EventSystem* system = current();
    if (system == nullptr || !system->isActiveAndEnabled()) return;
    system->UpdateModules();
    // A snapshot: a step re-reads the module list, and a handler may enable or disable modules.
    constexpr std::size_t kMaxModules = 8;
    std::array<Handle<BaseInputModule>, kMaxModules> modules;
    const std::size_t count = std::min(system->modules_.size(), kMaxModules);
    // Handles make a module destroyed by an earlier module's step read as null in the loop below.
    // Modules past the eighth get no input step.
    for (std::size_t i = 0; i < count; ++i) modules[i] = HandleOf(system->modules_[i]);
    for (std::size_t i = 0; i < count; ++i) {
        BaseInputModule* module = modules[i].Get();
        if (module != nullptr && module->isActiveAndEnabled()) module->InputStep();
    }
}

void EventSystem::AttachToWorld() {
    SystemState& state = State();
    if (state.attached) return;
    state.attached = true;
    auto token = std::make_shared<HookToken>();
    World::Instance().AddFrameHook(FramePhase::Input, [token] { RunInputStep(); });
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* pointer) {
    // Stops a select or deselect handler from starting a second selection inside the first.
    if (selecting_) {
        Log::Warning(LogChannel::Ui, "EventSystem: a selection was asked for while one was running; ignored");
        return;
    }
    GameObject* old = selected_.Get();
    if (old == selected) return;
    selecting_ = true;
    BaseEventData fallback(this);
    BaseEventData& data = pointer != nullptr ? *pointer : fallback;
    ExecuteEvents::Execute<IDeselectHandler>(old, data);
    // Set between the two events: deselect handlers still see the old object as the current
    // selection, select handlers see the new one.
    selected_ = HandleOf(selected);
    ExecuteEvents::Execute<ISelectHandler>(selected, data);
    selecting_ = false;
}

void EventSystem::RaycastAllRaycasters(const PointerEventData& eventData,
                                       std::vector<RaycastResult>& results) {
    // Raycasters append to the shared list, so it has to be emptied once here and not by them.
    results.clear();
    const auto& raycasters = RaycasterManager::GetRaycasters();
    for (std::size_t i = 0; i < raycasters.size(); ++i) {
        BaseRaycaster* raycaster = raycasters[i];
        if (raycaster->isActiveAndEnabled()) raycaster->Raycast(eventData, results);
    }
    std::sort(results.begin(), results.end(), HitBefore);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    RaycastAllRaycasters(eventData, results);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    BaseInputModule* module = currentModule_.Get();
    return module != nullptr && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::UpdateModules() {
    modules_.clear();
    gameObject().GetComponents<BaseInputModule>(modules_);
}

void EventSystem::OnEnable() {
    auto& systems = State().systems;
    // Has to come before SetCurrent, which moves only systems already in the list.
    if (std::find(systems.begin(), systems.end(), this) == systems.end()) systems.push_back(this);
    SetCurrent(this);
    UpdateModules();
    AttachToWorld();
}

void EventSystem::OnDisable() {
    // The active module is told to stop while it is still the current one, then the handle is
    // cleared so that enabling again activates a module afresh.
    if (BaseInputModule* module = currentModule_.Get()) module->DeactivateModule();
    currentModule_.Reset();
    auto& systems = State().systems;
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

void EventSystem::TickModules() {
    // Indexed, with the size read each round, because UpdateModule may enable or disable a module,
    // which rebuilds modules_ and would invalidate iterators.
    for (std::size_t i = 0; i < modules_.size(); ++i) {
        BaseInputModule* module = modules_[i];
        if (IsAlive(module) && module->isActiveAndEnabled()) module->UpdateModule();
    }
}

void EventSystem::ChangeModule(BaseInputModule* module) {
    BaseInputModule* old = currentModule_.Get();
    // Returning here when nothing changes keeps a module from being reactivated every frame.
    // Otherwise the old one is deactivated first, and the new one is already current when
    // ActivateModule runs.
    if (old == module) return;
    if (old != nullptr) old->DeactivateModule();
    currentModule_ = HandleOf(module);
    if (module != nullptr) module->ActivateModule();
}

void EventSystem::Update() {
    if (!doAutoUpdate && !forceUpdateOnce) return;
    if (current() != this) return;
    // Read again before ticking, so the choice below works on the modules now on the object. The
    // first in list order that is enabled, supported and wants to be active wins.
    UpdateModules();
    TickModules();
    BaseInputModule* chosen = nullptr;
    for (BaseInputModule* module : modules_) {
        if (module->isActiveAndEnabled() && module->IsModuleSupported() && module->ShouldActivateModule()) {
            chosen = module;
            break;
        }
    }
    if (chosen == nullptr) {
        // No module wants to be active: the current one stays if it still can run.
        BaseInputModule* kept = currentModule_.Get();
        if (kept == nullptr || !kept->isActiveAndEnabled() || !kept->IsModuleSupported()) {
            ChangeModule(nullptr);
            return;
        }
        chosen = kept;
    }
    ChangeModule(chosen);
    // Runs in the same update as a switch, so a newly activated module does not lose a frame of
    // input.
    chosen->Process();
}

}  // namespace engine
