/*
 * Builds a static table of meshed GUI shapes and answers look-ups from it. Warmup reads the shape
 * list from a JSON resource, loads each shape, then has initSingleton run initData, which meshes
 * the shapes one by one and moves the results into the table. GetOriginal hands out pointers into
 * that table and can start the build itself when an instance exists. The table and its built flag
 * are static, while the loaded shapes belong to the component.
 */
#include "uikit/setups/gui_setups.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/json_text.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "helpers/engine/extensions_transform.h"

namespace Helixor {

using QORMaths::OOBB_2D_Thin;
using QORMaths::OOBB_3D_Thin;
using QORMaths::QORShape::ShapeCreationInfo;
using QORMaths::QORShape::ShapeRebuildSettings;

namespace {

// Goes through unsigned char because std::tolower is undefined for negative values, which a plain
// char above 127 can have.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

GUISetups::Store& GUISetups::createdGUIStore() {
    static Store store;
    return store;
}

void GUISetups::Warmup() {
    if (IsInitialized()) return;
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("GUISetups");
    GUISetups& setups = object->AddComponent<GUISetups>();
    // Must come before initSingleton: the build walks allShapes once and then sets its flag, so
    // shapes loaded later would not be meshed.
    setups.LoadShapesFromResource();
    setups.initSingleton();
}

void GUISetups::LoadShapesFromResource() {
    const std::optional<std::string> text = engine::Resources::LoadText(kResourcePath);
    if (!text) {
        engine::Log::Warning(engine::LogChannel::Ui,
                             std::string("GUI shape store: no resource ") + kResourcePath);
        return;
    }
    std::string invalid;
    const std::optional<nlohmann::json> parsed = engine::ParseJsonText(*text, invalid);
    if (!parsed) {
        engine::Log::Warning(engine::LogChannel::Ui,
                             std::string(kResourcePath) + ": not valid JSON (" + invalid + ")");
        return;
    }
    const nlohmann::json& data = *parsed;
    if (!data.is_object() || !data.contains("allShapes") || !data["allShapes"].is_array()) {
        engine::Log::Warning(engine::LogChannel::Ui, std::string(kResourcePath) + ": no list allShapes");
        return;
    }
    for (const auto& path : data["allShapes"]) {
        // An entry that is not a string, or a shape that fails to load, is skipped and the rest of
        // the list still loads.
        if (!path.is_string()) continue;
        if (auto shape = GUISetup_Generic::Load(path.get<std::string>()))
            allShapes.push_back(std::move(shape));
    }
}

void GUISetups::Start() {
    CheckDoubleStartAndDestroyDuplicates();
    initSingleton();
}

// Can run more than once, from Warmup and again from Start: the root is set only while null,
// initData returns early once built, and an initialized singleton is not announced again.
void GUISetups::initSingleton() {
    if (_rootForMeshStore == nullptr) {
        if (rootForMeshStore == nullptr) rootForMeshStore = &transform();
        QORHelpers::ExtensionsTransform::EnsureCapacity(*rootForMeshStore, RootHierarchyCapacity);
        _rootForMeshStore = rootForMeshStore;
    }
    if (createdGUIStore().empty()) initData();
    if (!IsInitialized()) initDone_CallThisLast(this);
}

void GUISetups::initData() {
    if (dataBuilt) return;
    // Set before the meshing, so a look-up made during the build finds the flag and does not start
    // a second one.
    dataBuilt = true;
    createdGUIStore().clear();
    populate();
    for (auto& [name, shape] : populatedShapes) createFastMeshOnly(*shape);
    // These are raw pointers into allShapes, needed only for the loop above; clearing them leaves
    // none behind to outlive their owners.
    populatedShapes.clear();
}

void GUISetups::populate() {
    for (auto& shape : allShapes) {
        // Shapes whose names differ only in case share a key and the last one wins: after "Frame"
        // and then "frame", only the second is meshed. The map also makes the meshing order
        // alphabetical, which decides whose result is kept when two shapes give the same result
        // name.
        if (shape) populatedShapes[Lower(shape->Name())] = shape.get();
    }
}

void GUISetups::createFastMeshOnly(GUISetup_Generic& shape) {
    ShapeCreationInfo info = ShapeCreationInfo::newEmpty();
    shape.SetupMeshCreation(info, MeshSettings::empty());
    const ShapeRebuildSettings preset = ShapeRebuildSettings::fastMeshAndShape();
    const bool made = shape.CreateMesh(info, preset);
    if (!made && info.fastMeshes.empty()) return;
    // This preset makes no engine meshes: any result object goes at the end of the frame.
    for (auto& objects : {&info.resultMeshes, &info.explosionMeshes}) {
        for (auto& object : *objects)
            if (object) QORHelpers::ExtensionsTransform::Destroy(*object);
        objects->clear();
    }
    Store& store = createdGUIStore();
    // Strips are taken all or none: with 3 meshes and 2 strip lists no item gets any, since the
    // lists could not be matched to meshes by index.
    const bool withStrips = info.stripListOfStripsOfPoints.size() >= info.fastMeshes.size();
    for (std::size_t i = 0; i < info.fastMeshes.size(); ++i) {
        const std::string name = i < info.resultRefnames.size() ? info.resultRefnames[i] : std::string();
        // Checked before anything is moved out of info, so a dropped result leaves the stored one
        // untouched.
        if (store.find(name) != store.end()) {
            engine::Log::Warning(engine::LogChannel::Ui,
                                 "GUI shape store: a second result named '" + name + "' is dropped");
            continue;
        }
        OriginalGUIItem item;
        item.outInfo.fastMeshes.push_back(std::move(info.fastMeshes[i]));
        // A missing box is replaced by the same value a failed look-up reports, so every item has
        // one entry per box list and GetOriginal can call front() on it.
        item.outInfo.meshOOBBs.push_back(i < info.meshOOBBs.size() ? info.meshOOBBs[i]
                                                                   : OOBB_3D_Thin::failedOne);
        item.outInfo.stripOOBBs.push_back(i < info.stripOOBBs.size() ? info.stripOOBBs[i]
                                                                     : OOBB_2D_Thin::zero);
        if (withStrips) item.outInfo.stripListOfPoints = std::move(info.stripListOfStripsOfPoints[i]);
        store.emplace(name, std::move(item));
    }
    info.stripListOfStripsOfPoints.clear();
}

const QORMesh::FastMeshData* GUISetups::GetOriginal(std::string_view typeName, const Strips*& outStrips,
                                                    OOBB_3D_Thin& outMeshBox, OOBB_2D_Thin& outStripBox) {
    if (createdGUIStore().empty() && !dataBuilt) {
        if (GUISetups* inst = instance()) inst->initData();
    }
    outStrips = nullptr;
    const Store& store = createdGUIStore();
    // The map's transparent comparison lets the string_view be searched without building a
    // std::string.
    const auto it = store.find(typeName);
    if (it == store.end()) {
        outMeshBox = OOBB_3D_Thin::failedOne;
        outStripBox = OOBB_2D_Thin::zero;
        return nullptr;
    }
    const StoredCreationInfo& info = it->second.outInfo;
    // Map nodes do not move when others are inserted, so the returned pointers hold until the
    // store is cleared.
    outStrips = &info.stripListOfPoints;
    outMeshBox = info.meshOOBBs.front();
    outStripBox = info.stripOOBBs.front();
    return info.fastMeshes.front().get();
}

void GUISetups::ResetStore() {
    createdGUIStore().clear();
    populatedShapes.clear();
    _rootForMeshStore = nullptr;
    // Without this the emptied store would count as built, and neither initSingleton nor
    // GetOriginal would fill it again.
    dataBuilt = false;
    ResetSingleton();
}

}  // namespace Helixor
