// The ear-clipping triangulator on seeded simple polygons of 16, 64 and 256 corners: time per
// 1,000 triangles, and the largest relative gap between the triangles' summed area and the
// polygon's shoelace area.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "bench/support/bench_assets.h"
#include "engine/math/vector2.h"
#include "mesh/triangulate2d.h"

namespace {

using engine::Vector2;
using QORMesh::Triangulate2D;

// Each timed iteration cuts all 20 polygons. A simple polygon of n corners gives n - 2 triangles,
// so 16 corners make 20 * 14 = 280 triangles per iteration.
constexpr int kPolygonsPerSize = 20;

// A star-shaped polygon: one corner per equal sector at a random angle and radius, clockwise.
std::vector<Vector2> StarPolygon(std::mt19937& random, int n) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Vector2> points;
    for (int i = 0; i < n; ++i) {
        // The 0.9 keeps a corner in the first nine tenths of its sector, so angles strictly
        // descend and edges cannot cross. With n = 16 a sector is 22.5 degrees: corner 0 lies
        // between 0 and -20.25, corner 1 between -22.5 and -42.75.
        float angle = -(static_cast<float>(i) + 0.9f * unit(random)) / static_cast<float>(n) * 6.2831853f;
        // The radius runs from 3.5 to 10. It is drawn after the angle, and swapping the two draws
        // would change every polygon.
        float r = 10.0f * (0.35f + 0.65f * unit(random));
        points.push_back(Vector2(std::cos(angle), std::sin(angle)) * r);
    }
    return points;
}

const std::vector<std::vector<Vector2>>& Polygons(int n) {
    // Slots are indexed by corner count, so 257 of them make 256 the largest valid n. The outer
    // vector never resizes, which keeps returned references good.
    static std::vector<std::vector<std::vector<Vector2>>> bySize(257);
    auto& polygons = bySize[static_cast<std::size_t>(n)];
    if (polygons.empty()) {
        // A seed fixed per size (1016 for 16 corners) gives the same polygons in every run, so
        // timings can be compared.
        std::mt19937 random(static_cast<std::uint32_t>(1000 + n));
        for (int i = 0; i < kPolygonsPerSize; ++i) polygons.push_back(StarPolygon(random, n));
    }
    return polygons;
}

double ShoelaceArea(const std::vector<Vector2>& points) {
    double twice = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2& a = points[i];
        // The modulo joins the last corner back to the first.
        const Vector2& b = points[(i + 1) % points.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    // Clockwise corners give a negative sum, hence the absolute value.
    return std::fabs(twice) / 2.0;
}

double TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
    return std::fabs((static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                     (static_cast<double>(c.x) - a.x) * (static_cast<double>(b.y) - a.y)) /
           2.0;
}

// Triangulates one polygon; the summed triangle area (0 when triangulation failed).
double Triangulate(const std::vector<Vector2>& polygon, int& triangles) {
    // The corner's position goes in as its id, so the indices read back below address polygon
    // directly.
    for (std::size_t i = 0; i < polygon.size(); ++i) Triangulate2D::Add(polygon[i], static_cast<int>(i));
    bool ok = Triangulate2D::Triangulate();
    double area = 0.0;
    triangles = Triangulate2D::TriangleCount();
    for (int t = 0; ok && t < triangles; ++t) {
        area += TriangleArea(polygon[static_cast<std::size_t>(Triangulate2D::GetIndex(3 * t))],
                             polygon[static_cast<std::size_t>(Triangulate2D::GetIndex(3 * t + 1))],
                             polygon[static_cast<std::size_t>(Triangulate2D::GetIndex(3 * t + 2))]);
    }
    // Triangulate2D is static state shared by all calls, so this runs after the last GetIndex and
    // on failure too.
    Triangulate2D::Recycle();
    return ok ? area : 0.0;
}

void BM_Triangulate(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    const auto& polygons = Polygons(n);
    long triangles = 0;
    for (auto _ : state) {
        for (const auto& polygon : polygons) {
            int count = 0;
            benchmark::DoNotOptimize(Triangulate(polygon, count));
            triangles += count;
        }
    }
    // Accuracy is checked in a second pass outside the timed loop, so the shoelace sums cost the
    // figures nothing.
    double largestGap = 0.0;
    int failed = 0;
    for (const auto& polygon : polygons) {
        int count = 0;
        double area = Triangulate(polygon, count);
        // Zero is Triangulate's failure mark. Such a polygon also shows as a gap of 1, since |0 -
        // A| / A = 1.
        if (area == 0.0) ++failed;
        largestGap = std::max(largestGap, std::fabs(area - ShoelaceArea(polygon)) / ShoelaceArea(polygon));
    }
    // Seconds per 1,000 triangles (printed with an SI prefix: 90u = 90 microseconds).
    state.counters["time_per_1000_triangles"] = benchmark::Counter(
        static_cast<double>(triangles) / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["max_area_gap"] = largestGap;
    state.counters["failed"] = failed;
}

BENCHMARK(BM_Triangulate)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!helixor_bench::AssetsServe(argv[0])) return 2;
    // Runs ahead of the benchmarks so that it is not timed; 400 is above the largest polygon's 256
    // corners.
    Triangulate2D::Point2D::Warmup(400);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
