// Our booleans against the reference clipper on the awkward positions of real shapes: every
// case either agrees with the reference's area within 1e-6 of the larger input's area or
// reports failure; none reports success with another area, and every pool is back where it
// began after each operation. Differences build no holes, so where the reference's difference
// holds a hole it is compared by its outer loops. The share of failures is printed.
#include <gtest/gtest.h>

#include <cstdio>

#include "bench/booleans/reference_comparison.h"

namespace {

using namespace booleans_reference;

constexpr double kTolerance = 1e-6;

std::vector<CaseSet> AllSets() {
    return {RandomStars(200, 7),      Skylines(100, 11),           SharedEdges(120, 13),
            TouchingOnAGrid(200, 17), IdenticalAndNested(60, 19),  Combs(8),
            FineCircleRim(24, 23),    TargetsWithHoles(60, 29),    DegenerateInputs(),
            RimNotchedWalls(20, 31),  WallsWithInnerHoles(20, 37), NearMisses(300, 41, 6),
            NearMisses(600, 43, 1)};
}

TEST(BooleanReferenceSets, EveryCaseAgreesOrReportsFailure) {
    Tally total;
    std::printf("%-22s %-13s %6s %6s %6s %9s %7s\n", "set", "operation", "cases", "agree", "failed", "wrong",
                "outer");
    for (const CaseSet& set : AllSets()) {
        for (BooleanMode mode : {BooleanMode::Merge, BooleanMode::Drill, BooleanMode::Common}) {
            Tally tally = Compare(mode, set, kTolerance, [&](std::size_t index, double ours, double wanted) {
                ADD_FAILURE() << set.name << " " << ModeName(mode) << " case " << index << ": area " << ours
                              << ", reference " << wanted;
            });
            std::printf("%-22s %-13s %6d %6d %6d %9d %7d\n", set.name.c_str(), ModeName(mode), tally.cases,
                        tally.agreeing, tally.failedHere, tally.disagreeing, tally.comparedByOuterLoops);
            EXPECT_EQ(tally.poolsOff, 0) << set.name << " " << ModeName(mode);
            // Only loops that cross themselves are refused; every other case has an answer.
            if (set.name != "degenerate inputs") {
                EXPECT_EQ(tally.failedHere, 0) << set.name << " " << ModeName(mode);
            }
            total.Add(tally);
        }
    }
    std::printf("failing share: %d of %d operations (%.2f %%), wrong results reported as success: %d\n",
                total.failedHere, total.cases, 100.0 * total.FailingShare(), total.disagreeing);
    EXPECT_EQ(total.disagreeing, 0);
}

}  // namespace
