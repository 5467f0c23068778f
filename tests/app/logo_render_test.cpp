// The logo scene drawn offscreen in a portrait frame and compared with reviewed pictures: the star
// field's first picture alone (the logo hidden), and the whole logo typed over it.
#include <gtest/gtest.h>

#include <string>

#include "app/startup/company_logo_art.h"
#include "app/startup/company_logo_scenes.h"
#include "app/startup/logo_controller.h"
#include "app/startup/logo_neighbours.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_target.h"
#include "engine/scene/log.h"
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

HELIXOR_RENDER_TEST_APIS(LogoRender);

}  // namespace
}  // namespace helixor::testing
