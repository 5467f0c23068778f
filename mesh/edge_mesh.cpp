/*
 * Keeps tunnel outlines as flat lists of edges and, on request, joins those edges into continuous
 * strips. Points come from a caller's list, from two merged outlines or from the flat edges of a
 * mesh, and rimSet then sizes the pooled record's array and copies them in. Strips are built
 * lazily: initConnectedInfo runs process2Continuous once and sets a flag, and the outline answers
 * from the stored strips until initDefaults or RecycleStripArray clears that flag.
 */
#include "mesh/edge_mesh.h"

#include <algorithm>

#include "core/jobs/recycler.h"
#include "core/memory/object_pool.h"
#include "engine/scene/log.h"
#include "mesh/mesh_data.h"

namespace QORMesh {

using engine::Vector2;

std::vector<RimVertex> EdgeMesh::tempPreviousCreatedRims = [] {
    std::vector<RimVertex> list;
    list.reserve(100);
    return list;
}();

namespace {

// Released outlines keep their rim: the release action does nothing.
QORCore::ObjectPool_SAFE<EdgeMesh>& Pool() {
    static QORCore::ObjectPool_SAFE<EdgeMesh> pooled;
    return pooled;
}

// Compares the squared distance, which saves a square root: points closer than about 1e-5 count as
// one.
bool SamePoint(const Vector2& a, const Vector2& b) { return (a - b).sqrMagnitude() < 1e-10f; }

}  // namespace

void EdgeMesh::Warmup(int elementsCount) { Pool().Warmup(elementsCount); }

// Leaves the rim alone, so a record from the pool shows its earlier points until rimSet or RimSize
// runs. Clearing the flag matters for the same reason: strips of the earlier use may still be
// stored, and the next initConnectedInfo must rebuild them.
void EdgeMesh::initDefaults() {
    loopListInitialized = false;
    meshAspect = 1.0f;
    min = Vector2(-1, -1);
    max = Vector2(1, 1);
}

EdgeMesh* EdgeMesh::NewEdgeMesh() {
    EdgeMesh* m = Pool().Get();
    m->initDefaults();
    return m;
}

EdgeMesh* EdgeMesh::NewEdgeMesh_ClearRims(std::vector<RimVertex>& rims) {
    EdgeMesh* m = NewEdgeMesh();
    m->rimSet(rims);
    // The copy has to be taken before the caller's list is emptied. NewMerged also passes through
    // here, so a merge replaces these points too.
    tempPreviousCreatedRims.assign(rims.begin(), rims.end());
    rims.clear();
    return m;
}

EdgeMesh* EdgeMesh::NewEdgeMesh(const MeshData* mesh) {
    EdgeMesh* m = Pool().Get();
    m->init(mesh);
    return m;
}

// Lists the edges of first, then those of second, without looking for duplicates or joining ends.
// A null second gives a plain copy of first.
EdgeMesh* EdgeMesh::NewMerged(const EdgeMesh& first, const EdgeMesh* second) {
    std::vector<RimVertex> merged(first.Rim().begin(), first.Rim().end());
    if (second != nullptr) merged.insert(merged.end(), second->Rim().begin(), second->Rim().end());
    return NewEdgeMesh_ClearRims(merged);
}

void EdgeMesh::init(std::span<const RimVertex> rims) {
    initDefaults();
    rimSet(rims);
}

void EdgeMesh::init(const MeshData* mesh) {
    initDefaults();
    if (mesh != nullptr) {
        ProcessMesh2EdgeRim(*mesh);
    } else {
        // A null mesh gives an empty rim, unlike a mesh with no edge in the plane, which gets a
        // placeholder edge.
        RimSize(0);
    }
}

void EdgeMesh::RimSize(int count) {
    if (count < 0) count = 0;
    // The array is swapped for a recycled one only when the length changes; a recycled array
    // holds stale contents, which every user overwrites.
    if (static_cast<int>(_rim.size()) != count) {
        if (!_rim.empty()) QORCore::QORMemory::Recycler::Recycle_Small(std::move(_rim));
        _rim = QORCore::QORMemory::Recycler::GetRimVertexArray<RimVertex>(count);
        // Guarantees the exact length whatever length the recycler hands back, since rimSet copies
        // into the array without checking.
        if (static_cast<int>(_rim.size()) != count) _rim.resize(static_cast<size_t>(count));
    }
    // Two points make one edge, so an odd last point belongs to none: 7 points count as 3 edges.
    rimEdgeCount = count / 2;
}

// RimSize must come first, because std::copy needs the room to exist. The strip flag is not
// touched here; initDefaults and RecycleStripArray are what reset it.
void EdgeMesh::rimSet(std::span<const RimVertex> rims) {
    RimSize(static_cast<int>(rims.size()));
    std::copy(rims.begin(), rims.end(), _rim.begin());
    rimEdgeCount = static_cast<int>(rims.size()) / 2;
}

void EdgeMesh::Recycle() { Pool().Release(this); }

// The else branches rely on min <= max, which holds because ProcessMesh2EdgeRim sets both to the
// first point found before calling this.
void EdgeMesh::MinMax(const Vector2& p) {
    if (p.x < min.x)
        min.x = p.x;
    else if (p.x > max.x)
        max.x = p.x;
    if (p.y < min.y)
        min.y = p.y;
    else if (p.y > max.y)
        max.y = p.y;
}

void EdgeMesh::ProcessMesh2EdgeRim(const MeshData& mesh) {
    min = Vector2(0, 0);
    max = Vector2(0, 0);
    std::vector<RimVertex> rims;
    rims.reserve(10);
    std::vector<std::pair<int, int>> edges;
    edges.reserve(10);
    // Set by any valid edge with an end behind the plane, even one that is not part of the
    // outline. The answer is known only after the last triangle, so edges are first stored as
    // index pairs and given their direction in a second loop.
    bool deep = false;
    const int vertexCount = mesh.VertexCount();
    const auto& idx = mesh.indices;
    // The bound t + 2 skips an incomplete triangle at the end of the list.
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        for (size_t k = 0; k < 3; ++k) {
            const int a = idx[t + k];
            const int b = idx[t + (k + 1) % 3];
            if (a < 0 || b < 0 || a >= vertexCount || b >= vertexCount) {
                engine::Log::Error(
                    engine::LogChannel::Mesh,
                    "EdgeMesh.ProcessMesh2EdgeRim: index outside the vertex list, edge skipped");
                continue;
            }
            const engine::Vector3& pa = mesh.verts[static_cast<size_t>(a)];
            const engine::Vector3& pb = mesh.verts[static_cast<size_t>(b)];
            if (isNegativeZ(pa.z) || isNegativeZ(pb.z)) deep = true;
            if (isZeroZ(pa.z) && isZeroZ(pb.z)) {
                // Starting from the first real point keeps the origin out of the bounds: an
                // outline from x = 3 to 5 gets min.x 3, not 0.
                if (edges.empty()) {
                    min = max = Vector2(pa.x, pa.y);
                }
                edges.emplace_back(a, b);
                MinMax(Vector2(pa.x, pa.y));
                MinMax(Vector2(pb.x, pb.y));
            }
        }
    }
    if (!edges.empty()) {
        const float height = max.y - min.y;
        // Width over height: 2 wide and 4 high gives 0.5. A nearly flat outline gets 1 instead of
        // a division by a tiny number.
        meshAspect = height > 1e-4f ? (max.x - min.x) / height : 1.0f;
    }
    for (const auto& [a, b] : edges) {
        const engine::Vector3& pa = mesh.verts[static_cast<size_t>(a)];
        const engine::Vector3& pb = mesh.verts[static_cast<size_t>(b)];
        // A mesh that reaches behind the plane is seen from the other side: flip the edges.
        if (deep) {
            ExtensionsRimVertex::debugAddEdgeAndDefaultUV(rims, Vector2(pb.x, pb.y), Vector2(pa.x, pa.y));
        } else {
            ExtensionsRimVertex::debugAddEdgeAndDefaultUV(rims, Vector2(pa.x, pa.y), Vector2(pb.x, pb.y));
        }
    }
    // Gives a mesh without edges in the plane one diagonal edge as its rim; min and max stay at
    // zero and meshAspect at 1.
    if (edges.empty()) ExtensionsRimVertex::debugAddEdgeAndDefaultUV(rims, Vector2(0, 0), Vector2(1, 1));
    rimSet(rims);
}

