// What a player sees over the live tunnel: the program's own scenes drawn at 540 x 960 on the software
// GPU on a fixed step (engine seed 24): the main menu and its settings row, the in-play HUD of a rush
// flown by the demo's pilot, the score screen after it, the HUD of a stage of another colour and the
// advert card. The menu and the HUD as the run starts (before the pilot steers: a pilot's choices may
// differ between builds) match reviewed pictures, and every label shown reads: the contrast ratio between
// its glyph pixels and the plate pixels around them is at least 3:1 (the large-text threshold of the
// usual accessibility rule), in frames of three different colour sets of the tunnel.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/services/services_setup.h"
#include "engine/math/random.h"
#include "engine/math/vector3.h"
#include "engine/platform/scripted_input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_target.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/decoration/visual_setup.h"
#include "game/game_manager.h"
#include "game/game_manager_behavior.h"
#include "game/logic/logic.h"
#include "game/player/player.h"
#include "game/world/bit_setup.h"
#include "game/world/lerper.h"
#include "game/world/world.h"
#include "game/world/world_bit.h"
#include "game/world/world_creator.h"
#include "gui/screens/advert_card.h"
#include "tests/app/drawn_program_fixture.h"
#include "tests/support/image_compare.h"
#include "tools/demo/demo_pilot.h"
#include "uikit/text/text.h"

