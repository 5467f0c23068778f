// Figures: time per IsLineHit against a 200-triangle outline, and per refresh of a 20-edge
// rim outline swept into a 28-row quad strip.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "mesh/mesh_data.h"
#include "mesh/raycast2d.h"
#include "mesh/rim_vertex.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A ring of 100 outer and 100 inner segments: 200 clockwise triangles.
QORMesh::Raycast2D MakeOutline() {
    QORMesh::Raycast2D r(1);
    // Room for the two triangles made by each of the 100 steps below; a change to n needs a
    // matching change here.
    auto& g = r.AddNewGroup(200);
    const int n = 100;
    for (int k = 0; k < n; ++k) {
        // Sine for x and cosine for y start the ring at the top, (0, 2), and run clockwise, which
        // gives both triangles of a step their clockwise winding. The end angle of one step is the
        // start angle of the next, so the ring has no gaps.
        const float a0 = 6.2831853f * static_cast<float>(k) / n,
                    a1 = 6.2831853f * static_cast<float>(k + 1) / n;
        const Vector2 o0(2 * std::sin(a0), 2 * std::cos(a0)), o1(2 * std::sin(a1), 2 * std::cos(a1));
        const Vector2 i0(std::sin(a0), std::cos(a0)), i1(std::sin(a1), std::cos(a1));
        g.AddTriangle(o0, o1, i1);
        g.AddTriangle(o0, i1, i0);
    }
    // Comes after the last triangle, so that the box is computed from the whole ring.
    r.CalcOOBB();
    return r;
}

void BM_IsLineHit_200Triangles(benchmark::State& state) {
    QORMesh::Raycast2D outline = MakeOutline();
    // Segments through the object's depth, half of them through the hole (misses test every
    // in-band sample against every triangle).
    std::vector<std::pair<Vector3, Vector3>> segments;
    for (int i = 0; i < 64; ++i) {
        // x runs from -2.5 to 2.5 while the ring covers radii 1 to 2. Segment 0 passes outside it,
        // and segment 32, starting near x = 0.04, goes through the hole.
        const float x = -2.5f + 5.0f * static_cast<float>(i) / 63.0f;
        segments.emplace_back(Vector3(x, 0.1f, -1.0f), Vector3(x + 0.2f, 0.1f, 1.0f));
    }
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        Vector3 hit;
        const auto& s = segments[next++ % segments.size()];
        hits += outline.IsLineHit(s.first, s.second, Vector2(-0.5f, 0.5f), 0.1f, hit) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    // A total over the whole run, so it grows with the iteration count and is no hit rate by
    // itself.
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_IsLineHit_200Triangles);

void BM_RimRefresh_20Edges_28Rows(benchmark::State& state) {
    std::vector<QORMesh::RimVertex> rim;
    for (int e = 0; e < 20; ++e) {
        // Twenty steps of 0.314159 make 6.28318, a full turn, so the last edge ends practically
        // where the first began.
        const float a0 = 0.314159f * static_cast<float>(e), a1 = 0.314159f * static_cast<float>(e + 1);
        QORMesh::ExtensionsRimVertex::debugAddEdgeAndDefaultUV(rim, {std::sin(a0), std::cos(a0)},
                                                               {std::sin(a1), std::cos(a1)});
    }
    QORMesh::MeshData strip;
    float z = 0.0f;
    for (auto _ : state) {
        // Sizing comes first, because the index set-up and the direct writes into verts and norms
        // below rely on the arrays already being large enough.
        strip.ResizeRim2QuadsAndVertices(20, 28);
        strip.SetupRimIndices4QuadStrip(20);
        for (int row = 0; row < 28; ++row) {
            for (size_t k = 0; k < rim.size(); ++k) {
                // Vertices are stored row by row: with R rim vertices, row 0 fills 0 to R - 1 and
                // row 1 starts at R.
                const size_t v = static_cast<size_t>(row) * rim.size() + k;
                strip.verts[v] = Vector3(rim[k].point.x, rim[k].point.y, z + static_cast<float>(row));
                strip.norms[v] = Vector3(rim[k].normal.x, rim[k].normal.y, 0.0f);
            }
        }
        strip.RemapRimUV4QuadStrip(rim);
        // Moves the whole strip one row further on, so each refresh writes new positions.
        z += 1.0f;
        benchmark::DoNotOptimize(strip.verts.data());
    }
}
BENCHMARK(BM_RimRefresh_20Edges_28Rows);

}  // namespace
