#pragma once
// Turns a flat triangle mesh into its outline: its triangles with neighbour links, and the
// closed loops of the edges that have no neighbour (lists of loop-tool edges, in loop order).
// Loops follow the triangles' winding: the outline of a clockwise mesh runs clockwise, that of a
// hole in it counter-clockwise. Static scratch: main thread only.
#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh_backend.h"
#include "mesh/geometry/triangle2d.h"
#include "shapes/looptools/edge_points.h"

namespace QORMesh::QORGeometry {

class EdgeMeshTools {
public:
    // The caller owns the result and the edge records in it (they come from the loop tools'
    // pool). Triangles link to each other by address: keep the result where it was made.
    class EdgeMeshData {
    public:
        std::vector<Triangle2D> triangles;
        std::vector<QORMaths::QORLoopTools::EdgeList> allEdges_recycled;
        // Returns every edge record of the loops to its pool.
        void RecycleEdges();
    };

    // Vertex positions (x, y used), UVs indexed like them, three indices per triangle. A mesh
    // whose indices do not fit in 16 bits (0..65534) or name missing vertices is refused with a
    // log line: the result is empty.
    static std::unique_ptr<EdgeMeshData> NewFromMesh(const std::vector<engine::Vector3>& verts,
                                                     const std::vector<engine::Vector2>& uvs,
                                                     const std::vector<int>& inds);
    // The same from an engine mesh's positions, first UV set and triangle lists; null mesh:
    // logged, empty result.
    static std::unique_ptr<EdgeMeshData> NewFromMesh(const engine::Mesh* mesh);
    static void CreateNeighborInfo(std::vector<Triangle2D>& triangles);
};

}  // namespace QORMesh::QORGeometry