void EdgeMesh::initConnectedInfo() {
    if (loopListInitialized) return;
    process2Continuous();
    loopListInitialized = true;
}

// Hands the strip arrays back for reuse and drops the flag, so the next initConnectedInfo builds
// them again. References to the strips must not be kept across this call.
void EdgeMesh::RecycleStripArray() {
    for (auto& strip : continousStrips_recycleContents) {
        if (!strip.empty()) QORCore::QORMemory::Recycler::Recycle_Small(std::move(strip));
    }
    continousStrips_recycleContents.clear();
    loopListInitialized = false;
}

// Adds at most one edge, the first in list order that fits behind the chain's end or before its
// start. Edges are never reversed, so two edges that meet end to end (A to B, C to B) stay in
// separate chains.
bool EdgeMesh::tryConnect(std::vector<TempEdge>& chain, std::vector<TempEdge>& remaining) {
    for (size_t i = 0; i < remaining.size(); ++i) {
        const TempEdge e = remaining[i];
        if (SamePoint(e.p0, chain.back().p1)) {
            chain.push_back(e);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
        if (SamePoint(e.p1, chain.front().p0)) {
            chain.insert(chain.begin(), e);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

void EdgeMesh::process2Continuous() {
    RecycleStripArray();
    std::vector<TempEdge> remaining;
    remaining.reserve(static_cast<size_t>(std::max(rimEdgeCount, InitialRimAllocSize)));
    for (int e = 0; e < rimEdgeCount; ++e) {
        remaining.push_back(
            {_rim[2 * static_cast<size_t>(e)].point, _rim[2 * static_cast<size_t>(e) + 1].point});
    }
    linkedEdgeStrips_recycleContents.clear();
    while (!remaining.empty()) {
        std::vector<TempEdge> chain;
        chain.reserve(10);
        chain.push_back(remaining.front());
        remaining.erase(remaining.begin());
        // Each success takes one edge out of remaining, so the loop ends. It rescans from the
        // start because a new end may fit an edge that was passed over before.
        while (tryConnect(chain, remaining)) {
        }
        linkedEdgeStrips_recycleContents.push_back(std::move(chain));
    }
    const size_t chains = linkedEdgeStrips_recycleContents.size();
    // The flags only grow and hold at least InitialRimAllocSize entries, so the number of strips
    // must be read from continousStrips_recycleContents, not from here.
    if (finalLoopedFlags.size() < std::max<size_t>(chains, InitialRimAllocSize)) {
        finalLoopedFlags.resize(std::max<size_t>(chains, InitialRimAllocSize));
    }
    for (size_t c = 0; c < chains; ++c) {
        const auto& chain = linkedEdgeStrips_recycleContents[c];
        const bool closed = SamePoint(chain.front().p0, chain.back().p1);
        // A closed chain stores each corner once and an open one also needs its last end point: a
        // square of 4 edges gives 4 points, an open run of 3 edges gives 4 as well.
        const size_t length = chain.size() + (closed ? 0 : 1);
        std::vector<Vector2> points =
            QORCore::QORMemory::Recycler::GetVector2Array_Small(static_cast<int>(length));
        points.resize(length);
        for (size_t k = 0; k < chain.size(); ++k) points[k] = chain[k].p0;
        if (!closed) points[chain.size()] = chain.back().p1;
        finalLoopedFlags[c] = closed;
        continousStrips_recycleContents.push_back(std::move(points));
    }
    linkedEdgeStrips_recycleContents.clear();
}

// With points A, B, C, D and index 2, first becomes A, B, C and second becomes C, D, A. Both
// outputs are cleared before the index is checked, so a bad index leaves them empty, and points
// must not view either of them.
void EdgeMesh::split(std::span<const Vector2> points, int index, std::vector<Vector2>& first,
                     std::vector<Vector2>& second) {
    first.clear();
    second.clear();
    const int n = static_cast<int>(points.size());
    if (index < 0 || index >= n) {
        engine::Log::Error(engine::LogChannel::Mesh, "EdgeMesh.split: split index outside the strip");
        return;
    }
    first.assign(points.begin(), points.begin() + index + 1);
    second.assign(points.begin() + index, points.end());
    second.push_back(points.front());
}

}  // namespace QORMesh
