#pragma once
// Operations over one loop's edge list. Positions wrap: -1 is the last edge.
#include "shapes/looptools/edge_points.h"

namespace QORMaths::QORLoopTools {

struct EdgeLoopToolsExtensions {
    // Wrapped position; the list must not be empty (see GetAtOrNull for loops that may be).
    static int WrappedIndex(int count, int index);
    static EdgePoints* GetAt(const EdgeList& me, int index);
    // nullptr for an empty list, so callers with untrusted loops need no separate check.
    static EdgePoints* GetAtOrNull(const EdgeList& me, int index);
    static void SafeRemoveAt(EdgeList& me, int index);
    // Absolute turning angle in radians at the start point of edge `index`.
    static float GetCornerAngle(const EdgeList& me, int index);
    static engine::Vector2 GetIncomingVector(const EdgeList& me, int index);
    static engine::Vector2 GetOutgoingVector(const EdgeList& me, int index);
    // Every edge ends where the next one starts again (working and source end points), boxes
    // recomputed: used after points were moved through their start points only.
    static void FixEndingP1ValuesAndCalcOOBB(EdgeList& me);
    // Indices follow positions again (i0 = k, i1 = k + 1 wrapped, myIndex = k) after edges
    // were removed or added: the clipper reads them.
    static void Renumber(EdgeList& me);
    // Re-links the edges around `index` after a point was removed there.
    static void FixRemovedPointInStrip(EdgeList& me, int index);
};

}  // namespace QORMaths::QORLoopTools
