/*
 * Turns the shape set-ups under the store object into hidden marker templates and looks them up by
 * name. Warmup, Start and ensureBuilt all end in initSingleton, which fixes the parent for the
 * meshes and then runs initData: collect the shapes, key them by name, mesh each one. The store,
 * the mesh root and the dataBuilt flag are static, so they can outlive the object that filled
 * them; this is why lookups first check that the templates still exist.
 */
#include "gui/hud/hud_setups.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/qor_engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "gui/hud/hud_item.h"
#include "gui/hud/hud_setup_shapes.h"
#include "helpers/engine/extensions_transform.h"
#include "render/mesh_setup_families.h"

namespace Helixor {

using QORMaths::QORShape::ShapeCreationInfo;
using QORMaths::QORShape::ShapeRebuildSettings;

namespace {

std::string Lower(std::string s) {
    // Taken as unsigned char because tolower is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Names already reported as missing, so that a per-frame request warns once and allocates nothing after.
engine::LogOncePerName reportedMissing;

}  // namespace

HUDSetups::Store& HUDSetups::createdHUDStore() {
    static Store store;
    return store;
}

void HUDSetups::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        AddSetupsOfShapeList(kTemplatePath, root, engine::LogChannel::Ui, &AddHUDShapeSetup);
        root.AddComponent<HUDSetups>();
    });
}

void HUDSetups::Warmup() {
    // Both tests are needed: the initialised state can remain after the object itself is gone.
    if (IsInitialized() && instance() != nullptr) return;
    // A store whose object is gone (a world torn down) is forgotten and made again.
    if (IsInitialized()) ResetStore();
    if (!engine::Resources::HasTemplate(kTemplatePath)) RegisterTemplate();
    engine::Handle<engine::GameObject> object = QORCore::QOREngine::Inst(kTemplatePath);
    HUDSetups* setups = object ? object->GetComponent<HUDSetups>() : nullptr;
    if (setups == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Ui,
                                 std::string("HUDSetups: no marker store at \"") + kTemplatePath + "\"");
        return;
    }
    // Called directly so that the store is ready on return, without waiting for Start; Start's
    // later call finds the store alive and does not mesh again.
    setups->initSingleton();
}

std::shared_ptr<engine::Component> HUDSetups::Clone() const {
    auto copy = std::make_shared<HUDSetups>();
    copy->RootHierarchyCapacity = RootHierarchyCapacity;
    copy->isPersistent = isPersistent;
    copy->singletonMode = singletonMode;
    copy->destroyImmediateDuplicates = destroyImmediateDuplicates;
    return copy;
}

void HUDSetups::Start() {
    CheckDoubleStartAndDestroyDuplicates();
    // A duplicate marked for destruction must not go on to claim the static root or build the
    // store.
    if (gameObject().destroyPending()) return;
    initSingleton();
}

void HUDSetups::initSingleton() {
    // The root has to be set before initData, because createOne hangs every mesh under it.
    if (_rootForMeshStore == nullptr) {
        if (rootForMeshStore == nullptr) rootForMeshStore = &transform();
        QORHelpers::ExtensionsTransform::EnsureCapacity(*rootForMeshStore, RootHierarchyCapacity);
        _rootForMeshStore = rootForMeshStore;
    }
    if (!storeAlive()) initData();
    if (!IsInitialized()) initDone_CallThisLast(this);
}

void HUDSetups::initData() {
    if (dataBuilt) return;
    // Set before the work, so a build that yields no types is not repeated on each lookup.
    dataBuilt = true;
    createdHUDStore().clear();
    if (allShapes.empty()) {
        std::vector<ShapeSetupBase*> found;
        // Runs only when no shapes were assigned beforehand; a filled list is used as it stands.
        gameObject().GetComponentsInChildren<ShapeSetupBase>(found, true);
        for (ShapeSetupBase* shape : found) allShapes.push_back(engine::HandleOf(shape));
    }
    populate();
    for (auto& [name, shape] : tempPopulatedShapes)
        if (ShapeSetupBase* setup = shape.Get()) createOne(name, *setup);
    tempPopulatedShapes.clear();
}

void HUDSetups::populate() {
    for (const auto& shape : allShapes)
        if (ShapeSetupBase* setup = shape.Get())
            tempPopulatedShapes[Lower(setup->gameObject().name())] = shape;
}

