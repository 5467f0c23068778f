/*
 * Carries events from on-screen controllers to the listeners registered for a name and a viewport.
 * An event's layer is resolved to a viewport id, its value is stored in that name's store at that
 * index, and callListeners then copies the stored values into the viewport's shared result and
 * hands it out. A store is made the first time a controller, a listener or an event uses its name,
 * so the three may come in any order. The registry and the results are static and made on demand;
 * onKillApp drops both, and a later call that needs them builds them afresh.
 */
#include "input/input_manager.h"

#include <algorithm>

#include "app/startup/game_layers.h"
#include "core/qor_engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/ui/rect_transform.h"
#include "input/input_neighbours.h"

namespace QORCore::QORInput {

namespace {

// Layers already reported as belonging to no viewport.
std::vector<int>& reportedLayers() {
    static std::vector<int> layers;
    return layers;
}

}  // namespace

// Each pointer is tested on its own, so repeated calls keep the stores and results already there.
// callListeners uses retInputs without a test and relies on record having come through here by way
// of GetOrCreateInput.
void InputManager::initialize() {
    if (!inputRefNames) inputRefNames = std::make_unique<Stores>();
    if (!retInputs) retInputs = std::make_unique<std::array<InputReturnValue, kViewports>>();
}

InputManager::InputStore& InputManager::GetOrCreateInput(std::string_view refName) {
    initialize();
    // The map's std::less<> comparator lets the view be looked up as it is; a std::string is built
    // only when a new name is inserted.
    auto found = inputRefNames->find(refName);
    if (found == inputRefNames->end())
        found = inputRefNames->emplace(std::string(refName), std::make_unique<InputStore>()).first;
    // The store sits behind a unique_ptr, so the reference stays valid while other names are added
    // and ends with killAllControllers or onKillApp.
    return *found->second;
}

const InputManager::InputStore* InputManager::FindInput(std::string_view refName) {
    if (!inputRefNames) return nullptr;
    const auto found = inputRefNames->find(refName);
    return found != inputRefNames->end() ? found->second.get() : nullptr;
}

engine::Transform* InputManager::createController(ControllerType ctype, const std::string& refName,
                                                  engine::RectTransform* rootHUD) {
    initialize();
    const int index = static_cast<int>(ctype);
    // The type doubles as the index into controllerNames: Ring is 2 and gives
    // "Prefabs/GUI/Controllers/Ring", while a cast value of 5 stops here before anything is made.
    if (index < 0 || index >= static_cast<int>(controllerNames.size())) return nullptr;
    if (rootHUD == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Ui,
                                 "InputManager: a controller needs a HUD root to hang under; none is made");
        return nullptr;
    }
    const std::string path = std::string(controllerPath) + controllerNames[static_cast<std::size_t>(index)];
    // A missing template makes nothing; the engine names the path once.
    engine::Handle<engine::GameObject> made = QORCore::QOREngine::Inst(std::string_view(path));
    if (!made) return nullptr;
    made->SetName(refName);
    made->transform().SetParent(rootHUD, false);
    QORGame::GameLayers::SetLayersRecursive(made->transform(), rootHUD->gameObject().layer);
    // Setup writes only the root handle and the type, so listeners added under this name before
    // its controller existed stay registered.
    GetOrCreateInput(refName).Setup(&made->transform(), ctype);
    return &made->transform();
}

int InputManager::viewportOf(int layerIndex) {
    const int id = QORGame::GameLayers::LayerIndex2ViewportID(layerIndex);
    if (id >= 0 && id < kViewports) return id;
    std::vector<int>& reported = reportedLayers();
    // The log line comes once per layer index, however many events arrive on that layer, until
    // onKillApp empties the list.
    if (std::find(reported.begin(), reported.end(), layerIndex) == reported.end()) {
        reported.push_back(layerIndex);
        engine::Log::Warning(engine::LogChannel::Ui,
                             "InputManager: layer " + std::to_string(layerIndex) +
                                 " belongs to no viewport; its controller input is dropped");
    }
    return -1;
}

void InputManager::AddListener(std::string_view refName, int layerIndex, const void* owner,
                               Listener listener) {
    const int id = viewportOf(layerIndex);
    // An empty function is refused before GetOrCreateInput runs, so it leaves no store behind.
    if (id < 0 || !listener) return;
    GetOrCreateInput(refName).inputDelegates[static_cast<std::size_t>(id)].Add(std::move(listener), owner);
}

