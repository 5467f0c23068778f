// The ambient light texture: reports of rim segments into sector texels, the distance weight, the grey
// limit, the speed-dependent blend and the fixed UI texture.
#include <gtest/gtest.h>

#include <cmath>

#include "game/camera_controller.h"
#include "game/decoration/texture_generator.h"
#include "maths/color/colors.h"
#include "render/render_manager.h"
#include "tests/render/render_test_support.h"

namespace {

using QORHelpers::ColorSet;
using QORRendering::RenderManager;

class AmbientLight : public render_test::RecordingRenderTest {
protected:
    // The camera speed is static, so a speed set by one test would change the blend in the next.
    void TearDown() override {
        Helixor::CameraController::ResetSpeed();
        RecordingRenderTest::TearDown();
    }
    // A segment straight up from the axis, centred `distance` metres out.
    static void Report(ColorSet color, float distance, float brightness) {
        // The second brightness is 0, so this adds a single rim and the grey second colour plays
        // no part. The segment's centre has x = 0, which puts it at angle 0, sector 0.
        RenderManager::AddAmbientRim(color, ColorSet::Gray, {-0.1f, distance}, {0.1f, distance}, brightness,
                                     0.0f);
    }
};

// Twelve sectors of 30 degrees each: 29 / 30 falls in sector 0, 30 / 30 in sector 1 and 359.9 / 30
// in sector 11. Without the wrap, 360 would give index 12, one past the last sector.
TEST_F(AmbientLight, SectorsRunClockwiseFromUpAndWrapAt360) {
    EXPECT_EQ(RenderManager::calcColorArrayIndex(0.0f), 0);
    EXPECT_EQ(RenderManager::calcColorArrayIndex(29.0f), 0);
    EXPECT_EQ(RenderManager::calcColorArrayIndex(30.0f), 1);
    EXPECT_EQ(RenderManager::calcColorArrayIndex(359.9f), 11);
    EXPECT_EQ(RenderManager::calcColorArrayIndex(360.0f), 0);
}

// The texture is 4 x 4 with index y * 4 + x, and its twelve border texels stand for the twelve
// sectors. Straight up is texel 14, with 13 and 15 beside it. The brightness of 0.01 keeps the
// result well below the grey limit, which would otherwise distort the factors.
TEST_F(AmbientLight, AReportLightsItsSectorTexelAndTwoThirdsOfItsNeighbours) {
    Report(ColorSet::Blue, 5.0f, 0.01f);
    RenderManager::finishAmbientCalcAndUploadTexture(0.0f);
    const auto& t = RenderManager::ambientTargetColors();
    const engine::Color hue = QORMaths::QORColor::Colors::ColorForHUE3(
        QORRendering::TextureGenerator::GetHueValueForColor(ColorSet::Blue), 0.5f, engine::Color(0, 0, 0, 1),
        0.0f);
    EXPECT_NEAR(t[14].b, hue.b * 0.01f * 8.0f, 1e-6f);
    EXPECT_NEAR(t[13].b, t[14].b * 0.65f, 1e-6f);
    EXPECT_NEAR(t[15].b, t[14].b * 0.65f, 1e-6f);
    for (int i : {0, 1, 2, 3, 4, 7, 8, 11, 12}) EXPECT_EQ(t[static_cast<std::size_t>(i)].b, 0.0f) << i;
    // The centre texels mix their border neighbours.
    EXPECT_NEAR(t[10].b, 0.2f * 0.6f * (t[13].b + t[14].b + t[15].b + t[11].b + t[7].b), 1e-6f);
}

// The expected values fit a divisor of 1 plus the distance beyond 10, with that excess capped at
// 100: at 12 it is 1 + 2 = 3, and at 200 it is 101 rather than 191. Each finish consumes the
// reported rims, so every distance is measured alone.
TEST_F(AmbientLight, DistanceFromTheWallDividesTheLight) {
    Report(ColorSet::Red, 10.0f, 0.01f);
    RenderManager::finishAmbientCalcAndUploadTexture(0.0f);
    const float atWall = RenderManager::ambientTargetColors()[14].r;
    Report(ColorSet::Red, 12.0f, 0.01f);
    RenderManager::finishAmbientCalcAndUploadTexture(0.0f);
    EXPECT_NEAR(RenderManager::ambientTargetColors()[14].r, atWall / 3.0f, 1e-6f);
    Report(ColorSet::Red, 200.0f, 0.01f);
    RenderManager::finishAmbientCalcAndUploadTexture(0.0f);
    EXPECT_NEAR(RenderManager::ambientTargetColors()[14].r, atWall / 101.0f, 1e-6f);
}

TEST_F(AmbientLight, TheBrightestTexelIsLimitedToSevenTenthsGrey) {
    Report(ColorSet::Green, 5.0f, 10.0f);
    RenderManager::finishAmbientCalcAndUploadTexture(0.0f);
    float m = 0.0f;
    for (const engine::Color& c : RenderManager::ambientTargetColors()) m = std::max(m, c.grayscale());
    EXPECT_NEAR(m, 0.7f, 1e-5f);
}

// The first call adds one rim and the second adds two, hence three in total, with the second
// colour last. Finishing the calculation empties the list, so rims do not pile up over frames.
TEST_F(AmbientLight, ASecondReportComesOnlyWithASecondBrightness) {
    RenderManager::AddAmbientRim(ColorSet::Red, ColorSet::Blue, {0, 1}, {1, 1}, 1.0f, 0.0f);
    EXPECT_EQ(RenderManager::ambientRims().size(), 1u);
    RenderManager::AddAmbientRim(ColorSet::Red, ColorSet::Blue, {0, 1}, {1, 1}, 1.0f, 0.5f);
    EXPECT_EQ(RenderManager::ambientRims().size(), 3u);
    EXPECT_EQ(RenderManager::ambientRims().back().color, ColorSet::Blue);
    RenderManager::finishAmbientCalcAndUploadTexture(0.0f);
    EXPECT_TRUE(RenderManager::ambientRims().empty());
}

// At speed 0 the target is lit but the shown colour stays black, although frame time passed. That
// black start is why the later expectation is simply 0.3 of the target. The light is reported
// again because the first finish used up the rims.
TEST_F(AmbientLight, TheShownTextureFollowsAtThePlayersSpeedAndStandsStillAtRest) {
    Report(ColorSet::Aqua, 5.0f, 1.0f);
    RenderManager::finishAmbientCalcAndUploadTexture(1.0f / 60.0f);
    EXPECT_EQ(RenderManager::ambientShownColors()[14].g, 0.0f);
    Helixor::CameraController::setSpeedByChangeSpeed(60.0f, 500.0f);
    Report(ColorSet::Aqua, 5.0f, 1.0f);
    RenderManager::finishAmbientCalcAndUploadTexture(0.1f);
    const float target = RenderManager::ambientTargetColors()[14].g;
    // speed 60 x 0.1 s x 0.05 = 0.3 of the way.
    EXPECT_NEAR(RenderManager::ambientShownColors()[14].g, target * 0.3f, 1e-5f);
}

TEST_F(AmbientLight, TheUiTextureShowsItsFixedSidesAtOneFifth) {
    RenderManager::finishAmbientCalcAndUploadTexture(0.0f);
    const auto ui = RenderManager::GetAmbientTexture_UI();
    ASSERT_TRUE(ui.IsValid());
    auto at = [&](int x, int y) { return ui.texture->GetPixel32(x, y); };
    // One fifth of 255 is 51, for alpha as well. The grey is half of that, 25.5, cut to 25.
    const engine::Color32 red(51, 0, 0, 51), cyan(0, 51, 51, 51), green(0, 51, 0, 51), grey(25, 25, 25, 51),
        black(0, 0, 0, 51);
    EXPECT_EQ(at(0, 3), red);
    EXPECT_EQ(at(1, 3), cyan);
    EXPECT_EQ(at(2, 3), cyan);
    EXPECT_EQ(at(3, 3), green);
    EXPECT_EQ(at(0, 1), red);
    EXPECT_EQ(at(1, 1), black);
    EXPECT_EQ(at(3, 2), green);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(at(x, 0), grey) << x;
}

}  // namespace