namespace helixor::testing {
namespace {

using Helixor::Logic;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kFinger = 1;
constexpr double kLargeTextContrast = 3.0;
// The stage flown for a third colour (the colour list's entry 4, Aqua).
constexpr int kStage = 4;

// Relative luminance of an sRGB pixel.
double Luminance(const std::uint8_t* rgb) {
    double linear[3];
    for (int i = 0; i < 3; ++i) {
        const double c = rgb[i] / 255.0;
        linear[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

struct LabelReading {
    std::string name;
    std::string text;
    int changedPixels = 0;  // any change at all: 0 for a label that draws nothing (hidden)
    int glyphPixels = 0;
    double glyph = 0.0;  // median luminance of the glyph pixels
    double plate = 0.0;  // the plate pixels' luminance nearest the glyph's (the worst 5 %)
    double ratio = 0.0;
};

class LookOverTunnel : public DrawnProgramFixture {
protected:
    LookOverTunnel() : DrawnProgramFixture(kWidth, kHeight) {}
    void SetUp() override {
        DrawnProgramFixture::SetUp();
        UseScreen(kWidth, kHeight, 320.0f);
        engine::Random::InitState(24);
    }
    void TearDown() override {
        if (fingerSide_ != 0) engine::ScriptedInput::FingerUp(kFinger, FingerAt(fingerSide_));
        DrawnProgramFixture::TearDown();
    }

    static engine::Vector2 FingerAt(int side) {
        return {(side < 0 ? 0.25f : 0.75f) * kWidth, 0.5f * kHeight};
    }
    // Frames of flight with the demo's pilot holding a finger left or right of the centre, and a shield
    // started whenever one can be (the pilot is good, not perfect; the frames measured are what count).
    void Fly(int frames) {
        for (int f = 0; f < frames && Flying(); ++f) {
            if (Helixor::Player::instance()->CanActivateNewShield())
                Helixor::Player::instance()->TryShielding();
            const int side = pilot_.Steer();
            if (side != fingerSide_) {
                if (side == 0)
                    engine::ScriptedInput::FingerUp(kFinger, FingerAt(fingerSide_));
                else if (fingerSide_ == 0)
                    engine::ScriptedInput::FingerDown(kFinger, FingerAt(side));
                else
                    engine::ScriptedInput::FingerMove(kFinger, FingerAt(side));
                fingerSide_ = side;
            }
            InputFrames(1);
        }
    }

    static Helixor::GameManager& Game() {
        return *engine::FindObjectOfType<Helixor::GameManagerBehavior>()->manager();
    }
    // Flies until the craft is in a tube of a colour not seen yet (at most 30 s), then a second more.
    bool FlyUntilTheTubeIsNot(const std::set<int>& seen) {
        for (int f = 0; f < 30 * 60 && Flying() && seen.count(TubeColour()) > 0; f += 30) Fly(30);
        Fly(60);
        return Flying() && seen.count(TubeColour()) == 0;
    }

    // The reviewed pictures were drawn in these colour sets of the tube. Which set the menu's tunnel
    // starts in can change with how many frames the start-up takes (much slower builds, such as the
    // sanitizers', take more), so a picture in another set is not compared; the contrast is read in
    // every set all the same.
    static constexpr int kMenuReferenceColours = 1;
    static constexpr int kHudReferenceColours = 1;
    void CompareWithReferenceInItsColours(const char* name, int referenceColours) {
        const int colours = TubeColour();
        if (colours != referenceColours) {
            std::printf("%s: drawn in colour set %d, the reference in %d: not compared\n", name, colours,
                        referenceColours);
            return;
        }
        std::string report;
        EXPECT_TRUE(MatchesReference(Screen(), name, 8, 0.01, &report)) << report;
    }

    // The colour set of the main tube around the craft.
    static int TubeColour() {
        Helixor::World* world = Helixor::WorldCreator::world;
        if (world == nullptr || world->PlayerLerper() == nullptr) return -1;
        const Helixor::WorldBit* bit = world->PlayerLerper()->currentBit;
        if (bit == nullptr || bit->bitSetup_Shared() == nullptr) return -1;
        for (const Helixor::SectionVisual* visual : bit->bitSetup_Shared()->visualSetup_Shared()) {
            const auto* setup = dynamic_cast<const Helixor::VisualSetup*>(visual);
            if (setup != nullptr && setup->isGameTunnelRim) return static_cast<int>(setup->vsTexture.color);
        }
        return -1;
    }

    static std::vector<std::uint8_t> ReadRows() {
        std::vector<std::uint8_t> rows;
        engine::RenderTarget::ReadRGBA(nullptr, 0, 0, kWidth, kHeight, rows);
        return rows;
    }
    static Image Screen() {
        const std::vector<std::uint8_t> rows = ReadRows();
        return rows.empty() ? Image() : FromBottomUpRows(kWidth, kHeight, rows.data());
    }
    // The frame drawn again as it stands (no time passes), after the canvases were rebuilt.
    static std::vector<std::uint8_t> Redraw() {
        engine::CanvasUpdateRegistry::PerformUpdate();
        engine::GraphicsDevice::RenderFrame();
        return ReadRows();
    }

    // Every label of the active screens (or of the one named) that shows text: its glyph pixels are
    // where the frame changes when the label alone is taken away, its plate pixels the unchanged rest
    // of its rectangle.
    std::vector<LabelReading> ReadLabels(const std::string& onlyScreen = "") {
        std::vector<QORUI::Text*> labels;
        for (engine::Canvas* canvas : engine::Canvas::allCanvases()) {
            if (canvas == nullptr || !canvas->isActiveAndEnabled()) continue;
            if (!onlyScreen.empty() && canvas->gameObject().name() != onlyScreen) continue;
            std::vector<QORUI::Text*> found;
            canvas->gameObject().GetComponentsInChildren(found);
            for (QORUI::Text* label : found)
                if (label->isActiveAndEnabled() && !std::string(label->text()).empty() &&
                    label->color().a > 0.0f)
                    labels.push_back(label);
        }
        const std::vector<std::uint8_t> with = Redraw();
        std::vector<LabelReading> readings;
        for (QORUI::Text* label : labels) {
            // The score gains flash up at the brightness the HUD gives them (0.4, then 0.2) and fly off;
            // they are a passing highlight over the score's own plate, not a label to read.
            if (label->gameObject().transform().parent() != nullptr &&
                label->gameObject().transform().parent()->gameObject().name().rfind("Mover_", 0) == 0)
                continue;
            label->SetEnabled(false);
            const std::vector<std::uint8_t> without = Redraw();
            label->SetEnabled(true);
            LabelReading reading = Measure(*label, with, without);
            // A label whose element is hidden (an extruded label at power 0) draws nothing: not shown.
            if (reading.changedPixels > 0) readings.push_back(std::move(reading));
        }
        Redraw();
        return readings;
    }

    static LabelReading Measure(const QORUI::Text& label, const std::vector<std::uint8_t>& with,
                                const std::vector<std::uint8_t>& without) {
        LabelReading reading;
        reading.name = label.gameObject().name();
        reading.text = label.text();
        const auto& rect = static_cast<const engine::RectTransform&>(label.gameObject().transform());
        const engine::Canvas* canvas = label.gameObject().GetComponentInParent<engine::Canvas>();
        const engine::Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
        const engine::Camera* camera = (root != nullptr ? root : canvas)->renderCamera();
        std::array<engine::Vector3, 4> corners;
        rect.GetWorldCorners(corners);
        const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
        const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
        const int x0 = std::clamp(static_cast<int>(std::min(a.x, b.x)), 0, kWidth);
        const int x1 = std::clamp(static_cast<int>(std::max(a.x, b.x)), 0, kWidth);
        const int y0 = std::clamp(static_cast<int>(std::min(a.y, b.y)), 0, kHeight);
        const int y1 = std::clamp(static_cast<int>(std::max(a.y, b.y)), 0, kHeight);
        // The glyphs' cores change the frame strongly (their antialiased edges are a mix of both and count
        // as neither); the plate around them is what the label leaves unchanged within kAround pixels of
        // a core (not the whole rectangle, which may reach past the plate or over a button's ring).
        constexpr int kAround = 4;
        const int w = x1 - x0;
        const int h = y1 - y0;
        std::vector<std::uint8_t> kind(static_cast<std::size_t>(std::max(0, w * h)), 0);  // 1 core, 2 same
        std::vector<double> glyph;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::size_t i =
                    (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
                const int change = std::abs(with[i] - without[i]) + std::abs(with[i + 1] - without[i + 1]) +
                                   std::abs(with[i + 2] - without[i + 2]);
                std::uint8_t& k = kind[static_cast<std::size_t>((y - y0) * w + (x - x0))];
                if (change > 0) ++reading.changedPixels;
                if (change > 60) {
                    k = 1;
                    glyph.push_back(Luminance(&with[i]));
                } else if (change == 0) {
                    k = 2;
                }
            }
        }
        std::vector<double> plate;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (kind[static_cast<std::size_t>(y * w + x)] != 2) continue;
                bool near = false;
                for (int dy = -kAround; dy <= kAround && !near; ++dy)
                    for (int dx = -kAround; dx <= kAround && !near; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        near = nx >= 0 && ny >= 0 && nx < w && ny < h &&
                               kind[static_cast<std::size_t>(ny * w + nx)] == 1;
                    }
                if (!near) continue;
                const std::size_t i =
                    (static_cast<std::size_t>(y + y0) * kWidth + static_cast<std::size_t>(x + x0)) * 4;
                plate.push_back(Luminance(&with[i]));
            }
        }
        reading.glyphPixels = static_cast<int>(glyph.size());
        if (glyph.empty() || plate.empty()) return reading;
        std::sort(glyph.begin(), glyph.end());
        std::sort(plate.begin(), plate.end());
        reading.glyph = glyph[glyph.size() / 2];
        // Light glyphs against the brightest plate pixels, dark glyphs against the darkest.
        const bool light = reading.glyph >= plate[plate.size() / 2];
        reading.plate = light ? plate[plate.size() * 95 / 100] : plate[plate.size() * 5 / 100];
        reading.ratio =
            (std::max(reading.glyph, reading.plate) + 0.05) / (std::min(reading.glyph, reading.plate) + 0.05);
        return reading;
    }

    // Every label read at 3:1 or better; `minimum` labels at least (so a frame with none fails).
    void ExpectReadable(const std::vector<LabelReading>& readings, std::size_t minimum, const char* frame) {
        SCOPED_TRACE(frame);
        EXPECT_GE(readings.size(), minimum);
        for (const LabelReading& r : readings) {
            EXPECT_GE(r.glyphPixels, 20) << r.name << " \"" << r.text << "\" shows no glyphs";
            EXPECT_GE(r.ratio, kLargeTextContrast)
                << r.name << " \"" << r.text << "\": glyphs " << r.glyph << ", plate " << r.plate;
        }
    }

private:
    helixor_demo::DemoPilot pilot_;
    int fingerSide_ = 0;
};

TEST_F(LookOverTunnel, TheMenuTheHudAndTheScoreScreenReadOverTheFlyingTunnel) {
    ASSERT_TRUE(drawing);
    RunChain();
    ASSERT_EQ(Logic::CurrentName(), Logic::LogicName_Mainmenu);
    ASSERT_TRUE(UntilButtonShows(PanelManager::common_MainMenu, "Button_StartGame_Rush"));
    InputFrames(60);  // every button faded in
    std::set<int> colours;
    colours.insert(TubeColour());
    CompareWithReferenceInItsColours("main_menu_over_tunnel", kMenuReferenceColours);

    // The settings row out, over the same tunnel.
    Tap("Button_Config");
    ASSERT_TRUE(UntilButtonShows(PanelManager::common_MainMenu, "Button_Config_Music"));
    InputFrames(30);
    ExpectReadable(ReadLabels(), 12, "main menu with its settings row");

    Tap("Button_StartGame_Rush");
    ASSERT_TRUE(UntilFlying());
    // The HUD's picture before the pilot steers (so every build flies the same frames), over the
    // menu's sections still ahead.
    InputFrames(60);
    ASSERT_TRUE(Flying());
    CompareWithReferenceInItsColours("hud_over_tunnel", kHudReferenceColours);
    ExpectReadable(ReadLabels(), 3, "HUD");
    // On into the rush's own tube, with shields to spare.
    Game().defaultPlayer->Games().Helixor().ShieldStorage(999);
    ASSERT_TRUE(FlyUntilTheTubeIsNot(colours));
    colours.insert(TubeColour());
    ExpectReadable(ReadLabels(), 3, "HUD in the rush's tube");

    Game().ExitGameDuringPlay();
    ASSERT_TRUE(UntilButtonShows(PanelManager::common_Score, "Button_Exit"));
    InputFrames(90);
    ExpectReadable(ReadLabels(), 6, "score screen");
    Tap("Button_Exit");
    ASSERT_TRUE(UntilButtonShows(PanelManager::common_MainMenu, "Button_StartGame_Rush"));

    // A stage of another colour: its meter and stars over its own tube.
    auto& record = Game().defaultPlayer->Games().Helixor();
    record.LastPlayedLevelRefName("level_stage");
    auto stage = record.GetPersistentLevelData("level_stage");
    stage.CurSelectedStageNum(kStage);
    stage.MaxStageFix(kStage);
    record.SetPersistentLevelData("level_stage", stage);
    Game().InitNewGame();
    ASSERT_TRUE(UntilFlying());
    ASSERT_TRUE(FlyUntilTheTubeIsNot(colours));
    colours.insert(TubeColour());
    ExpectReadable(ReadLabels(), 0, "stage HUD");
    EXPECT_EQ(colours.size(), 3u) << "three frames in three colour sets";
    EXPECT_EQ(colours.count(-1), 0u);

    // An advert's card over the game while it runs.
    QORCore::ServicesSetup::advertService().Show("rewardedVideo", nullptr);
    const auto* card = engine::FindObjectOfType<Helixor::AdvertCard>();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->shown());
    InputFrames(10);
    const std::vector<LabelReading> shown = ReadLabels("Screen_AdvertCard");
    ExpectReadable(shown, 3, "advert card");
    EXPECT_TRUE(
        std::any_of(shown.begin(), shown.end(), [](const LabelReading& r) { return r.text == "Advert"; }));

    // The run ends as a player's would (its level objects go back to their pools).
    for (int f = 0; f < 600 && card->shown(); ++f) InputFrames(1);
    Game().ExitGameDuringPlay();
    EXPECT_TRUE(UntilButtonShows(PanelManager::common_Score, "Button_Exit"));
}

}  // namespace
}  // namespace helixor::testing
