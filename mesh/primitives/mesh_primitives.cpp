/*
 * Builds the sky shapes and supplies the scratch lists that the laser shapes share. A builder
 * empties the scratch through Begin, appends to its lists, and copies them into the MeshData with
 * StoreFaces or StoreEdges. Since there is one scratch object, a second Begin before the copy
 * would wipe the first shape. The dome and the horizon take their first UV component from
 * calSunPower, and unlike the grid and the pyramid they leave the bounds as they were.
 */
#include "mesh/primitives/mesh_primitives.h"

#include <cmath>

#include "core/qor_mathf.h"
#include "engine/scene/log.h"
#include "maths/math_helpers.h"
#include "mesh/primitives/primitive_scratch.h"

namespace QORMesh {

using engine::Vector2;
using engine::Vector3;
using primitives_detail::PrimitiveScratch;

MeshData::EdgeInfo MeshPrimitives::tempEdge{};

namespace primitives_detail {

PrimitiveScratch& PrimitiveScratch::Begin() {
    static PrimitiveScratch scratch = [] {
        PrimitiveScratch s;
        s.positions.reserve(100);
        s.uvs.reserve(100);
        s.indices.reserve(100);
        s.edges.reserve(100);
        return s;
    }();
    scratch.positions.clear();
    scratch.uvs.clear();
    scratch.indices.clear();
    scratch.edges.clear();
    return scratch;
}

// The builders add both end points before the edge, as the positions list is handed on with the
// two indices.
void PrimitiveScratch::AddEdge(int a, int b) {
    edges.push_back(MeshPrimitives::tempEdge.Fill(a, b, &positions));
}

void PrimitiveScratch::AddEdge(int a, int b, float w0, float w1) {
    edges.push_back(MeshPrimitives::tempEdge.Fill(a, b, w0, w1, &positions));
}

void PrimitiveScratch::StoreFaces(MeshData& meshData) const {
    meshData.verts = std::vector<Vector3>(positions.begin(), positions.end());
    meshData.uv1_2 = std::vector<Vector2>(uvs.begin(), uvs.end());
    meshData.indices = std::vector<int>(indices.begin(), indices.end());
}

void PrimitiveScratch::StoreEdges(MeshData& meshData) const {
    meshData.cachedEdgeList = std::vector<MeshData::EdgeInfo>(edges.begin(), edges.end());
}

}  // namespace primitives_detail

float MeshPrimitives::calSunPower(float degAngle, float maxAngle) {
    if (maxAngle == 0.0f) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "MeshPrimitives.calSunPower: an arc of 0 degrees has no power curve");
        return 0.0f;
    }
    const float m = maxAngle / 2.0f;
    // Scaled distance from the arc's ends, 0 there and 1 in the middle: with maxAngle 180, 45
    // degrees gives 1 - 45 / 90 = 0.5, and 200 degrees gives a negative value.
    const float x = 1.0f - std::fabs(degAngle - m) / m;
    // Outside the arc the curve would have no real value: it stays dark there.
    if (x <= 0.0f) return 0.0f;
    return QORCore::QORMathf::Gamma(x, 0.8f);
}

