// Wire shapes for laser edge meshes: positions plus an edge list (widths 1 at both ends),
// which the unique-edge query then answers as it is.
#include <cmath>

#include "mesh/primitives/mesh_primitives.h"
#include "mesh/primitives/primitive_scratch.h"

namespace QORMesh {

using engine::Vector2;
using engine::Vector3;
using primitives_detail::PrimitiveScratch;

namespace {

constexpr float kDeg2Rad = 3.1415927f / 180.0f;

engine::Bounds BoxOf(const Vector3& p0, const Vector3& p1) {
    engine::Bounds b;
    b.SetMinMax(Vector3::Min(p0, p1), Vector3::Max(p0, p1));
    return b;
}

// Copies rather than moves, because the scratch list keeps its storage for the next shape.
void StorePositions(MeshData& meshData, const PrimitiveScratch& s) {
    meshData.verts = std::vector<Vector3>(s.positions.begin(), s.positions.end());
}

}  // namespace

void MeshPrimitives::GetLaserGroundGrid(MeshData& meshData, int flags, float size, int linesPerGrid) {
    PrimitiveScratch& s = PrimitiveScratch::Begin();
    const bool edges = HasFlag(flags, Edges);
    const int L = linesPerGrid;
    // Lines start at 0 and stop one spacing short of size: size 10 with 5 lines gives 0, 2, 4, 6
    // and 8. A count of zero or less skips the division and both loops and leaves an empty grid.
    const float spacing = L > 0 ? size / static_cast<float>(L) : 0.0f;
    for (int i = 0; i < L; ++i) {
        const float t = spacing * static_cast<float>(i);
        s.positions.emplace_back(0.0f, 0.0f, t);
        s.positions.emplace_back(size, 0.0f, t);
        if (edges) s.AddEdge(2 * i, 2 * i + 1);
    }
    for (int i = 0; i < L; ++i) {
        const float t = spacing * static_cast<float>(i);
        // This pass lists the far end first.
        s.positions.emplace_back(t, 0.0f, size);
        s.positions.emplace_back(t, 0.0f, 0.0f);
        // The first pass added 2 * L vertices, so with 5 lines this one starts at vertex 10.
        if (edges) s.AddEdge(2 * L + 2 * i, 2 * L + 2 * i + 1);
    }
    StorePositions(meshData, s);
    if (edges) s.StoreEdges(meshData);
    meshData.bounds = engine::Bounds(Vector3(size / 2, 0, size / 2), Vector3(size / 2, size / 2, size / 2));
}

void MeshPrimitives::GetSimpleLaserPlane(MeshData& meshData, const Vector3& p0, const Vector3& p1,
                                         float width0, float width1, float brightness0, float brightness1) {
    PrimitiveScratch& s = PrimitiveScratch::Begin();
    // Widened along x whatever the strip's direction.
    const Vector3 R(1, 0, 0);
    // Three points across each end: minus rim, centre, plus rim at p0, then plus rim, centre,
    // minus rim at p1. A width is measured from the centre, so the strip spans twice that.
    s.positions = {p0 - R * width0, p0, p0 + R * width0, p1 + R * width1, p1, p1 - R * width1};
    // The second component carries the brightness on the centre line and is 0 on both rims, so it
    // fades across the strip.
    s.uvs = {{1, 0}, {1, brightness0}, {1, 0}, {1, 0}, {1, brightness1}, {1, 0}};
    // Two quads meet along the centre edge 1-4: the first two triangles cover the minus side, the
    // other two the plus side.
    s.indices = {1, 0, 4, 0, 5, 4, 2, 1, 4, 2, 4, 3};
    s.StoreFaces(meshData);
    meshData.bounds = BoxOf(p0, p1);
}

// Stacks five rings of ten points from -height to height, then adds a centre point for each end.
// Ring r holds vertices 10 * r to 10 * r + 9, so the edge numbers depend on the order in which
// points are added. The 52 points are made with or without the Edges flag.
void MeshPrimitives::GetLaserCylinder(MeshData& meshData, int flags, float radius, float height) {
    PrimitiveScratch& s = PrimitiveScratch::Begin();
    const bool edges = HasFlag(flags, Edges);
    for (int r = 0; r < 5; ++r) {
        const float y = (static_cast<float>(r) * 0.5f - 1.0f) * height;
        for (int j = 0; j < 10; ++j) {
            const float a = static_cast<float>(j) * 0.1f * 360.0f * kDeg2Rad;
            s.positions.emplace_back(radius * std::sin(a), y, radius * std::cos(a));
        }
        if (!edges) continue;
        for (int j = 0; j < 10; ++j) s.AddEdge(10 * r + j, 10 * r + (j + 1) % 10);
        if (r >= 1) {
            for (int j = 0; j < 10; ++j) s.AddEdge(10 * (r - 1) + j, 10 * r + j);
        }
    }
    s.positions.emplace_back(0.0f, height, 0.0f);
    if (edges) {
        // Vertex 50 is the upper centre; 40 to 49 are the top ring, which was added last.
        for (int j = 0; j < 10; ++j) s.AddEdge(50, 40 + j);
    }
    s.positions.emplace_back(0.0f, -height, 0.0f);
    if (edges) {
        for (int j = 0; j < 10; ++j) s.AddEdge(51, j);
    }
    StorePositions(meshData, s);
    if (edges) s.StoreEdges(meshData);
    meshData.bounds = engine::Bounds(Vector3(0, 0, 0), Vector3(radius, height, radius));
}

void MeshPrimitives::GetLaserCube(MeshData& meshData, int flags, float size) {
    PrimitiveScratch& s = PrimitiveScratch::Begin();
    const float q = size;
    // Corners lie at plus and minus size, so a side is 2 * size long. Corner i + 4 stands above
    // corner i, which the last four edge pairs rely on.
    s.positions = {{-q, -q, -q}, {-q, -q, q}, {q, -q, q}, {q, -q, -q},
                   {-q, q, -q},  {-q, q, q},  {q, q, q},  {q, q, -q}};
    if (HasFlag(flags, Edges)) {
        const int pairs[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                  {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
        for (const auto& p : pairs) s.AddEdge(p[0], p[1]);
        s.StoreEdges(meshData);
    }
    StorePositions(meshData, s);
    meshData.bounds = engine::Bounds(Vector3(0, 0, 0), Vector3(size, size, size));
}

void MeshPrimitives::GetLaserRing(MeshData& meshData, int flags, float radius, float height) {
    PrimitiveScratch& s = PrimitiveScratch::Begin();
    for (int j = 0; j < 10; ++j) {
        const float a = static_cast<float>(j) * 0.1f * 360.0f * kDeg2Rad;
        const float x = radius * std::sin(a), z = radius * std::cos(a);
        // Even vertices form the upper circle and odd ones the lower, so a step of 2 stays on one
        // circle and the pair 2 * j, 2 * j + 1 is an upright.
        s.positions.emplace_back(x, height, z);
        s.positions.emplace_back(x, -height, z);
    }
    if (HasFlag(flags, Edges)) {
        // Top and bottom circle edges alternate in the list.
        for (int i = 0; i < 20; ++i) s.AddEdge(i, (i + 2) % 20);
        for (int j = 0; j < 10; ++j) s.AddEdge(2 * j, 2 * j + 1);
        s.StoreEdges(meshData);
    }
    StorePositions(meshData, s);
    meshData.bounds = engine::Bounds(Vector3(0, 0, 0), Vector3(radius, height, radius));
}

void MeshPrimitives::GetLaserSphere(MeshData& meshData, int flags, float radius) {
    PrimitiveScratch& s = PrimitiveScratch::Begin();
    const bool edges = HasFlag(flags, Edges);
    for (int i = 1; i <= 9; ++i) {
        // Steps of 18 degrees from the top: 18 for the first ring, 90 for the fifth, 162 for the
        // ninth. The poles are left out because all ten points of a ring would coincide there.
        const float phi = static_cast<float>(i) * 0.05f * 360.0f * kDeg2Rad;
        const int b = 10 * (i - 1);
        for (int j = 0; j < 10; ++j) {
            const float theta = static_cast<float>(j) * 0.1f * 360.0f * kDeg2Rad;
            s.positions.push_back(
                Vector3(std::sin(theta) * std::sin(phi), std::cos(phi), std::cos(theta) * std::sin(phi)) *
                radius);
        }
        if (!edges) continue;
        for (int j = 0; j < 10; ++j) s.AddEdge(b + j, b + (j + 1) % 10);
        if (i >= 2) {
            for (int j = 0; j < 10; ++j) s.AddEdge(b - 10 + j, b + j);
        }
    }
    s.positions.emplace_back(0.0f, -radius, 0.0f);
    if (edges) {
        // The rings ran downwards, so the bottom pole 90 joins the ninth ring, 80 to 89, and the
        // top pole 91 joins the first.
        for (int j = 0; j < 10; ++j) s.AddEdge(90, 80 + j);
    }
    s.positions.emplace_back(0.0f, radius, 0.0f);
    if (edges) {
        for (int j = 0; j < 10; ++j) s.AddEdge(91, j);
    }
    StorePositions(meshData, s);
    if (edges) s.StoreEdges(meshData);
    meshData.bounds = engine::Bounds(Vector3(0, 0, 0), Vector3(2 * radius, 2 * radius, 2 * radius));
}

// The flags argument is ignored: the single edge is stored whatever it holds.
void MeshPrimitives::GetLaserLine(MeshData& meshData, const Vector3& p0, const Vector3& p1, int) {
    PrimitiveScratch& s = PrimitiveScratch::Begin();
    s.positions = {p0, p1};
    s.uvs = {{1, 1}, {1, 1}};
    s.AddEdge(0, 1);
    StorePositions(meshData, s);
    meshData.uv1_2 = std::vector<Vector2>(s.uvs.begin(), s.uvs.end());
    s.StoreEdges(meshData);
    meshData.bounds = BoxOf(p0, p1);
}

}  // namespace QORMesh