void InputManager::RemoveListener(std::string_view refName, int layerIndex, const void* owner) {
    const int id = viewportOf(layerIndex);
    if (id < 0 || !inputRefNames) return;
    // A plain find, so that removing a listener from an unknown name does not create a store for
    // it.
    const auto found = inputRefNames->find(refName);
    if (found == inputRefNames->end()) return;
    found->second->inputDelegates[static_cast<std::size_t>(id)].RemoveAllOf(owner);
}

// The common first half of the three OnControllerEvent overloads: it resolves the viewport and
// stores the flags. On null, viewportId is -1, so callers must test the pointer before they index
// with the id.
InputManager::InputStore* InputManager::record(int layerIndex, std::string_view refName, EventFlags flags,
                                               int& viewportId) {
    viewportId = viewportOf(layerIndex);
    if (viewportId < 0) return nullptr;
    InputStore& store = GetOrCreateInput(refName);
    store.eventFlags[static_cast<std::size_t>(viewportId)] = flags;
    return &store;
}

void InputManager::OnControllerEvent(int layerIndex, std::string_view refName, EventFlags flags,
                                     engine::Vector2 value) {
    int id = -1;
    InputStore* store = record(layerIndex, refName, flags, id);
    if (store == nullptr) return;
    store->vectorValue[static_cast<std::size_t>(id)] = value;
    callListeners(*store, id);
}

void InputManager::OnControllerEvent(int layerIndex, std::string_view refName, EventFlags flags,
                                     float value) {
    int id = -1;
    InputStore* store = record(layerIndex, refName, flags, id);
    if (store == nullptr) return;
    // Only the float entry changes; the vector and bool entries keep what earlier events left and
    // are sent along again. After a float event of 0.5, a bool event of true delivers both 0.5 and
    // true.
    store->floatValue[static_cast<std::size_t>(id)] = value;
    callListeners(*store, id);
}

void InputManager::OnControllerEvent(int layerIndex, std::string_view refName, EventFlags flags, bool value) {
    int id = -1;
    InputStore* store = record(layerIndex, refName, flags, id);
    if (store == nullptr) return;
    store->boolValue[static_cast<std::size_t>(id)] = value;
    callListeners(*store, id);
}

void InputManager::callListeners(InputStore& store, int viewportId) {
    const auto slot = static_cast<std::size_t>(viewportId);
    auto& listeners = store.inputDelegates[slot];
    // Without listeners the shared result is left alone, so ResultOf goes on showing the last
    // event that was delivered.
    if (listeners.Empty()) return;
    InputReturnValue& result = (*retInputs)[slot];
    result.flags = store.eventFlags[slot];
    result.booleanValue = store.boolValue[slot];
    result.floatValue = store.floatValue[slot];
    // The result gets a copy and only that copy is turned. The store keeps the vector as reported,
    // so a later float or bool event turns it afresh instead of turning it twice.
    result.vectorValue = store.vectorValue[slot];
    // Turned to the viewport's orientation, for players seated around a tablet.
    InputNeighbours::Get().TransformInput(viewportId, result.vectorValue);
    // The listeners present when the event came, each at most once, even when one adds or removes
    // listeners; one that throws is logged and the others are still called.
    listeners.Call(result);
}

const InputManager::InputReturnValue& InputManager::ResultOf(int viewportId) {
    initialize();
    static const InputReturnValue noInput;
    if (viewportId < 0 || viewportId >= kViewports) return noInput;
    return (*retInputs)[static_cast<std::size_t>(viewportId)];
}

void InputManager::killAllControllers() {
    if (!inputRefNames) return;
    // Names that only ever had listeners or events have no root and nothing to destroy. Clearing
    // the map drops their listeners too, but the shared results stay until onKillApp.
    for (auto& [name, store] : *inputRefNames)
        if (engine::Transform* root = store->rootTform.Get())
            QORCore::QOREngine::Destroy(&root->gameObject());
    inputRefNames->clear();
}

void InputManager::onKillApp() {
    inputRefNames.reset();
    retInputs.reset();
    reportedLayers().clear();
}

}  // namespace QORCore::QORInput
