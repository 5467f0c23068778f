#pragma once
// MeshRendererLinker: on every object mesh built by the shape modeller (walls, coins, stars, HUD and menu
// objects). It caches the object's renderers (its own: the main mesh; its children's: entry 0 is the
// edge laser), gives the object its material clones with their lookup textures, switches it between the
// game world (Game3D: layer "Default") and the UI (UI3D: layer "UI", depth flattened into a front slab,
// the UI's ambient texture) and shows or hides it. A template keeps no clones and draws the store's
// hidden dummy material; each placed copy takes its own clones, which it frees before it goes.
//
// The engine copies a component's values when an object is instantiated but does not point them at the
// copy's own renderers: a copy's caches are filled again by InitInstantiated_OBSOLETE (the mesh pool
// calls it on every new copy). Main thread only.
#include <memory>
#include <vector>

#include "core/plain_behavior.h"
#include "engine/math/vector4.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/handle.h"
#include "objects/render_services.h"
#include "render/lumo_material.h"

namespace QORRendering {

class MeshRendererLinker final : public QORCore::PlainBehavior {
public:
    enum class RenderingMode : int { Game3D = 0, UI3D = 1 };

    std::vector<engine::Handle<engine::MeshRenderer>> allRenderers;
    std::vector<engine::Handle<engine::MeshRenderer>> rendChildren;
    engine::Handle<engine::MeshFilter> filterParent;
    engine::Handle<engine::MeshRenderer> rendParent;
    std::vector<engine::Handle<engine::MeshFilter>> filterChildren;
    LumoMaterial* origLumoMat = nullptr;
    std::vector<engine::Material*> clonedMaterials;
    RenderingMode lastSetMode = RenderingMode::Game3D;

    // "_ZFlatten" of the two modes (UI3D as the reversed depth buffer of this renderer gives it).
    static engine::Vector4 ZFlatten(RenderingMode mode, bool reversedDepth);
    // "_Scale" of the edge-laser clone.
    static float EdgeScale(RenderingMode mode) { return mode == RenderingMode::UI3D ? 0.02f : 0.208f; }

    void InitNew();
    // Fills the caches again with the copy's own renderers (see above).
    void InitInstantiated_OBSOLETE() { InitNew(); }
    // Frees the clones it holds first, then clones the wrapper and sets the lookup textures.
    void SetLumoMaterial(LumoMaterial* material, const Helixor::VisualSettings& visSettings);
    void ChangeRenderingMode(RenderingMode mode);
    void FreeMaterials();
    void CleanAndHide();
    void ShowAllMeshRenderers();
    void HideAllMeshRenderers();
    engine::Material* hackGetMainMaterial() const {
        return clonedMaterials.empty() ? nullptr : clonedMaterials.front();
    }

    void OnDestroy() override { FreeMaterials(); }
    // A copy starts without clones and without caches.
    std::shared_ptr<engine::Component> Clone() const override;

private:
    void updateMaterialFlatRatio();
};

// Feeds one material with lighting colours in Lab space and light directions each frame: a sun (required)
// and an optional moon and fill light.
class Update_iPad_Materials final : public QORCore::PlainBehavior {
public:
    engine::Handle<engine::Material> updateMaterial;
    engine::Color materialColor{0.9f, 0.7f, 0.4f, 0.0f};
    engine::Handle<engine::GameObject> sunLight;
    float sunRoughness = 2.5f;
    float sunGlossiness = 50.0f;
    engine::Color sunColor{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Color sunSpecular{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Handle<engine::GameObject> moonLight;
    float moonRoughness = 2.5f;
    float moonGlossiness = 50.0f;
    engine::Color moonColor{0.1f, 0.1f, 0.1f, 0.0f};
    engine::Color moonSpecular{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Handle<engine::GameObject> fillLight;
    float fillRoughness = 2.5f;
    float fillGlossiness = 50.0f;
    engine::Color fillColor{0.1f, 0.1f, 0.1f, 0.0f};
    engine::Color fillSpecular{0.0f, 0.0f, 0.0f, 0.0f};

    // The colour's CIE Lab value after raising its channels to 1 / 0.4545, scaled to (L/100, a/500, b/200).
    static engine::Vector3 ScaledLab(const engine::Color& c);
    void Update() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace QORRendering
