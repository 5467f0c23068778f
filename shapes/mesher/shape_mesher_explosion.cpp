// Explosion pieces: the finished mesh's triangles split into quarters until each piece is
// no larger than 0.35 x explosionTriangleSize, every piece an independent triangle carrying
// its centre, a random spin, its jittered normal and a random speed in spare UV sets.
#include <cmath>

#include "engine/math/random.h"
#include "engine/math/vector4.h"
#include "shapes/mesher/shape_mesher.h"

namespace QORMaths::QORShape {

using engine::Vector3;
using engine::Vector4;

namespace {

// Heron's formula on the three side lengths, as an absolute value.
float triangleArea(Vector3 p1, Vector3 p2, Vector3 p3) {
    float a = (p2 - p1).magnitude();
    float b = (p3 - p2).magnitude();
    float c = (p1 - p3).magnitude();
    float s = (a + b + c) * 0.5f;
    return std::sqrt(std::fabs(s * (s - a) * (s - b) * (s - c)));
}

// Each axis uniform in [-scale, scale], drawn x, y, z from the engine's global generator.
Vector3 randomVector3(float scale) {
    float x = engine::Random::Range(-scale, scale);
    float y = engine::Random::Range(-scale, scale);
    float z = engine::Random::Range(-scale, scale);
    return Vector3(x, y, z);
}

void fillSplitTriangle(QORMesh::FastMeshData& pieces, Vector3 p0, Vector3 p1, Vector3 p2) {
    Vector3 centre = (p0 + p1 + p2) * 0.33333f;
    Vector3 normal = Vector3::Cross((p1 - p0).normalized(), (p2 - p0).normalized()).normalized();
    // Drawn once per piece, in this order: spin, normal jitter, speed.
    Vector3 spin = randomVector3(3.0f);
    Vector3 jitter = randomVector3(0.4f);
    float speed = engine::Random::Range(1.96f, 2.1f);
    int k = pieces.VertexCount();
    const Vector3 corners[3] = {p0, p1, p2};
    const float lighting[3] = {1.0f, 0.99f, 0.98f};
    Vector3 jittered = normal + jitter;
    for (int c = 0; c < 3; ++c) {
        pieces.finalVerts.Add(corners[c]);
        pieces.finalUVs.Add(engine::Vector2(1.0f, lighting[c]));
        pieces.finalUV2s.push_back(Vector4(jittered.x, jittered.y, jittered.z, speed));
        pieces.finalUV3s.push_back(Vector4(centre.x, centre.y, centre.z, 0.0f));
        pieces.finalUV4s.push_back(Vector4(spin.x, spin.y, spin.z, 0.0f));
        pieces.finalNormals.Add(normal);
    }
    pieces.finalIndices.Add(k, k + 1, k + 2);
}

void splitTriangle_R(QORMesh::FastMeshData& pieces, float maxTriangleArea, Vector3 p0, Vector3 p1,
                     Vector3 p2) {
    if (triangleArea(p0, p1, p2) <= maxTriangleArea) {
        fillSplitTriangle(pieces, p0, p1, p2);
        return;
    }
    Vector3 m01 = (p0 + p1) / 2.0f;
    Vector3 m12 = (p1 + p2) / 2.0f;
    Vector3 m20 = (p2 + p0) / 2.0f;
    splitTriangle_R(pieces, maxTriangleArea, p0, m01, m20);
    splitTriangle_R(pieces, maxTriangleArea, p1, m12, m01);
    splitTriangle_R(pieces, maxTriangleArea, p2, m20, m12);
    splitTriangle_R(pieces, maxTriangleArea, m01, m12, m20);
}

}  // namespace

void ShapeMesher::createExplosionMesh(const QORMesh::FastMeshData& mesh) {
    if (myMesh == nullptr) return;
    float maxArea = _maxTriangleArea * myMesh->explosionTriangleSize;
    QORMesh::FastMeshData pieces(4 * mesh.TriangleCount() + 3);
    for (int t = 0; t + 3 <= mesh.IndexCount(); t += 3) {
        Vector3 p0 = mesh.finalVerts[mesh.finalIndices[t]];
        Vector3 p1 = mesh.finalVerts[mesh.finalIndices[t + 1]];
        Vector3 p2 = mesh.finalVerts[mesh.finalIndices[t + 2]];
        if (myMesh->IsExplosionNoSubdivide()) {
            fillSplitTriangle(pieces, p0, p1, p2);
        } else {
            splitTriangle_R(pieces, maxArea, p0, p1, p2);
        }
    }
    finalExplosionMesh.AppendFrom(pieces);
}

}  // namespace QORMaths::QORShape
