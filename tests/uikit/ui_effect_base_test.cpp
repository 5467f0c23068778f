// Visual power of the mesh effects: the first value always counts, clamping, the order of the update
// steps, the shown and glow brightness, "_Power" on the element's own material copy, the tinted image
// and the quality stripper.
#include "uikit/effects/ui_effect_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/recording_mesh.h"
#include "engine/ui/image.h"
#include "helpers/engine/engine_material_recycler.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/ui_test_scene.h"
#include "uikit/effects/ui_glow_creator.h"
#include "uikit/effects/ui_materials.h"
#include "uikit/effects/ui_quality.h"
#include "uikit/effects/ui_simple_color.h"

namespace {

using QORUI::UIEffectBase;
using Trace = std::vector<std::string>;

// Notes the update steps and uses the glow material.
class ProbeEffect : public QORUI::UIEffectPars {
public:
    // The trace is borrowed from the fixture and has to outlive the effect.
    explicit ProbeEffect(Trace* trace) : trace_(trace) {}
    // Notes the step without calling the base class, unlike the two steps below.
    void createMaterials() override { trace_->push_back("create"); }
    // The note is written before the base class runs, so the trace shows the order in which the
    // steps begin, even if one step leads to another.
    void updateShaderValues() override {
        trace_->push_back("shader");
        UIEffectPars::updateShaderValues();
    }
    void OnPowerChange() override {
        trace_->push_back("power");
        UIEffectPars::OnPowerChange();
    }
    // Asks the neighbours for the glow material once and keeps it while usedLumoMaterial is set.
    void GetLumoMaterial() override {
        if (usedLumoMaterial == nullptr)
            usedLumoMaterial =
                QORUI::UIMaterialNeighbours::Get().GetMaterialRef(QORUI::LumoMaterialType::UIGlow);
    }

private:
    Trace* trace_;
};

// Fixture with a GUI camera, a canvas and a recording mesh backend. Probes made by one test share
// one trace, so a test with several probes cannot tell their steps apart by it.
class EffectBaseTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Material copies are made through the mesh backend; the recording one needs no device.
        previous_ = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend_);
        // Reset after the new backend is in place, so copies pooled by earlier tests are not
        // handed out here.
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        engine::Screen::SetSize(1920, 1080);
        camera = &ui_test::MakeGuiCamera();
        canvas = &ui_test::MakeCanvas(camera);
    }
    // The order matters: the scene goes first, while its effects can still give their copies back,
    // then the recycler is emptied, and then the earlier backend returns. backend_ is a member of
    // the fixture, so it must not stay installed once the test is over.
    void TearDown() override {
        SceneTest::TearDown();
        QORHelpers::EngineMaterialRecycler::ResetForTests();
        engine::MeshBackend::SetCurrent(previous_);
        engine::Screen::SetSize(1280, 720);
    }
    // Adds a 50 x 50 image under the canvas with a probe on it. Calling it again makes a further,
    // separate element.
    ProbeEffect& Probe() {
        auto& image = ui_test::AddGraphic<engine::Image>("element", canvas->transform(), engine::Vector2(),
                                                         engine::Vector2(50, 50));
        return image.gameObject().AddComponent<ProbeEffect>(&trace);
    }
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    Trace trace;

private:
    engine::RecordingMeshBackend backend_;
    engine::MeshBackend* previous_ = nullptr;
};

// The power starts at -0.1, outside the 0 to 1 range, so a first value of 0 still differs from it
// and runs all three steps. The second 0 equals the stored power and runs none.
TEST_F(EffectBaseTest, FirstZeroRunsTheFullUpdateInOrderAndAgainNothing) {
    ProbeEffect& effect = Probe();
    EXPECT_FLOAT_EQ(effect.CurVisualPower(), -0.1f);
    effect.SetCurVisualPower(0.0f);
    EXPECT_EQ(trace, (Trace{"create", "shader", "power"}));
    trace.clear();
    effect.SetCurVisualPower(0.0f);
    EXPECT_TRUE(trace.empty());
}

// Clamping comes before the comparison. 1.5 is stored as 1, so a later 1.5 or 1 is no change and
// leaves the trace empty. Comparing the raw value would repeat the whole update for each 1.5.
TEST_F(EffectBaseTest, PowerIsClampedToZeroOne) {
    ProbeEffect& effect = Probe();
    effect.SetCurVisualPower(1.5f);
    EXPECT_EQ(effect.CurVisualPower(), 1.0f);
    trace.clear();
    effect.SetCurVisualPower(1.5f);
    effect.SetCurVisualPower(1.0f);
    EXPECT_TRUE(trace.empty()) << "the clamped value is what is compared";
    effect.SetCurVisualPower(-2.0f);
    EXPECT_EQ(effect.CurVisualPower(), 0.0f);
}

// An offset change runs the shader and power steps without "create", so it does not by itself set
// up materials on an element whose power has not been set.
TEST_F(EffectBaseTest, OffsetIsNotClampedAndCreatesNoMaterials) {
    ProbeEffect& effect = Probe();
    effect.SetCurVisualPowerOffset(3.0f);
    EXPECT_EQ(effect.CurVisualPowerOffset(), 3.0f);
    EXPECT_EQ(trace, (Trace{"shader", "power"}));
}

