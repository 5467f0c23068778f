/*
 * Makes the game's engine materials from a list of names and shader kinds, and serves them by
 * material type, wrapped with their update flags. Instantiating the registered template fills the
 * store's material handles; initialising the store wraps those handles and files the wrappers in a
 * static map. Lookups read that map, not the component, and a lookup initialises an existing store
 * when warm-up has not done so. The order is therefore template, instance, initialisation, lookup.
 * The map owns its wrappers, so callers get plain pointers that last until the map is cleared or
 * the entry is replaced.
 */
#include "render/lumo_material_setups.h"

#include <string>

#include "core/qor_engine.h"
#include "engine/render/graphics_device.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"

namespace QORRendering {

using AF = AutoUpdateFlags;
using LT = LumoMaterialType;

// Row i describes the material of the Field with value i: RegisterTemplate stores it at
// materials[i] and add reads it back by Field. Counting from 0, row 3 is matLevelObject, as is
// Field 3. Add or move a row only together with its enumerator. Four rows name level_object; they
// share a shader kind but become four separate materials.
const std::array<LumoMaterialSetups::FieldInfo, LumoMaterialSetups::kFieldCount>&
LumoMaterialSetups::kFields() {
    static const std::array<FieldInfo, kFieldCount> fields = {{
        {"matTunnelRim", "rim_add"},
        {"matTunnelRimOpaque", "rim_opaque"},
        {"matInfinitePlaneAdd", "infinite_plane"},
        {"matLevelObject", "level_object"},
        {"matLevelEnemy", "level_object"},
        {"matLevelWall", "level_object"},
        {"matLevelWall_Low", "level_object"},
        {"matEdgeLaser", "edge_laser"},
        {"matEdgeLaser_Item", "edge_laser_item"},
        {"matEdgeLaserVig", "edge_laser_vig"},
        {"matEdgeLaserFogVig", "edge_laser_fog_vig"},
        {"matFlareBright", "flare_bright"},
        {"matFlareSimple", "flare_simple"},
        {"matScreenEffect", "screen_effect"},
        {"matTriangleExplosion", "triangle_explosion"},
        {"mat3DLaser", "free_laser"},
        {"matSkyboxAdditive", "skybox_additive"},
        {"matSkyboxOpaque", "skybox_opaque"},
        {"matSkyboxItem", "skybox_item"},
        {"matSkyboxGrid", "skybox_grid"},
        {"matUIFontExtruder", "ui_font_extruder"},
        {"matUIFontExtruderMult", "ui_font_extruder_mult"},
        {"matUIImageExtruder", "ui_image_extruder"},
        {"matUIImageRaw", "ui_image_raw"},
        {"matUIGlow", "ui_glow"},
        {"matUIHUD", "ui_hud"},
        {"matUIHUDAnim", "ui_hud_animated"},
        {"matUIShape", "ui_shape_add"},
        {"matUIShapeMult", "ui_shape_mult"},
        {"matUIShapeSolid", "ui_shape_solid"},
        {"matUIShapeDarken", "ui_shape_darken"},
        {"matMetalGameLogo", "metal_game_logo"},
        {"matDummyHidden", "dummy_hidden"},
    }};
    return fields;
}

std::unordered_map<int, std::unique_ptr<LumoMaterial>>& LumoMaterialSetups::matSetups() {
    // The lambda runs once, on the first call. It reserves room for 40 entries and init files 34,
    // so filling the table causes no rehash.
    static std::unordered_map<int, std::unique_ptr<LumoMaterial>> table = [] {
        std::unordered_map<int, std::unique_ptr<LumoMaterial>> t;
        t.reserve(40);
        return t;
    }();
    return table;
}

void LumoMaterialSetups::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        LumoMaterialSetups& store = root.AddComponent<LumoMaterialSetups>();
        engine::MeshBackend* backend = engine::MeshBackend::Current();
        // Without a backend the component stays on the object with its handles unset. init can
        // still file its wrappers then, but they lead to no engine material.
        if (backend == nullptr) {
            engine::Log::WarningOnce(engine::LogChannel::Render,
                                     "LumoMaterial_Store: no mesh backend, the store holds no materials");
            return;
        }
        for (int i = 0; i < kFieldCount; ++i) {
            const FieldInfo& info = kFields()[static_cast<std::size_t>(i)];
            engine::Material* material = backend->CreateMaterial(info.shaderKind);
            // A failed material leaves its slot unset while the index moves on, so the later ones
            // keep their Field positions.
            if (material == nullptr) continue;
            material->SetName(info.name);
            store.materials[static_cast<std::size_t>(i)] = engine::Handle<engine::Material>::From(material);
        }
    });
}