void MeshPrimitives::GetSimpleGroundGrid(MeshData& meshData, int, float size, int linesPerGrid,
                                         float lineWidth) {
    PrimitiveScratch& s = PrimitiveScratch::Begin();
    const float spacing = linesPerGrid > 0 ? size / static_cast<float>(linesPerGrid) : 0.0f;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < linesPerGrid; ++i) {
            // No line lies at size itself: size 10 with 5 lines ends at 8.
            const float t = spacing * static_cast<float>(i);
            const Vector3 A = pass == 0 ? Vector3(0, 0, t) : Vector3(t, 0, 0);
            const Vector3 B = pass == 0 ? Vector3(size, 0, t) : Vector3(t, 0, size);
            // The offset is -z for lines along x and +x for lines along z, which gives both passes
            // the same winding seen from above.
            const Vector3 D = pass == 0 ? Vector3(0, 0, -lineWidth) : Vector3(lineWidth, 0, 0);
            const int b = static_cast<int>(s.positions.size());
            s.positions.insert(s.positions.end(), {A + D, A, B, B + D, A - D, B - D});
            s.uvs.insert(s.uvs.end(), {{1, 0}, {1, 0.5f}, {1, 0.5f}, {1, 0}, {1, 1}, {1, 1}});
            // Two quads share the centre edge b + 1 to b + 2, so the second UV component runs 0,
            // 0.5, 1 across a ribbon 2 * lineWidth wide.
            s.indices.insert(s.indices.end(),
                             {b, b + 1, b + 2, b + 2, b + 3, b, b + 1, b + 4, b + 5, b + 5, b + 2, b + 1});
        }
    }
    s.StoreFaces(meshData);
    meshData.bounds = engine::Bounds(Vector3(size / 2, 0, size / 2), Vector3(size, 0, size));
}

void MeshPrimitives::GetPyramid(MeshData& meshData, int flags, float scaleWidth, float scaleHeight,
                                bool createBottom) {
    PrimitiveScratch& s = PrimitiveScratch::Begin();
    const float w = scaleWidth, h = scaleHeight;
    s.positions = {{-w, 0, -w}, {-w, 0, w}, {w, 0, w}, {w, 0, -w}, {0, h, 0}};
    for (const Vector2& uv : {Vector2(0.2f, 0.2f), Vector2(0.2f, 0.5f), Vector2(0.3f, 0.2f),
                              Vector2(0.4f, 0.5f), Vector2(0.8f, 0.8f)})
        s.uvs.push_back(uv * 0.6f);
    // The base is never closed with faces.
    s.indices = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    s.StoreFaces(meshData);
    if (HasFlag(flags, Edges)) {
        // Adds only the outline of the base, and only along with the Edges flag.
        if (createBottom) {
            s.AddEdge(0, 1);
            s.AddEdge(1, 2);
            s.AddEdge(2, 3);
            s.AddEdge(3, 0);
        }
        for (int corner = 0; corner < 4; ++corner) s.AddEdge(corner, 4, 0.2f, 1.0f);
        s.StoreEdges(meshData);
    }
    meshData.bounds = engine::Bounds(Vector3(0, h / 2, 0), Vector3(2 * w, h, 2 * w));
}

void MeshPrimitives::GetHorizon(MeshData& meshData, int, int radialSegments, float radius, float height,
                                float createAngleSize) {
    // One segment would make the step below divide by zero, and calSunPower has no curve over a
    // zero arc.
    if (radialSegments < 2 || createAngleSize == 0.0f) {
        engine::Log::Error(engine::LogChannel::Mesh,
                           "MeshPrimitives.GetHorizon: needs two or more segments over a non-zero arc");
        return;
    }
    PrimitiveScratch& s = PrimitiveScratch::Begin();
    const bool closed = createAngleSize >= 360.0f;
    // A closed ring's last angle would repeat the first.
    const int P = closed ? radialSegments - 1 : radialSegments;
    // Five segments over 180 degrees give points at 0, 45, 90, 135 and 180; over 360 they give 0,
    // 90, 180 and 270, with the fifth dropped.
    const float step = 1.0f / static_cast<float>(radialSegments - 1);
    for (int i = 0; i < P; ++i) {
        const float a = step * static_cast<float>(i) * createAngleSize;
        const float sun = calSunPower(a, createAngleSize);
        const Vector3 c = QORMaths::MathHelpers::CirclePointXZ_Deg(a) * radius;
        s.positions.emplace_back(c.x, height, c.z);
        s.uvs.emplace_back(sun, 0.0f);
        s.positions.emplace_back(c.x, -height, c.z);
        s.uvs.emplace_back(sun, 1.0f);
    }
    const int Q = closed ? P : P - 1;
    for (int k = 0; k < Q; ++k) {
        const int j = 2 * k + 2;
        // Wraps the last quad of a closed ring: with P = 4 and k = 3, j is 8 and n becomes 0. On
        // an open arc j stays below 2 * P.
        const int n = j % (2 * P);
        s.indices.insert(s.indices.end(), {j - 2, n, j - 1, n, n + 1, j - 1});
    }
    s.StoreFaces(meshData);
}

