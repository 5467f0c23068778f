/*
 * Edits a group's edge strips in place. Shear, rotation, squeeze and separation only move points,
 * through moveAllPoints; the cut-out box, the clean-up and the bevel change how many points a loop
 * has. Corners are held twice, as the end P1 of one edge and the start P0 of the next, so both
 * must move alike, and the corner code reads P0. Edge objects come from EdgePoints::New and go
 * back through Recycle, so a dropped edge has to be recycled before its pointer is lost.
 */
#include "shapes/shape_modifier.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>

#include "engine/math/mathf.h"
#include "engine/scene/log.h"
#include "maths/geometry/points_and_lines.h"
#include "shapes/looptools/edge_loop_tools_extensions.h"

namespace QORMaths::QORShape {

using engine::Mathf;
using engine::Vector2;
using QORLoopTools::EdgeList;
using QORLoopTools::EdgeLoopToolsExtensions;
using QORLoopTools::EdgePoints;
using QORLoopTools::EdgeStripInfo;

namespace {

// Both working points of every edge through `move`; boxes recomputed.
template <typename Move>
void moveAllPoints(std::vector<EdgeStripInfo*>& strips, Move move) {
    // move may depend on the point's position only: a corner shared by two edges is passed in
    // twice and must land on the same spot both times.
    for (EdgeStripInfo* loop : strips) {
        for (EdgePoints* edge : loop->edgeStrip_recycled) {
            move(edge->targetAligned_P0);
            move(edge->targetAligned_P1);
            edge->CalcOOBB();
        }
        loop->CalcOOBB();
        loop->DirtyCache();
    }
}

// Clockwise angle from up, 0 to 360.
float angleFromUp360(Vector2 v) {
    // The swapped arguments measure from the y axis: (0, 1) gives 0, (1, 0) gives 90, and (-1, 0)
    // gives -90, which becomes 270.
    float a = std::atan2(v.x, v.y) * Mathf::Rad2Deg;
    return a < 0.0f ? a + 360.0f : a;
}

// Signed turning angle in degrees from the direction prev -> corner to corner -> next.
float turningAngle(Vector2 prev, Vector2 corner, Vector2 next) {
    Vector2 a = (corner - prev).normalized();
    Vector2 b = (next - corner).normalized();
    // Anticlockwise turns are positive here: going right and then up gives +90. doBevel uses the
    // opposite sign.
    return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * Mathf::Rad2Deg;
}

// Callers pass -1 and the point count as well, and rely on GetAt to wrap them.
Vector2 startAt(const EdgeList& points, int index) {
    return EdgeLoopToolsExtensions::GetAt(points, index)->targetAligned_P0;
}

void removeAndRelink(EdgeList& points, int index) {
    // Recycling comes first because erase drops the list's pointer. Afterwards the same index
    // names the following point, or the list's size if the last one went.
    points[static_cast<std::size_t>(index)]->Recycle();
    points.erase(points.begin() + index);
    EdgeLoopToolsExtensions::FixRemovedPointInStrip(points, index);
}

// The tolerance is a length, not an angle, so an edge of zero length counts as parallel too.
bool axisParallel(Vector2 edge) { return std::fabs(edge.x) <= 1e-6f || std::fabs(edge.y) <= 1e-6f; }

}  // namespace

void ShapeModifier::Evaluate(std::vector<EdgeStripInfo*>& strips) {
    if (strips.empty()) return;

    if (debugEnableBoxKiller) {
        QORLoopTools::OOBB_2D_Thin killBox;
        killBox.Init(debugKillBoxCenter - debugKillBoxSize / 2.0f,
                     debugKillBoxCenter + debugKillBoxSize / 2.0f);
        for (EdgeStripInfo* loop : strips) {
            EdgeList& edges = loop->edgeStrip_recycled;
            // Walking backwards means a removal does not shift the points still to be tested.
            // Removal stops once a loop is down to 3 points.
            for (int i = loop->Count() - 1; i >= 0 && loop->Count() >= 4; --i) {
                if (i >= loop->Count()) continue;
                if (killBox.IsInside(edges[static_cast<std::size_t>(i)]->targetAligned_P0))
                    removeAndRelink(edges, i);
            }
            loop->CalcOOBB();
            loop->DirtyCache();
        }
    }

    QORLoopTools::OOBB_2D_Thin box;
    // One box spans all loops, so they deform together as one figure. It is measured after the
    // cut-out and not again, so the squeeze below still uses the extents from before shear and
    // rotation.
    box.Init(strips.front()->stripOOBB.Min());
    for (EdgeStripInfo* loop : strips) {
        box.Update(loop->stripOOBB.Min());
        box.Update(loop->stripOOBB.Max());
    }

    float shear = shearPower;
    if (flipAxis) {
        float pivot = box.Min.x + (box.Max.x - box.Min.x) * effectCenter;
        // With x from 0 to 10, effectCenter 0 and shear 0.5, a point at x = 4 rises by 2. A shear
        // of 0 leaves the points where they are.
        moveAllPoints(strips, [&](Vector2& p) { p.y += (p.x - pivot) * shear; });
    } else {
        float pivot = box.Min.y + (box.Max.y - box.Min.y) * effectCenter;
        moveAllPoints(strips, [&](Vector2& p) { p.x += (p.y - pivot) * shear; });
    }

    if (rotateValue != 0.0f) {
        Vector2 centre = node != nullptr ? Vector2(node->localPosition.x, node->localPosition.y) : Vector2();
        // The minus sign makes positive values turn clockwise: 90 takes (0, 1) to (1, 0) about a
        // centre at the origin.
        float a = -rotateValue * Mathf::Deg2Rad;
        float c = std::cos(a);
        float s = std::sin(a);
        moveAllPoints(strips, [&](Vector2& p) {
            Vector2 d = p - centre;
            p = centre + Vector2(c * d.x - s * d.y, s * d.x + c * d.y);
        });
    }

    if (effectType == EffectType::Squeeze_Linear) {
        float extent = flipAxis ? box.Max.x - box.Min.x : box.Max.y - box.Min.y;
        // Zero extent would divide by zero. Only the squeeze is skipped; bevel and renumbering
        // still run.
        if (extent == 0.0f) {
            // A flat result has no height to run the squeeze along.
            std::string line = "Shape \"";
            line += Name();
            line += "\" refused: the linear squeeze needs a result with height";
            engine::Log::Error(engine::LogChannel::Shapes, line);
        } else if (flipAxis) {
            float pivot = box.Min.y + (box.Max.y - box.Min.y) * effectCenter;
            moveAllPoints(strips, [&](Vector2& p) {
                float t = Mathf::Clamp01((p.x - box.Min.x) / extent);
                p.y = pivot +
                      (squeezeParameters.x + (squeezeParameters.y - squeezeParameters.x) * t) * (p.y - pivot);
            });
        } else {
            float pivot = box.Min.x + (box.Max.x - box.Min.x) * effectCenter;
            moveAllPoints(strips, [&](Vector2& p) {
                // Clamping matters because shear or rotation may have carried points outside the
                // measured box. With the default 0.2 and 0.8, a point halfway up gets factor 0.5,
                // so one 4 away from the pivot ends 2 away.
                float t = Mathf::Clamp01((p.y - box.Min.y) / extent);
                p.x = pivot +
                      (squeezeParameters.x + (squeezeParameters.y - squeezeParameters.x) * t) * (p.x - pivot);
            });
        }
    } else if (effectType == EffectType::SeparateX) {
        // The first squeeze parameter serves as the gap here. Points within expand_threshold of x
        // = 0 stay on the axis, and the two sides end up twice the gap further apart.
        float gap = squeezeParameters.x;
        moveAllPoints(strips, [&](Vector2& p) {
            if (p.x > expand_threshold) {
                p.x += gap;
            } else if (p.x < -expand_threshold) {
                p.x -= gap;
            }
        });
    }

    if (bevelMode != BevelMode::None) {
        for (EdgeStripInfo* loop : strips) {
            doBevel(*loop);
            loop->CalcOOBB();
        }
    }
    for (EdgeStripInfo* loop : strips) {
        EdgeLoopToolsExtensions::Renumber(loop->edgeStrip_recycled);
        loop->DirtyCache();
    }
}

void ShapeModifier::doBevel(EdgeStripInfo& loop) {
    EdgeList& edges = loop.edgeStrip_recycled;
    if (doInitialVertexMerging) mergePoints(edges, mergeInitialVerticesDistance);
    int n = static_cast<int>(edges.size());
    if (n < 3) return;
    EdgeList bevelled;
    bevelled.reserve(static_cast<std::size_t>(n * (bevelSegments + 1)));
    for (int i = 0; i < n; ++i) {
        Vector2 prev = startAt(edges, i - 1);
        Vector2 cur = startAt(edges, i);
        Vector2 next = startAt(edges, i + 1);
        Vector2 dOut = (next - cur).normalized();
        Vector2 dIn = (cur - prev).normalized();
        // The operands are ordered so that a right turn, convex on a clockwise loop, comes out
        // positive.
        float turn =
            std::atan2(dOut.x * dIn.y - dOut.y * dIn.x, dOut.x * dIn.x + dOut.y * dIn.y) * Mathf::Rad2Deg;
        float threshold = turn >= 0.0f ? bevelConvexAnglesBiggerThan : bevelConcaveAnglesBiggerThan;
        if (std::fabs(turn) < threshold) {
            // Copied, not shared, because all the original edges are recycled at the end.
            bevelled.push_back(EdgePoints::New(*edges[static_cast<std::size_t>(i)]));
            continue;
        }
        float radius = bevelRadius * bevelRadiusScale;
        float limit = bevelRadiusLimit;
        // In this mode bevelRadiusLimit caps the radius as a length; in the relative mode it is a
        // fraction of the adjoining edges.
        if (bevelMode == BevelMode::AbsoluteRadius) {
            radius = std::min(limit, radius);
            limit = 0.5f;
        }
        float m = std::min(limit, 0.5f);
        // r is how far the bevel cuts back along both edges. At most half of an edge is used, so
        // the bevels at its two ends cannot overlap: with edges 1 and 0.02 long and radius 0.018,
        // r is 0.01.
        float r = std::min({radius, m * (next - cur).magnitude(), m * (cur - prev).magnitude()});
        Vector2 p1 = cur - dIn * r;
        Vector2 p2 = cur + dOut * r;
        Vector2 centre;
        // The arc's centre is where the perpendiculars at both cut points meet, so the arc leaves
        // each edge smoothly. Its radius equals r only at a 90 degree corner.
        if (!QORMaths::PointsAndLines::FindInfiniteLineIntersectionPoint(
                p1, p1 + Vector2(dIn.y, -dIn.x), p2, p2 + Vector2(dOut.y, -dOut.x), centre)) {
            continue;
        }
        float a1 = angleFromUp360(p1 - centre);
        float a2 = angleFromUp360(p2 - centre);
        float arcRadius = (p1 - centre).magnitude();
        bool right = QORMaths::PointsAndLines::IsPointRightSideOfLine_HACK(next, prev, cur);
        if (!right) std::swap(a1, a2);
        // Points must come out from p1 to p2 whichever way the corner turns: a right turn counts
        // up from a1, the other counts down from a2 after the swap. Adding 360 carries the sweep
        // across up: 350 to 20 becomes 350 to 380, with its middle at 365.
        if (a2 < a1) a2 += 360.0f;
        // One segment gives p1 and p2, a flat chamfer; zero segments give p1 alone.
        for (int k = 0; k <= bevelSegments; ++k) {
            float f = bevelSegments > 0 ? static_cast<float>(k) / static_cast<float>(bevelSegments) : 0.0f;
            float a = right ? a1 + (a2 - a1) * f : a2 - (a2 - a1) * f;
            float rad = a * Mathf::Deg2Rad;
            EdgePoints* edge = EdgePoints::New();
            edge->targetAligned_P0 = edge->origP0 =
                centre + Vector2(std::sin(rad), std::cos(rad)) * arcRadius;
            bevelled.push_back(edge);
        }
    }
    if (doFinalVertexMerging) mergePoints(bevelled, mergeFinalVerticesDistance);
    // The arc edges were given only a start point, so their ends are filled in here, once the
    // final merge has settled which points are neighbours.
    EdgeLoopToolsExtensions::FixEndingP1ValuesAndCalcOOBB(bevelled);
    for (EdgePoints* edge : edges) edge->Recycle();
    edges.swap(bevelled);
}

void ShapeModifier::removeVerticesOnStraightLines(EdgeList& points) const {
    for (int i = static_cast<int>(points.size()) - 1; i >= 0 && points.size() > 4;) {
        if (i >= static_cast<int>(points.size())) i = static_cast<int>(points.size()) - 1;
        float turn = turningAngle(startAt(points, i - 1), startAt(points, i), startAt(points, i + 1));
        if (std::fabs(turn) < removeStraightAngleThreshold) {
            bool wasLast = i == static_cast<int>(points.size()) - 1;
            removeAndRelink(points, i);
            // The same index now holds the next point, whose turn has changed with its new
            // predecessor, so it is tested again.
            if (!wasLast) continue;
        }
        --i;
    }
}

void ShapeModifier::mergePoints(EdgeList& points, float distance) const {
    if (removeLineVertices) removeVerticesOnStraightLines(points);
    auto score = [&points](int index) {
        Vector2 incoming = EdgeLoopToolsExtensions::GetIncomingVector(points, index);
        Vector2 outgoing = EdgeLoopToolsExtensions::GetOutgoingVector(points, index);
        int parallel = (axisParallel(incoming) ? 1 : 0) + (axisParallel(outgoing) ? 1 : 0);
        float longer = std::max(incoming.magnitude(), outgoing.magnitude());
        float angle = EdgeLoopToolsExtensions::GetCornerAngle(points, index);
        return std::make_tuple(parallel, longer, angle);
    };
    // Pairs are (a - 1, a), starting with the last point against the first through the wrap.
    for (int a = static_cast<int>(points.size()); points.size() > 4 && a - 1 >= 0;) {
        int count = static_cast<int>(points.size());
        int i = a - 1;
        int j = EdgeLoopToolsExtensions::WrappedIndex(count, a);
        if ((startAt(points, i) - startAt(points, j)).magnitude() >= distance) {
            --a;
            continue;
        }
        auto [parallelI, longerI, angleI] = score(i);
        auto [parallelJ, longerJ, angleJ] = score(j);
        // A point earns votes for axis-parallel edges (up to 2), the longer edge and the larger
        // corner angle. With 2 parallel edges against 1 and equal lengths and angles, i wins 4 to
        // 1 and j goes. On equal totals i is removed.
        int scoreI = parallelI + (longerI >= longerJ ? 1 : 0) + (angleI >= angleJ ? 1 : 0);
        int scoreJ = parallelJ + (longerJ > longerI ? 1 : 0) + (angleJ > angleI ? 1 : 0);
        if (scoreJ < scoreI) {
            removeAndRelink(points, j);
            // Point i keeps its place, unless the removed point stood before it.
            if (j < i) --a;
        } else {
            removeAndRelink(points, i);
            // The surviving j has moved down into position a, so the next pass compares it with
            // the point before the removed one.
            --a;
        }
    }
}

}  // namespace QORMaths::QORShape
