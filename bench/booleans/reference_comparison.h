#pragma once
// Runs one boolean case through this program's clipper and through the reference clipper
// (Clipper 6.4.2, integer coordinates) and compares the areas of the results. Shared by the
// booleans benchmark and its comparison test; links the reference library, which the game
// itself never does.
#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/booleans/reference_cases.h"
#include "shapes/looptools/edge_tools.h"
#include "shapes/looptools/loop_intersection.h"
#include "shapes/looptools/strip_group_transform.h"

namespace booleans_reference {

using QORMaths::QORLoopTools::BooleanMode;
using QORMaths::QORLoopTools::EdgePoints;
using QORMaths::QORLoopTools::EdgeStripInfo;
using QORMaths::QORLoopTools::EdgeTools;
using QORMaths::QORLoopTools::GroupList;
using QORMaths::QORLoopTools::LoopIntersection;
using QORMaths::QORLoopTools::LoopList;
using QORMaths::QORLoopTools::OOBB_2D_Thin;
using QORMaths::QORLoopTools::StripGroupTransform;

inline const char* ModeName(BooleanMode mode) {
    switch (mode) {
        case BooleanMode::Drill:
            return "difference";
        case BooleanMode::Common:
            return "intersection";
        default:
            return "union";
    }
}

inline double ShoelaceArea(const EdgeStripInfo& loop) {
    double twice = 0.0;
    const auto& edges = loop.edgeStrip_recycled;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        Vector2 p = edges[i]->targetAligned_P0;
        Vector2 q = edges[(i + 1) % edges.size()]->targetAligned_P0;
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return twice / 2.0;
}

// The groups of one case, placed with identity matrices: the targets in one group, each
// other entry in a group of its own.
struct CaseGroups {
    std::unique_ptr<StripGroupTransform> target;
    std::vector<std::unique_ptr<StripGroupTransform>> others;

    static std::unique_ptr<StripGroupTransform> GroupOf(const Loops& loops) {
        auto group = std::make_unique<StripGroupTransform>();
        group->InitFromPoints(loops.front());
        for (std::size_t i = 1; i < loops.size(); ++i) {
            // Each loop is built as a group's own and moved over.
            StripGroupTransform extra;
            extra.InitFromPoints(loops[i]);
            for (EdgeStripInfo* loop : extra.myStrips) group->myStrips.push_back(loop);
            extra.myStrips.clear();
        }
        group->UpdateNewMatrices(nullptr, nullptr);
        group->PrecalcNewEdgeTransforms();
        return group;
    }

    explicit CaseGroups(const BooleanCase& c) {
        target = GroupOf(c.targets);
        for (const Loops& loops : c.others) others.push_back(GroupOf(loops));
    }
    ~CaseGroups() {
        target->RecycleGroupData();
        for (auto& group : others) group->RecycleGroupData();
    }
    CaseGroups(const CaseGroups&) = delete;
    CaseGroups& operator=(const CaseGroups&) = delete;
};

// Scratch lists of one side's runs, kept so that repeated runs do not allocate.
struct OurScratch {
    LoopList output;
    LoopList targets;
    GroupList groups;
    OurScratch() {
        output.reserve(64);
        targets.reserve(16);
        groups.reserve(16);
    }
};

// Runs one operation here and returns the result's area (each loop counted with the sign
// that makes the operation's main winding positive, so holes count negative), or false when
// the clipper reported a failure. The output goes back to its pool.
inline bool RunOurs(BooleanMode mode, CaseGroups& groups, OurScratch& scratch, double& area) {
    OOBB_2D_Thin box;
    bool ok;
    scratch.groups.clear();
    if (mode == BooleanMode::Merge) {
        scratch.groups.push_back(groups.target.get());
        for (auto& group : groups.others) scratch.groups.push_back(group.get());
        ok = EdgeTools::MergeAll(scratch.groups, scratch.output, box);
    } else {
        for (auto& group : groups.others) scratch.groups.push_back(group.get());
        scratch.targets.assign(groups.target->myStrips.begin(), groups.target->myStrips.end());
        ok = EdgeTools::MergeDualListWithMode(mode, scratch.targets, &scratch.groups, scratch.output, box);
    }
    double signedSum = 0.0;
    for (EdgeStripInfo* loop : scratch.output) signedSum += ShoelaceArea(*loop);
    // Union and difference come out clockwise (negative), the intersection counter-clockwise.
    area = mode == BooleanMode::Common ? signedSum : -signedSum;
    for (EdgeStripInfo* loop : scratch.output) loop->Recycle();
    scratch.output.clear();
    return ok;
}

// ---------------------------------------------------------------- the reference side

// Reference coordinates are integers: ours times a power of two that keeps every coordinate of
// the case within the reference's fast range (2^30).
inline double ReferenceScale(const BooleanCase& c) {
    float largest = 1e-6f;
    auto grow = [&largest](const Loops& loops) {
        for (const Loop& loop : loops) {
            for (Vector2 p : loop) largest = std::max({largest, std::fabs(p.x), std::fabs(p.y)});
        }
    };
    grow(c.targets);
    for (const Loops& loops : c.others) grow(loops);
    return std::ldexp(1.0, static_cast<int>(std::floor(std::log2((1 << 29) / static_cast<double>(largest)))));
}

inline ClipperLib::Path ToReference(const Loop& points, double scale) {
    ClipperLib::Path path;
    path.reserve(points.size());
    for (Vector2 p : points) {
        path.push_back(ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(std::llround(p.x * scale)),
                                            static_cast<ClipperLib::cInt>(std::llround(p.y * scale))));
    }
    return path;
}

