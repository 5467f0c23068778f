/*
 * Builds a static grid of lines that fills the camera's view at the overlay distance. On the
 * base's request, processMesh measures the view, derives spacing and line width from it, and has
 * the two create methods append strips to the shared lists before they are packed into meshData.
 * The look is then fixed through the lookup texture and shader values.
 */
#include "effects/overlays/screen_effect_grid.h"

#include "game/decoration/visual_helpers.h"
#include "helpers/engine/extensions_camera.h"
#include "mesh/mesh_data.h"
#include "render/lumo_material.h"

namespace Helixor {

using engine::Vector2;
using engine::Vector3;
using QORRendering::LumoMaterial;

namespace {
// UVs of a line's six vertices: edge, centre, edge on each end.
const float kLineV[6] = {0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f};
}  // namespace

void ScreenEffect_Grid::requestedMeshNow() {
    createdMeshDataFlags = QORMesh::MeshHelper::Indices | QORMesh::MeshHelper::Verts |
                           QORMesh::MeshHelper::UVs | QORMesh::MeshHelper::UploadMesh;
    processMesh();
    setLookupTexture();
    // Replaces the brightness of 1 that resetShaderValues wrote just before the build.
    setValue(LumoMaterial::Property_LightingScale, 0.19f);
    setValue(LumoMaterial::Property_EffectPower, 1.0f);
    setValue("_Radius", 1.0f);
    setValue("_Thickness", 0.0f);
}

void ScreenEffect_Grid::processMesh() {
    const float dist = overlayDistance();
    // Without a camera the size is zero and all the lines collapse to a point.
    const Vector2 size = alignToCamera != nullptr
                             ? QORHelpers::ExtensionsCamera::CalcSizeAtDistance(*alignToCamera, dist)
                             : Vector2();
    const Vector2 hv = size * 0.5f;
    // With no lines of a kind its step is never used.
    const Vector2 step(uCount > 0 ? hv.x / static_cast<float>(uCount) : 0.0f,
                       vCount > 0 ? hv.y / static_cast<float>(vCount) : 0.0f);
    // A half-width, as step is half the distance between lines. With lineWidth 2 it is 0.4 of
    // step, so a strip covers 0.8 of step, or 40% of the spacing.
    const Vector2 width = step * (0.2f * lineWidth);
    createVerticals(hv, step, width, dist);
    createHorizontals(hv, step, width, dist);
    meshData = newMeshDataFromLists(false);
}

void ScreenEffect_Grid::createVerticals(Vector2 hv, Vector2 step, Vector2 width, float dist) {
    static constexpr int kTriangles[12] = {0, 1, 5, 5, 1, 4, 4, 1, 3, 3, 1, 2};
    for (int a = 0; a < uCount; ++a) {
        // Centres the lines in equal cells, half a cell in from each side: hv.x = 1 with 4 lines
        // gives step 0.25 and centres -0.75, -0.25, 0.25 and 0.75.
        const float c = 2.0f * static_cast<float>(a) * step.x - (hv.x - step.x);
        // Taken before the six vertices are added, so the indices stay right behind whatever the
        // lists already hold.
        const int b = static_cast<int>(verts->size());
        const Vector3 corners[6] = {{c - width.x, hv.y, dist},  {c, hv.y, dist},  {c + width.x, hv.y, dist},
                                    {c + width.x, -hv.y, dist}, {c, -hv.y, dist}, {c - width.x, -hv.y, dist}};
        for (int v = 0; v < 6; ++v) {
            verts->push_back(corners[v]);
            uvs->push_back(VisualHelpers::CalcLightingUV(kLineV[v]));
        }
        for (int i : kTriangles) tri->push_back(b + i);
    }
}

void ScreenEffect_Grid::createHorizontals(Vector2 hv, Vector2 step, Vector2 width, float dist) {
    // Differs from the table for verticals because these corners run round the strip the other
    // way; both tables give clockwise triangles with x to the right and y up.
    static constexpr int kTriangles[12] = {0, 5, 1, 1, 5, 4, 4, 3, 2, 2, 1, 4};
    for (int row = 0; row < vCount; ++row) {
        const float c = 2.0f * static_cast<float>(row) * step.y - (hv.y - step.y);
        const int b = static_cast<int>(verts->size());
        const Vector3 corners[6] = {{-hv.x, c + width.y, dist}, {-hv.x, c, dist}, {-hv.x, c - width.y, dist},
                                    {hv.x, c - width.y, dist},  {hv.x, c, dist},  {hv.x, c + width.y, dist}};
        for (int v = 0; v < 6; ++v) {
            verts->push_back(corners[v]);
            uvs->push_back(VisualHelpers::CalcLightingUV(kLineV[v]));
        }
        for (int i : kTriangles) tri->push_back(b + i);
    }
}

}  // namespace Helixor
