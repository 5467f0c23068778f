// A subset of the seeded star-polygon pairs of the booleans benchmark: where the reference
// clipper's result has no holes, our result has the same area within 1e-4 relative.
#include <gtest/gtest.h>

#include "bench/booleans/reference_comparison.h"

namespace {

using namespace booleans_reference;

TEST(ClipperReference, AreasAgreeWithTheReferenceWhereItHasNoHoles) {
    std::vector<PolygonPair> pairs = MakePairs(120, 20261227);
    for (BooleanMode mode : {BooleanMode::Merge, BooleanMode::Drill, BooleanMode::Common}) {
        Tally tally = Compare(mode, pairs, 1e-4);
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_GT(tally.compared, 60);
        EXPECT_EQ(tally.failedHere, 0);
        EXPECT_EQ(tally.disagreeing, 0) << "largest relative gap " << tally.largestRelativeGap;
    }
}

}  // namespace
