#pragma once
// The overlay of closed loops that every boolean operation of the clipper runs on.
//
// Every edge is cut where other loops meet it: proper crossings, corners lying on an edge,
// corners on corners, and so the ends of shared stretches. Corners are taken exactly as given
// (every side test is exact), so shared edges and touching corners are resolved exactly, never
// by nudging a loop; only a computed crossing, rounded to a float, is one point with whatever
// lies within the snap distance (about a float step of the largest coordinate) along its edge,
// and a spike narrower than a float step that rounding leaves is cut off. Between meeting points a
// loop runs in arcs; an arc is classified by which operands cover each of its two sides (a
// winding count per operand, a stretch shared by several loops counted once with all their
// sides), and the arcs that separate the result region from the rest are chained into result
// loops, always with the region on their right: pieces clockwise, holes counter-clockwise. At
// a point where several result arcs meet, the next arc is the first one counter-clockwise of
// the way back, and a loop that comes back to such a point is split there (unless the caller
// keeps holes that touch an outline in the outline's loop), so result loops are simple and may
// only touch at corners.
//
// Operands: each input loop belongs to one. With signs by nesting, a loop inside an odd number
// of its operand's other loops is a hole of that operand whatever its winding; with signs by
// winding (the kernel's pair merge) a clockwise loop stands for what it encloses and a
// counter-clockwise one for everything outside it.
//
// The result loops start where the walk of a crossing-by-crossing merge would: at the crossings
// of the main loop, in the order that walk takes them; loops without such a crossing start at
// their first arc. Loops that nothing touched keep their own points (and are reported as such,
// so that callers can hand out the loop itself or a copy).
//
// Allocation: every buffer is kept between runs; a warmed-up overlay allocates nothing. Main
// thread only; one shared instance.
#include <cstdint>
#include <vector>

#include "engine/math/vector2.h"
#include "shapes/looptools/edge_strip_info.h"
#include "shapes/looptools/segment_grid.h"

namespace QORMaths::QORLoopTools {

// Which points belong to the result, by the operands that cover them.
enum class OverlayRule {
    AnyInside,           // covered by some operand: union
    FirstWithoutOthers,  // covered by operand 0 and by no other: difference
    FirstWithAnyOther,   // covered by operand 0 and by some other: intersection
};

enum class OverlaySigns { ByNesting, ByWinding };

class LoopOverlay {
public:
    enum class WalkWinding { AsGiven, Clockwise, CounterClockwise };
    struct Input {
        const EdgeStripInfo* loop;
        int operand;
        // Lower ranks are taken first when result loops are ordered and started.
        int rank;
        // The winding the walk that orders result loops sees this loop with (the subtraction
        // and the intersection turn their loops before walking).
        WalkWinding walk = WalkWinding::AsGiven;
    };
    struct Settings {
        OverlayRule rule = OverlayRule::AnyInside;
        OverlaySigns signs = OverlaySigns::ByNesting;
        int operandCount = 1;
        // The input whose crossings start the result loops; -1 for none.
        int mainInput = -1;
        // Multiplies the snap distance: a retry looks at the configuration more coarsely.
        double snapScale = 1.0;
        // A hole that touches an outline at a point stays part of that outline's loop (which
        // then passes the point twice) instead of becoming a loop of its own.
        bool keepTouchingHoles = false;
    };
    enum class Outcome {
        Built,
        // An input loop crosses or overlaps itself, or holds a coordinate that is not finite.
        Refused,
        // The meeting points did not chain into closed loops (rounding beyond the snap distance).
        Inconsistent,
    };
    struct ResultLoop {
        int first = 0;  // into Points()
        int count = 0;
        // A loop nothing touched, kept whole; reversed when its corners are listed backwards
        // (from its first corner on).
        bool untouched = false;
        bool reversed = false;
        // The input an untouched loop is, when its corners are exactly that input's; else -1.
        int source = -1;
        // Position in the loop at which the crossing-by-crossing walk would have started it.
        int start = 0;
        bool startsAtCrossing = false;
        // Counter-clockwise: a hole in the region (the region is on the right of its edges).
        bool hole = false;
        double area = 0.0;  // shoelace, counter-clockwise positive
    };

    static LoopOverlay& Shared();

    Outcome Run(const std::vector<Input>& inputs, const Settings& settings);