// Vertices are laid out ring by ring from near the pole to the equator, P to a ring, with the pole
// itself last. The dome is built upright and, for a negative sign, mirrored at the end.
void MeshPrimitives::GetHemiSphere(MeshData& meshData, int, int radialSegments, int heightSegments,
                                   float radius, float sign, float createAngleSize) {
    if (radialSegments < 2 || heightSegments < 1 || createAngleSize == 0.0f) {
        engine::Log::Error(
            engine::LogChannel::Mesh,
            "MeshPrimitives.GetHemiSphere: needs two or more segments, a ring and a non-zero arc");
        return;
    }
    PrimitiveScratch& s = PrimitiveScratch::Begin();
    const bool closed = createAngleSize >= 360.0f;
    const int P = closed ? radialSegments - 1 : radialSegments;
    const float f = sign < 0.0f ? 13.0f : 1.0f;
    const float toRad = 3.1415927f / 180.0f;
    const float thetaStep = 1.0f / static_cast<float>(radialSegments - 1);
    for (int h = 1; h <= heightSegments; ++h) {
        // Reaches 90 degrees at the last ring: three height segments give 30, 60 and 90.
        const float phi =
            (1.0f / static_cast<float>(heightSegments)) * 0.5f * static_cast<float>(h) * 180.0f * toRad;
        for (int j = 0; j < P; ++j) {
            const float thetaDeg = thetaStep * static_cast<float>(j) * createAngleSize;
            const float sun = calSunPower(thetaDeg, createAngleSize);
            const float theta = thetaDeg * toRad;
            const Vector3 p =
                Vector3(std::sin(theta) * std::sin(phi), std::cos(phi), std::cos(theta) * std::sin(phi)) *
                radius;
            s.positions.push_back(p);
            // Uses the height before any mirroring, so the value is about 1 at the equator for
            // either sign; with f = 13 it falls to 0 at a height of radius / 13 and is negative
            // above that.
            s.uvs.emplace_back(sun, 1.0f - f * p.y / radius);
        }
    }
    const int top = P * heightSegments;
    s.positions.emplace_back(0.0f, radius, 0.0f);
    s.uvs.emplace_back(0.0f, 0.0f);
    const int Q = closed ? P : P - 1;
    const int m = Q / 2;
    // Joins each ring to the one below it. With a single height segment nothing runs here, and the
    // fan around the pole is the whole shape.
    for (int h = 1; h <= heightSegments - 1; ++h) {
        const int a = (h - 1) * P, b = a + P;
        for (int k = 0; k < Q; ++k) {
            const int n = (k + 1) % P;
            // Diagonals run one way up to the middle of the arc and the other way beyond it.
            if (k <= m) {
                s.indices.insert(s.indices.end(), {a + k, a + n, b + k, a + n, b + n, b + k});
            } else {
                s.indices.insert(s.indices.end(), {a + k, b + n, b + k, a + k, a + n, b + n});
            }
        }
    }
    for (int k = 0; k < Q; ++k) {
        const int n = (k + 1) % P;
        s.indices.insert(s.indices.end(), {top, n, k});
    }
    // Mirroring reverses each triangle's winding, so two of its indices are swapped to restore it.
    // Both steps must come before StoreFaces copies the lists. A negative sign other than -1 also
    // scales the height.
    if (sign < 0.0f) {
        for (Vector3& p : s.positions) p.y *= sign;
        for (size_t t = 0; t + 2 < s.indices.size(); t += 3) std::swap(s.indices[t + 1], s.indices[t + 2]);
    }
    s.StoreFaces(meshData);
}

}  // namespace QORMesh
