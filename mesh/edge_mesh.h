#pragma once
// A pooled, reference-counted tunnel rim outline made of edges (two RimVertex per edge), shared
// among the rim set-ups that draw it and returned to its pool when the last reference goes. A
// record taken from the pool keeps the rim array of its last use; it is resized only when the
// edge count changes, so an outline of the same size as a released one allocates nothing.
#include <span>
#include <vector>

#include "core/memory/recyclable.h"
#include "engine/math/vector2.h"
#include "mesh/rim_vertex.h"

namespace QORMesh {

class MeshData;

class EdgeMesh : public QORCore::Recyclable {
public:
    struct TempEdge {
        engine::Vector2 p0{};
        engine::Vector2 p1{};
    };
    static constexpr int InitialRimAllocSize = 20;

    // The points of the outline made last by NewEdgeMesh_ClearRims (shared and unlocked: a
    // creator reads it right after its own call).
    static std::vector<RimVertex> tempPreviousCreatedRims;

    int rimEdgeCount = 0;
    std::vector<std::vector<engine::Vector2>> continousStrips_recycleContents;
    std::vector<bool> finalLoopedFlags;
    float meshAspect = 1.0f;
    engine::Vector2 min{-1, -1};
    engine::Vector2 max{1, 1};

    static void Warmup(int elementsCount);
    static EdgeMesh* NewEdgeMesh();
    // Takes the caller's points as the rim, copies them to tempPreviousCreatedRims and empties
    // the caller's list.
    static EdgeMesh* NewEdgeMesh_ClearRims(std::vector<RimVertex>& rims);
    static EdgeMesh* NewEdgeMesh(const MeshData* mesh);
    static EdgeMesh* NewMerged(const EdgeMesh& first, const EdgeMesh* second);

    void init(std::span<const RimVertex> rims);
    void init(const MeshData* mesh);
    const std::vector<RimVertex>& Rim() const { return _rim; }
    void RimSize(int count);
    void rimSet(std::span<const RimVertex> rims);
    void Recycle() override;

    bool LoopListInitialized() const { return loopListInitialized; }
    void initConnectedInfo();
    void RecycleStripArray();
    // The outline of the mesh edges lying in the plane z = 0.
    void ProcessMesh2EdgeRim(const MeshData& mesh);
    // first: points 0..index; second: points index..end and back to the first point, so both
    // halves of a closed strip share the split point.
    static void split(std::span<const engine::Vector2> points, int index, std::vector<engine::Vector2>& first,
                      std::vector<engine::Vector2>& second);

    static bool isNegativeZ(float z) { return z < -0.001f; }
    static bool isZeroZ(float z) { return z > -0.001f && z < 0.001f; }

private:
    void initDefaults();
    void process2Continuous();
    static bool tryConnect(std::vector<TempEdge>& chain, std::vector<TempEdge>& remaining);
    void MinMax(const engine::Vector2& p);

    std::vector<RimVertex> _rim;
    bool loopListInitialized = false;
    std::vector<std::vector<TempEdge>> linkedEdgeStrips_recycleContents;
};

}  // namespace QORMesh