    // Valid until the next run.
    const std::vector<ResultLoop>& Results() const { return results_; }
    const std::vector<engine::Vector2>& Points() const { return points_; }
    // Inputs left out because they enclose no area (fewer than three distinct corners, or all on
    // one line, or nothing left once corners closer than the snap distance are one).
    const std::vector<int>& LeftOut() const { return leftOut_; }
    int RefusedInput() const { return refusedInput_; }
    bool RefusedForCrossing() const { return refusedForCrossing_; }
    // Some two loops met (or one met itself).
    bool AnyContact() const { return anyContact_; }
    float SnapDistance() const { return snap_; }
    // Per input: area (absolute), whether it counts as a hole of its operand. Inputs left out
    // have area 0.
    double InputArea(int input) const { return inputArea_[static_cast<std::size_t>(input)]; }
    bool InputIsHole(int input) const { return inputHole_[static_cast<std::size_t>(input)]; }
    double InputPerimeter(int input) const { return inputPerimeter_[static_cast<std::size_t>(input)]; }

private:
    struct Vec2d {
        double x, y;
    };
    struct LoopData {
        int input, operand, rank;
        bool walkedBackwards;
        int first, count;  // vertices
        bool cw;
        // Every turn goes the same way and the loop winds once: it cannot meet itself.
        bool convex;
        int sign;
        SegmentBox box;
        double area, perimeter;
        int fragFirst, fragCount;
        int arcFirst, arcCount;
        int pipFirst;  // -1 until built
        int pipBuckets;
        float pipMinY, pipInverseHeight;
    };
    struct Split {
        int edge;
        double t;
        int node;
    };
    struct Crossing {
        int edgeA, edgeB;
        double tA, tB;
        int node;
    };
    struct Fragment {
        int from, to;
        int edge;
        double t0, t1;
    };
    struct Arc {
        int loop;
        int firstLocal;  // first fragment, counted from the loop's first fragment
        int count;
        int from, to;
        bool closed;
        int leader;      // first arc of its group of coincident arcs
        int nextMember;  // next arc of the group, -1 at the end
        int keep;        // leaders: +1 kept as walked, -1 kept reversed, 0 dropped
    };
    struct DirArc {
        int arc;
        bool reversed;
        int from, to;
    };
    struct Record {
        int mainEdge, otherRank, otherEdge;
        int index;
        double key;
        int node;
    };

    void clear();
    bool flat(const engine::Vector2* points, int count) const;
    bool convex(int first, int count) const;
    bool foldsBack(int first, int count) const;
    bool gather(const std::vector<Input>& inputs, const Settings& settings);
    void findContacts();
    void contact(int e, int f);
    bool vertexOnEdge(int vertex, int edge);
    void mergeAlongEdges();
    void buildFragments();
    void buildArcs();
    bool groupCoincidentArcs();
    void signsByNesting();
    void classify(const Settings& settings);
    bool chain(const Settings& settings);
    void emitLoop(int beginInStack, int endInStack);
    void removeSpikes(int first);
    void orderAndStart(const Settings& settings);

    int next(int vertex) const {
        const LoopData& loop = loops_[static_cast<std::size_t>(vloop_[static_cast<std::size_t>(vertex)])];
        return vertex + 1 < loop.first + loop.count ? vertex + 1 : loop.first;
    }
    int find(int node);
    void unite(int a, int b);
    const Fragment& fragment(const Arc& arc, int k) const;
    engine::Vector2 arcPoint(const DirArc& arc, int k) const;
    Vec2d samplePoint(const Arc& arc) const;
    bool enclosed(int loop, Vec2d p);
    void buildBuckets(LoopData& loop);

    std::vector<LoopData> loops_;
    std::vector<engine::Vector2> pos_;
    std::vector<int> vloop_;
    std::vector<int> parent_;
    std::vector<engine::Vector2> nodePos_;
    std::vector<SegmentBox> boxes_;
    std::vector<SegmentBox> subsetBoxes_;
    std::vector<int> subsetEdges_;
    SegmentGrid grid_;
    std::vector<Split> splits_;
    std::vector<Crossing> crossings_;
    std::vector<Fragment> fragments_;
    std::vector<int> degree_;
    std::vector<Arc> arcs_;
    std::vector<int> candidates_;
    std::vector<DirArc> dirArcs_;
    std::vector<int> outStart_;
    std::vector<int> outItems_;
    std::vector<int> inCount_;
    std::vector<int> nextArc_;
    std::vector<int> used_;
    std::vector<int> cycleOrder_;
    std::vector<int> stack_;
    std::vector<int> seenAt_;
    std::vector<int> pipStart_;
    std::vector<int> pipItems_;
    std::vector<int> windRight_;
    std::vector<int> windLeft_;
    std::vector<int> touched_;
    std::vector<bool> invert_;
    std::vector<int> memberLoops_;
    std::vector<Record> records_;
    std::vector<int> recordOrder_;
    std::vector<int> nodeResult_;
    std::vector<int> nodePosition_;
    std::vector<ResultLoop> results_;
    std::vector<std::int64_t> resultKey_;
    std::vector<int> resultOrder_;
    std::vector<ResultLoop> sortedResults_;
    std::vector<engine::Vector2> points_;
    std::vector<int> pointNode_;
    std::vector<int> leftOut_;
    std::vector<double> inputArea_;
    std::vector<double> inputPerimeter_;
    std::vector<bool> inputHole_;
    int refusedInput_ = -1;
    bool refusedForCrossing_ = false;
    bool anyContact_ = false;
    bool anyInvert_ = false;
    float snap_ = 0.0f;
    double snap2_ = 0.0;
    double flat2_ = 0.0;
    int vertexCount_ = 0;
};

}  // namespace QORMaths::QORLoopTools
