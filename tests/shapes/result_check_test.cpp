// The check every boolean result passes before it is handed out: it accepts simple loops that
// at most touch, with windings that match their nesting and an area within bounds, and names
// the first fault otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shapes/looptools/result_check.h"
#include "tests/shapes/loop_test_support.h"

namespace {

using namespace shapes_test;
using QORMaths::QORLoopTools::ResultCheck;
using Loops = std::vector<std::vector<Vector2>>;

// Takes its loop by value, so the caller's list keeps its order. Rect winds clockwise, so a
// reversed Rect winds counter-clockwise, which under Check's default rules makes it a hole.
std::vector<Vector2> Reversed(std::vector<Vector2> loop) {
    std::reverse(loop.begin(), loop.end());
    return loop;
}

// Lays the loops end to end in one point list with a span of start and count for each, then asks
// the shared checker. Null means the loops passed; otherwise the text names the fault. The default
// area bound of 1e9 lies far above the largest loop used here, a circle of radius 1000 with an
// area of about 3.14e6.
const char* Check(const Loops& loops, bool piecesClockwise = true, bool holesAllowed = true,
                  double maxArea = 1e9) {
    std::vector<Vector2> points;
    std::vector<ResultCheck::Span> spans;
    for (const auto& loop : loops) {
        // The start is the point count before this loop is appended, so the span has to be pushed
        // before the insert. Two squares give {0, 4} and {4, 4}.
        spans.push_back({static_cast<int>(points.size()), static_cast<int>(loop.size())});
        points.insert(points.end(), loop.begin(), loop.end());
    }
    ResultCheck::Rules rules;
    rules.piecesClockwise = piecesClockwise;
    rules.holesAllowed = holesAllowed;
    rules.maxArea = maxArea;
    return ResultCheck::Shared().Check(points, spans, rules);
}

TEST(ResultCheck, SimpleLoopsThatAtMostTouchPass) {
    struct Case {
        const char* name;
        Loops loops;
    };
    // The winding alternates with depth: a piece is clockwise, the hole in it counter-clockwise,
    // an island in that hole clockwise again. The pinched loop's two lobes both wind clockwise, so
    // it counts as a plain piece.
    std::vector<Case> cases = {
        {"apart", {Rect(0, 0, 1, 1), Rect(2, 0, 3, 1)}},
        {"corner to corner", {Rect(0, 0, 1, 1), Rect(1, 1, 2, 2)}},
        {"a corner on an edge", {Rect(0, 0, 2, 2), {{3, 0}, {2, 1}, {3, 2}}}},
        {"a hole inside its piece", {Rect(0, 0, 4, 4), Reversed(Rect(1, 1, 2, 2))}},
        {"a hole touching its piece's corner", {Rect(0, 0, 4, 4), Reversed({{0, 0}, {1, 2}, {2, 1}})}},
        {"an island in a hole", {Rect(0, 0, 6, 6), Reversed(Rect(1, 1, 5, 5)), Rect(2, 2, 3, 3)}},
        // One loop through one corner twice, its two lobes side by side.
        {"a pinched loop", {{{0, 0}, {1, 1}, {1, -1}, {0, 0}, {-1, -1}, {-1, 1}}}},
    };
    for (const Case& c : cases) {
        const char* why = Check(c.loops);
        EXPECT_EQ(why, nullptr) << c.name << ": " << (why != nullptr ? why : "");
    }
}

TEST(ResultCheck, EachFaultIsCaught) {
    struct Case {
        const char* name;
        Loops loops;
        const char* fault;
    };
    // The third entry is a fragment looked for in the returned text. In the bow tie the two
    // diagonals cross at (1, 1). The last two cases have clean outlines and fail on winding alone:
    // a counter-clockwise loop with nothing around it, and a clockwise loop directly inside
    // another.
    std::vector<Case> cases = {
        {"two corners", {{{0, 0}, {1, 1}}}, "fewer than three"},
        {"a repeated corner", {{{0, 0}, {0, 1}, {0, 1}, {1, 0}}}, "zero length"},
        {"overlapping squares", {Rect(0, 0, 2, 2), Rect(1, 1, 3, 3)}, "cross"},
        {"a bow tie", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}, "cross"},
        {"a shared edge", {Rect(0, 0, 1, 1), Rect(1, 0, 2, 1)}, "overlap"},
        {"a spike", {{{0, 0}, {0, 2}, {2, 2}, {1, 2}, {2, 2}, {2, 0}}}, "folds back"},
        // The second loop enters the first at a corner on its edge and leaves at another.
        {"a corner passing through an edge",
         {{{0, 0}, {0, 2}, {1, 2}, {1, 0}}, {{1, 0.5f}, {0.5f, 1}, {1, 1.5f}, {2, 1}}},
         "passes through"},
        {"a loop crossing itself at a corner",
         {{{0, 0}, {1, 1}, {1, -1}, {0, 0}, {-1, 1}, {-1, -1}}},
         "cross"},
        {"a hole on its own", {Reversed(Rect(0, 0, 1, 1))}, "hole outside"},
        {"a piece in a piece", {Rect(0, 0, 4, 4), Rect(1, 1, 2, 2)}, "piece inside"},
    };
    std::vector<Vector2> huge;
    // The negative angle winds the circle clockwise, as a piece must. Neighbouring points are
    // about 0.09 apart, so no edge shrinks to zero length in float and the count of 70000 is what
    // gets reported.
    for (int i = 0; i < 70000; ++i) {
        double a = -6.283185307179586 * i / 70000;
        huge.push_back({static_cast<float>(1000 * std::cos(a)), static_cast<float>(1000 * std::sin(a))});
    }
    cases.push_back({"more corners than 16 bits number", {huge}, "65535"});
    for (const Case& c : cases) {
        const char* why = Check(c.loops);
        // Has to stop the test on null, because the next line builds a std::string from the
        // pointer.
        ASSERT_NE(why, nullptr) << c.name;
        EXPECT_NE(std::string(why).find(c.fault), std::string::npos) << c.name << ": " << why;
    }
}

TEST(ResultCheck, WindingsAndAreaFollowTheOperationsRules) {
    // An intersection's pieces wind counter-clockwise; a subtraction has no holes.
    EXPECT_EQ(Check({Reversed(Rect(0, 0, 1, 1))}, false), nullptr);
    EXPECT_NE(Check({Rect(0, 0, 1, 1)}, false), nullptr);
    // The same two loops pass with the default rules; here the ban on holes alone turns them down.
    EXPECT_NE(Check({Rect(0, 0, 4, 4), Reversed(Rect(1, 1, 2, 2))}, true, false), nullptr);
    // Pieces minus holes: 16 - 1.
    EXPECT_EQ(Check({Rect(0, 0, 4, 4), Reversed(Rect(1, 1, 2, 2))}, true, true, 15.0), nullptr);
    // The bound is inclusive: an area of 15 passed against 15.0 above and fails against 14.5.
    EXPECT_NE(Check({Rect(0, 0, 4, 4), Reversed(Rect(1, 1, 2, 2))}, true, true, 14.5), nullptr);
    // Reads what the preceding Check left in the shared checker, so no other check may come
    // between. The area is there even though that check failed.
    EXPECT_DOUBLE_EQ(ResultCheck::Shared().RegionArea(), 15.0);
}

}  // namespace
