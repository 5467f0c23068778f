/*
 * Turns a set of wound triangles into index loops along its rim. Callers take a finder from the
 * pool, add triangles, link them with Process and then chain whatever stayed unlinked with
 * CreateOpenEdgeLoops; without the linking step every edge would count as rim. The loops must be
 * read before the finder goes back, because the pool's callback clears them.
 */
#include "mesh/outer_edges_finder.h"

#include "core/memory/object_pool.h"

namespace QORMesh {

namespace {
QORCore::ObjectPool_SAFE<OuterEdgesFinder>& Pool() {
    static QORCore::ObjectPool_SAFE<OuterEdgesFinder> pooled(nullptr,
                                                             [](OuterEdgesFinder* f) { f->clear(); });
    return pooled;
}
}  // namespace

void OuterEdgesFinder::Warmup(int elementsCount) { Pool().Warmup(elementsCount); }

OuterEdgesFinder* OuterEdgesFinder::New() {
    OuterEdgesFinder* f = Pool().Get();
    // Clearing keeps a vector's capacity, so a reused finder normally skips these reserves.
    if (f->tris.capacity() < 30) f->tris.reserve(30);
    if (f->loops.capacity() < 2) f->loops.reserve(2);
    return f;
}

void OuterEdgesFinder::Recycle() { Pool().Release(this); }

void OuterEdgesFinder::clear() {
    tris.clear();
    loops.clear();
    openEdges.clear();
}

void OuterEdgesFinder::AddTriangle(int i0, int i1, int i2) {
    Triangle t;
    t.i0 = i0;
    t.i1 = i1;
    t.i2 = i2;
    tris.push_back(t);
}

void OuterEdgesFinder::SetNeighbor(int tri, int myEdge, int other, int otherEdge) {
    Edge& mine = tris[static_cast<size_t>(tri)].GetEdge(myEdge);
    mine.otherTri = other;
    mine.otherEdgeIndex = otherEdge;
    Edge& theirs = tris[static_cast<size_t>(other)].GetEdge(otherEdge);
    theirs.otherTri = tri;
    theirs.otherEdgeIndex = myEdge;
}

void OuterEdgesFinder::Process() {
    const int n = TriangleCount();
    // Each pair is visited once, since a link writes both sides; a lone triangle therefore stays
    // fully open.
    for (int i = 0; i + 1 < n; ++i) {
        if (tris[static_cast<size_t>(i)].IsFull()) continue;
        for (int j = i + 1; j < n; ++j) {
            if (tris[static_cast<size_t>(j)].IsFull()) continue;
            for (int k = 0; k < 3; ++k) {
                int a, b;
                tris[static_cast<size_t>(i)].GetEdgeIndices(k, a, b);
                for (int m = 0; m < 3; ++m) {
                    int s, r;
                    tris[static_cast<size_t>(j)].GetEdgeIndices(m, s, r);
                    // The same edge walked the other way; a later match overwrites.
                    if (b == s && a == r) SetNeighbor(i, k, j, m);
                }
            }
        }
    }
}

void OuterEdgesFinder::CreateOpenEdgeLoops() {
    openEdges.clear();
    openEdges.reserve(tris.size());
    for (int t = 0; t < TriangleCount(); ++t) {
        for (int k = 0; k < 3; ++k) {
            if (tris[static_cast<size_t>(t)].GetEdge(k).IsSet()) continue;
            OpenEdge e;
            e.owner = t;
            tris[static_cast<size_t>(t)].GetEdgeIndices(k, e.i0, e.i1);
            openEdges.push_back(e);
        }
    }
    int countdown = 20;
    // Triangles 0,1,2 and 0,2,3 share the edge 2-0, which leaves 0-1, 1-2, 2-3 and 3-0 and gives
    // the loop 0, 1, 2, 3. Each pass removes at least the front edge, even where nothing follows
    // it.
    while (!openEdges.empty()) {
        std::vector<int> loop;
        loop.reserve(openEdges.size());
        loop.push_back(openEdges.front().i0);
        int c = openEdges.front().i1;
        openEdges.erase(openEdges.begin());
        bool found = true;
        // Scans again after a hit, because the edge that continues the chain may sit before the
        // one just used.
        while (found) {
            found = false;
            size_t pos = 0;
            while (pos < openEdges.size()) {
                if (openEdges[pos].i0 == c) {
                    loop.push_back(c);
                    c = openEdges[pos].i1;
                    // The next edge slides into this slot, so the position must not advance.
                    openEdges.erase(openEdges.begin() + static_cast<std::ptrdiff_t>(pos));
                    found = true;
                } else {
                    ++pos;
                }
            }
        }
        // The last c is not stored: on a closed outline it is the first index again.
        loops.push_back(std::move(loop));
        // Made with the countdown at 20 down to -1: at most 22 loops.
        const bool last = countdown < 0;
        --countdown;
        if (last) break;
    }
}

}  // namespace QORMesh
