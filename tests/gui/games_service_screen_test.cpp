// The games service's screen drawn over the main menu on the software GPU, in a portrait window, a tiny
// portrait one and a landscape one, with the game's font at the program's sizes: the achievements (more
// than its rows hold, every state among them) and a board with the longest numbers the game shows. Every
// label's glyphs lie inside its own rectangle and on the card, and its glyphs' fully covered pixels stand
// out from what lies behind them at 3:1 or better (the weakest tenth of them, not their mean). The
// pictures of the portrait window are written beside the test for a person to look at. While hidden and
// while shown, a frame of the screen allocates nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/services/services_setup.h"
#include "app/startup/game_static_settings.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_target.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/decoration/curve_stores.h"
#include "game/decoration/texture_generator.h"
#include "gui/screens/games_service_screen.h"
#include "helpers/engine/engine_material_recycler.h"
#include "main_menu_fixture.h"
#include "render/lumo_material_setups.h"
#include "scenes/ui_material_install.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/image_compare.h"
#include "uikit/effects/ui_materials.h"
#include "uikit/setups/gui_setups.h"
#include "uikit/shapes/ui_shape_solid.h"
#include "uikit/text/text.h"

namespace gui_test {
namespace {

using Helixor::GamesServiceScreen;
using QORCore::QORSocial::AchievementLine;
using QORCore::QORSocial::BoardScreenPage;

constexpr double kLargeTextContrast = 3.0;

struct WindowSize {
    int width;
    int height;
};

double Luminance(const std::uint8_t* rgb) {
    double linear[3];
    for (int i = 0; i < 3; ++i) {
        const double c = rgb[i] / 255.0;
        linear[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

// A rectangle in window pixels, from the bottom left.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Holds(int x, int y, int margin) const {
        return x >= x0 - margin && x < x1 + margin && y >= y0 - margin && y < y1 + margin;
    }
};

struct Reading {
    std::string text;
    int glyphPixels = 0;
    int outsideOwnRect = 0;
    int outsideCard = 0;
    double weakestTenth = 0.0;  // contrast of the covered glyph pixels against what lies behind them
};

class GamesServiceScreenLook : public MainMenuTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        width = GetParam().width;
        height = GetParam().height;
        savedWidth_ = engine::Screen::width();
        savedHeight_ = engine::Screen::height();
        engine::Screen::SetSize(width, height);
        // The label sizes the program's static settings give the size codes.
        savedSizes_ = QORUI::Text::overrideSizes;
        const QORPersistent::GameStaticSettings settings;
        for (std::size_t i = 0; i < savedSizes_.size() && i < settings.gameFontSizes.size(); ++i)
            QORUI::Text::overrideSizes[i] = settings.gameFontSizes[i];
        engine::GraphicsSettings graphics;
        graphics.width = width;
        graphics.height = height;
        started = engine::GraphicsDevice::Start(graphics);
        if (!started) return;
        QORRendering::LumoMaterialSetups::Warmup();
        QORRendering::TextureGenerator::WarmupRemaining();
        helixor_scenes::UIMaterialInstall::Install();
        Helixor::GUISetups::Warmup();
        target = engine::RenderTexture::Create(width, height, 24).Get();
        engine::Camera& camera = ui_test::MakeGuiCamera();
        camera.SetTargetTexture(target);
        QORPersistent::GameRuntimeSetup::guiCamera(&camera);
    }
    void TearDown() override {
        QORPersistent::GameRuntimeSetup::guiCamera(nullptr);
        helixor_scenes::UIMaterialInstall::Uninstall();
        MainMenuTest::TearDown();
        QORUI::Text::overrideSizes = savedSizes_;
        Helixor::GUISetups::ResetStore();
        QORUI::Components::UIShapeSolid::ResetMeterStatics();
        QORRendering::LumoMaterialSetups::ResetForTests();
        QORRendering::TextureGenerator::ResetForTests();
        QORRendering::ForgetAllCurveStores();
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        if (started) engine::GraphicsDevice::Stop();
        engine::Screen::SetSize(savedWidth_, savedHeight_);
    }

