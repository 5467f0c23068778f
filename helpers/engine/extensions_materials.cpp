/*
 * Thin layer between callers and engine materials: copies are taken from and returned to
 * EngineMaterialRecycler, and the setters and tests ask engine::IsAlive before they touch the
 * material.
 */
#include "helpers/engine/extensions_materials.h"

#include "engine/render/builtin_materials.h"
#include "helpers/engine/engine_material_recycler.h"

namespace QORHelpers::ExtensionsMaterials {

engine::Material* LumoAlloc(const engine::Material* me) {
    return EngineMaterialRecycler::getUniqueEngineMaterial(me);
}

// The alive test keeps a copy that was destroyed while in use from going back to the recycler.
void LumoFree(engine::Material* me) {
    if (engine::IsAlive(me)) EngineMaterialRecycler::freeUniqueEngineMaterial(me);
}

bool TrySetValue(engine::Material* me, std::string_view parname, const QorTexture& tex) {
    if (!engine::IsAlive(me)) return false;
    me->SetTexture(parname, tex.texture.Get());
    return true;
}

void TrySetValue(engine::Material* me, std::string_view parname, float value) {
    if (engine::IsAlive(me)) me->SetFloat(parname, value);
}

void TrySetValue(engine::Material* me, std::string_view parname, const engine::Vector4& value) {
    if (engine::IsAlive(me)) me->SetVector(parname, value);
}

void TrySetValue(engine::Material* me, std::string_view parname, const engine::Matrix4x4& value) {
    if (engine::IsAlive(me)) me->SetMatrix(parname, value);
}

// The default is recognised by address, so a copy of it taken through LumoAlloc gives false.
bool isNull(const engine::Material* me) {
    return !engine::IsAlive(me) || me == engine::BuiltinMaterials::UIDefault();
}

// Gives the same answer as isNull for every input, since isNull makes the alive test too.
bool isDefault(const engine::Material* me) {
    if (!engine::IsAlive(me)) return true;
    return isNull(me);
}

}  // namespace QORHelpers::ExtensionsMaterials
