/*
 * Treats a vector of edges as a ring, so code that looks at a corner's neighbours needs no special
 * case for the first or last edge. Lookups go through GetAt, which wraps any position. The
 * relinking functions copy each start point onto the end of the edge before it, because moving or
 * erasing a corner leaves that end point stale.
 */
#include "shapes/looptools/edge_loop_tools_extensions.h"

#include <cmath>
#include <cstddef>

namespace QORMaths::QORLoopTools {

int EdgeLoopToolsExtensions::WrappedIndex(int count, int index) {
    if (index == 0 || count == 0) return 0;
    // The % operator keeps the sign of its left operand, so a negative index is wrapped through
    // its magnitude: with count 5, index -7 leaves remainder 2 and gives position 3.
    if (index < 0) {
        int remainder = (-index) % count;
        return remainder == 0 ? 0 : count - remainder;
    }
    return index % count;
}

EdgePoints* EdgeLoopToolsExtensions::GetAt(const EdgeList& me, int index) {
    return me[static_cast<std::size_t>(WrappedIndex(static_cast<int>(me.size()), index))];
}

EdgePoints* EdgeLoopToolsExtensions::GetAtOrNull(const EdgeList& me, int index) {
    return me.empty() ? nullptr : GetAt(me, index);
}

// Only the pointer leaves the list; the edge is not recycled, so the caller must hold it
// beforehand to return it to the pool.
void EdgeLoopToolsExtensions::SafeRemoveAt(EdgeList& me, int index) {
    if (me.empty()) return;
    me.erase(me.begin() + WrappedIndex(static_cast<int>(me.size()), index));
}

float EdgeLoopToolsExtensions::GetCornerAngle(const EdgeList& me, int index) {
    engine::Vector2 a = GetIncomingVector(me, index).normalized();
    engine::Vector2 b = GetOutgoingVector(me, index).normalized();
    // The cross and dot products give the signed turn; fabs drops its direction, so a left and a
    // right square corner both give about 1.57, and a straight run gives 0.
    return std::fabs(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y));
}

engine::Vector2 EdgeLoopToolsExtensions::GetIncomingVector(const EdgeList& me, int index) {
    return GetAt(me, index)->targetAligned_P0 - GetAt(me, index - 1)->targetAligned_P0;
}

engine::Vector2 EdgeLoopToolsExtensions::GetOutgoingVector(const EdgeList& me, int index) {
    return GetAt(me, index + 1)->targetAligned_P0 - GetAt(me, index)->targetAligned_P0;
}

void EdgeLoopToolsExtensions::FixEndingP1ValuesAndCalcOOBB(EdgeList& me) {
    int count = static_cast<int>(me.size());
    for (int k = 0; k < count; ++k) {
        EdgePoints* edge = me[static_cast<std::size_t>(k)];
        edge->targetAligned_P1 = GetAt(me, k + 1)->targetAligned_P0;
        edge->origP1 = edge->targetAligned_P1;
        edge->CalcOOBB();
    }
}

void EdgeLoopToolsExtensions::Renumber(EdgeList& me) {
    int n = static_cast<int>(me.size());
    for (int k = 0; k < n; ++k) {
        EdgePoints* edge = me[static_cast<std::size_t>(k)];
        edge->i0 = static_cast<std::uint16_t>(k);
        edge->i1 = static_cast<std::uint16_t>(k + 1 == n ? 0 : k + 1);
        edge->myIndex = static_cast<std::uint16_t>(k);
    }
}

// Expects the edge to be erased already, so `index` now names its successor. After removing
// position 4 of 5, index 4 wraps to 0 and edge 3 is joined to edge 0.
void EdgeLoopToolsExtensions::FixRemovedPointInStrip(EdgeList& me, int index) {
    if (me.empty()) return;
    EdgePoints* previous = GetAt(me, index - 1);
    EdgePoints* current = GetAt(me, index);
    EdgePoints* next = GetAt(me, index + 1);
    previous->targetAligned_P1 = current->targetAligned_P0;
    previous->origP1 = current->targetAligned_P0;
    previous->CalcOOBB();
    current->targetAligned_P1 = next->targetAligned_P0;
    current->origP1 = next->targetAligned_P0;
    current->CalcOOBB();
}

}  // namespace QORMaths::QORLoopTools
