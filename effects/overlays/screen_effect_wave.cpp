/*
 * Builds concentric rings into the shared mesh lists, one createRing call per ring, and turns the
 * lists into mesh data at the end. Two stored curves shape the radius and the line width from the
 * innermost ring to the outermost. After the build, a shot changes only the three values that
 * UpdateValues passes to the base class.
 */
#include "effects/overlays/screen_effect_wave.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "game/decoration/visual_helpers.h"
#include "helpers/engine/extensions_animation_curve.h"
#include "maths/vectors/qor_vectors.h"
#include "render/lumo_material.h"

namespace Helixor {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

void ScreenEffect_Wave::requestedMeshNow() {
    createdMeshDataFlags = QORMesh::MeshHelper::Indices | QORMesh::MeshHelper::Verts |
                           QORMesh::MeshHelper::UVs | QORMesh::MeshHelper::UVs2 |
                           QORMesh::MeshHelper::UploadMesh | QORMesh::MeshHelper::MarkUnreadable;
    processMesh();
    setLookupTexture();
    setValue(QORRendering::LumoMaterial::Property_EffectPower, 1.0f);
    UpdateValues(0.0f, 0.0f, 0.0f);
}

void ScreenEffect_Wave::processMesh() {
    const engine::AnimationCurve* rc = QORRendering::CurveMathStore::GetCurve(radiusMode);
    const engine::AnimationCurve* wc = QORRendering::CurveMathStore::GetCurve(lineWidthMode);
    // Both curves are needed for any ring. When one is missing the code still goes on to make mesh
    // data from the empty lists, so the rest of the set-up runs as usual.
    if (rc == nullptr || wc == nullptr) {
        // The store has already named the missing curve; the wave is built empty and shows nothing.
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "ScreenEffect_Wave \"" + gameObject().name() +
                                     "\": its radius or line-width curve is missing; the wave has no rings");
    } else {
        using QORHelpers::ExtensionsAnimationCurve::EvaluateSafe;
        for (int i = 0; i < ringCount; ++i) {
            // The ring's place from 0 (innermost) to 1 (outermost). A single ring has no range to
            // interpolate over and takes 0, so it gets minRadius and minSubdivision.
            const float t =
                ringCount > 1 ? std::clamp(engine::Mathf::InverseLerp(0.0f, static_cast<float>(ringCount - 1),
                                                                      static_cast<float>(i)),
                                           0.0f, 1.0f)
                              : 0.0f;
            const float subdivision = engine::Mathf::LerpUnclamped(static_cast<float>(minSubdivision),
                                                                   static_cast<float>(maxSubdivision), t);
            // The fraction is cut off. With the defaults, ring 3 of 10 has t = 3 / 9, so a
            // subdivision of 26.67 gives 26 segments, and its radius is 0.467 before the curve's
            // factor.
            const int segments = static_cast<int>(subdivision);
            const float width = lineWidth * EvaluateSafe(wc, t);
            const float radius = engine::Mathf::LerpUnclamped(minRadius, maxRadius, t) * EvaluateSafe(rc, t);
            createRing(segments, width, radius);
        }
    }
    meshData = newMeshDataFromLists(true);
}

void ScreenEffect_Wave::createRing(int segments, float width, float radius) {
    // The corners run inner, centre, outer at the segment's start, then outer, centre, inner at
    // its end. The first two triangles fill the inner quad and the last two the outer one; a
    // change of order in positions must be matched here, in kV and in pushes.
    static constexpr int kTriangles[12] = {0, 1, 5, 5, 1, 4, 4, 1, 3, 3, 1, 2};
    static const float kV[6] = {0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f};
    // Leaves before the division below when a ring has no segments.
    if (segments <= 0) return;
    const float a = 360.0f / static_cast<float>(segments);
    for (int s = 0; s < segments; ++s) {
        const Vector2 a2 = QORMaths::QORVectors::AngleToVectorXY(a * static_cast<float>(s));
        const Vector2 b2 = QORMaths::QORVectors::AngleToVectorXY(a * static_cast<float>(s) + a);
        const Vector3 dA(a2.x, a2.y, 0.0f);
        const Vector3 dB(b2.x, b2.y, 0.0f);
        const Vector3 wA = dA * width;
        const Vector3 wB = dB * width;
        const Vector3 pA = dA * radius;
        const Vector3 pB = dB * radius;
        // Normalised, so the push has the same length whatever the line width. It takes its sign
        // from the width offset, so an edge is pushed away from the centre line even for a
        // negative width.
        const Vector3 nA = wA.normalized();
        const Vector3 nB = wB.normalized();
        const int b = static_cast<int>(verts->size());
        // The width counts to each side of the centre line: radius 1 and width 0.07 put the edges
        // at 0.93 and 1.07, a band 0.14 wide.
        const Vector3 positions[6] = {pA - wA, pA, pA + wA, pB + wB, pB, pB - wB};
        const Vector3 pushes[6] = {nA * -1.0f, Vector3::zero(), nA, nB, Vector3::zero(), nB * -1.0f};
        for (int v = 0; v < 6; ++v) {
            verts->push_back(positions[v]);
            uvs->push_back(VisualHelpers::CalcLightingUV(kV[v]));
            data->push_back(Vector4(pushes[v].x, pushes[v].y, pushes[v].z, 0.0f));
        }
        for (int i : kTriangles) tri->push_back(b + i);
    }
}

void ScreenEffect_Wave::UpdateValues(float radius, float thickness, float brightness) {
    applyShotValues(radius, thickness, brightness);
}

}  // namespace Helixor
