// A steady HUD frame allocates nothing: the real HUD, with the GUI shapes and a font, shown in the
// endless level under the game's touch module while the score changes every frame, coins arrive and fly
// into the total, the rush earns score, the timers run, the meter moves and a finger held on the
// steering area slides, counted over 1,000 frames after a warm-up that has run every step once.
#include <gtest/gtest.h>

#include "core/screen_resizer.h"
#include "engine/render/recording_mesh.h"
#include "engine/ui/text/font.h"
#include "helpers/engine/engine_material_recycler.h"
#include "hud_fixture.h"
#include "input/ui_touch_helixor.h"
#include "tests/support/allocation_counter.h"
#include "touch_ring_fixture.h"
#include "uikit/setups/gui_setups.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace gui_test {
namespace {

class HudAllocation : public HudTest {
protected:
    void BeforeBuild() override {
        previousBackend_ = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend_);
        Helixor::GUISetups::ResetStore();
        QORUI::Components::UIShapeSolid::ResetMeterStatics();
        Helixor::GUISetups::Warmup();
        font_ = engine::Font::Load(ui_test::kFontPath);
        engine::Text::defaultFont = font_;
        screen_.Install(ring_, kWidth, kHeight);
        systemObject_ = MakeTouchEventSystem(QORCore::ScreenResizer::FingerPixelSize());
    }
    void TearDown() override {
        HudTest::TearDown();
        screen_.Restore();
        engine::Text::defaultFont = engine::Handle<engine::Font>();
        QORUI::Components::UIShapeSolid::ResetMeterStatics();
        Helixor::GUISetups::ResetStore();
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        engine::MeshBackend::SetCurrent(previousBackend_);
    }

    // One finger entry for the next frame's fetch, written in place (y from the bottom).
    void Finger(int type, float x) {
        const int read = ring_.ring.readWrite[1];
        const int write = (read + 1) % 100;
        ring_.Put(write, type, 1, x, static_cast<float>(kHeight) * 0.5f, 0);
        ring_.Positions(read, write);
    }
    // One frame of play: a metre of score, a coin every half second, rush score, the timers, the meter
    // and the held finger sliding on the steering area.
    void PlayFrame(int n) {
        Finger(kMove, 40.0f + static_cast<float>(n % 60));
        gm->SumLevelScore_PerMeterReached(1.0);
        if (n % 30 == 0) gm->GiveScore_CollectedCoin();
        craft().summedScoreFromRush += 0.75f;
        const float t = static_cast<float>(n % 300) / 300.0f;
        hud->UpdateRushTimer(1.0f - t);
        hud->UpdateShieldTimer(t);
        Helixor::FlowNeighbours::Get().HudTunnelMeter(static_cast<double>(n));
        Frames(1);
    }

    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

private:
    engine::Handle<engine::Font> font_;
    ScriptedRing ring_;
    RingOnScreen screen_;
    engine::Handle<engine::GameObject> systemObject_;
    // The materials' copies are made on it, as on a graphics device.
    engine::RecordingMeshBackend backend_;
    engine::MeshBackend* previousBackend_ = nullptr;
};

TEST_F(HudAllocation, ASteadyHudFrameAllocatesNothing) {
    ASSERT_GT(Helixor::GUISetups::StoredCount(), 0) << "the GUI shapes are meshed";
    ShowFor("level_rush");
    craft().ActivateControls(true);
    Frames(20);
    Finger(kBegin, 40.0f);
    Frames(1);
    ASSERT_EQ(hud->touchController->activeFingers.size(), 1u) << "the finger is on the steering area";
    // A score of many digits from the start: the total's text never grows past what the warm-up wrote.
    gm->GiveScore_AsExtraBonus(1000000);
    int n = 0;
    // Warm-up: gains collected and flown (a pause in the coins lets the collected sum fly).
    for (; n < 600; ++n) PlayFrame(n);
    for (int i = 0; i < 300; ++i, ++n) {
        craft().summedScoreFromRush += 0.75f;
        Finger(kMove, 40.0f + static_cast<float>(n % 60));
        Frames(1);
    }
    ASSERT_FALSE(TextOf(hud->labelTotalValue).empty());
    helixor::testing::AllocationScope scope;
    for (int i = 0; i < 1000; ++i, ++n) PlayFrame(n);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_TRUE(hud->moverScores->IsCollecting());
    EXPECT_GT(gm->SummedScores.rushMeterScore, 0.0);
    EXPECT_EQ(hud->touchController->activeFingers.size(), 1u);
}

}  // namespace
}  // namespace gui_test