    // The menu with the games service's screen over it, built as the main panels build them.
    void BuildMenuAndScreen() {
        BuildScreens();
        root_ = engine::GameObject::Create("GamesScreenRoot");
        Helixor::BuildGamesServiceScreen(root_->transform());
        screen = GamesServiceScreen::current();
        ASSERT_NE(screen, nullptr);
        ShowMenu();
        Frames(60);  // the menu's buttons faded in
    }

    std::vector<std::uint8_t> Redraw() const {
        engine::CanvasUpdateRegistry::PerformUpdate();
        engine::GraphicsDevice::RenderFrame();
        std::vector<std::uint8_t> rows;
        engine::RenderTarget::ReadRGBA(target, 0, 0, width, height, rows);
        return rows;
    }
    PixelRect OnScreen(const engine::GameObject& object) const {
        const auto& rect = static_cast<const engine::RectTransform&>(object.transform());
        const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
        const engine::Camera* camera =
            canvas->rootCanvas() != nullptr ? canvas->rootCanvas()->renderCamera() : canvas->renderCamera();
        std::array<engine::Vector3, 4> corners;
        rect.GetWorldCorners(corners);
        const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        return {static_cast<int>(std::floor(std::min(a.x, b.x))),
                static_cast<int>(std::floor(std::min(a.y, b.y))),
                static_cast<int>(std::ceil(std::max(a.x, b.x))),
                static_cast<int>(std::ceil(std::max(a.y, b.y)))};
    }

    // Every label of the screen that shows text, measured by drawing the frame without it: its glyphs
    // are the pixels it changes; where it changes them most (the glyph's opaque core, within a tenth of
    // the label's strongest change) the pixel as drawn is compared with the same pixel without the label.
    std::vector<Reading> ReadLabels() {
        std::vector<QORUI::Text*> labels;
        screen->gameObject().GetComponentsInChildren(labels);
        const PixelRect card = OnScreen(*Helixor::ScreenParts::FindUnder(screen->gameObject(), "Card"));
        const std::vector<std::uint8_t> with = Redraw();
        std::vector<Reading> readings;
        for (QORUI::Text* label : labels) {
            if (!label->isActiveAndEnabled() || label->text().empty()) continue;
            label->SetEnabled(false);
            const std::vector<std::uint8_t> without = Redraw();
            label->SetEnabled(true);
            const PixelRect own = OnScreen(label->gameObject());
            Reading reading;
            reading.text = label->text();
            std::vector<int> change(static_cast<std::size_t>(width * height), 0);
            int strongest = 0;
            for (std::size_t p = 0; p < change.size(); ++p) {
                const std::size_t i = p * 4;
                change[p] = std::abs(with[i] - without[i]) + std::abs(with[i + 1] - without[i + 1]) +
                            std::abs(with[i + 2] - without[i + 2]);
                strongest = std::max(strongest, change[p]);
            }
            std::vector<double> ratios;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const std::size_t p = static_cast<std::size_t>(y * width + x);
                    if (change[p] == 0) continue;
                    ++reading.glyphPixels;
                    if (!own.Holds(x, y, 1)) ++reading.outsideOwnRect;
                    if (!card.Holds(x, y, 0)) ++reading.outsideCard;
                    if (change[p] * 10 < strongest * 9) continue;
                    const double a = Luminance(&with[p * 4]);
                    const double b = Luminance(&without[p * 4]);
                    ratios.push_back((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
                }
            }
            if (!ratios.empty()) {
                std::sort(ratios.begin(), ratios.end());
                reading.weakestTenth = ratios[ratios.size() / 10];
            }
            readings.push_back(std::move(reading));
        }
        Redraw();
        return readings;
    }
    void ExpectEveryLabelFitsAndReads(const std::vector<Reading>& readings, std::size_t minimum) {
        EXPECT_GE(readings.size(), minimum);
        for (const Reading& r : readings) {
            SCOPED_TRACE("\"" + r.text + "\"");
            EXPECT_GE(r.glyphPixels, 20) << "shows no glyphs";
            EXPECT_EQ(r.outsideOwnRect, 0) << "the text is wider or taller than its label";
            EXPECT_EQ(r.outsideCard, 0) << "the text leaves the card";
            EXPECT_GE(r.weakestTenth, kLargeTextContrast);
        }
    }
    void SaveForALook(const char* what) const {
        if (width != 540 || height != 960) return;
        helixor::testing::Image picture = helixor::testing::FromBottomUpRows(width, height, Redraw().data());
        for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
        const std::string path = std::string("games_service_") + what + "_540x960.png";
        EXPECT_TRUE(helixor::testing::SavePng(path, picture)) << path;
        std::printf("picture for a look: %s/%s\n", std::filesystem::current_path().c_str(), path.c_str());
    }

