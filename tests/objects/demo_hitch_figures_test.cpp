// The demo's hitch figures: the window opens with the frame after the menu's tap, closes a fixed number
// of frames after the run's controls came on, starts again on a new tap before the run, and gives the
// worst frame with its number and the median of the frames inside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/allocation_counter.h"
#include "tools/demo/hitch_figures.h"

namespace {

using helixor_demo::HitchFigures;

// Frames from `first` on, one per entry of `times`.
void Feed(HitchFigures& hitch, std::int64_t first, const std::vector<double>& times) {
    for (std::size_t i = 0; i < times.size(); ++i) hitch.Add(first + static_cast<std::int64_t>(i), times[i]);
}

TEST(DemoHitchFigures, CountsFromTheFrameAfterTheTapToAFixedNumberOfFramesIntoTheRun) {
    HitchFigures hitch;
    Feed(hitch, 0, {90.0, 80.0});  // the start-up and the menu: before any tap
    hitch.Tapped(2);
    hitch.Add(2, 70.0);  // the frame of the press itself is the menu's
    EXPECT_FALSE(hitch.open());
    Feed(hitch, 3, {5.0, 7.0, 30.0, 6.0});
    hitch.RunStarted();  // in frame 6
    std::vector<double> flight(HitchFigures::kFramesIntoRun, 4.0);
    Feed(hitch, 7, flight);
    EXPECT_TRUE(hitch.open());
    const std::int64_t afterWindow = 7 + HitchFigures::kFramesIntoRun;
    hitch.Add(afterWindow, 500.0);
    hitch.Add(afterWindow + 1, 500.0);
    EXPECT_FALSE(hitch.open());
    EXPECT_EQ(hitch.frames(), 4u + HitchFigures::kFramesIntoRun);
    EXPECT_DOUBLE_EQ(hitch.worstMs(), 30.0);
    EXPECT_EQ(hitch.worstFrame(), 5);
    EXPECT_DOUBLE_EQ(hitch.medianMs(), 4.0);
    // A tap once the window has closed changes nothing.
    hitch.Tapped(afterWindow + 2);
    hitch.Add(afterWindow + 3, 900.0);
    EXPECT_DOUBLE_EQ(hitch.worstMs(), 30.0);
    EXPECT_EQ(hitch.Line(), "hitch: worst_frame_ms=30.00 at=5 median_ms=4.00 ratio=7.50 frames=124 from=3");
}

TEST(DemoHitchFigures, ATapAgainBeforeTheRunStartsTheWindowAgain) {
    HitchFigures hitch;
    hitch.Tapped(10);
    Feed(hitch, 11, {200.0, 3.0});
    hitch.Tapped(12);
    Feed(hitch, 13, {8.0, 2.0, 6.0});
    EXPECT_EQ(hitch.frames(), 3u);
    EXPECT_DOUBLE_EQ(hitch.worstMs(), 8.0);
    EXPECT_EQ(hitch.worstFrame(), 13);
    EXPECT_DOUBLE_EQ(hitch.medianMs(), 6.0);
}

TEST(DemoHitchFigures, SaysNoneWithoutATapAndNeverAllocatesWhileCounting) {
    HitchFigures hitch;
    Feed(hitch, 0, {12.0, 40.0});
    hitch.RunStarted();  // no window is open: not a run the tap started
    EXPECT_EQ(hitch.Line(), "hitch: none");
    hitch.Tapped(1);
    helixor::testing::AllocationScope allocations;
    for (std::size_t i = 0; i < HitchFigures::kMaxFrames + 10; ++i)
        hitch.Add(2 + static_cast<std::int64_t>(i), static_cast<double>(i % 7));
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(hitch.frames(), HitchFigures::kMaxFrames);
}

}  // namespace
