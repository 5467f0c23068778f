/*
 * Gives an object mesh its own material clones and keeps their textures, layer and depth
 * flattening in step with the mode it is drawn in. InitNew has to run first, because the other
 * steps reach the renderers through the handles it caches. SetLumoMaterial and ChangeRenderingMode
 * both end in updateMaterialFlatRatio, so look and mode can be set in either order. Throughout,
 * clone 0 belongs to the main mesh and clone 1 to the edge laser. A separate component at the end
 * sends light colours and directions to a single material.
 */
#include "render/mesh_renderer_linker.h"

#include <algorithm>

#include "engine/render/graphics_device.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "game/decoration/texture_generator.h"
#include "maths/color/colors.h"
#include "render/lumo_material_setups.h"
#include "render/render_manager.h"

namespace QORRendering {

// Game3D gives the same vector whichever way depth runs. For UI3D, (0.04, 0.45, 0, 0) turns into
// (0.02, -0.1, 1, 0) under reversed depth: x is halved and y becomes 2 x 0.45 - 1.
engine::Vector4 MeshRendererLinker::ZFlatten(RenderingMode mode, bool reversedDepth) {
    if (mode == RenderingMode::Game3D) return {1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector4 v(0.04f, 0.45f, 0.0f, 0.0f);
    if (reversedDepth) v = engine::Vector4(v.x * 0.5f, 2.0f * v.y - 1.0f, 1.0f, 0.0f);
    return v;
}

// Only the mode is carried over. Copying the clone pointers too would let two linkers free the
// same materials.
std::shared_ptr<engine::Component> MeshRendererLinker::Clone() const {
    auto copy = std::make_shared<MeshRendererLinker>();
    copy->lastSetMode = lastSetMode;
    return copy;
}

// Clearing first lets this run again on the same object. The search also returns the object's own
// renderer, so the loop filters it out of the child lists. Those two lists grow together: the same
// index means the same child, and a child without a filter still takes up an entry.
void MeshRendererLinker::InitNew() {
    allRenderers.clear();
    rendChildren.clear();
    filterChildren.clear();
    std::vector<engine::MeshRenderer*> found;
    gameObject().GetComponentsInChildren<engine::MeshRenderer>(found, true);
    for (engine::MeshRenderer* r : found) {
        allRenderers.push_back(engine::HandleOf(r));
        if (&r->gameObject() != &gameObject()) {
            rendChildren.push_back(engine::HandleOf(r));
            filterChildren.push_back(engine::HandleOf(r->gameObject().GetComponent<engine::MeshFilter>()));
        }
    }
    rendParent = engine::HandleOf(gameObject().GetComponent<engine::MeshRenderer>());
    filterParent = engine::HandleOf(gameObject().GetComponent<engine::MeshFilter>());
}

void MeshRendererLinker::SetLumoMaterial(LumoMaterial* material, const Helixor::VisualSettings& vis) {
    // Clones held from an earlier look go back first: re-assigning a material never leaks them.
    FreeMaterials();
    // Set only after the free above, which needs the previous wrapper to take back its clones.
    origLumoMat = material;
    if (material == nullptr) return;
    material->CreateCloneMaterials(clonedMaterials);
    if (clonedMaterials.empty()) return;
    engine::Material* main = clonedMaterials[0];
    if (engine::MeshRenderer* own = rendParent.Get()) own->SetSharedMaterial(main);
    if (main != nullptr)
        main->SetTexture(
            LumoMaterial::Property_LaserTexture,
            TextureGenerator::GetTextureByColor4Type(vis.mainColor, vis.mainFalloff).texture.Get());
    // The edge laser needs both a second clone and a child renderer to draw it; with either
    // missing, only the main mesh gets its look.
    if (clonedMaterials.size() >= 2 && !rendChildren.empty()) {
        engine::Material* edge = clonedMaterials[1];
        if (engine::MeshRenderer* laser = rendChildren[0].Get()) laser->SetSharedMaterial(edge);
        if (edge != nullptr) {
            edge->SetTexture(
                LumoMaterial::Property_LaserTexture,
                TextureGenerator::GetTextureByColor4Type(vis.laserEdgeColor, vis.laserEdgeFalloff)
                    .texture.Get());
            // Written even when the look has no second colour: the null clears the slot instead of
            // leaving whatever texture the clone held.
            engine::Texture* second =
                vis.use2ndEdgeLaserColor
                    ? TextureGenerator::GetTextureByColor4Type(vis.laserEdgeColor2nd, vis.laserEdgeFalloff2nd)
                          .texture.Get()
                    : nullptr;
            edge->SetTexture(LumoMaterial::Property_LaserTexture2, second);
        }
    }
    // New clones know nothing of the current mode, so a linker already switched to UI3D applies it
    // to them here.
    updateMaterialFlatRatio();
}

// The mode is stored before the update, which reads it from the field. Without clones the layer
// still changes, and the stored mode reaches the next clones through SetLumoMaterial.
void MeshRendererLinker::ChangeRenderingMode(RenderingMode mode) {
    lastSetMode = mode;
    const int layer = engine::Layers::NameToLayer(mode == RenderingMode::UI3D ? "UI" : "Default");
    for (const auto& r : allRenderers)
        if (engine::MeshRenderer* renderer = r.Get()) renderer->gameObject().layer = layer;
    updateMaterialFlatRatio();
}

void MeshRendererLinker::updateMaterialFlatRatio() {
    if (clonedMaterials.empty()) return;
    const engine::Vector4 flatten = ZFlatten(lastSetMode, engine::GraphicsDevice::kReversedDepth);
    for (std::size_t i = 0; i < clonedMaterials.size(); ++i) {
        engine::Material* clone = clonedMaterials[i];
        if (clone == nullptr) continue;
        clone->SetVector(LumoMaterial::Property_UIZFlatten, flatten);
        if (lastSetMode == RenderingMode::UI3D) {
            RenderManager::SetFlagMaterial(clone, AutoUpdateFlags::GUI);
            clone->SetTexture(LumoMaterial::Property_AmbientTexture,
                              RenderManager::GetAmbientTexture_UI().texture.Get());
            // Only the UI branch writes this offset; Game3D leaves it as it stands, so switching
            // back does not bring an earlier value back.
            clone->SetVector(LumoMaterial::Property_AmbientUVOffset, engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f));
        } else {
            RenderManager::RemoveFlagMaterial(clone, AutoUpdateFlags::GUI);
            clone->SetTexture(LumoMaterial::Property_AmbientTexture,
                              RenderManager::GetAmbientTexture().texture.Get());
        }
        // Only the edge clone takes the width: 0.208 in the world, 0.02 in the UI.
        if (i == 1) clone->SetFloat(LumoMaterial::Property_LaserWidthPower, EdgeScale(lastSetMode));
    }
}

// Clones go back through the wrapper that made them, so the pointer is cleared after the call.
// With no clones held, nothing changes, the pointer included.
void MeshRendererLinker::FreeMaterials() {
    if (clonedMaterials.empty()) return;
    if (origLumoMat != nullptr)
        origLumoMat->FreeClonedMaterials(clonedMaterials);
    else
        clonedMaterials.clear();
    origLumoMat = nullptr;
}

void MeshRendererLinker::CleanAndHide() {
    FreeMaterials();
    HideAllMeshRenderers();
    // The renderers would otherwise still point at clones just given back. Showing the object
    // again takes both SetLumoMaterial and ShowAllMeshRenderers, as neither does the other's work.
    engine::Material* dummy = LumoMaterialSetups::GetEngineDummyMaterial();
    for (const auto& r : allRenderers)
        if (engine::MeshRenderer* renderer = r.Get()) renderer->SetSharedMaterial(dummy);
}

void MeshRendererLinker::ShowAllMeshRenderers() {
    for (const auto& r : allRenderers)
        if (engine::MeshRenderer* renderer = r.Get()) renderer->SetEnabled(true);
}

// Disables the renderers and not the game object, which stays active with its other components.
void MeshRendererLinker::HideAllMeshRenderers() {
    for (const auto& r : allRenderers)
        if (engine::MeshRenderer* renderer = r.Get()) renderer->SetEnabled(false);
}

// White, with Lab (100, 0, 0), comes out as (1, 0, 0).
engine::Vector3 Update_iPad_Materials::ScaledLab(const engine::Color& c) {
    const engine::Vector3 lab = QORMaths::QORColor::Colors::Rgb2Lab(c, 0.4545f);
    return {lab.x / 100.0f, lab.y / 500.0f, lab.z / 200.0f};
}

void Update_iPad_Materials::Update() {
    engine::Material* m = updateMaterial.Get();
    engine::GameObject* sun = sunLight.Get();
    if (m == nullptr || sun == nullptr) return;
    auto lab4 = [](const engine::Color& c, float w) {
        const engine::Vector3 l = ScaledLab(c);
        return engine::Vector4(l.x, l.y, l.z, w);
    };
    m->SetVector("_TexColorLAB", lab4(materialColor, 1.0f));
    // The clamp writes back into the fields and runs before they are sent, so a negative setting
    // reaches the material as 0.
    for (float* v :
         {&sunRoughness, &sunGlossiness, &moonRoughness, &moonGlossiness, &fillRoughness, &fillGlossiness})
        *v = std::max(*v, 0.0f);
    auto direction = [](engine::GameObject& light) {
        const engine::Vector3 f = light.transform().forward();
        return engine::Vector4(f.x, f.y, f.z, 0.0f);
    };
    m->SetVector("_SunDirection", direction(*sun));
    // A missing moon or fill light skips only its direction; its colours below are still sent, and
    // the material keeps the direction it last had.
    if (engine::GameObject* moon = moonLight.Get()) m->SetVector("_MoonDirection", direction(*moon));
    if (engine::GameObject* fill = fillLight.Get()) m->SetVector("_FillDirection", direction(*fill));
    m->SetFloat("_SunGlossiness", sunGlossiness);
    m->SetFloat("_MoonGlossiness", moonGlossiness);
    m->SetFloat("_FillGlossiness", fillGlossiness);
    // The fourth component carries a second value: roughness with each light's colour, glossiness
    // with its specular colour.
    m->SetVector("_SunColorLAB", lab4(sunColor, sunRoughness));
    m->SetVector("_SunSpecularLAB", lab4(sunSpecular, sunGlossiness));
    m->SetVector("_MoonColorLAB", lab4(moonColor, moonRoughness));
    m->SetVector("_MoonSpecularLAB", lab4(moonSpecular, moonGlossiness));
    m->SetVector("_FillColorLAB", lab4(fillColor, fillRoughness));
    m->SetVector("_FillSpecularLAB", lab4(fillSpecular, fillGlossiness));
}

}  // namespace QORRendering
