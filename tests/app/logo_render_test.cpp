// The logo scenes drawn offscreen in a portrait frame and compared with reviewed pictures: the star
// field's first picture alone (the logo hidden), the whole logo typed over it, and the extruder's
// streaks part way through the fly-out.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/startup/company_logo_art.h"
#include "app/startup/company_logo_scenes.h"
#include "app/startup/logo_controller.h"
#include "app/startup/logo_neighbours.h"
#include "app/startup/star_extruder.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/png_file.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_target.h"
#include "engine/render/render_texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "tests/app/startup_test_fixture.h"
#include "tests/support/image_compare.h"
#include "tests/support/render_fixture.h"

namespace helixor::testing {
namespace {

using QORCode::QORCompanyLogo::LogoController;

class QuietNeighbours : public QORCode::QORCompanyLogo::LogoNeighbours {
public:
    void SetClearManagerActive(bool) override {}
    void ForceUpdateClearCameraNow() override {}
    void StopRenderTexturer() override {}
    void SetGameInputActive(bool) override {}
    void SetScreenFader(float) override {}
};

class LogoRender : public StartupTestFixture, public ::testing::WithParamInterface<engine::GraphicsApi> {
protected:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 320;

    void SetUp() override {
        StartupTestFixture::SetUp();
        LogoController::ResetForTests();
        QORCode::QORCompanyLogo::LogoNeighbours::Install(&neighbours_);
        UseScreen(kWidth, kHeight, 170.0f);
        engine::GraphicsSettings settings;
        settings.api = GetParam();
        settings.width = kWidth;
        settings.height = kHeight;
        started_ = engine::GraphicsDevice::Start(settings);
        ASSERT_TRUE(started_) << "no graphics context";
    }
    void TearDown() override {
        engine::World::Instance().Reset();
        if (started_) engine::GraphicsDevice::Stop();
        QORCode::QORCompanyLogo::LogoNeighbours::Install(nullptr);
        LogoController::ResetForTests();
        StartupTestFixture::TearDown();
    }
    std::string Api() const { return GetParam() == engine::GraphicsApi::OpenGLES30 ? "gles30" : "gl33"; }
    static Image Screen() {
        std::vector<std::uint8_t> rows;
        engine::RenderTarget::ReadRGBA(nullptr, 0, 0, kWidth, kHeight, rows);
        return rows.empty() ? Image() : FromBottomUpRows(kWidth, kHeight, rows.data());
    }

    QuietNeighbours neighbours_;
    bool started_ = false;
};

TEST_P(LogoRender, TheStarFieldsFirstPictureMatchesTheReviewedOne) {
    QORCode::QORCompanyLogo::BuildCompanyLogoScene(QORCode::QORCompanyLogo::CompanyLogoArt::Load());
    LogoController::HideLogo();
    Frames(1);
    std::string report;
    EXPECT_TRUE(MatchesReferenceForApi(Screen(), "company_star_field", Api(), 8, 0.003, &report)) << report;
}

TEST_P(LogoRender, TheTypedLogoOverTheStarsMatchesTheReviewedOne) {
    LogoController& logo =
        QORCode::QORCompanyLogo::BuildCompanyLogoScene(QORCode::QORCompanyLogo::CompanyLogoArt::Load());
    Frames(1);
    logo.viewerQuadAlphaFade = 1.0f;
    logo.updateVisibility(1.0f);
    while (logo.stepCursor()) {
    }
    Frames(1);
    std::string report;
    EXPECT_TRUE(MatchesReferenceForApi(Screen(), "company_logo_typed", Api(), 8, 0.003, &report)) << report;
}

TEST_P(LogoRender, TheStreaksFadeInAsTheCameraFliesOutOverTheStars) {
    QORCode::QORCompanyLogo::StarExtruder::ResetForTests();
    LogoController& logo =
        QORCode::QORCompanyLogo::BuildCompanyLogoScene(QORCode::QORCompanyLogo::CompanyLogoArt::Load());
    // Only the stars: the logo's canvas and typing are off.
    logo.rootPos->transform().parent()->gameObject().SetActive(false);
    logo.gameObject().SetActive(false);
    // A landscape frame (the ring is squeezed to the screen's shape), drawn into a texture.
    UseScreen(kHeight, kWidth, 170.0f);
    engine::RenderTexture& target = *engine::RenderTexture::Create(kHeight, kWidth, 24);
    // The ring is drawn from the engine's generator, which the program leaves unseeded.
    engine::Random::InitState(3);
    QORCode::QORCompanyLogo::BuildStarExtruderScene();
    engine::Camera* cameras[8];
    const int count = engine::Camera::GetAllCameras(cameras);
    for (int i = 0; i < count; ++i) cameras[i]->SetTargetTexture(&target);
    Frames(1);
    QORCode::QORCompanyLogo::StarExtruder::DoAnimateOutNow();
    // 1.5 s: the camera is past two thirds of the way and the streaks nearly at full power.
    Frames(90);
    ASSERT_FALSE(QORCode::QORCompanyLogo::StarExtruder::HasFinished);
    std::string report;
    std::vector<std::uint8_t> rows;
    engine::RenderTarget::ReadRGBA(&target, 0, 0, kHeight, kWidth, rows);
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(MatchesReferenceForApi(FromBottomUpRows(kHeight, kWidth, rows.data()),
                                       "star_extruder_fly_out", Api(), 8, 0.003, &report))
        << report;
    QORCode::QORCompanyLogo::StarExtruder::ResetForTests();
}

// A screenshot of the typed logo is the picture as shown: every pixel of the PNG is opaque, though the
// frame's own alpha (what blending left in it) is not, and its colours are the frame's.
TEST_P(LogoRender, TheLogosScreenshotIsAnOpaquePicture) {
    LogoController& logo =
        QORCode::QORCompanyLogo::BuildCompanyLogoScene(QORCode::QORCompanyLogo::CompanyLogoArt::Load());
    Frames(1);
    logo.viewerQuadAlphaFade = 1.0f;
    logo.updateVisibility(1.0f);
    while (logo.stepCursor()) {
    }
    Frames(1);
    std::vector<std::uint8_t> rows;
    engine::RenderTarget::ReadRGBA(nullptr, 0, 0, kWidth, kHeight, rows);
    ASSERT_FALSE(rows.empty());
    bool translucent = false;
    for (std::size_t i = 3; i < rows.size(); i += 4) translucent = translucent || rows[i] < 255;
    EXPECT_TRUE(translucent) << "the frame itself carries blending's alpha";

    const std::string file = "logo_screenshot_" + Api() + ".png";
    ASSERT_TRUE(engine::RenderAssets::WriteFramePng(file));
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> png;
    ASSERT_TRUE(engine::PngFile::Read(file, width, height, png));
    std::remove(file.c_str());
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);
    const Image frame = FromBottomUpRows(kWidth, kHeight, rows.data());
    int lit = 0;
    for (std::size_t i = 0; i < png.size(); i += 4) {
        ASSERT_EQ(png[i + 3], 255) << "pixel " << i / 4;
        ASSERT_EQ(png[i], frame.rgba[i]) << "pixel " << i / 4;
        if (png[i] + png[i + 1] + png[i + 2] > 96) ++lit;
    }
    EXPECT_GT(lit, 100) << "the logo and the stars show";
}

HELIXOR_RENDER_TEST_APIS(LogoRender);

}  // namespace
}  // namespace helixor::testing