// One case in the reference's terms: subject = the targets, clip = every other loop.
struct ReferenceCase {
    ClipperLib::Paths subject;
    ClipperLib::Paths clip;
    double scale = 1.0;

    explicit ReferenceCase(const BooleanCase& c) : scale(ReferenceScale(c)) {
        for (const Loop& loop : c.targets) subject.push_back(ToReference(loop, scale));
        for (const Loops& loops : c.others) {
            for (const Loop& loop : loops) clip.push_back(ToReference(loop, scale));
        }
    }
};

inline ClipperLib::ClipType ReferenceType(BooleanMode mode) {
    switch (mode) {
        case BooleanMode::Drill:
            return ClipperLib::ctDifference;
        case BooleanMode::Common:
            return ClipperLib::ctIntersection;
        default:
            return ClipperLib::ctUnion;
    }
}

inline void RunReferencePaths(BooleanMode mode, const ReferenceCase& c, ClipperLib::Paths& solution) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(c.subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(c.clip, ClipperLib::ptClip, true);
    clipper.Execute(ReferenceType(mode), solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
}

inline double AreaOf(const ClipperLib::Paths& paths, double scale) {
    double area = 0.0;
    for (const ClipperLib::Path& path : paths) area += ClipperLib::Area(path);
    return area / (scale * scale);
}

// The union of the given paths' area: the area an operand covers.
inline double CoveredArea(const ClipperLib::Paths& paths, double scale) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return AreaOf(solution, scale);
}

struct ReferenceResult {
    double area = 0.0;
    // Some hole is enclosed: it touches no outer loop.
    bool hasHoles = false;
    // The area with the enclosed holes filled. A hole that meets an outer loop at a point is a
    // notch reached from outside: the reference lists it as a hole of its own or as part of a
    // loop through that point, from one case to the next. The reference rounds the crossings
    // it computes to its grid, so a hole within two grid units of an outer loop may touch it or
    // not: the two areas below take it either way, and both are right to that grid.
    double outerArea = 0.0;
    double outerAreaNearTouching = 0.0;
};

// Whether point p lies on the segment a-b, exactly or within `slack` units of the grid.
inline bool OnSegment(const ClipperLib::IntPoint& p, const ClipperLib::IntPoint& a,
                      const ClipperLib::IntPoint& b, ClipperLib::cInt slack) {
    if (slack == 0) {
        __int128 cross =
            static_cast<__int128>(b.X - a.X) * (p.Y - a.Y) - static_cast<__int128>(b.Y - a.Y) * (p.X - a.X);
        return cross == 0 && std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) &&
               std::min(a.Y, b.Y) <= p.Y && p.Y <= std::max(a.Y, b.Y);
    }
    const ClipperLib::cInt kSlack = slack;
    if (p.X < std::min(a.X, b.X) - kSlack || p.X > std::max(a.X, b.X) + kSlack ||
        p.Y < std::min(a.Y, b.Y) - kSlack || p.Y > std::max(a.Y, b.Y) + kSlack)
        return false;
    double cross = static_cast<double>(b.X - a.X) * static_cast<double>(p.Y - a.Y) -
                   static_cast<double>(b.Y - a.Y) * static_cast<double>(p.X - a.X);
    double length = std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y));
    return std::fabs(cross) <= kSlack * std::max(length, 1.0);
}

inline bool Touches(const ClipperLib::Path& hole, const ClipperLib::Path& outer, ClipperLib::cInt slack) {
    for (const ClipperLib::IntPoint& p : hole) {
        for (std::size_t k = 0; k < outer.size(); ++k) {
            if (OnSegment(p, outer[k], outer[(k + 1) % outer.size()], slack)) return true;
        }
    }
    for (const ClipperLib::IntPoint& p : outer) {
        for (std::size_t k = 0; k < hole.size(); ++k) {
            if (OnSegment(p, hole[k], hole[(k + 1) % hole.size()], slack)) return true;
        }
    }
    return false;
}

