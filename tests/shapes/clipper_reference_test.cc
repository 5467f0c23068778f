// Seeded star-polygon pairs in general position: our areas agree with the reference clipper's
// within 1e-4 relative, for every operation, and no operation fails.
#include <gtest/gtest.h>

#include "bench/booleans/reference_comparison.h"

namespace {

using namespace booleans_reference;

TEST(ClipperReference, AreasAgreeWithTheReferenceOnRandomStars) {
    CaseSet pairs = RandomStars(120, 20261227);
    for (BooleanMode mode : {BooleanMode::Merge, BooleanMode::Drill, BooleanMode::Common}) {
        Tally tally = Compare(mode, pairs, 1e-4);
        SCOPED_TRACE(ModeName(mode));
        EXPECT_EQ(tally.cases, 120);
        EXPECT_EQ(tally.failedHere, 0);
        EXPECT_EQ(tally.disagreeing, 0) << "largest relative gap " << tally.largestRelativeGap;
    }
}

}  // namespace
