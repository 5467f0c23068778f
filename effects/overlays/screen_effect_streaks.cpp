/*
 * Builds the streak burst's mesh once, when the base class asks for it, and afterwards passes only
 * the three shot values on. One blob goes into the shared vertex, UV, direction and index lists
 * first, and the other streaks are turned copies of it. The lists must therefore be empty when the
 * build starts, because the first blob's indices count from 0.
 */
#include "effects/overlays/screen_effect_streaks.h"

#include <algorithm>

#include "core/qor_mathf.h"
#include "engine/math/quaternion.h"
#include "game/decoration/visual_helpers.h"
#include "maths/vectors/qor_vectors.h"
#include "render/lumo_material.h"

namespace Helixor {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

void ScreenEffect_Streaks::requestedMeshNow() {
    createdMeshDataFlags = QORMesh::MeshHelper::Indices | QORMesh::MeshHelper::Verts |
                           QORMesh::MeshHelper::UVs | QORMesh::MeshHelper::UVs2 |
                           QORMesh::MeshHelper::UploadMesh;
    processMesh();
    setLookupTexture();
    setValue(QORRendering::LumoMaterial::Property_EffectPower, 1.0f);
    // Zero radius and brightness leave the new overlay hidden until an animator writes larger
    // values.
    UpdateValues(0.0f, 0.0f, 0.0f);
}

void ScreenEffect_Streaks::createBlob(int segments, float /*radius*/, float blobDist) {
    const Vector3 low(0.0f, blobDist - streakStretch, 0.0f);
    const Vector3 high(0.0f, blobDist + streakStretch, 0.0f);
    // The centre vertex slides along the streak with blobMidLerp. With the defaults and blobDist
    // 1, low is y = 0, high is y = 2 and the centre sits at y = 1.
    verts->push_back(Vector3::Lerp(low, high, std::clamp(blobMidLerp, 0.0f, 1.0f)));
    uvs->push_back(VisualHelpers::CalcLightingUV(1.0f, 1.0f));
    data->push_back(Vector4());
    for (int i = 0; i < segments; ++i) {
        const float angle = 360.0f / static_cast<float>(segments) * static_cast<float>(i);
        const Vector2 dir = QORMaths::QORVectors::AngleToVectorXY(angle);
        verts->push_back(Vector3(dir.x * streakWidth, dir.y * streakStretch + blobDist, 0.0f));
        uvs->push_back(VisualHelpers::CalcLightingUV(0.0f, 0.0f));
        // Only the y part of the direction is stored, so "_Thickness" lengthens a streak and does
        // not widen it.
        data->push_back(Vector4(0.0f, dir.y, 0.0f, 0.0f));
        tri->push_back(0);
        tri->push_back(i + 1);
        tri->push_back(QORCore::QORMathf::ModVertex(i + 2, segments, 1));
    }
}

void ScreenEffect_Streaks::processMesh() {
    createBlob(blobSegments, atRadius, 1.0f);
    // Both sizes are taken before the loop grows the lists. Each copy reads only the first blob,
    // so its angle does not add to the previous copy's: of 10 streaks, number 3 is turned by 108
    // degrees.
    const int n = static_cast<int>(verts->size());
    const int m = static_cast<int>(tri->size());
    for (int k = 1; k < streakCount; ++k) {
        const engine::Quaternion q = engine::Quaternion::Euler(
            0.0f, 0.0f, 360.0f / static_cast<float>(streakCount) * static_cast<float>(k));
        for (int j = 0; j < n; ++j) {
            const auto at = static_cast<std::size_t>(j);
            verts->push_back(q * (*verts)[at]);
            const Vector4 d = (*data)[at];
            // The push direction turns with its vertex, otherwise every streak would stretch along
            // the first one's axis.
            const Vector3 turned = q * Vector3(d.x, d.y, d.z);
            data->push_back(Vector4(turned.x, turned.y, turned.z, 0.0f));
            uvs->push_back((*uvs)[at]);
        }
        for (int i = 0; i < m; ++i) tri->push_back((*tri)[static_cast<std::size_t>(i)] + k * n);
    }
    meshData = newMeshDataFromLists(true);
}

void ScreenEffect_Streaks::UpdateValues(float radius, float thickness, float brightness) {
    applyShotValues(radius, thickness, brightness);
}

}  // namespace Helixor
