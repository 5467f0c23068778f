#pragma once
// Seeded pairs of star-shaped (so simple) polygons run through this program's clipper and
// through the reference clipper (Clipper 6.4.2, integer coordinates), comparing the areas
// of the results. Shared by the booleans benchmark and its comparison test; links the
// reference library, which the game itself never does.
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/math/vector2.h"
#include "shapes/looptools/edge_tools.h"
#include "shapes/looptools/strip_group_transform.h"

namespace booleans_reference {

using engine::Vector2;
using QORMaths::QORLoopTools::BooleanMode;
using QORMaths::QORLoopTools::EdgeStripInfo;
using QORMaths::QORLoopTools::EdgeTools;
using QORMaths::QORLoopTools::GroupList;
using QORMaths::QORLoopTools::LoopList;
using QORMaths::QORLoopTools::OOBB_2D_Thin;
using QORMaths::QORLoopTools::StripGroupTransform;

// Reference coordinates are integers: ours times this factor.
constexpr double kReferenceScale = 1000000.0;

struct PolygonPair {
    std::vector<Vector2> a;
    std::vector<Vector2> b;
};

// A star-shaped polygon around `centre`: one corner in each of n equal sectors, at a random
// angle inside it and its own random radius, walked clockwise (y up). Neighbouring corners
// are less than half a turn apart, so every corner sees the centre and the polygon is simple.
inline std::vector<Vector2> StarPolygon(std::mt19937& random, Vector2 centre, float radius) {
    std::uniform_int_distribution<int> count(4, 32);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    int n = count(random);
    std::vector<Vector2> points;
    for (int i = 0; i < n; ++i) {
        float angle = -(static_cast<float>(i) + 0.9f * unit(random)) / static_cast<float>(n) * 6.2831853f;
        float r = radius * (0.35f + 0.65f * unit(random));
        points.push_back(centre + Vector2(std::cos(angle), std::sin(angle)) * r);
    }
    return points;
}

inline std::vector<PolygonPair> MakePairs(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> offset(-60.0f, 60.0f);
    std::vector<PolygonPair> pairs;
    pairs.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        PolygonPair pair;
        pair.a = StarPolygon(random, Vector2(0, 0), 50.0f);
        pair.b = StarPolygon(random, Vector2(offset(random), offset(random)), 50.0f);
        pairs.push_back(std::move(pair));
    }
    return pairs;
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

// Groups of one loop each, placed with identity matrices.
struct PairGroups {
    StripGroupTransform a;
    StripGroupTransform b;

    explicit PairGroups(const PolygonPair& pair) {
        a.InitFromPoints(pair.a);
        b.InitFromPoints(pair.b);
        for (StripGroupTransform* group : {&a, &b}) {
            group->UpdateNewMatrices(nullptr, nullptr);
            group->PrecalcNewEdgeTransforms();
        }
    }
    ~PairGroups() {
        a.RecycleGroupData();
        b.RecycleGroupData();
    }
};

// Runs one operation here; the result's area (each loop's area counted with the sign that
// makes the operation's main winding positive, holes of a union negative), or false when
// the clipper reported a failure.
inline bool RunOurs(BooleanMode mode, const PolygonPair& pair, LoopList& output, double& area) {
    PairGroups groups(pair);
    OOBB_2D_Thin box;
    bool ok;
    if (mode == BooleanMode::Merge) {
        GroupList both = {&groups.a, &groups.b};
        ok = EdgeTools::MergeAll(both, output, box);
    } else {
        LoopList targets = groups.a.myStrips;
        GroupList others = {&groups.b};
        ok = EdgeTools::MergeDualListWithMode(mode, targets, &others, output, box);
    }
    double signedSum = 0.0;
    for (EdgeStripInfo* loop : output) signedSum += ShoelaceArea(*loop);
    // Union and difference come out clockwise (negative), the intersection counter-clockwise.
    area = mode == BooleanMode::Common ? signedSum : -signedSum;
    for (EdgeStripInfo* loop : output) loop->Recycle();
    output.clear();
    return ok;
}

inline ClipperLib::Path ToReference(const std::vector<Vector2>& points) {
    ClipperLib::Path path;
    for (Vector2 p : points) {
        path.push_back(
            ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(std::llround(p.x * kReferenceScale)),
                                 static_cast<ClipperLib::cInt>(std::llround(p.y * kReferenceScale))));
    }
    return path;
}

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

// The reference result's area in our units; `hasHoles` when some result path is a hole.
inline double RunReference(BooleanMode mode, const ClipperLib::Path& a, const ClipperLib::Path& b,
                           bool& hasHoles) {
    ClipperLib::Clipper clipper;
    clipper.AddPath(a, ClipperLib::ptSubject, true);
    clipper.AddPath(b, ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(ReferenceType(mode), solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    hasHoles = false;
    double area = 0.0;
    for (const ClipperLib::Path& path : solution) {
        if (!ClipperLib::Orientation(path)) hasHoles = true;
        area += ClipperLib::Area(path);
    }
    return area / (kReferenceScale * kReferenceScale);
}

struct Tally {
    int compared = 0;
    int skippedForHoles = 0;
    int failedHere = 0;
    int disagreeing = 0;
    double largestRelativeGap = 0.0;
};

// Compares our area with the reference's for each pair where the reference has no holes.
inline Tally Compare(BooleanMode mode, const std::vector<PolygonPair>& pairs, double relativeTolerance) {
    Tally tally;
    LoopList output;
    output.reserve(16);
    for (const PolygonPair& pair : pairs) {
        bool hasHoles = false;
        double expected = RunReference(mode, ToReference(pair.a), ToReference(pair.b), hasHoles);
        if (hasHoles) {
            ++tally.skippedForHoles;
            continue;
        }
        double ours = 0.0;
        if (!RunOurs(mode, pair, output, ours)) {
            ++tally.failedHere;
            continue;
        }
        ++tally.compared;
        double scale = std::max(std::fabs(expected), 1.0);
        double gap = std::fabs(ours - expected) / scale;
        tally.largestRelativeGap = std::max(tally.largestRelativeGap, gap);
        if (gap > relativeTolerance) ++tally.disagreeing;
    }
    return tally;
}

}  // namespace booleans_reference
