// The flight speed ramp: a rate of change per second towards a target, ending exactly on it.
#include <gtest/gtest.h>

#include "game/camera_controller.h"

namespace Helixor {
namespace {

// The speed, target and rate of CameraController are static, so the fixture resets them on both
// sides of each test and no ramp carries over into the next one.
class SpeedRamp : public ::testing::Test {
protected:
    void SetUp() override { CameraController::ResetSpeed(); }
    void TearDown() override { CameraController::ResetSpeed(); }
    // Rate 500 takes effect without a tick, which gives the tests a settled starting speed.
    static void RampTo(float speed) {
        CameraController::setSpeedByChangeSpeed(speed, 500.0f);
        ASSERT_EQ(CameraController::CurSpeed(), speed);
    }
};

TEST_F(SpeedRamp, RisesByTheRateAndEndsExactlyOnTheTarget) {
    CameraController::setSpeedByChangeSpeed(40.0f, 30.0f);
    // Each tick adds 30 * 0.5 = 15. The third would give 45 and is cut to 40, and the fourth shows
    // that the finished ramp stays there.
    const float expected[] = {15.0f, 30.0f, 40.0f, 40.0f};
    for (float e : expected) {
        CameraController::OnTickAlways(0.5);
        EXPECT_EQ(CameraController::CurSpeed(), e);
    }
    EXPECT_EQ(CameraController::Direction(), 0.0);
}

TEST_F(SpeedRamp, ImmediateRateActsAtOnce) {
    RampTo(40.0f);
    CameraController::setSpeedByChangeSpeed(0.0f, 500.0f);
    EXPECT_EQ(CameraController::CurSpeed(), 0.0f);
    EXPECT_EQ(CameraController::Direction(), 0.0);
    CameraController::OnTickAlways(1.0);
    EXPECT_EQ(CameraController::CurSpeed(), 0.0f);
}

TEST_F(SpeedRamp, NewTargetMidRampStartsAFreshRampFromTheCurrentSpeed) {
    RampTo(20.0f);
    CameraController::setSpeedByChangeSpeed(40.0f, 10.0f);
    // This replaces the first request before any tick, so the speed is still 20 and the lower
    // target makes the rate negative. Ticks of 0.25 s then take off 5 each: 15, 10, and no
    // further.
    CameraController::setSpeedByChangeSpeed(10.0f, 20.0f);
    EXPECT_EQ(CameraController::Direction(), -20.0);
    CameraController::OnTickAlways(0.25);
    EXPECT_FLOAT_EQ(CameraController::CurSpeed(), 15.0f);
    CameraController::OnTickAlways(0.25);
    EXPECT_FLOAT_EQ(CameraController::CurSpeed(), 10.0f);
    CameraController::OnTickAlways(0.25);
    EXPECT_FLOAT_EQ(CameraController::CurSpeed(), 10.0f) << "never undershoots the target";
}

TEST_F(SpeedRamp, RepeatingAReachedRequestChangesNothingAndRateZeroHolds) {
    RampTo(30.0f);
    CameraController::setSpeedByChangeSpeed(30.0f, 5.0f);
    EXPECT_EQ(CameraController::Direction(), 0.0);
    // Rate zero records the target of 50 but leaves nothing to move the speed, which stays at 30.
    CameraController::setSpeedByChangeSpeed(50.0f, 0.0f);
    CameraController::OnTickAlways(1.0);
    EXPECT_EQ(CameraController::CurSpeed(), 30.0f);
    EXPECT_EQ(CameraController::TargetSpeed(), 50.0f);
}

TEST_F(SpeedRamp, ByDurationReachesTheTargetAfterThatTime) {
    RampTo(20.0f);
    // The rate comes from the distance and the time: (50 - 20) / 0.6 = 50 per second.
    CameraController::setSpeedByDuration(50.0f, 0.6f);
    EXPECT_NEAR(CameraController::Direction(), 50.0, 1e-5);
    for (int i = 0; i < 5; ++i) CameraController::OnTickAlways(0.1);
    EXPECT_LT(CameraController::CurSpeed(), 50.0f);
    // Five ticks have reached about 45. The extra microsecond absorbs rounding, so the sixth
    // cannot end just short of 50 and the comparison can be exact.
    CameraController::OnTickAlways(0.1 + 1e-6);
    EXPECT_EQ(CameraController::CurSpeed(), 50.0f);
}

TEST_F(SpeedRamp, ByDurationOfZeroOrLessSetsTheSpeedAtOnce) {
    RampTo(20.0f);
    CameraController::setSpeedByDuration(35.0f, 0.0f);
    EXPECT_EQ(CameraController::CurSpeed(), 35.0f);
    // A negative duration is handled like zero, here downwards, and leaves no ramp running.
    CameraController::setSpeedByDuration(5.0f, -1.0f);
    EXPECT_EQ(CameraController::CurSpeed(), 5.0f);
    EXPECT_EQ(CameraController::Direction(), 0.0);
}

TEST_F(SpeedRamp, VirtualPositionCountsShiftsNegated) {
    CameraController::ResetVirtualPosition();
    CameraController::MoveVirtualPosition({0.0f, 0.0f, -25.0f});
    CameraController::MoveVirtualPosition({1.0f, 0.0f, -25.0f});
    engine::Vector3d v = CameraController::GetVirtualPosition();
    EXPECT_DOUBLE_EQ(v.x, -1.0);
    EXPECT_DOUBLE_EQ(v.z, 50.0);
    CameraController::ResetVirtualPosition();
}

}  // namespace
}  // namespace Helixor
