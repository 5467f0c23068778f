// The warm-up components: their flags, the mesh phases, a failing phase, the whole sequence, and the
// shader warm-up under a running device.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/startup/logo_controller.h"
#include "engine/render/graphics_device.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "game/decoration/rim_setup.h"
#include "game/decoration/texture_generator.h"
#include "game/decoration/visual_setup.h"
#include "render/lumo_material_setups.h"
#include "render/mesh_pool.h"
#include "render/mesh_setup_families.h"
#include "scenes/warmers.h"
#include "tests/render/fixture_shapes.h"
#include "tests/render/render_test_support.h"

namespace {

using namespace Helixor;
using QORCode::QORCompanyLogo::LogoController;

// The two LogoController flags are static and keep their values between tests, so SetUp() lowers
// them each time; a flag found raised was then raised by the test itself.
class Warmers : public render_test::RecordingRenderTest {
protected:
    void SetUp() override {
        RecordingRenderTest::SetUp();
        LogoController::CanStartLoadingNextLevel = false;
        LogoController::CanAndroidLoadNextLevel = false;
    }
    template <class W>
    W& Place(bool lazy) {
        auto object = engine::GameObject::Create("warmer");
        W& w = object->AddComponent<W>();
        // This has to be set before the first Frame(), because a warmer already raises its flags
        // in that frame.
        w.useCORoutine2 = lazy;
        return w;
    }
    static void Frame() { engine::World::Instance().RunFrame(1.0 / 60.0); }
};

TEST_F(Warmers, AWarmerRaisesBothFlagsInItsFirstFrameOrTheDoneFlagOneFrameLater) {
    Place<Warmer_Helixor_Final>(false);
    Frame();
    EXPECT_TRUE(LogoController::CanStartLoadingNextLevel);
    EXPECT_TRUE(LogoController::CanAndroidLoadNextLevel);

    // SetUp() runs once per test, so the flags are lowered by hand here. Left raised by the first
    // warmer, they would satisfy the checks on the second without it doing anything.
    LogoController::CanStartLoadingNextLevel = LogoController::CanAndroidLoadNextLevel = false;
    Place<Warmer_Helixor_Tex1>(true);
    Frame();
    EXPECT_TRUE(LogoController::CanStartLoadingNextLevel);
    EXPECT_FALSE(LogoController::CanAndroidLoadNextLevel);
    Frame();
    EXPECT_TRUE(LogoController::CanAndroidLoadNextLevel);
}

TEST_F(Warmers, TheTextureWarmerBuildsOneFamilyUnlessAskedForAll) {
    Warmer_Helixor_Tex1 one;
    one.warmAllAtOnce = false;
    one.Start();
    EXPECT_TRUE(
        QORRendering::TextureGenerator::isInitializedType(QORRendering::TextureGenerator::TextureType::Rims));
    // Which families are built is asked through a static call, so this holds only while nothing
    // has built MathColors before this point.
    EXPECT_FALSE(QORRendering::TextureGenerator::isInitializedType(
        QORRendering::TextureGenerator::TextureType::MathColors));
    Warmer_Helixor_Final().Start();
    EXPECT_TRUE(QORRendering::TextureGenerator::isInitializedType(
        QORRendering::TextureGenerator::TextureType::Lightning));
}

// The fixture families are registered first, so that a master count of zero comes from the skipped
// earlier phases and not from absent templates. The done flag must rise all the same, since
// loading waits on it.
TEST_F(Warmers, PhasesOutOfOrderBuildNothingAndStillFinish) {
    render_test::RegisterFixtureFamilies();
    Warmer_Helixor_Meshes3().Start();
    EXPECT_TRUE(LogoController::CanAndroidLoadNextLevel);
    EXPECT_EQ(ObjectMeshPool::MasterCount(), 0);
}

TEST_F(Warmers, AFailingPhaseSaysWhichAndTheWarmerStillFinishes) {
    // The template throws while phase 1 builds from it. The exception must not leave Start(): it
    // has to end up in the log, with the done flag still raised.
    engine::Resources::RegisterTemplate(MeshSetups_Items::kTemplatePath, [](engine::GameObject&) {
        throw std::runtime_error("no items today");
    });
    Warmer_Helixor_Meshes2().Start();
    EXPECT_TRUE(LogoController::CanAndroidLoadNextLevel);
    bool said = false;
    // Both texts must stand in the same log line, so that the cause is tied to the phase that
    // failed.
    for (const std::string& l : logs.Lines())
        said =
            said || (l.find("phase 1") != std::string::npos && l.find("no items today") != std::string::npos);
    EXPECT_TRUE(said);
}

TEST_F(Warmers, TheWholeSequenceLeavesTexturesMastersMaterialsAndStarsReady) {
    render_test::RegisterFixtureFamilies();
    RunAllWarmers();
    for (auto t : {QORRendering::TextureGenerator::TextureType::Rims,
                   QORRendering::TextureGenerator::TextureType::Lightning})
        EXPECT_TRUE(QORRendering::TextureGenerator::isInitializedType(t));
    EXPECT_TRUE(QORRendering::LumoMaterialSetups::IsInitialized());
    EXPECT_EQ(ObjectMeshPool::MasterCount(), 2 + 12);
    // Fatal, because the next line goes through this pointer.
    ASSERT_NE(RimSetups::instance(), nullptr);
    EXPECT_EQ(RimSetups::instance()->rimSetups.size(), 30u);
    EXPECT_GE(VisualSetup::PooledCount(), 80);
    // A second run builds nothing more.
    const int builds = ObjectMeshPool::BuildsRun();
    // The comparison uses the running count of builds, not MasterCount(): a master built again in
    // place of the old one would leave the number of masters unchanged.
    Warmer_Helixor_Meshes2().Start();
    Warmer_Helixor_Meshes4().Start();
    EXPECT_EQ(ObjectMeshPool::BuildsRun(), builds);
}

// A new context holds no program: each kind's is linked by the warm-up, for the layout the game draws with.
class ShaderWarmup : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GraphicsSettings settings;
        settings.width = 32;
        settings.height = 32;
        // A fatal failure here skips the test body, but GoogleTest still calls TearDown(), so
        // Stop() also follows a Start() that failed.
        ASSERT_TRUE(engine::GraphicsDevice::Start(settings));
    }
    void TearDown() override { engine::GraphicsDevice::Stop(); }
};

TEST_F(ShaderWarmup, EveryMaterialKindAndTheCanvasesShaderAreLinkedAhead) {
    // The canvases' shader is added by hand; the other kinds come from the material fields, so a
    // new field is covered without a change here.
    std::vector<std::string_view> kinds = {"ui_default"};
    for (const auto& field : QORRendering::LumoMaterialSetups::kFields()) kinds.push_back(field.shaderKind);
    for (std::string_view kind : kinds) {
        const engine::Shader* shader = engine::Shader::Find(kind);
        ASSERT_NE(shader, nullptr) << kind;
        // Looking a shader up must not link it. Without this check, a program linked earlier would
        // let the final loop pass even if WarmupShaders() did nothing.
        EXPECT_FALSE(shader->isLinked()) << kind << " linked before the warm-up";
    }
    QORRendering::LumoMaterialSetups::WarmupShaders();
    for (std::string_view kind : kinds) EXPECT_TRUE(engine::Shader::Find(kind)->isLinked()) << kind;
}

}  // namespace