// The limit is applied before the boost: min(0.5, 0.4) = 0.4, then 0.4 * (1 + 0.25) = 0.5. The
// other order would give 0.625 cut down to 0.4. The glow raises the result to the power 1.3, about
// 0.41, and "_Power" takes the shown brightness, not the glow's.
TEST_F(EffectBaseTest, BrightnessIsLimitedThenBoostedAndTheGlowFollowsTheCurve) {
    ProbeEffect& effect = Probe();
    effect.MaxShownBrightness = 0.4f;
    effect.SetCurVisualPowerOffset(0.25f);
    effect.SetCurVisualPower(0.5f);
    EXPECT_FLOAT_EQ(effect.GetCurrentVisualBrightness(), 0.5f);
    EXPECT_FLOAT_EQ(effect.GetCurrentGlowBrightness(), std::pow(0.5f, 1.3f));
    ASSERT_NE(effect.clonedMaterial(), nullptr);
    EXPECT_FLOAT_EQ(effect.clonedMaterial()->GetFloat("_Power"), 0.5f);
}

TEST_F(EffectBaseTest, VisibleAtOneShowsNothingBelowFullPower) {
    ProbeEffect& effect = Probe();
    effect.showMode = UIEffectBase::ShowMode::VisibleAt1;
    effect.MaxShownBrightness = 0.8f;
    effect.SetCurVisualPower(0.99f);
    ASSERT_NE(effect.clonedMaterial(), nullptr);
    EXPECT_EQ(effect.clonedMaterial()->GetFloat("_Power"), 0.0f);
    EXPECT_EQ(effect.GetCurrentGlowBrightness(), 0.0f);
    effect.SetCurVisualPower(1.0f);
    EXPECT_FLOAT_EQ(effect.clonedMaterial()->GetFloat("_Power"), 0.8f);
}

TEST_F(EffectBaseTest, EachElementHasItsOwnRecycledCopy) {
    ProbeEffect& a = Probe();
    ProbeEffect& b = Probe();
    a.SetCurVisualPower(1.0f);
    b.SetCurVisualPower(1.0f);
    ASSERT_NE(a.clonedMaterial(), nullptr);
    EXPECT_NE(a.clonedMaterial(), b.clonedMaterial());
    EXPECT_EQ(a.getOrCloneMaterials(), a.clonedMaterial());
    // The address is taken before the release, since the effect drops its own pointer there and
    // the recycler still has to be asked about that copy.
    engine::Material* freed = a.clonedMaterial();
    a.forceFreeMaterials();
    EXPECT_TRUE(a.IsNullMaterial());
    EXPECT_FALSE(QORHelpers::EngineMaterialRecycler::IsHandedOut(*freed));
}

// The element drives its glow: power 0.5 lies under the 0.9 limit, so the glow receives 0.5 to the
// power 1.3, about 0.41, along with the limit itself. The glow's mesh is moved to the late
// pre-render step of the canvas update.
TEST_F(EffectBaseTest, GlowTakesTheElementsGlowBrightness) {
    ProbeEffect& effect = Probe();
    auto& glowImage = ui_test::AddGraphic<engine::RawImage>("glow", effect.transform(), engine::Vector2(),
                                                            engine::Vector2(10, 10));
    auto& glow = glowImage.gameObject().AddComponent<QORUI::UIGlowCreator>();
    effect.glowMesh = engine::HandleOf(&glow);
    effect.MaxShownBrightness = 0.9f;
    effect.SetCurVisualPower(0.5f);
    EXPECT_FLOAT_EQ(glow.CurVisualPower(), std::pow(0.5f, 1.3f));
    EXPECT_EQ(glow.MaxShownBrightness, 0.9f);
    EXPECT_EQ(glowImage.CustomMeshUpdateOrder, engine::CanvasUpdate::LatePreRender);
    effect.destroyAndDisableGlowMesh(false);
    EXPECT_FALSE(effect.doGlowMesh);
    EXPECT_FALSE(effect.glowMesh);
    // The handle is empty at once, but the glow's object leaves the hierarchy only when a frame
    // has run, so the child count is read after one.
    Frames(1);
    EXPECT_EQ(effect.transform().childCount(), 0);
}

TEST_F(EffectBaseTest, TintedImageTakesTheBrightnessAsAlphaAndNeverGlows) {
    auto& image = ui_test::AddGraphic<engine::Image>("tinted", canvas->transform(), engine::Vector2(),
                                                     engine::Vector2(50, 50));
    // The object is inactive while the component is added and its image assigned, so the component
    // first becomes active with the image already in place.
    image.gameObject().SetActive(false);
    auto& tint = image.gameObject().AddComponent<QORUI::UISimpleColor>();
    tint.image = engine::HandleOf(&image);
    image.gameObject().SetActive(true);
    EXPECT_FALSE(tint.doGlowMesh);
    tint.SetCurVisualPower(1.0f);
    // The brightness goes into alpha while red, green and blue are 0 here; no material copy is
    // needed for it.
    EXPECT_EQ(image.color(), engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(tint.IsNullMaterial());
}

// The list is shared by the whole program and may have grown already, so the test starts from its
// present capacity instead of assuming 100. With 100, need is 101 and the new capacity is (101 /
// 20 + 1) * 20 = 120. An exact multiple also moves up a step: 120 would give 140.
TEST_F(EffectBaseTest, ScratchListGrowsInStepsOfTwenty) {
    std::vector<engine::UIVertex>& list = UIEffectBase::tempVertexList();
    EXPECT_GE(list.capacity(), 100u);
    const std::size_t need = list.capacity() + 1;
    UIEffectBase::EnsureScratchCapacity(need);
    EXPECT_EQ(list.capacity(), (need / 20 + 1) * 20);
}

}  // namespace
