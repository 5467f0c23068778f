#pragma once
// One pixel of a texture by texture coordinates, and the sub-mesh count of a mesh holder's mesh.
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/texture_2d.h"

namespace QORHelpers::ExtensionsTexture {

// The pixel at column floor(u x width), row floor(v x height); outside, the texture's wrap mode
// decides.
engine::Color GetPixel(const engine::Texture2D& me, engine::Vector2 uv);

}  // namespace QORHelpers::ExtensionsTexture

namespace QORHelpers::ExtensionsMeshFilter {

// 0 when the holder has no mesh (or it was destroyed).
int SubMeshCount(const engine::MeshHolder& me);

}  // namespace QORHelpers::ExtensionsMeshFilter
