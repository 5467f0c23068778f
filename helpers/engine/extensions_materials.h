#pragma once
// Material helpers: per-user copies through the recycler (LumoAlloc, LumoFree), value setters by
// shader property name, and the test for a missing or default UI material.
//
// "Missing" is the engine's test: no material, or one the engine has destroyed. Every setter does
// nothing on a missing material (a copy destroyed under its user must not stop the frame); the
// texture form says so by returning false.
#include <string_view>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector4.h"
#include "engine/render/mesh_backend.h"
#include "helpers/engine/qor_texture.h"

namespace QORHelpers::ExtensionsMaterials {

// A copy of `me` for the caller alone, reusing a freed copy of the same source when there is one;
// null (one log line) for a missing source.
engine::Material* LumoAlloc(const engine::Material* me);
// Hands a copy back for reuse; a missing material, or one the recycler did not hand out, is ignored.
void LumoFree(engine::Material* me);

bool TrySetValue(engine::Material* me, std::string_view parname, const QorTexture& tex);
void TrySetValue(engine::Material* me, std::string_view parname, float value);
void TrySetValue(engine::Material* me, std::string_view parname, const engine::Vector4& value);
void TrySetValue(engine::Material* me, std::string_view parname, const engine::Matrix4x4& value);

// True for a missing material and for the UI's default graphic material.
bool isNull(const engine::Material* me);
bool isDefault(const engine::Material* me);

}  // namespace QORHelpers::ExtensionsMaterials
