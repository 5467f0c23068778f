/*
 * Builds the outline of a triangle mesh. The indices are checked, the triangles set up and linked
 * to their neighbours, and each side without a neighbour becomes a directed edge record. These are
 * chained end to start into strips, the strips are joined into loops, and the edge lists move into
 * the result. Chaining compares vertex indices, not positions. The result then holds the pooled
 * edges, while the strip records go back to their pool; the static scratch lists are empty again
 * when a build ends.
 */
#include "shapes/geometry/edge_mesh_tools.h"

#include "engine/scene/log.h"
#include "shapes/looptools/edge_strip_info.h"

namespace QORMesh::QORGeometry {

using engine::Vector2;
using QORMaths::QORLoopTools::EdgeList;
using QORMaths::QORLoopTools::EdgePoints;
using QORMaths::QORLoopTools::EdgeStripInfo;

namespace {

std::vector<EdgeStripInfo*>& TempCreatedEdgeStrips() {
    static std::vector<EdgeStripInfo*> list = [] {
        std::vector<EdgeStripInfo*> l;
        l.reserve(4);
        return l;
    }();
    return list;
}

EdgeList& OpenEdges() {
    static EdgeList list = [] {
        EdgeList l;
        l.reserve(24);
        return l;
    }();
    return list;
}

int FirstStart(const EdgeStripInfo& s) { return s.edgeStrip_recycled.front()->i0; }
int LastEnd(const EdgeStripInfo& s) { return s.edgeStrip_recycled.back()->i1; }

// Gives back a strip record whose edges have moved elsewhere.
void RecycleEmptyStrip(EdgeStripInfo* strip) {
    // Drops only the pointers: another list holds the edge records now, and recycling them here
    // would give live edges back to the pool.
    strip->edgeStrip_recycled.clear();
    strip->Recycle();
}

// Joins each open strip with the later strips that continue it, until it closes or nothing fits.
void validateLoopsToBeLoops(std::vector<EdgeStripInfo*>& strips) {
    // Example: strip 3-7 with the later strips 9-3 and 7-9. The scan from the back finds 7-9,
    // giving 3-7-9, then 9-3, which ends at 3 and closes the loop.
    for (size_t s = 0; s < strips.size(); ++s) {
        EdgeStripInfo& me = *strips[s];
        while (LastEnd(me) != FirstStart(me)) {
            bool joined = false;
            for (size_t o = strips.size() - 1; o > s; --o) {
                EdgeStripInfo* other = strips[o];
                if (FirstStart(*other) == LastEnd(me)) {
                    me.edgeStrip_recycled.insert(me.edgeStrip_recycled.end(),
                                                 other->edgeStrip_recycled.begin(),
                                                 other->edgeStrip_recycled.end());
                    joined = true;
                } else if (LastEnd(*other) == FirstStart(me)) {
                    // Here the other strip comes first in loop order, so it is extended and the
                    // lists are swapped: the joined run ends up in me, and other keeps stale
                    // pointers that RecycleEmptyStrip drops.
                    other->edgeStrip_recycled.insert(other->edgeStrip_recycled.end(),
                                                     me.edgeStrip_recycled.begin(),
                                                     me.edgeStrip_recycled.end());
                    me.edgeStrip_recycled.swap(other->edgeStrip_recycled);
                    joined = true;
                }
                if (joined) {
                    strips.erase(strips.begin() + static_cast<std::ptrdiff_t>(o));
                    RecycleEmptyStrip(other);
                    break;
                }
            }
            if (!joined) break;  // stays open
        }
        TempCreatedEdgeStrips().push_back(strips[s]);
    }
    strips.clear();
}

}  // namespace

// EdgeMeshData has no destructor that does this, so call it before dropping the result, or the
// records stay out of their pool. The triangles are kept; a second call finds no loops.
void EdgeMeshTools::EdgeMeshData::RecycleEdges() {
    for (EdgeList& loop : allEdges_recycled) {
        for (EdgePoints* e : loop) e->Recycle();
        loop.clear();
    }
    allEdges_recycled.clear();
}

std::unique_ptr<EdgeMeshTools::EdgeMeshData> EdgeMeshTools::NewFromMesh(const engine::Mesh* mesh) {
    if (mesh == nullptr) {
        engine::Log::Error(engine::LogChannel::Mesh, "EdgeMeshTools.NewFromMesh: no mesh");
        return std::make_unique<EdgeMeshData>();
    }
    std::vector<engine::Vector3> verts;
    std::vector<Vector2> uvs;
    std::vector<int> inds, part;
    mesh->GetVertices(verts);
    mesh->GetUVs(0, uvs);
    // The submesh lists are joined before the build, so triangles of different submeshes can
    // become neighbours; built apart, the seam between them would count as outline.
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        mesh->GetTriangles(s, part);
        inds.insert(inds.end(), part.begin(), part.end());
    }
    return NewFromMesh(verts, uvs, inds);
}

