#pragma once
// Links triangles (given by vertex indices) that share an edge walked the other way, and chains
// the edges no other triangle shares into index loops: the outline of a face set. Pooled behind
// a lock; returning a finder empties it. One finder is used by one thread at a time.
#include <cstddef>
#include <vector>

#include "core/memory/recyclable.h"

namespace QORMesh {

class OuterEdgesFinder : public QORCore::Recyclable {
public:
    // The most loops one run makes; the rest of the open edges stay unchained.
    static constexpr int MaxLoops = 22;

    enum class EdgeOrientation { Top = 0, Bottom = 1, SideDown = 2, SideUp = 3 };

    struct Edge {
        int otherEdgeIndex = -1;
        int otherTri = -1;  // triangle number, -1 when unlinked
        bool IsSet() const { return otherTri >= 0; }
    };

    struct Triangle {
        int i0 = 0, i1 = 0, i2 = 0;
        Edge e0, e1, e2;
        int GetCorner(int k) const { return k == 0 ? i0 : (k == 1 ? i1 : i2); }
        void GetEdgeIndices(int k, int& a, int& b) const {
            a = GetCorner(k);
            b = GetCorner((k + 1) % 3);
        }
        Edge& GetEdge(int k) { return k == 0 ? e0 : (k == 1 ? e1 : e2); }
        const Edge& GetEdge(int k) const { return k == 0 ? e0 : (k == 1 ? e1 : e2); }
        bool IsFull() const { return e0.IsSet() && e1.IsSet() && e2.IsSet(); }
    };

    struct OpenEdge {
        int owner = -1;
        int i0 = 0;
        int i1 = 0;
    };

    static void Warmup(int elementsCount);
    static OuterEdgesFinder* New();
    void Recycle() override;

    void AddTriangle(int i0, int i1, int i2);
    void Process();
    void CreateOpenEdgeLoops();
    EdgeOrientation GetOrientation(int edgeIndex) const {
        (void)edgeIndex;
        return EdgeOrientation::Top;
    }
    void SetNeighbor(int tri, int myEdge, int other, int otherEdge);

    int TriangleCount() const { return static_cast<int>(tris.size()); }
    const Triangle& TriangleAt(int i) const { return tris[static_cast<size_t>(i)]; }

    std::vector<std::vector<int>> loops;

    void clear();

private:
    std::vector<Triangle> tris;
    std::vector<OpenEdge> openEdges;
};

}  // namespace QORMesh
