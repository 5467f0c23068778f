// The manual render path: cameras drawn by hand by depth with one clearing, the layer groups drawn
// after each camera that sees them, registrations counted once, a renderer that changed layer leaving
// the group it joined, and the developer scene's picture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "devtools/dev_scenes.h"
#include "devtools/manual_render_path.h"
#include "engine/render/gl_material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "tests/devtools/dev_fixture.h"

namespace {

using QORxDebugging::debug_rendermesh;
using QORxDebugging::LumoCamera;
using QORxDebugging::LumoMeshRenderer;
using QORxDebugging::LumoRenderHandler;

// Counts its draw calls and draws nothing, so a test can tell how often its group was drawn
// without looking at pixels. Joining and leaving the group is left to the base class.
class CountingRenderer : public LumoMeshRenderer {
public:
    int draws = 0;
    void onRenderNow() override { ++draws; }
};

// Cameras draw (and call back) only with a running device.
class ManualRender : public devtools_test::DevRenderTest {
protected:
    void SetUp() override {
        DevRenderTest::SetUp();
        StartDevice(64, 64);
    }
    LumoRenderHandler& Handler() {
        // The fixture keeps the handle, while tests work with the returned reference.
        handlerObject = engine::GameObject::Create("Handler");
        return handlerObject->AddComponent<LumoRenderHandler>();
    }
    // Makes a hand-drawn camera whose name is noted at each draw. The default mask sees layer 20
    // alone, the layer most tests put their renderers in.
    LumoCamera& Camera(const std::string& name, float depth, int mask = 1 << 20) {
        engine::Handle<engine::GameObject> object = engine::GameObject::Create(name);
        engine::Camera& camera = object->AddComponent<engine::Camera>();
        // Depth and mask are set before LumoCamera is added, because adding it registers the
        // camera at once: Names() shows the sorted order before any frame has run.
        camera.depth = depth;
        camera.cullingMask = mask;
        LumoCamera& lumo = object->AddComponent<LumoCamera>();
        // drawnOrder grows from frame to frame and is not cleared, so a test that compares it with
        // one list runs a single frame.
        lumo.listenPreRender.Add(
            [this](LumoCamera& drawn) { drawnOrder.push_back(drawn.gameObject().name()); });
        return lumo;
    }
    template <class R = CountingRenderer>
    R& Renderer(int layer) {
        engine::Handle<engine::GameObject> object = engine::GameObject::Create("Mesh");
        // The layer comes before the component, which joins the group of the layer it finds when
        // added. A later change of layer does not move it.
        object->layer = layer;
        return object->AddComponent<R>();
    }
    // Gives the registered order, which can be read without drawing; drawnOrder gives what was
    // really drawn.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const LumoCamera* camera : LumoRenderHandler::renderCameras())
            names.push_back(camera->gameObject().name());
        return names;
    }
    engine::Handle<engine::GameObject> handlerObject;
    std::vector<std::string> drawnOrder;
};

TEST_F(ManualRender, CamerasDrawByAscendingDepthAndOnlyTheFirstClears) {
    LumoRenderHandler& handler = Handler();
    handler.currentClearColor = engine::Color(0.2f, 0.3f, 0.4f, 1.0f);
    // Created as 0, 2, 1, so that the order of creation cannot pass for the order of depth.
    LumoCamera& zero = Camera("depth0", 0.0f);
    LumoCamera& two = Camera("depth2", 2.0f);
    LumoCamera& one = Camera("depth1", 1.0f);
    EXPECT_FALSE(zero.cam->enabled()) << "the engine never draws it by itself";
    const std::vector<std::string> order = {"depth0", "depth1", "depth2"};
    EXPECT_EQ(Names(), order);
    Frames(1);
    EXPECT_EQ(drawnOrder, order);
    EXPECT_EQ(zero.cam->clearFlags, engine::CameraClearFlags::SolidColor);
    // A later camera that cleared would wipe out what the cameras before it drew.
    EXPECT_EQ(one.cam->clearFlags, engine::CameraClearFlags::Nothing);
    EXPECT_EQ(two.cam->clearFlags, engine::CameraClearFlags::Nothing);
    // The colour reaches the cameras that do not clear as well.
    EXPECT_EQ(two.cam->backgroundColor, handler.currentClearColor);
    EXPECT_EQ(Mentions("OnLateUpdate: depth0"), 1);
    EXPECT_EQ(Mentions("OnLateUpdate: depth2"), 1);
}

TEST_F(ManualRender, TheFirstCameraClearsToTheHandlersColourOfTheMomentItDraws) {
    LumoRenderHandler& handler = Handler();
    handler.currentClearColor = engine::Color(0.2f, 0.3f, 0.4f, 1.0f);
    Camera("first", 0.0f);
    Camera("second", 1.0f);
    // Changed after the cameras registered: no registration copies it to them.
    handler.currentClearColor = engine::Color(0.8f, 0.1f, 0.6f, 1.0f);
    Frames(1);
    const helixor::testing::Image frame = ReadScreen();
    const std::uint8_t* pixel = frame.At(frame.width / 2, frame.height / 2);
    // The scene has no meshes, so the centre pixel is the bare clear colour: 0.8 x 255 = 204, 0.1
    // x 255 = 25.5 and 0.6 x 255 = 153, with 1 allowed for rounding.
    EXPECT_NEAR(pixel[0], 204, 1);
    EXPECT_NEAR(pixel[1], 26, 1);
    EXPECT_NEAR(pixel[2], 153, 1);
}