void EdgeMeshTools::CreateNeighborInfo(std::vector<Triangle2D>& triangles) {
    for (size_t i = 0; i < triangles.size(); ++i) {
        for (size_t j = i + 1; j < triangles.size(); ++j)
            triangles[i].TryEdgeNeighbourConnection_FAST(triangles[j]);
    }
}

std::unique_ptr<EdgeMeshTools::EdgeMeshData> EdgeMeshTools::NewFromMesh(
    const std::vector<engine::Vector3>& verts, const std::vector<Vector2>& uvs,
    const std::vector<int>& inds) {
    auto result = std::make_unique<EdgeMeshData>();
    const size_t triangleCount = inds.size() / 3;
    // Only whole triangles are read; one or two indices left over are ignored. 65535 is refused
    // too, being the value Boolean2D keeps as INVALID_INDEX. Nothing is built before this check,
    // so a refused mesh has neither triangles nor loop lists.
    for (size_t k = 0; k < triangleCount * 3; ++k) {
        const int index = inds[k];
        if (index < 0 || index > 65534 || static_cast<size_t>(index) >= verts.size()) {
            engine::Log::Error(
                engine::LogChannel::Mesh,
                "EdgeMeshTools.NewFromMesh: an index does not fit 16 bits or names a missing vertex");
            return result;
        }
    }
    // Reserved up front: triangles link to each other by address.
    result->triangles.reserve(triangleCount);
    for (size_t t = 0; t < triangleCount; ++t) {
        const int a = inds[3 * t], b = inds[3 * t + 1], c = inds[3 * t + 2];
        const auto& pa = verts[static_cast<size_t>(a)];
        const auto& pb = verts[static_cast<size_t>(b)];
        const auto& pc = verts[static_cast<size_t>(c)];
        Triangle2D& tri = result->triangles.emplace_back();
        tri.Setup(static_cast<uint16_t>(a), static_cast<uint16_t>(b), static_cast<uint16_t>(c),
                  Vector2(pa.x, pa.y), Vector2(pb.x, pb.y), Vector2(pc.x, pc.y));
        auto uvOf = [&](int i) {
            return static_cast<size_t>(i) < uvs.size() ? uvs[static_cast<size_t>(i)] : Vector2();
        };
        tri.SetUV(uvOf(a), uvOf(b), uvOf(c));
    }
    CreateNeighborInfo(result->triangles);

    EdgeList& open = OpenEdges();
    open.clear();
    if (open.capacity() < triangleCount) open.reserve(triangleCount);
    for (Triangle2D& tri : result->triangles) {
        // The edge runs from corner e to corner e + 1, where 3 stands for corner 0. Keeping the
        // triangle's direction makes the end index of one outline edge the start index of the
        // next.
        for (int e = 0; e < 3; ++e) {
            if (tri.NeighbourAtEdge(e) != nullptr) continue;
            EdgePoints* edge = EdgePoints::New();
            edge->i0 = tri.IndexAtCorner(e);
            edge->i1 = tri.IndexAtCorner(e + 1);
            edge->origP0 = edge->targetAligned_P0 = tri.VertexAtCorner(e);
            edge->origP1 = edge->targetAligned_P1 = tri.VertexAtCorner(e + 1);
            open.push_back(edge);
        }
    }

    std::vector<EdgeStripInfo*> strips;
    strips.reserve(10);
    // Edges come in triangle order, so one loop may begin as several strips: 0-1, 2-3, 1-2 gives
    // the strips 0-1-2 and 2-3, which are joined afterwards.
    for (EdgePoints* edge : open) {
        bool placed = false;
        for (EdgeStripInfo* strip : strips) {
            if (LastEnd(*strip) == edge->i0) {
                strip->edgeStrip_recycled.push_back(edge);
                placed = true;
            } else if (FirstStart(*strip) == edge->i1) {
                strip->edgeStrip_recycled.insert(strip->edgeStrip_recycled.begin(), edge);
                placed = true;
            }
            if (placed) break;
        }
        if (!placed) {
            EdgeStripInfo* strip = EdgeStripInfo::New();
            strip->edgeStrip_recycled.clear();
            strip->edgeStrip_recycled.push_back(edge);
            strips.push_back(strip);
        }
    }
    open.clear();
    validateLoopsToBeLoops(strips);

    auto& created = TempCreatedEdgeStrips();
    for (EdgeStripInfo* strip : created) {
        EdgeList& edges = strip->edgeStrip_recycled;
        // Numbered only now, because the joins could still change an edge's place; each loop
        // counts from 0.
        for (size_t k = 0; k < edges.size(); ++k) edges[k]->myIndex = static_cast<uint16_t>(k);
        result->allEdges_recycled.push_back(std::move(edges));
        RecycleEmptyStrip(strip);
    }
    created.clear();
    // A mesh without open edges still yields one empty loop, so after a build that was not refused
    // the first list can be read.
    if (result->allEdges_recycled.empty()) result->allEdges_recycled.emplace_back();
    return result;
}

}  // namespace QORMesh::QORGeometry
