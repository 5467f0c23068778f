// Milliseconds per CreateRuntime(wall3D) of a code-built wall (a 32-sided disc with two bars
// drilled through it, bevelled and extruded), as the start-up warm-up builds each wall mesh.
#include <benchmark/benchmark.h>

#include <optional>
#include <tuple>

#include "bench/support/bench_assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "shapes/looptools/edge_points.h"
#include "shapes/looptools/edge_strip_info.h"
#include "shapes/looptools/loop_intersection.h"
#include "shapes/mesher/shape_collector_kinds.h"
#include "shapes/mesher/shape_creation_info.h"
#include "shapes/mesher/shape_rebuild_settings.h"
#include "shapes/mesher/shape_render_neighbours.h"
#include "shapes/shape_raw.h"
#include "shapes/shape_raw_group.h"

namespace {

using namespace QORMaths::QORShape;

struct Wall {
    ShapeNode collectorNode, groupNode, discNode, leftNode, rightNode;
    ShapeRaw disc, left, right;
    ShapeRawGroup group;
    ShapeCollector_SingleMesh collector;
    engine::Handle<engine::GameObject> root = engine::GameObject::Create("meshes");

    Wall() {
        collectorNode.name = "bench wall";
        groupNode.name = "wall";
        group.node = &groupNode;
        disc.subdivision = 32;
        for (auto [node, shape, x] : {std::tuple{&discNode, &disc, 0.0f}, std::tuple{&leftNode, &left, -0.4f},
                                      std::tuple{&rightNode, &right, 0.4f}}) {
            // Node and shape point at each other, so both links must be set. Children are listed
            // in tuple order, disc first and then the bars at x = -0.4 and 0.4.
            node->shape = shape;
            node->localToWorld = engine::Matrix4x4::Translate({x, 0, 0});
            shape->node = node;
            groupNode.children.push_back(node);
        }
        left.blending = right.blending = QORMaths::QORLoopTools::BooleanMode::Drill;
        left.preScale = right.preScale = {0.1f, 2.0f};
        collector.node = &collectorNode;
        collector.shapeRawGroups = {&group};
        collector.rootForMeshes = &root->transform();
        collector.extrusionDistance = 0.2f;
        collector.createRaycast2D = true;
    }
};

// The rendering side would upload and keep the objects; here the upload does nothing and each
// result object is destroyed with the record.
struct DiscardingRenderSide final : ShapeRenderNeighbours {
    bool UploadMesh(engine::GameObject&, const QORMesh::FastMeshData&, const engine::Bounds&) override {
        return true;
    }
    std::optional<engine::Handle<engine::GameObject>> CreateExplosion(const QORMesh::FastMeshData&,
                                                                      const engine::Bounds&) override {
        // An optional that holds an empty handle, which is different from returning no value at
        // all.
        return engine::Handle<engine::GameObject>();
    }
};

void BM_CreateRuntimeWall3D(benchmark::State& state) {
    // Static because the installed pointer is never withdrawn here and must outlive this call; the
    // library may call the function several times.
    static DiscardingRenderSide renderSide;
    ShapeRenderNeighbours::Install(&renderSide);
    Wall wall;
    int batches = 0;
    for (auto _ : state) {
        ShapeCreationInfo info = ShapeCreationInfo::newEmpty();
        benchmark::DoNotOptimize(wall.collector.CreateRuntime(info, ShapeRebuildSettings::wall3D()));
        batches = static_cast<int>(info.stripListOfStripsOfPoints.size());
        // Destruction is part of the timed loop. Without it the objects from every iteration would
        // pile up in the world.
        for (auto& object : info.resultMeshes) engine::DestroyImmediate(object.Get());
        // Shapes rebuild their outlines next time, as the warm-up does for each set-up.
        wall.group.forceFreeAll();
    }
    state.counters["batches"] = batches;
}

BENCHMARK(BM_CreateRuntimeWall3D)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!helixor_bench::AssetsServe(argv[0])) return 2;
    // Done before the benchmarks run, so the cost of these calls stays out of the measured time.
    QORMaths::QORLoopTools::EdgePoints::Warmup(11000);
    QORMaths::QORLoopTools::EdgeStripInfo::Warmup(1200);
    QORMaths::QORLoopTools::LoopIntersection::Warmup(100);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