// The area with the holes that touch no outer loop filled.
inline double FilledArea(const ClipperLib::Paths& outer, const ClipperLib::Paths& holes, double scale,
                         ClipperLib::cInt slack, bool& anyFilled) {
    ClipperLib::Paths kept = outer;
    anyFilled = false;
    for (const ClipperLib::Path& hole : holes) {
        bool touching = false;
        for (const ClipperLib::Path& path : outer) touching = touching || Touches(hole, path, slack);
        if (touching) {
            kept.push_back(hole);
        } else {
            anyFilled = true;
        }
    }
    // Outer loops inside a filled hole are covered by the loop around it.
    return AreaOf(kept, scale) + (CoveredArea(outer, scale) - AreaOf(outer, scale));
}

inline ReferenceResult RunReference(BooleanMode mode, const ReferenceCase& c) {
    ClipperLib::Paths solution;
    RunReferencePaths(mode, c, solution);
    ReferenceResult result;
    result.area = AreaOf(solution, c.scale);
    ClipperLib::Paths outer, holes;
    for (const ClipperLib::Path& path : solution)
        (ClipperLib::Orientation(path) ? outer : holes).push_back(path);
    bool filledNear = false;
    result.outerArea = FilledArea(outer, holes, c.scale, 0, result.hasHoles);
    result.outerAreaNearTouching = FilledArea(outer, holes, c.scale, 2, filledNear);
    if (!result.hasHoles) result.outerArea = result.outerAreaNearTouching = result.area;
    return result;
}

// ---------------------------------------------------------------- comparing the two

struct PoolCounts {
    int edges = EdgePoints::OutstandingCount();
    int loops = EdgeStripInfo::OutstandingCount();
    int crossings = LoopIntersection::OutstandingCount();
    bool operator==(const PoolCounts&) const = default;
};

struct Tally {
    int cases = 0;
    int agreeing = 0;
    int failedHere = 0;
    int disagreeing = 0;
    // Differences compared with the reference's outer loops (differences build no holes).
    int comparedByOuterLoops = 0;
    int poolsOff = 0;
    double largestRelativeGap = 0.0;

    void Add(const Tally& other) {
        cases += other.cases;
        agreeing += other.agreeing;
        failedHere += other.failedHere;
        disagreeing += other.disagreeing;
        comparedByOuterLoops += other.comparedByOuterLoops;
        poolsOff += other.poolsOff;
        largestRelativeGap = std::max(largestRelativeGap, other.largestRelativeGap);
    }
    double FailingShare() const { return cases > 0 ? static_cast<double>(failedHere) / cases : 0.0; }
};

// Compares one operation on every case of a set. A case agrees when our area is within
// `tolerance` times the larger input's area of the reference's; a failure reported here is
// counted apart. `onDisagreement` (may be empty) hears every case that reports success with
// another area.
template <typename OnDisagreement>
Tally Compare(BooleanMode mode, const CaseSet& set, double tolerance, OnDisagreement onDisagreement) {
    Tally tally;
    OurScratch scratch;
    for (std::size_t i = 0; i < set.cases.size(); ++i) {
        const BooleanCase& c = set.cases[i];
        ReferenceCase reference(c);
        ReferenceResult expected = RunReference(mode, reference);
        double larger = std::max(CoveredArea(reference.subject, reference.scale),
                                 CoveredArea(reference.clip, reference.scale));
        ++tally.cases;
        PoolCounts before;
        double ours = 0.0;
        bool ok;
        {
            CaseGroups groups(c);
            ok = RunOurs(mode, groups, scratch, ours);
        }
        if (!(PoolCounts() == before)) ++tally.poolsOff;
        if (!ok) {
            ++tally.failedHere;
            continue;
        }
        double wanted = expected.area;
        if (mode == BooleanMode::Drill && expected.hasHoles) {
            // Whichever reading of the holes near an outer loop is closer.
            wanted = std::fabs(ours - expected.outerArea) <= std::fabs(ours - expected.outerAreaNearTouching)
                         ? expected.outerArea
                         : expected.outerAreaNearTouching;
            ++tally.comparedByOuterLoops;
        }
        double gap = std::fabs(ours - wanted) / std::max(larger, 1e-30);
        tally.largestRelativeGap = std::max(tally.largestRelativeGap, gap);
        if (gap > tolerance && std::fabs(ours - wanted) > 1e-12) {
            ++tally.disagreeing;
            onDisagreement(i, ours, wanted);
        } else {
            ++tally.agreeing;
        }
    }
    return tally;
}

inline Tally Compare(BooleanMode mode, const CaseSet& set, double tolerance) {
    return Compare(mode, set, tolerance, [](std::size_t, double, double) {});
}

}  // namespace booleans_reference
