/*
 * Cuts one triangle by the loops and appends what is left of it to the shared final mesh.
 * Step2_Start drives the stages: for each loop, Step 4 lists the loop's corners inside the
 * triangle and its crossings, and Step 5 splits that list into strips. Step 6 then walks the
 * boundary laid out by Step 7 and along the strips to gather the remaining polygons, which Step 8
 * triangulates. Failures are signalled through the static flag INTERSECTION_FAILED_OVERLAPPING.
 * The stages share static scratch lists, so they must not be nested or run on two threads.
 */
#include "shapes/geometry/triangle_b.h"

#include <algorithm>
#include <memory>

#include "core/memory/object_pool.h"
#include "shapes/geometry/boolean2d.h"

namespace QORMesh::QORGeometry {

using engine::Color32;
using engine::Vector2;
using QORMaths::QORLoopTools::EdgePoints;
using QORMaths::QORLoopTools::EdgeStripInfo;
using TraversePoints = TriangleB::TraversePoints;

namespace {

QORCore::ObjectPool<TraversePoints>& PointPool() {
    static QORCore::ObjectPool<TraversePoints> pooled(nullptr,
                                                      [](TraversePoints* p) { p->refStrip = nullptr; });
    return pooled;
}

// Strip lists are reused across triangles and drills; the store owns every list it made.
struct StripListStore {
    std::vector<std::unique_ptr<CutStrip>> all;
    std::vector<CutStrip*> spare;
};
StripListStore& StripLists() {
    static StripListStore store;
    return store;
}
// Whether p lies on one of the triangle's edges (within tolerance). The crossing tests see such a
// point both as inside and as a crossing, and the walk then keeps the wrong side of the loop.
// Well below the 0.002 a failed triangle is enlarged by, so a retried corner is no longer on an edge.
constexpr float kOnEdgeTolerance = 1e-4f;

bool IsOnAnEdge(const Vector2 corners[3], Vector2 p, float tolerance) {
    for (int e = 0; e < 3; ++e) {
        const Vector2 a = corners[e], b = corners[(e + 1) % 3];
        const Vector2 d = b - a;
        const float lengthSqr = d.sqrMagnitude();
        // A side of zero length has no direction to project on, and the division below would
        // divide by zero.
        if (lengthSqr <= 0.0f) continue;
        const float t = Vector2::Dot(p - a, d) / lengthSqr;
        if (t < 0.0f || t > 1.0f) continue;
        const float cross = d.x * (p.y - a.y) - d.y * (p.x - a.x);
        // cross is the distance from the line times the side's length, so comparing squares spares
        // a root. Side (0,0)-(10,0) with p = (5, 0.00005): cross is 0.0005, squared 2.5e-7, which
        // is below 1e-8 * 100 = 1e-6, so p counts as on the side.
        if (cross * cross <= tolerance * tolerance * lengthSqr) return true;
    }
    return false;
}

CutStrip* TakeStripList() {
    StripListStore& store = StripLists();
    if (store.spare.empty()) {
        store.all.push_back(std::make_unique<CutStrip>());
        store.all.back()->reserve(6);
        return store.all.back().get();
    }
    CutStrip* list = store.spare.back();
    store.spare.pop_back();
    return list;
}
// The records in the list must already be recycled or moved on; clear() only drops the pointers.
void ReturnStripList(CutStrip* list) {
    list->clear();
    StripLists().spare.push_back(list);
}
// Recycles the records of every strip, gives the lists back and empties the strip list.
void ReleaseStrips(std::vector<CutStrip*>& strips) {
    for (CutStrip* s : strips) {
        IntersectionInfo::Recycle(*s);
        ReturnStripList(s);
    }
    strips.clear();
}

// Working lists kept between triangles so that their capacity is reused. usedClockwise runs
// parallel to clockWise_Recycle, and newTriangles_Recycle holds three points per triangle.
struct Scratch {
    std::vector<TraversePoints*> nGON_Recycle;
    std::vector<TraversePoints*> clockWise_Recycle;
    std::vector<TraversePoints*> newTriangles_Recycle;
    std::vector<bool> usedClockwise;
    Triangle2D tempTriangle;
    std::vector<CutStrip*> allOrderedList_Recycle;
    CutStrip outAllMatches_Recycled;
    CutStrip intersecs_Recycle;
};
Scratch& S() {
    static Scratch s = [] {
        Scratch x;
        x.nGON_Recycle.reserve(32);
        x.clockWise_Recycle.reserve(32);
        x.newTriangles_Recycle.reserve(96);
        x.usedClockwise.reserve(32);
        x.allOrderedList_Recycle.reserve(20);
        x.outAllMatches_Recycled.reserve(20);
        x.intersecs_Recycle.reserve(20);
        return x;
    }();
    return s;
}

void RecyclePoints(std::vector<TraversePoints*>& list) {
    for (TraversePoints* p : list) p->Recycle();
    list.clear();
}

// Step 4 records a loop corner inside the triangle with INVALID_INDEX as its edge, so a valid edge
// number marks a crossing.
bool IsCrossing(const IntersectionInfo* r) {
    return r->touchingTriangleEdgeIndex != IntersectionInfo::INVALID_INDEX;
}

QORMaths::OOBB_2D_Thin ToThin(const QORMaths::QORLoopTools::OOBB_2D_Thin& box) {
    QORMaths::OOBB_2D_Thin out;
    out.Init(box.Min);
    out.Update(box.Max);
    return out;
}

}  // namespace

// ---- boundary points ----

void TraversePoints::reset() {
    atEdgeIndex = INVALID_INDEX;
    imCornerIndex = INVALID_INDEX;
    refStrip = nullptr;
    stripDirection = StripDirection::Start;
    sqrDistanceFromEdgeStart = 0.0f;
    coord = Vector2(0, 0);
    uv = Vector2(0, 0);
    color = Color32(255, 255, 255, 255);
}

TraversePoints* TraversePoints::New(const TraversePoints& copy) {
    TraversePoints* p = PointPool().Get();
    // The assignment would overwrite the pooled object's own count with that of the source, so it
    // is saved and put back. refStrip is copied as a pointer: both points name the same strip.
    const int refs = p->ReferenceCount;
    *p = copy;
    p->ReferenceCount = refs;
    return p;
}

TraversePoints* TraversePoints::New(const Vector2& coord, const Vector2& uv, const Color32& color) {
    TraversePoints* p = PointPool().Get();
    p->reset();
    p->coord = coord;
    p->uv = uv;
    p->color = color;
    return p;
}

TraversePoints* TraversePoints::New(uint16_t atEdgeIndex, uint16_t imCornerIndex, const Vector2& coord,
                                    const Vector2& uv, const Color32& color) {
    TraversePoints* p = New(coord, uv, color);
    p->atEdgeIndex = atEdgeIndex;
    p->imCornerIndex = imCornerIndex;
    return p;
}

// Position, UV and colour are still the reset values after this; Step 7 fills them in.
TraversePoints* TraversePoints::New(uint16_t atEdgeIndex, const CutStrip* strip, StripDirection direction) {
    TraversePoints* p = PointPool().Get();
    p->reset();
    p->atEdgeIndex = atEdgeIndex;
    p->refStrip = strip;
    p->stripDirection = direction;
    return p;
}

void TraversePoints::Recycle() { PointPool().Release(this); }

// ---- stages ----

void TriangleB::TriangleFAIL() {
    // Each call enlarges the triangle and lists it for restoring again. Step 3 clears the flag at
    // the start of an attempt, so the flag tells how the latest attempt went.
    BevelExtrude(ProblemExtrudeSize);
    Boolean2D::TrianglesToBeRestored.push_back(this);
    Boolean2D::INTERSECTION_FAILED_OVERLAPPING = true;
}

void TriangleB::Step2_Start(TriangleGroup& targetGroup, CutLoopList& allOpenEdgeLoops) {
    auto& strips = S().allOrderedList_Recycle;
    Step3_IntersectAllEdgeLoops(targetGroup, allOpenEdgeLoops, strips);
    if (!strips.empty()) Step6_SplitIterator(targetGroup, strips);
    // Must come last: the boundary points of Step 6 refer to these strips by pointer, and Step 6
    // recycles those points before it returns.
    ReleaseStrips(strips);
}

void TriangleB::Step3_IntersectAllEdgeLoops(TriangleGroup& targetGroup, CutLoopList& allOpenEdgeLoops,
                                            std::vector<CutStrip*>& strips) {
    CutStrip& matches = S().outAllMatches_Recycled;
    ReturnValue2 outcome = ReturnValue2::NoWorkNeededVisibleFully;
    for (int attempt = 0; attempt < 2; ++attempt) {
        Boolean2D::INTERSECTION_FAILED_OVERLAPPING = false;
        IntersectionInfo::Recycle(matches);
        ReleaseStrips(strips);  // what a failed attempt gathered is discarded
        // matches is emptied after each loop, so a strip never mixes the records of two loops.
        for (EdgeStripInfo* loop : allOpenEdgeLoops) {
            outcome = Step4_GetIntersectionsWithTargetMesh(*loop, matches);
            if (Boolean2D::INTERSECTION_FAILED_OVERLAPPING) break;
            Step5_ProcessToIndividualSplitEdges(matches, strips);
            if (Boolean2D::INTERSECTION_FAILED_OVERLAPPING) {
                outcome = ReturnValue2::Fail;
                break;
            }
            IntersectionInfo::Recycle(matches);
        }
        IntersectionInfo::Recycle(matches);
        // The first failure enlarged the triangle: try once more with it.
        if (!(Boolean2D::INTERSECTION_FAILED_OVERLAPPING && attempt == 0)) break;
    }
    // A failure leaves outcome at Fail, so a triangle whose cut failed is not collapsed here; one
    // that has strips is left to Step 6.
    if (outcome == ReturnValue2::NoWorkNeededVisibleFully && strips.empty() &&
        TriangleGroup::IsPointInsideAnyBooleanor2(allOpenEdgeLoops, Center())) {
        targetGroup.RemoveCurrentTriangle();
    }
}

// Records are added in loop order: for each segment its start corner, if inside the triangle, then
// its crossings. The end corner is left to the next segment, which starts there. Step 5 depends on
// this order.
TriangleB::ReturnValue2 TriangleB::Step4_GetIntersectionsWithTargetMesh(EdgeStripInfo& strip,
                                                                        CutStrip& matches) {
    IntersectionInfo::Recycle(matches);
    const auto& edges = strip.edgeStrip_recycled;
    const auto& box = strip.stripOOBB;
    const TriangleBox& mine = OOBB();
    const bool boxInside = box.Min().x >= mine.Min.x && box.Min().y >= mine.Min.y &&
                           box.Max().x <= mine.Max.x && box.Max().y <= mine.Max.y;
    if (boxInside) {
        const bool allOn = std::all_of(edges.begin(), edges.end(), [this](const EdgePoints* e) {
            return IsPointOnTriangle(e->targetAligned_P0);
        });
        // A loop wholly inside one triangle makes no cut.
        if (allOn) return ReturnValue2::CulledCompletely;
    }
    CutStrip& crossings = S().intersecs_Recycle;
    for (const EdgePoints* e : edges) {
        const Vector2 P0 = e->targetAligned_P0, P1 = e->targetAligned_P1;
        if (OOBB().IsOutside(ToThin(e->oobb())) || IsPointsFullyOutsideOfAnyEdge_FAST(P0, P1)) continue;
        // A loop corner on an edge is a touch the crossing tests cannot order: enlarge and retry, as
        // for a segment lying along an edge (the enlarged triangle holds the corner strictly inside).
        const Vector2 corners[3] = {VertexAtCorner(0), VertexAtCorner(1), VertexAtCorner(2)};
        if (IsOnAnEdge(corners, P0, kOnEdgeTolerance)) {
            TriangleFAIL();
            return ReturnValue2::Fail;
        }
        const bool p0On = IsPointOnTriangle(P0);
        if (p0On) matches.push_back(IntersectionInfo::New(INVALID_INDEX, P0, e->i0, e->i1));
        // A triangle is convex, so a segment with both ends in it crosses no side.
        if (p0On && IsPointOnTriangle(P1)) continue;
        crossings.clear();
        if (!GetLineIntersections(P0, P1, e->i0, e->i1, crossings)) {
            TriangleFAIL();
            IntersectionInfo::Recycle(crossings);
            return ReturnValue2::Fail;
        }
        // A segment passing right through gives two crossings. The one nearer P0 must come first,
        // since Step 5 takes the later one for the exit.
        if (crossings.size() == 2 &&
            (crossings[1]->coord - P0).sqrMagnitude() < (crossings[0]->coord - P0).sqrMagnitude()) {
            std::swap(crossings[0], crossings[1]);
        }
        for (IntersectionInfo* c : crossings) matches.push_back(c);
        crossings.clear();
    }
    return matches.empty() ? ReturnValue2::NoWorkNeededVisibleFully : ReturnValue2::NeedsSplitting;
}

void TriangleB::Step5_ProcessToIndividualSplitEdges(CutStrip& matches, std::vector<CutStrip*>& strips) {
    // A closed loop leaves the triangle as often as it enters, so an odd number means that a
    // crossing was missed or counted twice.
    const auto crossingCount = std::count_if(matches.begin(), matches.end(), IsCrossing);
    if (crossingCount % 2 != 0) {
        TriangleFAIL();
        return;
    }
    while (matches.size() >= 2) {
        // Trace: segment 0-1 enters at X, corner 1 lies inside, segment 1-2 leaves at Y. The
        // records are X (i0 = 0), the corner (i0 = 1) and Y (i0 = 1). Y is the first crossing that
        // shares i0 with the record before it, so j = 2 and the strip becomes Y, corner, X. The
        // search starts at 1, which leaves 0 free to mean that no exit was found.
        size_t j = 0;
        for (size_t k = 1; k < matches.size(); ++k) {
            // Both from the same loop segment: record k is where the loop leaves the triangle.
            if (IsCrossing(matches[k]) && matches[k - 1]->i0 == matches[k]->i0) {
                j = k;
                break;
            }
        }
        if (j == 0) {
            TriangleFAIL();
            return;
        }
        CutStrip* strip = TakeStripList();
        strip->push_back(matches[j]);
        matches.erase(matches.begin() + static_cast<std::ptrdiff_t>(j));
        // Backwards from the exit, wrapping, up to and including the entry crossing.
        size_t pos = j - 1;
        // When the loop starts inside the triangle, its entry stands last: corner, exit, entry
        // gives j = 1, takes the exit and the corner, then wraps round to the entry.
        while (!matches.empty()) {
            IntersectionInfo* r = matches[pos];
            matches.erase(matches.begin() + static_cast<std::ptrdiff_t>(pos));
            strip->push_back(r);
            if (IsCrossing(r) || matches.empty()) break;
            pos = pos == 0 ? matches.size() - 1 : pos - 1;
        }
        strips.push_back(strip);
    }
}

// Lays out the boundary as each corner followed by the strip ends on the side that starts there. A
// strip's front, the exit crossing, becomes its Start point; its back, the entry, becomes its End.
// The list has to be empty beforehand, which Step 6 sees to.
void TriangleB::Step7_WalkClockWiseEventPoints(std::vector<CutStrip*>& strips) {
    auto& boundary = S().clockWise_Recycle;
    for (int e = 0; e < 3; ++e) {
        const Vector2& corner = VertexAtCorner(e);
        boundary.push_back(TraversePoints::New(static_cast<uint16_t>(e), static_cast<uint16_t>(e), corner,
                                               UVAtCorner(e), ColorAtCorner(e)));
        const size_t insertAtOrAfter = boundary.size();
        auto insertPoint = [&](const CutStrip* strip, StripDirection dir) {
            TraversePoints* p = TraversePoints::New(INVALID_INDEX, strip, dir);
            p->coord = dir == StripDirection::Start ? strip->front()->coord : strip->back()->coord;
            p->sqrDistanceFromEdgeStart = (p->coord - corner).sqrMagnitude();
            p->uv = UV4Coord(p->coord);
            p->color = Color4Coord(p->coord);
            size_t at = insertAtOrAfter;
            // Squared distances sort like distances: crossings 7 and 3 units along the side
            // compare as 49 and 9, so the one at 3 goes first. Searching from insertAtOrAfter
            // keeps the points behind their corner.
            while (at < boundary.size() &&
                   boundary[at]->sqrDistanceFromEdgeStart <= p->sqrDistanceFromEdgeStart)
                ++at;
            boundary.insert(boundary.begin() + static_cast<std::ptrdiff_t>(at), p);
        };
        for (const CutStrip* strip : strips) {
            if (strip->front()->touchingTriangleEdgeIndex == e) insertPoint(strip, StripDirection::Start);
            if (strip->back()->touchingTriangleEdgeIndex == e) insertPoint(strip, StripDirection::End);
        }
    }
}

// Trace with the boundary corner 0, Start, End, corner 1, corner 2 and a strip of three records:
// the walk takes Start, the other two strip records, then corners 1, 2 and 0, and stops at the
// used Start. Those six points make four triangles. Corners that the walks jump over end up in no
// polygon.
void TriangleB::Step6_SplitIterator(TriangleGroup& targetGroup, std::vector<CutStrip*>& strips) {
    Scratch& s = S();
    auto& boundary = s.clockWise_Recycle;
    auto& used = s.usedClockwise;
    RecyclePoints(boundary);
    Step7_WalkClockWiseEventPoints(strips);
    used.assign(boundary.size(), false);
    FastMeshData& out = Boolean2D::finalMeshData();
    for (;;) {
        size_t start = boundary.size();
        for (size_t k = 0; k < boundary.size(); ++k) {
            if (!used[k] && boundary[k]->refStrip != nullptr &&
                boundary[k]->stripDirection == StripDirection::Start) {
                start = k;
                break;
            }
        }
        if (start == boundary.size()) break;
        RecyclePoints(s.nGON_Recycle);
        size_t pos = start;
        for (;;) {
            if (!used[pos]) {
                used[pos] = true;
                // The polygon gets copies, because Step 8 rewrites their indices and recycles some
                // of them while the boundary is still needed for further polygons.
                s.nGON_Recycle.push_back(TraversePoints::New(*boundary[pos]));
            }
            const TraversePoints* p = boundary[pos];
            if (p->refStrip != nullptr && p->stripDirection == StripDirection::Start) {
                size_t endPos = boundary.size();
                for (size_t k = 0; k < boundary.size(); ++k) {
                    if (boundary[k]->refStrip == p->refStrip &&
                        boundary[k]->stripDirection == StripDirection::End) {
                        endPos = k;
                        break;
                    }
                }
                if (endPos != boundary.size()) {
                    const CutStrip& strip = *p->refStrip;
                    // Starts at 1, as the strip's front has the position of the Start point just
                    // added. The last record has that of the End point, which is therefore only
                    // marked as used.
                    for (size_t r = 1; r < strip.size(); ++r) {
                        const Vector2 c = strip[r]->coord;
                        s.nGON_Recycle.push_back(TraversePoints::New(c, UV4Coord(c), Color4Coord(c)));
                    }
                    if (used[endPos]) break;
                    used[endPos] = true;
                    pos = endPos;
                }
            }
            pos = (pos + 1) % boundary.size();
            if (used[pos]) break;
        }
        Step8_TriangulateResultNGON(targetGroup, true);
        // Read before the appends: with 120 vertices already there, six new points get the indices
        // 120 to 125. The new triangles share no vertices.
        const int base = out.VertexCount();
        targetGroup.RemoveCurrentTriangle();
        for (size_t k = 0; k < s.newTriangles_Recycle.size(); ++k) {
            const TraversePoints* p = s.newTriangles_Recycle[k];
            out.finalVerts.Add(engine::Vector3(p->coord.x, p->coord.y, 0.0f));
            out.finalUVs.Add(p->uv);
            out.finalColors.Add(p->color);
            out.finalIndices.Add(base + static_cast<int>(k));
        }
        RecyclePoints(s.newTriangles_Recycle);
        RecyclePoints(s.nGON_Recycle);
    }
    RecyclePoints(boundary);
    used.clear();
}

void TriangleB::Step8_TriangulateResultNGON(TriangleGroup& group, bool clockWiseDirection) {
    Scratch& s = S();
    auto& poly = s.nGON_Recycle;
    // imCornerIndex changes meaning here: a corner number 0..2 becomes that corner's mesh index,
    // and other points take the group's next temporary index. With the counter at 200, two cut
    // points get 200 and 201. The ear test below needs distinct values to tell an ear's own points
    // from the rest.
    for (TraversePoints* p : poly) {
        if (p->imCornerIndex != INVALID_INDEX) {
            p->imCornerIndex = IndexAtCorner(p->imCornerIndex);
        } else {
            p->imCornerIndex = group.tempNewSplitIndexCreation++;
        }
    }
    RecyclePoints(s.newTriangles_Recycle);
    if (poly.size() < 3) return;
    Triangle2D& tri = s.tempTriangle;
    // Ear clipping: each ear takes one point off the polygon, so n points give n - 2 triangles
    // when ears are found to the end.
    while (poly.size() > 3) {
        bool removed = false;
        for (size_t i = 0; i < poly.size() && poly.size() > 3; ++i) {
            const size_t n = poly.size();
            TraversePoints* a = poly[i % n];
            TraversePoints* b = poly[(i + 1) % n];
            TraversePoints* c = poly[(i + 2) % n];
            tri.Setup(a->imCornerIndex, b->imCornerIndex, c->imCornerIndex, a->coord, b->coord, c->coord);
            tri.SetUV(a->uv, b->uv, c->uv);
            tri.SetColor(a->color, b->color, c->color);
            // A corner that turns the other way is a notch, and the triangle across it would cover
            // ground outside the polygon.
            if (tri.IsClockWise() != clockWiseDirection) continue;
            bool blocked = false;
            for (const TraversePoints* q : poly) {
                if (tri.IsMyIndex(q->imCornerIndex)) continue;
                // Another polygon point inside the ear means that cutting here would run across
                // the outline.
                if (tri.IsPointOnTriangle(q->coord)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            s.newTriangles_Recycle.push_back(TraversePoints::New(*a));
            s.newTriangles_Recycle.push_back(TraversePoints::New(*b));
            s.newTriangles_Recycle.push_back(TraversePoints::New(*c));
            b->Recycle();
            // n is the size before the erase, so the index wraps just as it did for b. i still
            // advances, which spreads the ears round the outline instead of fanning them from one
            // point.
            poly.erase(poly.begin() + static_cast<std::ptrdiff_t>((i + 1) % n));
            removed = true;
        }
        // No ear in a whole pass: the polygon stays triangulated as far as it got.
        if (!removed) return;
    }
    for (TraversePoints* p : poly) s.newTriangles_Recycle.push_back(TraversePoints::New(*p));
}

}  // namespace QORMesh::QORGeometry
