/*
 * Hands out recycled clones of a material kind's originals, registers each with the render hub
 * under the flags of its index, and takes them back in the reverse steps.
 */
#include "render/lumo_material.h"

#include "helpers/engine/engine_material_recycler.h"
#include "render/render_manager.h"

namespace QORRendering {

using namespace AutoUpdateFlags_Extensions;

engine::Material* LumoMaterial::original(int index) const {
    // An index out of range gives null, so material1() is null for a kind with a single original.
    if (index < 0 || index >= OriginalCount()) return nullptr;
    return engineOriginalMaterials[static_cast<std::size_t>(index)].Get();
}

void LumoMaterial::CreateCloneMaterials(std::vector<engine::Material*>& clones) {
    const std::size_t count = engineOriginalMaterials.size();
    // Pointers already in the list are overwritten, not freed, so a caller holding clones must
    // free them first.
    if (clones.size() != count) clones.assign(count, nullptr);
    for (std::size_t i = 0; i < count; ++i) {
        engine::Material* clone =
            QORHelpers::EngineMaterialRecycler::getUniqueEngineMaterial(engineOriginalMaterials[i].Get());
        clones[i] = clone;
        // The null stays in its slot, keeping clone and original indices equal.
        if (clone == nullptr) continue;
        const AutoUpdateFlags flags = autoUpdateFlags(static_cast<int>(i));
        if (HasFlag(flags, AutoUpdateFlags::Ambient))
            clone->SetTexture(Property_AmbientTexture, RenderManager::GetAmbientTexture().texture.Get());
        RenderManager::RegisterMaterial(clone, flags);
    }
}

void LumoMaterial::FreeClonedMaterials(std::vector<engine::Material*>& clones) {
    for (engine::Material* clone : clones) {
        if (clone == nullptr) continue;
        // Comes before the recycler gets the clone, or the hub would keep updating a material that
        // another user may hold.
        RenderManager::UnregisterMaterial(clone);
        QORHelpers::EngineMaterialRecycler::freeUniqueEngineMaterial(clone);
    }
    clones.clear();
}

AutoUpdateFlags LumoMaterial::autoUpdateFlags(int materialIndex) const {
    if (materialIndex == 1) return _autoUpdateFlag1;
    if (materialIndex == 2) return _autoUpdateFlag2;
    return _autoUpdateFlag0;
}

void LumoMaterial::autoUpdateFlags(int materialIndex, AutoUpdateFlags flag) {
    if (materialIndex == 1)
        _autoUpdateFlag1 = flag;
    else if (materialIndex == 2)
        _autoUpdateFlag2 = flag;
    else
        _autoUpdateFlag0 = flag;
}

void LumoMaterial::ResetFlags() {
    // With one original only flag 0 changes; flags 1 and 2 keep their values.
    for (int i = 0; i < OriginalCount(); ++i) autoUpdateFlags(i, AutoUpdateFlags::All);
}

}  // namespace QORRendering
