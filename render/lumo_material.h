#pragma once
// LumoMaterial: one material kind of the store: its original engine materials (index 0 the main
// material, index 1 the edge laser's where there is one) with the per-frame updates each clone of them
// needs. Renderers never draw with the originals: they take clones (CreateCloneMaterials), each from the
// recycler's free list of its original and registered with the render hub, and give them back
// (FreeClonedMaterials), which unregisters them first. A reused clone keeps its previous user's values,
// so every user sets its textures after cloning. The wrapper owns neither its originals (the store's
// object does) nor the clones (the caller's list does).
//
// The static property names are the shader value names all rendering code writes.
#include <string_view>
#include <vector>

#include "engine/render/mesh_backend.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "game/decoration/lumo_material_type.h"
#include "mesh/material_clones.h"
#include "render/auto_update_flags.h"

namespace QORRendering {

class LumoMaterial final : public QORMesh::MaterialCloneSource {
public:
    static constexpr std::string_view Property_LightingTexture = "_LightingGradient";
    static constexpr std::string_view Property_LaserTexture = "_LaserTex";
    static constexpr std::string_view Property_LaserTexture2 = "_LaserTex2";
    static constexpr std::string_view Property_RimTexture = "_LightTex";
    static constexpr std::string_view Property_RimTexture2 = "_LightTex2";
    static constexpr std::string_view Property_LightingScale = "_Brightness";
    static constexpr std::string_view Property_EffectPower = "_Power";
    static constexpr std::string_view Property_EffectScale = "_Scale";
    static constexpr std::string_view Property_LaserWidthPower = "_Scale";
    static constexpr std::string_view Property_Color = "_Color";
    static constexpr std::string_view Property_UIZFlatten = "_ZFlatten";
    static constexpr std::string_view Property_BlockClipTexture = "_Tex";
    static constexpr std::string_view Property_BlockTunnelDimension = "tunnelDimensions";
    static constexpr std::string_view Property_AmbientTexture = "_AmbTex";
    static constexpr std::string_view Property_AmbientUVOffset = "_AmbUV";
    static constexpr std::string_view Property_DitherTexture = "_DitherTex";
    static constexpr std::string_view Property_ScreenInfo = "_ScreenInfo";
    static constexpr std::string_view Property_TexelOffsetInfo = "_HalfTexelOffset";
    static constexpr std::string_view Property_EffectValues = "_EffectValues";
    static constexpr std::string_view Property_VignetPower = "_Vignet";
    static constexpr std::string_view Property_FogColor = "_fogColor";
    static constexpr std::string_view Property_FogInfo = "_fogDistance";
    static constexpr std::string_view Property_FogDimension = "_fogDimension";
    static constexpr std::string_view Property_FlareVignet = "_VignetFlareOut";
    static constexpr std::string_view Property_FrameInfo = "_FrameSign";
    static constexpr std::string_view Property_WorldCameraInfo = "_worldSpaceCamPos";
    static constexpr std::string_view Property_HDR = "_HDR";

    LumoMaterialType type = LumoMaterialType::None;
    // An editor texture no code reads.
    engine::Handle<engine::Texture> lightTexture;
    std::vector<engine::Handle<engine::Material>> engineOriginalMaterials;
    AutoUpdateFlags _autoUpdateFlag0 = AutoUpdateFlags::None;
    AutoUpdateFlags _autoUpdateFlag1 = AutoUpdateFlags::None;
    AutoUpdateFlags _autoUpdateFlag2 = AutoUpdateFlags::None;

    // Makes clones exactly one per original (a list of another length is replaced) and registers each
    // with the flags of its index; a clone whose flags hold Ambient gets the ambient texture at once.
    void CreateCloneMaterials(std::vector<engine::Material*>& clones) override;
    // Unregisters and frees every clone in order, then empties the list.
    void FreeClonedMaterials(std::vector<engine::Material*>& clones) override;

    // Index 1 reads _autoUpdateFlag1, 2 reads _autoUpdateFlag2, every other index _autoUpdateFlag0.
    AutoUpdateFlags autoUpdateFlags(int materialIndex) const;
    void autoUpdateFlags(int materialIndex, AutoUpdateFlags flag);
    // Every index below the number of originals to All.
    void ResetFlags();
    void SetFlags(AutoUpdateFlags flags) { _autoUpdateFlag0 = flags; }
    void SetFlags(AutoUpdateFlags flags0, AutoUpdateFlags flags1) {
        _autoUpdateFlag0 = flags0;
        _autoUpdateFlag1 = flags1;
    }
    engine::Material* material0() const { return original(0); }
    engine::Material* material1() const { return original(1); }
    engine::Material* original(int index) const;
    int OriginalCount() const { return static_cast<int>(engineOriginalMaterials.size()); }
};

// The render queue for a depth: every depth draws with the transparent queue.
class EngineQueue {
public:
    enum class EngineRenderQueues : int {
        Background = 1000,
        Geometry = 2000,
        AlphaTest = 2450,
        Transparent = 3000,
        Overlay = 4000
    };
    static EngineRenderQueues RenderQueueForZ(float) { return EngineRenderQueues::Transparent; }
};

}  // namespace QORRendering
