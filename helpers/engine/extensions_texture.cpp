/*
 * Reads a texture's pixel at fractional coordinates and counts the sub-meshes of a holder's mesh.
 */
#include "helpers/engine/extensions_texture.h"

#include <cmath>

namespace QORHelpers::ExtensionsTexture {

engine::Color GetPixel(const engine::Texture2D& me, engine::Vector2 uv) {
    // Floor rather than a bare cast: with width 4, u = -0.1 gives column -1, where truncation
    // would give 0.
    const int x = static_cast<int>(std::floor(uv.x * static_cast<float>(me.width())));
    const int y = static_cast<int>(std::floor(uv.y * static_cast<float>(me.height())));
    return me.GetPixel(x, y);
}

}  // namespace QORHelpers::ExtensionsTexture

namespace QORHelpers::ExtensionsMeshFilter {

int SubMeshCount(const engine::MeshHolder& me) {
    const engine::Mesh* mesh = me.sharedMesh();
    return engine::IsAlive(mesh) ? mesh->subMeshCount() : 0;
}

}  // namespace QORHelpers::ExtensionsMeshFilter
