/*
 * Connects mesh generation of grouped graphics to the handlers that cut them. Listeners sit in
 * static slots by group number, apart from any manager instance, so they outlast a change of
 * manager. When a graphic reports its mesh through the hook, the current manager has the group's
 * creator build its loops if needed and passes them on with the vertex buffer.
 */
#include "uikit/booleans/ui_boolean_manager.h"

#include <string>

#include "core/qor_engine.h"
#include "engine/scene/log.h"
#include "engine/ui/graphic.h"

namespace QORUI {

// While no manager is stored, each call searches again, so one that appears later is still found.
// Callers have to handle null.
UIBooleanManager* UIBooleanManager::Instance() {
    if (_instance == nullptr) _instance = QORCore::QOREngine::FindObjectOfType<UIBooleanManager>();
    return _instance;
}

bool UIBooleanManager::ValidGroup(int id) {
    if (id >= 0 && id < kGroupSlots) return true;
    engine::Log::Warning(engine::LogChannel::Ui,
                         "UIBooleanManager: boolean group " + std::to_string(id) + " does not exist (0..8)");
    return false;
}

// The callback is stored before init runs, so it is kept even when no manager exists yet.
UIBooleanManager::onMeshUpdate::Token UIBooleanManager::AddListener(int id, onMeshUpdate::Listener callback) {
    if (!ValidGroup(id)) return 0;
    const onMeshUpdate::Token token = callbacks[static_cast<std::size_t>(id)].Add(std::move(callback));
    init();
    return token;
}

void UIBooleanManager::RemListener(int id, onMeshUpdate::Token token) {
    if (!ValidGroup(id)) return;
    callbacks[static_cast<std::size_t>(id)].Remove(token);
}

void UIBooleanManager::init() {
    if (_initialized) return;
    UIBooleanManager* manager = Instance();
    // Leaves _initialized false, so the next AddListener tries to install the hook again.
    if (manager == nullptr) return;
    // The hook reaches the manager of the moment, so a scene change does not leave it pointing at a
    // destroyed one.
    engine::Graphic::onBooleanModifier = [](int group, engine::RectTransform& rect,
                                            engine::VertexHelper& vh) {
        if (UIBooleanManager* current = Instance()) current->onMeshGeneration(group, rect, vh);
    };
    _initialized = true;
}

void UIBooleanManager::ResetForTests() {
    for (onMeshUpdate& slot : callbacks) slot.Clear();
    engine::Graphic::onBooleanModifier = nullptr;
    _instance = nullptr;
    _initialized = false;
}

// Returns null for a group beyond the creators list as well as for an empty entry, so creators may
// be shorter than the number of groups.
UIBooleanCreator* UIBooleanManager::CreatorOf(int groupID) {
    if (groupID < 0 || static_cast<std::size_t>(groupID) >= creators.size()) return nullptr;
    return creators[static_cast<std::size_t>(groupID)].Get();
}

const UIBooleanCreator::Loops* UIBooleanManager::GetEdgeLoops(int groupID) {
    UIBooleanCreator* creator = CreatorOf(groupID);
    if (creator == nullptr) return nullptr;
    // Builds on the first request only; later calls return at once, which makes it cheap to ask on
    // every mesh.
    creator->init();
    return &creator->edgeLoops();
}

const UIBooleanCreator::TForms* UIBooleanManager::GetEdgeTForms(int groupID) {
    UIBooleanCreator* creator = CreatorOf(groupID);
    if (creator == nullptr) return nullptr;
    creator->init();
    return &creator->edgeTForms();
}

// Runs for each mesh the hook reports, and leaves vh untouched whenever it returns early.
void UIBooleanManager::onMeshGeneration(int groupID, engine::RectTransform& who, engine::VertexHelper& vh) {
    if (groupID < 0 || groupID >= kGroupSlots) return;
    onMeshUpdate& listeners = callbacks[static_cast<std::size_t>(groupID)];
    // Tested before the lists are fetched, so a group nobody listens to does not make its creator
    // build a grid.
    if (listeners.Empty()) return;
    const UIBooleanCreator::Loops* loops = GetEdgeLoops(groupID);
    const UIBooleanCreator::TForms* tforms = GetEdgeTForms(groupID);
    // Listeners index both lists with one counter, so lists of unequal length must not reach them.
    if (loops == nullptr || tforms == nullptr || loops->size() != tforms->size()) return;
    listeners.Call(*loops, *tforms, who, vh);
}

namespace {
engine::Vector2 Local(const engine::Transform* t) {
    if (t == nullptr) return engine::Vector2();
    const engine::Vector3 p = t->localPosition();
    return engine::Vector2(p.x, p.y);
}
}  // namespace

// The corners are the markers' local positions, not world ones; a missing marker counts as (0, 0).
// Creators without their own leftBot marker take their grid area from here.
engine::Vector2 UIBooleanManager::LeftBot() const { return Local(leftBot); }
engine::Vector2 UIBooleanManager::LeftTop() const { return {Local(leftBot).x, Local(rightTop).y}; }
engine::Vector2 UIBooleanManager::RightTop() const { return Local(rightTop); }
engine::Vector2 UIBooleanManager::RightBot() const { return {Local(rightTop).x, Local(leftBot).y}; }
float UIBooleanManager::Left() const { return Local(leftBot).x; }
float UIBooleanManager::Bot() const { return Local(leftBot).y; }
float UIBooleanManager::Right() const { return Local(rightTop).x; }
float UIBooleanManager::Top() const { return Local(rightTop).y; }

// The manager that woke last becomes the current one, replacing any stored earlier.
void UIBooleanManager::Awake() { _instance = this; }

void UIBooleanManager::OnDestroy() {
    // Clears the pointer only if it still refers to this object, so destroying an older manager
    // does not forget its successor. The next Instance call then searches for another.
    if (_instance == this) _instance = nullptr;
}

}  // namespace QORUI