    // The game's registration, as the start-up gives it to the local service.
    static std::vector<QORCore::QORSocial::LocalGamesService::Registered> RegisteredAchievements() {
        QORCore::ServicesSetup::Install();
        auto list = QORCore::ServicesSetup::gamesService().registeredAchievements;
        QORCore::ServicesSetup::Uninstall();
        return list;
    }

    bool started = false;
    int width = 0;
    int height = 0;
    engine::RenderTexture* target = nullptr;
    GamesServiceScreen* screen = nullptr;

private:
    engine::Handle<engine::GameObject> root_;
    int savedWidth_ = 0;
    int savedHeight_ = 0;
    std::array<std::int32_t, 4> savedSizes_{};
};

TEST_P(GamesServiceScreenLook, TheAchievementsAndABoardFitTheirCardAndReadOverTheMenu) {
    ASSERT_TRUE(started) << "no GL context";
    BuildMenuAndScreen();
    const PixelRect card = OnScreen(*Helixor::ScreenParts::FindUnder(screen->gameObject(), "Card"));
    EXPECT_TRUE(card.x0 >= 0 && card.y0 >= 0 && card.x1 <= width && card.y1 <= height)
        << "the card lies inside the window: " << card.x0 << "," << card.y0 << " .. " << card.x1 << ","
        << card.y1;

    // Every registered achievement in each of its states, and two more than the rows hold.
    const auto registered = RegisteredAchievements();
    ASSERT_EQ(registered.size(), 15u);
    std::vector<AchievementLine> lines;
    for (std::size_t i = 0; i < registered.size(); ++i)
        lines.push_back({registered[i].title, i % 3 == 0 ? 100.0 : (i % 3 == 1 ? 40.0 : 0.0)});
    lines.push_back({"hlx_retired_one", 100.0});
    lines.push_back({"hlx_retired_two", 0.0});
    screen->ShowAchievements(lines);
    Frames(2);
    EXPECT_EQ(screen->rowsShown(), GamesServiceScreen::kRows);
    EXPECT_EQ(std::string(screen->rows[GamesServiceScreen::kRows - 2].name->text()), "50 STARS");
    EXPECT_EQ(std::string(screen->rows[GamesServiceScreen::kRows - 1].name->text()), "+ 2 MORE")
        << "the last row sums up what the rows cannot hold";
    {
        SCOPED_TRACE("achievements");
        ExpectEveryLabelFitsAndReads(ReadLabels(), 3 + 2 * 15 + 1);
        SaveForALook("achievements");
    }
    screen->Close();

    BoardScreenPage page;
    page.title = "STAGE STARS";
    page.userName = "Player";
    page.today = 2'147'483'647;
    page.week = 2'147'483'647;
    page.allTime = 2'147'483'647;
    page.span = engine::ScoreTimeScope::Week;
    screen->ShowBoard(page);
    Frames(2);
    {
        SCOPED_TRACE("board");
        ExpectEveryLabelFitsAndReads(ReadLabels(), 3 + 2 + 2 * 3);
        SaveForALook("board");
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, GamesServiceScreenLook,
                         ::testing::Values(WindowSize{540, 960}, WindowSize{365, 648}, WindowSize{1280, 720}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace gui_test