void HUDSetups::createOne(const std::string& name, ShapeSetupBase& shape) {
    OriginalHUDItem item;
    item.myName = name;
    item.isUniqueUseDirectly = true;
    item.outInfo = ShapeCreationInfo::newEmpty();
    QORMaths::QORShape::ShapeCollector* collector = shape.shape ? shape.shape->collector() : nullptr;
    // The collector gets the store's root before meshing starts.
    if (collector != nullptr) collector->rootForMeshes = _rootForMeshStore;
    bool made = false;
    try {
        // CreateMesh runs only if the set-up step succeeded; a false from either, or an exception,
        // drops this shape and lets the others continue.
        made = shape.SetupMeshCreation(MeshSettings::empty()) &&
               shape.CreateMesh(item.outInfo, ShapeRebuildSettings::simple2D());
    } catch (const std::exception& e) {
        engine::Log::Error(engine::LogChannel::Ui, "HUDSetups: meshing '" + name + "' failed: " + e.what());
        made = false;
    }
    if (!made) {
        // A failed attempt may already have produced some mesh objects, so these are destroyed
        // here.
        for (auto& object : item.outInfo.resultMeshes)
            if (object) QORHelpers::ExtensionsTransform::Destroy(*object);
        engine::Log::Warning(engine::LogChannel::Ui, "HUDSetups: the shape '" + name + "' gives no marker");
        return;
    }
    for (auto& object : item.outInfo.resultMeshes) {
        if (!object) continue;
        object->transform().SetParent(_rootForMeshStore, false);
        // A template is never drawn: its copies are.
        if (auto* renderer = object->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    }
    engine::GameObject* first = item.outInfo.resultMeshes.front().Get();
    if (first == nullptr) return;
    HUDItem& marker = first->AddComponent<HUDItem>();
    // Without a collector or a first group the marker keeps HUDItem's default colour, curve and
    // brightness.
    if (collector != nullptr && !collector->shapeRawGroups.empty() && collector->shapeRawGroups.front()) {
        const QORMaths::QORShape::ShapeRawGroup& group = *collector->shapeRawGroups.front();
        marker.color = static_cast<HUDItem::ColorSet>(group.color);
        marker.curve = static_cast<HUDItem::LightningCurve>(group.falloff);
        marker.brightness = group.brightness;
    }
    item.hudItem = engine::HandleOf(marker);
    // The item is moved into the map, so its handle has to be filled in before this and the local
    // must not be read afterwards.
    createdHUDStore().insert_or_assign(name, std::move(item));
}

// Checking the first entry is enough to detect a lost store, since the templates hang under one
// common root and go with it.
bool HUDSetups::storeAlive() {
    const Store& store = createdHUDStore();
    return !store.empty() && store.begin()->second.hudItem.Get() != nullptr;
}

// Three cases: a living store is used as is, a store with dead templates is cleared and built
// again, and one that was built but came out empty is left alone. With no instance present nothing
// is marked as built, so a later call tries again.
void HUDSetups::ensureBuilt() {
    if (storeAlive()) return;
    if (!createdHUDStore().empty()) {
        // Its templates are gone with their object: built again from a store object that is there.
        createdHUDStore().clear();
        _rootForMeshStore = nullptr;
        dataBuilt = false;
    }
    if (dataBuilt) return;
    if (HUDSetups* inst = instance()) inst->initSingleton();
}

HUDItem* HUDSetups::GetOriginal(std::string_view typeName) {
    ensureBuilt();
    const Store& store = createdHUDStore();
    // The map's transparent comparison lets a string_view be searched for without making a string,
    // which matters for requests repeated every frame.
    const auto it = store.find(typeName);
    HUDItem* found = it != store.end() ? it->second.hudItem.Get() : nullptr;
    if (found == nullptr) {
        if (reportedMissing.First(typeName)) {
            engine::Log::Warning(engine::LogChannel::Ui, "HUDSetups: no marker type '" +
                                                             std::string(typeName) + "'; no marker is made");
        }
    }
    return found;
}

std::vector<std::string> HUDSetups::getListOfAllNames() {
    ensureBuilt();
    std::vector<std::string> names;
    names.reserve(createdHUDStore().size());
    for (const auto& [name, item] : createdHUDStore()) names.push_back(name);
    return names;
}

int HUDSetups::StoredCount() {
    ensureBuilt();
    return static_cast<int>(createdHUDStore().size());
}

void HUDSetups::ResetStore() {
    createdHUDStore().clear();
    tempPopulatedShapes.clear();
    // Reported names are forgotten too, so a type that is still missing warns once more.
    reportedMissing.Forget();
    _rootForMeshStore = nullptr;
    dataBuilt = false;
    ResetSingleton();
}

}  // namespace Helixor
