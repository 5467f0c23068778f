#pragma once
// LumoMaterialSetups: the store of the game's material kinds, a one-instance component on the object
// template "Helixor/LumoMaterial_Store" with one engine material per field (33, in field order). Its
// table maps each LumoMaterialType to a LumoMaterial wrapper of one or two of those materials with the
// per-frame updates their clones take. The template is built in code: each field is a material of the
// shader kind named in kFields (assets/shaders/<kind>.glsl; a test keeps every one shipped, as a
// missing one draws the renderer's debug colour). The store is made once (warm-up, or a scene that holds it)
// and lives for the whole run; the table is never rebuilt. Main thread only.
#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "core/singleton.h"
#include "engine/render/mesh_backend.h"
#include "engine/scene/handle.h"
#include "render/lumo_material.h"

namespace QORRendering {

class LumoMaterialSetups final : public QORCore::Singleton<LumoMaterialSetups> {
public:
    static constexpr const char* kTemplatePath = "Helixor/LumoMaterial_Store";
    static constexpr int kFieldCount = 33;

    // The editor fields, in order.
    enum Field : int {
        matTunnelRim,
        matTunnelRimOpaque,
        matInfinitePlaneAdd,
        matLevelObject,
        matLevelEnemy,
        matLevelWall,
        matLevelWall_Low,
        matEdgeLaser,
        matEdgeLaser_Item,
        matEdgeLaserVig,
        matEdgeLaserFogVig,
        matFlareBright,
        matFlareSimple,
        matScreenEffect,
        matTriangleExplosion,
        mat3DLaser,
        matSkyboxAdditive,
        matSkyboxOpaque,
        matSkyboxItem,
        matSkyboxGrid,
        matUIFontExtruder,
        matUIFontExtruderMult,
        matUIImageExtruder,
        matUIImageRaw,
        matUIGlow,
        matUIHUD,
        matUIHUDAnim,
        matUIShape,
        matUIShapeMult,
        matUIShapeSolid,
        matUIShapeDarken,
        matMetalGameLogo,
        matDummyHidden,
    };
    struct FieldInfo {
        const char* name;
        const char* shaderKind;
    };
    static const std::array<FieldInfo, kFieldCount>& kFields();

    std::array<engine::Handle<engine::Material>, kFieldCount> materials;
    engine::Material* field(Field f) const { return materials[static_cast<std::size_t>(f)].Get(); }

    // The wrapper of a kind (initialising the store on first use); none for None, for a kind without an
    // entry and when no store exists (logged once).
    static LumoMaterial* GetMaterialRef(LumoMaterialType type);
    // The original of MatDummyHidden; none when the table has no such entry (does not initialise).
    static engine::Material* GetEngineDummyMaterial();
    // A new wrapper of one loose material: kind None, all flags 0; the caller owns it.
    static std::unique_ptr<LumoMaterial> CreateFromEngineMaterial(engine::Material* material);
    static bool IsValid(const LumoMaterial* material);
    // Instantiates the store's template and initialises it, unless the store is initialised.
    static void Warmup();
    // Links the program of every kind's shader and of the canvases' own ("ui_default") now, for the
    // layout the game draws them with (not skinned), so no first draw of a kind links one inside a frame.
    static void WarmupShaders();
    // The code-built template (registered by Warmup and GetMaterialRef when missing).
    static void RegisterTemplate();
    // Forgets the table and the singleton (tests).
    static void ResetForTests();
    // The number of entries of the table (34 once initialised).
    static int TableSize() { return static_cast<int>(matSetups().size()); }

    void initSingleton() override;
    void init();
    LumoMaterial* add(LumoMaterialType type, std::initializer_list<Field> originals);
    void Start() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    static std::unordered_map<int, std::unique_ptr<LumoMaterial>>& matSetups();
};

}  // namespace QORRendering
