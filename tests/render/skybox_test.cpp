// The sky: the game's path (no sky built: brightness changes nothing, clearing untouched, the two roots
// still made and moved), the wrap of scrolling items, the distant meshes' power, the builders and their
// tear-down, and a drawn test-built sky compared with its reviewed reference.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_target.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera_controller.h"
#include "game/decoration/texture_generator.h"
#include "render/camera_clear_handler.h"
#include "render/lumo_material.h"
#include "render/lumo_material_setups.h"
#include "render/render_manager.h"
#include "render/skybox_creator.h"
#include "scenes/render_hooks.h"
#include "tests/render/render_test_support.h"
#include "tests/support/image_compare.h"

namespace {

using engine::Vector3;
using engine::Vector4;
using Helixor::SkyboxCreator;
using Helixor::SkyboxDistantMesh;
using Mode = SkyboxDistantMesh::HorizonMode;

// Reads from the first cloned material. A mesh without one gives -1, a value no test here expects,
// so the comparison fails instead of indexing an empty list.
float FloatOf(const QORMesh::EngineMesh& mesh, std::string_view name) {
    return mesh.ClonedMaterials().empty() ? -1.0f : mesh.ClonedMaterials()[0]->GetFloat(name);
}

class Sky : public render_test::RecordingRenderTest {
protected:
    // The base set-up runs first, then the material set-ups are warmed, before a test builds its
    // first mesh.
    void SetUp() override {
        RecordingRenderTest::SetUp();
        QORRendering::LumoMaterialSetups::Warmup();
    }
};

TEST_F(Sky, UncreatedItChangesNothingButTheRootsStillMove) {
    engine::Handle<engine::GameObject> cameraObject = engine::GameObject::Create("cam");
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    // Set to a known value so that the check below can show that brightness without a sky leaves
    // the camera's clearing alone.
    camera.clearFlags = engine::CameraClearFlags::Depth;
    SkyboxCreator::SetSkyboxBrightness(1.0f);
    EXPECT_FALSE(SkyboxCreator::isCreated());
    EXPECT_EQ(SkyboxCreator::lazyBrightness(), 0.0f);
    EXPECT_FALSE(QORRendering::CameraClearHandler::isOpaqueMode());
    EXPECT_EQ(camera.clearFlags, engine::CameraClearFlags::Depth);
    // Both calls must also work with no scrolling items and before any camera rig exists.
    SkyboxCreator::ReAlignSkybox(Vector3(1.0f, 2.0f, 3.0f));
    SkyboxCreator::UpdateInfiniteScroller();

    // The rig's view camera carries the camera-parented root; level flight moves the rolling root
    // only vertically, by 0.8 of the offset.
    engine::Handle<engine::GameObject> rig = engine::GameObject::Create("rig");
    auto& controller = rig->AddComponent<Helixor::CameraController>();
    // Linked by hand, since the camera is a separate object in this test; aligning to the camera
    // reads its position through the controller.
    controller.viewCamTransform = &cameraObject->transform();
    cameraObject->transform().SetPosition(Vector3(4.0f, 5.0f, 6.0f));
    SkyboxCreator::UpdateMovement_AlignToCamera();
    SkyboxCreator::UpdateInfiniteScroller();
    // Of the offset (3, 4, 5) only y counts, with its sign reversed: -0.8 x 4 = -3.2, while x and
    // z stay 0.
    SkyboxCreator::UpdateMovement_FakeOffset(Vector3(3.0f, 4.0f, 5.0f));
    const engine::Transform& parented = SkyboxCreator::rootSkyboxCamParented();
    const engine::Transform& rolling = SkyboxCreator::rootRollingSkybox();
    EXPECT_EQ(parented.position(), Vector3(4.0f, 5.0f, 6.0f));
    EXPECT_NEAR(rolling.localPosition().x, 0.0f, 1e-6f);
    EXPECT_NEAR(rolling.localPosition().y, -3.2f, 1e-6f);
    EXPECT_NEAR(rolling.localPosition().z, 0.0f, 1e-6f);
    EXPECT_EQ(rolling.gameObject().layer, engine::Layers::NameToLayer("Ignore"));
    EXPECT_TRUE(rolling.gameObject().persistent());
    EXPECT_EQ(rolling.hierarchyCapacity(), 700);
    EXPECT_EQ(parented.hierarchyCapacity(), 850);
    // The roots alone do not count as a sky, even after they have been made and moved.
    EXPECT_FALSE(SkyboxCreator::isCreated());
}

TEST_F(Sky, ScrollingItemsWrapIntoTheRepeatCube) {
    struct Case {
        float x, wrapped;
    };
    // The repeat length is 1536, and the range includes -768 but not 768. So 770 becomes 770 -
    // 1536 = -766, -770 becomes 766, 768 lands on -768, and -768 itself stays.
    const Case cases[] = {
        {770.0f, -766.0f}, {-768.0f, -768.0f}, {768.0f, -768.0f}, {-770.0f, 766.0f}, {3.0f, 3.0f}};
    std::vector<engine::Handle<engine::GameObject>> items;
    for (const Case& c : cases) {
        items.push_back(engine::GameObject::Create("item"));
        SkyboxCreator::setAsRolling(items.back()->transform());
        items.back()->transform().SetLocalPosition(Vector3(c.x, 0.0f, 0.0f));
    }
    // No builder has run: registering rolling items is enough to count as created.
    ASSERT_TRUE(SkyboxCreator::isCreated());
    SkyboxCreator::UpdateInfiniteScroller();
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_FLOAT_EQ(items[i]->transform().localPosition().x, cases[i].wrapped) << cases[i].x;

    // A shift moves every item by its offset in the world, then wraps.
    SkyboxCreator::ReAlignSkybox(Vector3(10.0f, 0.0f, 0.0f));
    // These start from the wrapped positions, not the original ones: -766 + 10 = -756, -768 + 10 =
    // -758 and 3 + 10 = 13. None of the three crosses the edge again.
    EXPECT_FLOAT_EQ(items[0]->transform().localPosition().x, -756.0f);
    EXPECT_FLOAT_EQ(items[2]->transform().localPosition().x, -758.0f);
    EXPECT_FLOAT_EQ(items[4]->transform().localPosition().x, 13.0f);
}

TEST_F(Sky, ADistantMeshTakesItsModesShareOfThePower) {
    struct Case {
        Mode mode;
        float power;
    };
    const Case cases[] = {
        {Mode::SkySun, 1.2f}, {Mode::Horizon_Stripes_Sun, 0.87f}, {Mode::GroundDark, 0.57f}};
    for (const Case& c : cases) {
        SkyboxDistantMesh* mesh = SkyboxDistantMesh::CreateHorizon(c.mode);
        ASSERT_NE(mesh->HACK_umesh(), nullptr);
        // A new distant mesh starts dark and shows nothing until its power is set.
        EXPECT_FLOAT_EQ(FloatOf(*mesh->HACK_umesh(), "_Power"), 0.0f);
        // The power written to the material is scaled by the mode's own factor, whereas the vector
        // itself reaches _Vignet unchanged.
        mesh->SetShaderPower(Vector4(1.0f, 1.0f, 0.007f, 0.0f));
        EXPECT_NEAR(FloatOf(*mesh->HACK_umesh(), "_Power"), c.power, 1e-6f);
        EXPECT_EQ(mesh->HACK_umesh()->ClonedMaterials()[0]->GetVector("_Vignet"),
                  Vector4(1.0f, 1.0f, 0.007f, 0.0f));
    }
}

TEST_F(Sky, ABuiltSkyEasesItsBrightnessShowsAndHidesAndTearsDown) {
    SkyboxCreator::createSkybox();
    SkyboxCreator::createGroundPlane();
    ASSERT_EQ(SkyboxCreator::infiniteDistanceObjects().size(), 8u);
    // The 400 tiles form a 20 by 20 grid. Twenty tiles of 76.8 span 1536, exactly the repeat
    // length of the scroller, so a tile that wraps lands on the grid again without a gap or
    // overlap. Change the spacing, the count and the wrap together.
    ASSERT_EQ(SkyboxCreator::loopScrollerItems().size(), 400u);
    ASSERT_EQ(SkyboxCreator::umeshesToClean().size(), 1u);
    // The stored scale is the grid's power at full brightness; later brightness is multiplied by
    // it, as in 0.1 x 0.3 below.
    EXPECT_FLOAT_EQ(SkyboxCreator::umeshesToClean().begin()->second.scale, 0.3f);
    const QORMesh::EngineMesh& grid = *SkyboxCreator::umeshesToClean().begin()->first;
    EXPECT_FLOAT_EQ(FloatOf(grid, "_Brightness"), 2.0f);
    EXPECT_FLOAT_EQ(FloatOf(grid, "_Power"), 0.3f);
    // Tile (i, j) at (76.8 j, -90, 76.8 i); the second of each pair of distant meshes turned round.
    const engine::Transform* tile = SkyboxCreator::loopScrollerItems()[21].Get();
    EXPECT_NEAR(tile->localPosition().x, 76.8f, 1e-4f);
    EXPECT_NEAR(tile->localPosition().z, 76.8f, 1e-4f);
    EXPECT_FLOAT_EQ(tile->localPosition().y, -90.0f);
    for (int i = 0; i < 8; ++i) {
        const auto* mesh = SkyboxCreator::infiniteDistanceObjects()[static_cast<std::size_t>(i)].Get();
        EXPECT_EQ(mesh->mode, static_cast<Mode>(i));
        // A half turn about y has a quaternion y of 1 or -1, both meaning the same rotation, so
        // the sign is dropped. An unturned mesh has 0.
        EXPECT_NEAR(std::fabs(mesh->transform().localRotation().y), i % 2 == 1 ? 1.0f : 0.0f, 1e-5f) << i;
    }
    EXPECT_NEAR(SkyboxCreator::rootSkyboxCamParented().localRotation().eulerAngles().y, 90.0f, 1e-3f);

    // v moves a tenth of the way per call: 0.1, the clearing turns opaque, every mesh shows.
    SkyboxCreator::SetSkyboxBrightness(1.0f);
    EXPECT_FLOAT_EQ(SkyboxCreator::lazyBrightness(), 0.1f);
    EXPECT_TRUE(QORRendering::CameraClearHandler::isOpaqueMode());
    // The references to this mesh and to the grid are good only until destroySkybox, and neither
    // is used after it.
    const QORMesh::EngineMesh& sun = *SkyboxCreator::infiniteDistanceObjects()[4]->HACK_umesh();
    EXPECT_NEAR(FloatOf(sun, "_Power"), 0.1f * 0.4f * 3.0f, 1e-6f);
    const Vector4 vignet = sun.ClonedMaterials()[0]->GetVector("_Vignet");
    // The 0.9 is one minus the eased brightness, so the value is 1 - 2.07 = -1.07. It may go below
    // zero while the sky is still faint.
    EXPECT_NEAR(vignet.y, 1.0f - 2.3f * 0.9f, 1e-6f);
    EXPECT_TRUE(sun.renderer()->enabled());
    EXPECT_NEAR(FloatOf(grid, "_Power"), 0.1f * 0.3f, 1e-6f);
    EXPECT_TRUE(grid.renderer()->enabled());
    // Below zero: hidden, the vignette 0, the clearing back to normal.
    for (int i = 0; i < 3; ++i) SkyboxCreator::SetSkyboxBrightness(-1.0f);
    // Easing towards -1 from 0.1 gives -0.01, -0.109 and then about -0.198, so the value is
    // already negative after the first call.
    EXPECT_LT(SkyboxCreator::lazyBrightness(), 0.0f);
    EXPECT_FALSE(QORRendering::CameraClearHandler::isOpaqueMode());
    EXPECT_FALSE(sun.renderer()->enabled());
    EXPECT_FALSE(grid.renderer()->enabled());
    EXPECT_EQ(sun.ClonedMaterials()[0]->GetVector("_Vignet").y, 0.0f);

    // The large target makes one call enough: -0.198 + 0.1 x 5.198 is about 0.32. A target of 1
    // would reach only about -0.08, and the clearing would not be opaque for the tear-down to
    // undo.
    SkyboxCreator::SetSkyboxBrightness(5.0f);
    ASSERT_TRUE(QORRendering::CameraClearHandler::isOpaqueMode());
    // Tearing down must also put the camera clearing back, not just drop the meshes.
    SkyboxCreator::destroySkybox();
    EXPECT_FALSE(SkyboxCreator::isCreated());
    EXPECT_TRUE(SkyboxCreator::umeshesToClean().empty());
    EXPECT_FALSE(QORRendering::CameraClearHandler::isOpaqueMode());
}

TEST_F(Sky, APyramidTakesTheSkysBrightness) {
    engine::GameObject* pyramid = Helixor::Bake_DecorationMesh::CreatePyramid(10.0f, 20.0f);
    auto* deco = pyramid->GetComponent<Helixor::Bake_DecorationMesh>();
    ASSERT_NE(deco->umesh, nullptr);
    // A pyramid starts at its full power of 3, and SetPower takes a share of that: 0.5 x 3 = 1.5.
    EXPECT_FLOAT_EQ(FloatOf(*deco->umesh, "_Power"), 3.0f);
    deco->SetPower(0.5f);
    EXPECT_FLOAT_EQ(FloatOf(*deco->umesh, "_Power"), 1.5f);
}

// --- drawn ---

class SkyFrame : public ::testing::Test {
protected:
    // The frame size is part of the reference image's name below, so changing either constant
    // calls for another reference.
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    void SetUp() override {
        render_test::ResetRendering();
        engine::Time::Reset();
        engine::Screen::SetSize(kWidth, kHeight);
        engine::GraphicsSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        // If the device does not start, ASSERT leaves SetUp and the test body is skipped, but
        // googletest still runs TearDown.
        ASSERT_TRUE(engine::GraphicsDevice::Start(settings));
        // The authored curve stores and lookup-texture settings: the sky as the game's data paints it.
        helixor_scenes::RenderHooks::Install();
        // Comes after the hooks are installed, because the textures are generated from the
        // settings they supply.
        QORRendering::TextureGenerator::WarmupRemaining();
        QORRendering::RenderManager::Warmup();
        QORRendering::LumoMaterialSetups::Warmup();
    }
    void TearDown() override {
        // Rendering is reset while the device is still running; stopping the device first would
        // take it away from under that clean-up. The screen size is shared state and is put back
        // for later tests.
        render_test::ResetRendering();
        helixor_scenes::RenderHooks::Uninstall();
        engine::GraphicsDevice::Stop();
        engine::Screen::SetSize(1280, 720);
    }
    helixor::testing::LogCapture quiet;
};

// The whole sky at full brightness seen from its centre, looking a little up: the ground grid fading
// towards the horizon's bright line and its purple glow, the sky dome above, darker towards the corners.
TEST_F(SkyFrame, ATestBuiltSkyMatchesItsReference) {
    SkyboxCreator::createSkybox();
    SkyboxCreator::createGroundPlane();
    SkyboxCreator::UpdateInfiniteScroller();
    // Each call closes a tenth of the remaining gap, so 80 calls leave 0.9 to the power 80, about
    // 0.0002, below full brightness. Fewer calls would give a visibly dimmer picture than the
    // reference.
    for (int i = 0; i < 80; ++i) SkyboxCreator::SetSkyboxBrightness(1.0f);

    engine::Handle<engine::GameObject> cameraObject = engine::GameObject::Create("view");
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    camera.fieldOfView = 80.0f;
    camera.nearClipPlane = 0.2f;
    // Reaches past the sky's distance so that the far meshes are not clipped away.
    camera.farClipPlane = SkyboxCreator::SkyboxDistance + 80.0f;
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = engine::Color(5.0f / 255.0f, 18.0f / 255.0f, 22.0f / 255.0f, 1.0f);
    cameraObject->transform().SetPosition(Vector3(0.0f, 0.0f, 0.0f));
    cameraObject->transform().SetRotation(engine::Quaternion::Euler(-8.0f, 0.0f, 0.0f));
    // A fixed step, together with the clock reset in SetUp, keeps time-driven material values the
    // same from run to run.
    QORRendering::RenderManager::UpdateAllMaterials(1.0f / 60.0f);
    engine::GraphicsDevice::RenderFrame();
    std::vector<std::uint8_t> rows;
    engine::RenderTarget::ReadRGBA(nullptr, 0, 0, kWidth, kHeight, rows);
    // The pixels are read with the bottom row first, so the rows have to be turned over before the
    // image is compared.
    const helixor::testing::Image image = helixor::testing::FromBottomUpRows(kWidth, kHeight, rows.data());
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReference(image, "skybox_540x960", 2, 0.002, &report)) << report;
}

}  // namespace