LumoMaterial* LumoMaterialSetups::GetMaterialRef(LumoMaterialType type) {
    // Initialises a store that exists but has not started, so a caller that runs before its Start
    // still gets materials. This comes before the None test, so a request for None initialises it
    // too.
    if (!IsInitialized()) {
        LumoMaterialSetups* store = instance();
        if (store == nullptr) {
            engine::Log::WarningOnce(engine::LogChannel::Render,
                                     "LumoMaterial_Store: no material store exists; materials are none");
            return nullptr;
        }
        store->initSingleton();
    }
    if (type == LT::None) return nullptr;
    auto& table = matSetups();
    // operator[] would insert an empty wrapper for an unknown kind and raise TableSize; find
    // leaves the table as it is.
    auto found = table.find(static_cast<int>(type));
    return found == table.end() ? nullptr : found->second.get();
}

engine::Material* LumoMaterialSetups::GetEngineDummyMaterial() {
    auto& table = matSetups();
    auto found = table.find(static_cast<int>(LT::MatDummyHidden));
    return found == table.end() ? nullptr : found->second->material0();
}

std::unique_ptr<LumoMaterial> LumoMaterialSetups::CreateFromEngineMaterial(engine::Material* material) {
    // The wrapper stays out of the table, so GetMaterialRef cannot return it and ResetForTests
    // does not free it.
    auto wrapper = std::make_unique<LumoMaterial>();
    wrapper->engineOriginalMaterials.push_back(engine::Handle<engine::Material>::From(material));
    return wrapper;
}

bool LumoMaterialSetups::IsValid(const LumoMaterial* material) {
    // Tests that the wrapper lists an original, not that the listed handle still leads to a
    // material.
    return material != nullptr && !material->engineOriginalMaterials.empty();
}

void LumoMaterialSetups::WarmupShaders() {
    if (!engine::GraphicsDevice::isRunning()) return;
    // isSupported is called for the linking it causes and its result is dropped. Kinds for which
    // no shader is found are passed over.
    for (const FieldInfo& info : kFields())
        if (engine::Shader* shader = engine::Shader::Find(info.shaderKind)) shader->isSupported(false);
    if (engine::Shader* canvas = engine::Shader::Find("ui_default")) canvas->isSupported(false);
}

void LumoMaterialSetups::Warmup() {
    if (IsInitialized()) return;
    if (!engine::Resources::HasTemplate(kTemplatePath)) RegisterTemplate();
    engine::Handle<engine::GameObject> object = QORCore::QOREngine::Inst(kTemplatePath);
    LumoMaterialSetups* store = object ? object->GetComponent<LumoMaterialSetups>() : nullptr;
    if (store == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 std::string("LumoMaterial_Store: no store at \"") + kTemplatePath + "\"");
        return;
    }
    // Initialises at once instead of waiting for the component's Start; a later Start finds the
    // work done and returns early from initSingleton.
    store->initSingleton();
}

void LumoMaterialSetups::ResetForTests() {
    // Frees the wrappers, so pointers from GetMaterialRef go stale. Both steps are needed: with
    // the singleton still marked initialised, lookups would search an empty table and init would
    // refuse to refill it.
    matSetups().clear();
    ResetSingleton();
}

void LumoMaterialSetups::Start() {
    CheckDoubleStartAndDestroyDuplicates();
    initSingleton();
}

void LumoMaterialSetups::initSingleton() {
    if (IsInitialized()) return;
    // init returns early once the singleton counts as initialised, so the mark has to follow it;
    // the other way round the table would stay empty.
    init();
    initDone_CallThisLast(this);
}

// Files a wrapper of the given fields' materials, in the order listed, and returns it so that init
// can chain SetFlags. A second call for the same type destroys the earlier wrapper.
LumoMaterial* LumoMaterialSetups::add(LumoMaterialType type, std::initializer_list<Field> originals) {
    auto wrapper = std::make_unique<LumoMaterial>();
    wrapper->type = type;
    for (Field f : originals)
        wrapper->engineOriginalMaterials.push_back(materials[static_cast<std::size_t>(f)]);
    wrapper->ResetFlags();
    // Taken before the move empties wrapper. The object itself stays where it is on the heap, so
    // the pointer remains good.
    LumoMaterial* made = wrapper.get();
    matSetups()[static_cast<int>(type)] = std::move(wrapper);
    return made;
}