TEST_F(ManualRender, AmongEqualDepthsTheNewestComesFirstAndALeavingCameraIsNoLongerDrawn) {
    Handler();
    Camera("older", 1.0f);
    LumoCamera& newer = Camera("newer", 1.0f);
    Camera("front", 0.0f);
    // A camera goes in ahead of those with its own depth, so "newer" precedes "older", while
    // "front" comes first by depth although it registered last.
    const std::vector<std::string> order = {"front", "newer", "older"};
    EXPECT_EQ(Names(), order);
    // Disabling the component takes the camera off the list; its object and its listeners' event
    // live on, which lets the count below be read.
    newer.SetEnabled(false);
    Frames(1);
    const std::vector<std::string> drawn = {"front", "older"};
    EXPECT_EQ(drawnOrder, drawn);
    EXPECT_EQ(newer.listenPreRender.Count(), 1u) << "the handler's callbacks gone, the test's own kept";
}

TEST_F(ManualRender, WithoutACameraTheLatePhaseDrawsAndLogsNothing) {
    Handler();
    // The renderer joins its group all the same, so the zero draws come from the lack of a camera
    // and not from an empty group.
    CountingRenderer& mesh = Renderer(20);
    Frames(2);
    EXPECT_EQ(mesh.draws, 0);
    EXPECT_EQ(Mentions("OnLateUpdate"), 0);
}

TEST_F(ManualRender, TheGroupsOfTheMasksLayersDrawAfterEachCameraAndAllLayersDrawsNone) {
    Handler();
    // Bit 31 is the sign bit, so this mask is a negative int without being -1. A test for "all
    // layers" by sign, or a loop over positive masks, would lose both groups here.
    Camera("sees 20 and 31", 0.0f, (1 << 20) | (1 << 31));
    Camera("sees all", 1.0f, -1);
    CountingRenderer& twenty = Renderer(20);
    CountingRenderer& thirtyOne = Renderer(31);
    CountingRenderer& other = Renderer(21);
    Frames(1);
    // One draw and not two: the second camera's mask of -1 includes layer 20 too, yet it draws no
    // group.
    EXPECT_EQ(twenty.draws, 1);
    EXPECT_EQ(thirtyOne.draws, 1) << "layer 31 in the mask";
    EXPECT_EQ(other.draws, 0);
}

TEST_F(ManualRender, TheGroupsDrawAfterEveryCameraTheEngineDrawsToo) {
    Handler();
    Camera("by hand", 0.0f, 1 << 20);
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("engine drawn");
    // A plain camera without LumoCamera stays enabled and is drawn by the engine; the handler
    // still has to draw the groups its mask names.
    engine::Camera& engineDrawn = object->AddComponent<engine::Camera>();
    engineDrawn.depth = 5.0f;
    engineDrawn.clearFlags = engine::CameraClearFlags::Nothing;
    engineDrawn.cullingMask = (1 << 20) | (1 << 22);
    engine::Handle<engine::GameObject> allObject = engine::GameObject::Create("engine drawn, all layers");
    // Keeps its default mask. If it drew groups as well, the count for layer 20 would be 3.
    allObject->AddComponent<engine::Camera>().clearFlags = engine::CameraClearFlags::Nothing;
    CountingRenderer& twenty = Renderer(20);
    CountingRenderer& twentyTwo = Renderer(22);
    Frames(1);
    EXPECT_EQ(twenty.draws, 2) << "after the hand-drawn camera and after the engine's";
    EXPECT_EQ(twentyTwo.draws, 1) << "only the engine's camera sees layer 22";
    engineDrawn.SetEnabled(false);
    Frames(1);
    // The counts run on across frames: from here the hand-drawn camera alone adds one per frame,
    // taking layer 20 from 2 to 3 and then to 4.
    EXPECT_EQ(twenty.draws, 3);
    EXPECT_EQ(twentyTwo.draws, 1) << "a camera no longer drawn draws no group";
    // Destroying the camera after it was disabled must leave nothing in the handler that still
    // refers to it when the next frame draws.
    engine::World::Instance().DestroyImmediate(object.Get());
    Frames(1);
    EXPECT_EQ(twenty.draws, 4);
}

TEST_F(ManualRender, EnablingTheSameRendererTwiceRegistersItOnce) {
    Handler();
    Camera("camera", 0.0f);
    CountingRenderer& mesh = Renderer(20);
    // Adding the component has already registered it, so this is the second call. The list and the
    // lookup must both stay at one entry, or the mesh would be drawn twice a frame.
    LumoRenderHandler::Enable(20, mesh);
    EXPECT_EQ(LumoRenderHandler::group(20).order.size(), 1u);
    EXPECT_EQ(LumoRenderHandler::group(20).renderables.size(), 1u);
    Frames(1);
    EXPECT_EQ(mesh.draws, 1);
    // Disable looks in the group of the layer it is given, so naming 21 leaves the entry in 20
    // alone.
    LumoRenderHandler::Disable(21, mesh);
    EXPECT_EQ(LumoRenderHandler::group(20).order.size(), 1u) << "another layer's group holds it not";
}

