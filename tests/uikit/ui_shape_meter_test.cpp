// The distance meter of the UI shape graphic: progress, the speed-limited followed metres, the
// shared meter box and the twice-drawn marker.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/uikit/shape_graphic_support.h"
#include "tests/uikit/uikit_fixture.h"

namespace {

using engine::Vector2;
using QORUI::Components::UIShapeSolid;
using uikit_test::MakeShape;
using uikit_test::ShapeUnderTest;

class UIShapeMeterTest : public uikit_test::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        UIShapeSolid::ResetMeterStatics();
        std::vector<std::unique_ptr<Helixor::GUISetup_Generic>> shapes;
        shapes.push_back(uikit_test::FixtureShape("Bar", {"meter_bar"}, 0.5f));
        shapes.push_back(uikit_test::FixtureShape("Big", {"meter_big"}, 2.0f));
        BuildStore(std::move(shapes));
    }
    void TearDown() override {
        UIShapeSolid::ResetMeterStatics();
        UikitFixture::TearDown();
    }
    // A marker on a 200 x 100 rect, stretched onto it, widths in rect units, no fill.
    ShapeUnderTest& Marker(const char* shape = "meter_bar") {
        ShapeUnderTest& s = MakeShape(shape, {200, 100});
        s.fitMode = UIShapeSolid::FitMode::FitArea;
        s.shapeMode = UIShapeSolid::ShapeSolidMode::None;
        s.lineMode = UIShapeSolid::ShapeLineMode::HelixorTunnelRed;
        s.lineWidth = 1.0f;
        s.lineAntialiasWidth = 1.0f;
        return s;
    }
    // The marker's x: the middle of the first point's core.
    static float MarkerX(const UIShapeSolid& s) {
        return (s.CachedVerts()[0].position.x + s.CachedVerts()[1].position.x) * 0.5f;
    }
};

TEST_F(UIShapeMeterTest, TheMarkerTravelsFromTheLeftEdgeToTheRightEdgeWithTheProgress) {
    ShapeUnderTest& marker = Marker();
    marker.Populate();
    EXPECT_NEAR(MarkerX(marker), -100.0f, 1e-3f) << "before any position the clamp puts it on the left";
    struct Case {
        double current, total;
        float x;
    };
    for (const Case c : {Case{500, 1000, 0.0f}, Case{1200, 1000, 100.0f}, Case{500, 0, 100.0f},
                         Case{-50, 1000, -100.0f}, Case{250, 1000, -50.0f}}) {
        marker.SetNewPos(c.current, c.total);
        marker.Populate();
        EXPECT_NEAR(MarkerX(marker), c.x, 1e-3f) << c.current << " of " << c.total;
    }
}

TEST_F(UIShapeMeterTest, FollowedMetresAdvanceAtMostThreeAndAHalfAndKeepTheLag) {
    ShapeUnderTest& marker = Marker();
    marker.SetNewPos(10, 1000);
    EXPECT_DOUBLE_EQ(marker.currentSummedMeters, 3.5);
    EXPECT_DOUBLE_EQ(marker.storedSpeedLimitedDistanceDrift, 6.5);
    marker.SetNewPos(11, 1000);
    EXPECT_DOUBLE_EQ(marker.currentSummedMeters, 4.5);
    EXPECT_DOUBLE_EQ(marker.storedSpeedLimitedDistanceDrift, 6.5);
    marker.ResetMeter();
    EXPECT_DOUBLE_EQ(marker.currentSummedMeters, -0.0001);
    EXPECT_DOUBLE_EQ(marker.storedSpeedLimitedDistanceDrift, 0.0);
    marker.SetNewPos(0, 1000);
    EXPECT_DOUBLE_EQ(marker.currentSummedMeters, 0.0) << "0 differs from the reset value";
}

TEST_F(UIShapeMeterTest, TheMarkerIsTwoIdenticalCappedLines) {
    ShapeUnderTest& marker = Marker();
    marker.SetNewPos(300, 1000);
    marker.Populate();
    const auto& v = marker.CachedVerts();
    ASSERT_EQ(v.size(), 2u * 16u);
    ASSERT_EQ(marker.CachedTriangles().size(), 2u * 20u * 3u);
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(v[i].position.x, v[i + 16].position.x);
        EXPECT_EQ(v[i].position.y, v[i + 16].position.y);
    }
    // It reaches 0.6 of the frame's height above and below the frame, at 1.3 times the power.
    EXPECT_NEAR(v[0].position.y, 50.0f + 60.0f, 1e-3f);
    EXPECT_NEAR(v[4].position.y, -50.0f - 60.0f, 1e-3f);
    EXPECT_FLOAT_EQ(v[0].uv0.y, 1.3f * 0.984375f);
}

TEST_F(UIShapeMeterTest, EveryMeterGraphicDrawsInTheBoxOfTheFirstBuilt) {
    ShapeUnderTest& first = Marker("meter_bar");
    first.SetNewPos(1000, 1000);
    first.Populate();
    ShapeUnderTest& second = Marker("meter_big");
    second.SetNewPos(1000, 1000);
    second.Populate();
    // The big shape's own box is four times wider (its scale onto the rect a quarter): the first
    // box, one unit wide from its left edge, then reaches a quarter of the rect from its left.
    EXPECT_NEAR(MarkerX(first), 100.0f, 1e-3f);
    EXPECT_NEAR(MarkerX(second), -100.0f + 200.0f / 4.0f, 1e-3f);
}

TEST_F(UIShapeMeterTest, TheFrameIsOneCappedLoopThroughTheOuterCorners) {
    ShapeUnderTest& frame = Marker();
    frame.lineMode = UIShapeSolid::ShapeLineMode::HelixorTunnelAnim;
    frame.Populate();
    const auto& v = frame.CachedVerts();
    ASSERT_EQ(v.size(), 5u * 4u + 8u);
    const Vector2 corners[] = {{-100, 50}, {-100, -50}, {100, -50}, {100, 50}, {-100, 50}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR((v[4 * i].position.x + v[4 * i + 1].position.x) * 0.5f, corners[i].x, 1e-2f) << i;
        EXPECT_NEAR((v[4 * i].position.y + v[4 * i + 1].position.y) * 0.5f, corners[i].y, 1e-2f) << i;
    }
    EXPECT_FLOAT_EQ(v[0].uv0.y, 0.6f * 0.984375f) << "the frame's power is 0.6 of the line power";
}

TEST_F(UIShapeMeterTest, AMeterWithoutAStoredShapeDrawsNothingAndTakesNoBox) {
    ShapeUnderTest& lost = Marker("no_such_shape");
    lost.Populate();
    EXPECT_TRUE(lost.CachedVerts().empty());
    ShapeUnderTest& big = Marker("meter_big");
    big.SetNewPos(1000, 1000);
    big.Populate();
    EXPECT_NEAR(MarkerX(big), 100.0f, 1e-3f) << "the first meter built with a shape gives the box";
}

}  // namespace