void LumoMaterialSetups::init() {
    if (IsInitialized()) return;
    const AF allAmbient = AutoUpdate_AllAmbient;
    add(LT::RimAdd, {matTunnelRim})->SetFlags(allAmbient);
    add(LT::RimOpaque, {matTunnelRimOpaque})->SetFlags(allAmbient);
    add(LT::InfinitePlane, {matInfinitePlaneAdd})->SetFlags(AF::All);
    add(LT::Collectible, {matLevelObject})->SetFlags(AF::All);
    add(LT::EdgeLaser, {matEdgeLaser})->SetFlags(AF::FrameInfo);
    add(LT::EdgeLaser_Item, {matEdgeLaser_Item})->SetFlags(AF::All);
    add(LT::EdgeLaser_Vig, {matEdgeLaserVig})->SetFlags(AF::All);
    add(LT::EdgeLaser_Fog_Vig, {matEdgeLaserFogVig})->SetFlags(AF::All);
    // Shares its original with EdgeLaser_Fog_Vig and differs only in the flags, hence a separate
    // entry.
    add(LT::EdgeLaser_Fog2_Vig, {matEdgeLaserFogVig})->SetFlags(AF::All_Fog2);
    add(LT::ScreenFlareBright, {matFlareBright})->SetFlags(AF::All);
    add(LT::ScreenFlareSimple, {matFlareSimple})->SetFlags(AF::All);
    add(LT::ScreenEffect, {matScreenEffect})->SetFlags(AF::None);
    add(LT::TriangleExplosion, {matTriangleExplosion})->SetFlags(AF::None);
    add(LT::FreeLaser, {mat3DLaser})->SetFlags(AF::All);
    // Two originals come with two flag sets. matEdgeLaser_Item serves this kind, the two below and
    // EdgeLaser_Item, so a change to its row in kFields reaches four kinds.
    add(LT::LevelObjects, {matLevelObject, matEdgeLaser_Item})->SetFlags(allAmbient, AF::All);
    add(LT::LevelEnemy, {matLevelEnemy, matEdgeLaser_Item})->SetFlags(allAmbient, AF::All);
    add(LT::LevelWalls, {matLevelWall_Low, matEdgeLaser_Item})->SetFlags(allAmbient, AF::All);
    add(LT::SkyboxAdditive, {matSkyboxAdditive})->SetFlags(AF::All);
    add(LT::SkyboxOpaque, {matSkyboxOpaque})->SetFlags(AF::All);
    add(LT::SkyboxItem, {matSkyboxItem})->SetFlags(AF::All);
    add(LT::SkyboxGrid, {matSkyboxGrid})->SetFlags(AF::All);
    add(LT::UIFontExtruder, {matUIFontExtruder})->SetFlags(AF::None);
    add(LT::UIFontExtruder_Mult, {matUIFontExtruderMult})->SetFlags(AF::None);
    add(LT::UIImageExtruder, {matUIImageExtruder})->SetFlags(AF::None);
    add(LT::UIImageRaw, {matUIImageRaw})->SetFlags(AF::None);
    add(LT::UIGlow, {matUIGlow})->SetFlags(AF::None);
    add(LT::UI_HUD, {matUIHUD})->SetFlags(AF::None);
    add(LT::UI_HUD_Animated, {matUIHUDAnim})->SetFlags(AF::None);
    add(LT::UI_Shape_Add, {matUIShape})->SetFlags(AF::None);
    add(LT::UI_Shape_Mult, {matUIShapeMult})->SetFlags(AF::None);
    add(LT::UI_Shape_Solid, {matUIShapeSolid})->SetFlags(AF::None);
    add(LT::UI_Shape_Darken, {matUIShapeDarken})->SetFlags(AF::None);
    add(LT::MetalGameLogo, {matMetalGameLogo})->SetFlags(AF::None);
    add(LT::MatDummyHidden, {matDummyHidden})->SetFlags(AF::None);
}

}  // namespace QORRendering