TEST_F(ManualRender, ARendererThatChangedLayerLeavesTheGroupItJoinedWhenDestroyed) {
    Handler();
    Camera("camera", 0.0f);
    CountingRenderer& mesh = Renderer(20);
    Frames(1);
    ASSERT_EQ(mesh.draws, 1);
    // Writing the field tells the handler nothing, so from here the object's layer (22) and its
    // group (20) differ.
    mesh.gameObject().layer = 22;
    Frames(1);
    EXPECT_EQ(mesh.draws, 2) << "still drawn with the group it joined";
    // Leaving must go by the group joined. Going by the present layer would search 22, find
    // nothing and leave group 20 with a pointer to a destroyed renderer for the next frame to
    // call. The mesh reference is dead after this line.
    engine::World::Instance().DestroyImmediate(&mesh.gameObject());
    EXPECT_TRUE(LumoRenderHandler::group(20).order.empty());
    EXPECT_TRUE(LumoRenderHandler::group(20).renderables.empty());
    Frames(1);  // nothing left behind to draw
}

TEST_F(ManualRender, TheNameTableIsFilledOnceWithTheSixGroups) {
    EXPECT_FALSE(LumoRenderHandler::layerName2Index().has_value());
    // No handler exists in this test: the first renderer to register is what fills the table.
    Renderer(20);
    ASSERT_TRUE(LumoRenderHandler::layerName2Index().has_value());
    const auto& names = *LumoRenderHandler::layerName2Index();
    EXPECT_EQ(names.size(), 6u);
    EXPECT_EQ(names.at("tunnel"), LumoRenderHandler::RenderOrder::Pass2);
    EXPECT_EQ(names.at("overlay"), LumoRenderHandler::RenderOrder::UI_Overlay);
    // The second table maps the other way, from group to name.
    EXPECT_EQ(LumoRenderHandler::layerIndex2Layer().at(LumoRenderHandler::RenderOrder::HUD), "hud");
}

TEST_F(ManualRender, TheTestMeshTurnsAboutTheVerticalAxisBeforeEachDraw) {
    Handler();
    Camera("camera", 0.0f);
    auto& spinner = Renderer<debug_rendermesh>(20);
    // Sixty frames make one second, so the angle equals the speed.
    Frames(60);
    EXPECT_NEAR(spinner.angle, 13.836f, 1e-3f) << "13.836 degrees a second";
    const engine::Vector3 forward = spinner.transform().forward();
    // atan2(x, z) is the heading about the vertical axis, measured from +z towards +x, and
    // 57.29578 turns radians into degrees. At 13.836 degrees forward is about (0.239, 0, 0.971).
    // This checks that the angle reached the transform and was not merely counted.
    EXPECT_NEAR(std::atan2(forward.x, forward.z) * 57.29578f, spinner.angle, 1e-3f) << "turned for its draw";
}

using ManualRenderPicture = devtools_test::DevRenderTest;

TEST_F(ManualRenderPicture, TheDeveloperSceneShowsEachCamerasQuadOverTheOnesBefore) {
    // This fixture is the base class itself, without the 64 x 64 device that ManualRender starts,
    // so the test opens its own at the picture's size.
    StartDevice(640, 360);
    QORxDebugging::DevScenes::Register();
    engine::SceneManager::LoadScene("manual_render");
    Frames(30);
    const helixor::testing::Image frame = ReadScreen();
    // Where blue (depth 1) and orange (depth 2) overlap, orange lies on top; where green (depth 0) and
    // blue overlap, blue.
    const auto at = [&](float fx, float fy) {
        // Points are fractions of the frame: at 640 x 360, (0.55, 0.45) is pixel (352, 162) and
        // (0.45, 0.62) is (288, 223).
        return frame.At(static_cast<int>(fx * frame.width), static_cast<int>(fy * frame.height));
    };
    const std::uint8_t* overlap = at(0.55f, 0.45f);
    // Red and blue tell the two quads apart: orange is high in red and low in blue, so both bounds
    // together show which one lies on top.
    EXPECT_GT(overlap[0], 200);
    EXPECT_LT(overlap[2], 80) << "orange over blue";
    const std::uint8_t* blueOverGreen = at(0.45f, 0.62f);
    EXPECT_GT(blueOverGreen[2], 200);
    EXPECT_LT(blueOverGreen[1], 150) << "blue over green";
    std::string report;
    // The point checks above name the wrong pair when the depth order breaks; this one compares
    // the whole picture, and the report is printed if it fails.
    EXPECT_TRUE(helixor::testing::MatchesReference(frame, "dev_manual_render_order", 8, 0.01, &report))
        << report;
}

}  // namespace
