// Camera clearing: the lowest-depth enabled camera clears solid with the clear colour and every other one
// clears nothing, re-checked each Last phase while a handler is enabled; the manager switch freezes all;
// a steady scene writes nothing and allocates nothing. The camera event listener's callbacks, and the
// clear-to-black after a resize or focus loss with its delayed restore.
#include <gtest/gtest.h>

#include <vector>

#include "core/execution_order_pre.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/game_object.h"
#include "render/camera_clear_handler.h"
#include "render/camera_helpers.h"
#include "tests/engine/render_test_scene.h"
#include "tests/render/frame_loop_fixture.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::Camera;
using engine::CameraClearFlags;
using QORRendering::CameraClearHandler;

class CameraClearing : public render_test::FrameLoopTest {
protected:
    // Each camera starts in a clear mode the rule does not write, so a test can tell a camera that
    // was left alone from one set to clear nothing.
    Camera& AddCamera(const char* name, float depth) {
        engine::Handle<engine::GameObject> object = engine::GameObject::Create(name);
        Camera& camera = object->AddComponent<Camera>();
        camera.depth = depth;
        camera.clearFlags = CameraClearFlags::Depth;  // neither of the two modes the rule writes
        objects.push_back(object);
        return camera;
    }
    // The handler does not act in the frame it is added, so two frames pass before the first check
    // has surely run.
    void AddHandler() {
        engine::Handle<engine::GameObject> object = engine::GameObject::Create("CommonManagers");
        object->AddComponent<CameraClearHandler>();
        objects.push_back(object);
        Frames(2);  // registered at the next frame step
    }
    std::vector<engine::Handle<engine::GameObject>> objects;
};

// Cameras b and c share the lowest depth, and b wins because it was added first. The clear colour
// is set before a clearing camera exists and must still reach b once it is chosen.
TEST_F(CameraClearing, TheFirstOfTheLowestDepthClearsSolidAndTheOthersNothing) {
    Camera& a = AddCamera("a", 5.0f);
    Camera& b = AddCamera("b", -1.0f);
    Camera& c = AddCamera("c", -1.0f);
    CameraClearHandler::UpdateClearColor(engine::Color(0.02f, 0.07f, 0.09f, 1.0f));
    AddHandler();
    EXPECT_EQ(a.clearFlags, CameraClearFlags::Nothing);
    EXPECT_EQ(b.clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(c.clearFlags, CameraClearFlags::Nothing);
    EXPECT_EQ(CameraClearHandler::currentClearCamera(), &b);
    EXPECT_FLOAT_EQ(b.backgroundColor.g, 0.07f);

    // Disabled, it no longer draws; the next lowest takes over at the next check.
    b.SetEnabled(false);
    // Disabling a camera does not trigger a check by itself; the handler picks the successor in
    // this frame's Last phase.
    Frames(1);
    EXPECT_EQ(c.clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(CameraClearHandler::currentClearCamera(), &c);

    // A destroyed camera leaves the buffer; the one left clears.
    engine::World::Instance().DestroyImmediate(&c.gameObject());
    Frames(1);
    // Camera b still exists but is disabled, so a takes over in spite of having the highest depth
    // of the three.
    EXPECT_EQ(a.clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(CameraClearHandler::currentClearCamera(), &a);
}

// The switch blocks both the handler's own checks and a forced one, and no clearing camera is
// recorded. Turning it on again is followed by a forced check, so the result does not depend on a
// frame passing. The switch is static and ends the test turned on, as later tests need it.
TEST_F(CameraClearing, TheManagerSwitchFreezesEveryCamera) {
    Camera& a = AddCamera("a", 1.0f);
    Camera& b = AddCamera("b", 2.0f);
    CameraClearHandler::ClearManagerActive = false;
    AddHandler();
    CameraClearHandler::ForceUpdateClearCameraNow();
    EXPECT_EQ(a.clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(b.clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(CameraClearHandler::currentClearCamera(), nullptr);
    CameraClearHandler::ClearManagerActive = true;
    CameraClearHandler::ForceUpdateClearCameraNow();
    EXPECT_EQ(a.clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(b.clearFlags, CameraClearFlags::Nothing);
}

TEST_F(CameraClearing, WithoutAHandlerOnlyTheAskedChecksRun) {
    Camera& a = AddCamera("a", 1.0f);
    Frames(3);
    EXPECT_EQ(a.clearFlags, CameraClearFlags::Depth);
    CameraClearHandler::ForceUpdateClearCameraNow();
    EXPECT_EQ(a.clearFlags, CameraClearFlags::SolidColor);
}

// Passing false matches the mode already in force, so the camera keeps its old flag. The change to
// true runs the check at once, with no handler and no frame step.
TEST_F(CameraClearing, TheOpaqueModeRechecksOnlyWhenItChanges) {
    Camera& a = AddCamera("a", 1.0f);
    CameraClearHandler::SetOpaqueRenderingMode(false);
    EXPECT_EQ(a.clearFlags, CameraClearFlags::Depth);
    CameraClearHandler::SetOpaqueRenderingMode(true);
    EXPECT_TRUE(CameraClearHandler::isOpaqueMode());
    EXPECT_EQ(a.clearFlags, CameraClearFlags::SolidColor);
}

// The colour is kept until a check chooses a camera. Once there is one, a new colour is written to
// it directly, without another check. The chosen camera is also told to clear its stencil after
// the lighting pass.
TEST_F(CameraClearing, AColourWithoutACameraReachesTheNextChosenOne) {
    CameraClearHandler::UpdateClearColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(CameraClearHandler::currentClearCamera(), nullptr);
    Camera& a = AddCamera("a", 0.0f);
    CameraClearHandler::ForceUpdateClearCameraNow();
    EXPECT_FLOAT_EQ(a.backgroundColor.r, 1.0f);
    CameraClearHandler::UpdateClearColor(engine::Color(0.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(a.backgroundColor.g, 0.5f);
    EXPECT_TRUE(a.clearStencilAfterLightingPass);
}

// The outside camera has the lowest depth of the three, yet it is neither chosen nor changed,
// because the rule looks at the given list alone. An empty list yields null.
TEST_F(CameraClearing, TheRenderTextureRuleTouchesOnlyTheGivenCameras) {
    Camera& outside = AddCamera("outside", -5.0f);
    Camera& a = AddCamera("a", 3.0f);
    Camera& b = AddCamera("b", 2.0f);
    std::vector<Camera*> list = {&a, &b};
    EXPECT_EQ(CameraClearHandler::SetClearCamera4RenderTexture(list), &b);
    EXPECT_EQ(a.clearFlags, CameraClearFlags::Nothing);
    EXPECT_EQ(b.clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(outside.clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(CameraClearHandler::SetClearCamera4RenderTexture({}), nullptr);
}

// The depths run from 12 down to 1, so the clearing camera is the last one added. The first frames
// let the flags settle; after that, a check that rewrote unchanged values would raise the write
// count.
TEST_F(CameraClearing, ASteadySceneOfTwelveCamerasWritesAndAllocatesNothing) {
    for (int i = 0; i < 12; ++i) AddCamera("steady", static_cast<float>(12 - i));
    AddHandler();
    Frames(5);
    const long long writes = CameraClearHandler::CameraWrites();
    helixor::testing::AllocationScope scope;
    for (int i = 0; i < 1000; ++i) CameraClearHandler::updateClearCameras();
    // The allocation count is read before further frames run, so it covers the direct checks
    // alone. The frames after it are held to the write count.
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(CameraClearHandler::CameraWrites(), writes);
    Frames(20);
    EXPECT_EQ(CameraClearHandler::CameraWrites(), writes);
}

// The third callback is assigned after the listener has subscribed and must still be called, so
// the listener has to look up its callbacks when the event fires instead of copying them at start.
// The camera events are invoked by hand, so no graphics device is needed.
TEST_F(CameraClearing, TheListenerForwardsEachMomentAfterItsLineMaterial) {
    Camera& camera = AddCamera("watched", 0.0f);
    auto& listener = camera.gameObject().AddComponent<QORRendering::CameraEventListener>();
    std::vector<int> calls;
    listener.listenCullRender = [&] { calls.push_back(1); };
    listener.listenPreRender = [&] { calls.push_back(2); };
    Frames(1);                                                // start: subscribes
    listener.listenPostRender = [&] { calls.push_back(3); };  // read when the moment comes
    camera.onPreCull.Invoke(camera);
    camera.onPreRender.Invoke(camera);
    camera.onPostRender.Invoke(camera);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    // Destroys the component and leaves the camera alive. The listener must have unsubscribed by
    // then, or the next event would call into a destroyed object.
    engine::World::Instance().DestroyImmediate(&listener);
    camera.onPreRender.Invoke(camera);
    EXPECT_EQ(calls.size(), 3u);
}

// The listener's line material drawn for real: the callbacks draw with whatever pass is current.
class CameraListenerDrawing : public render_test::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        engine::GraphicsSettings settings;
        settings.width = 16;
        settings.height = 16;
        ASSERT_TRUE(engine::GraphicsDevice::Start(settings));
    }
    // The frame loop is taken down while the graphics device still runs, the reverse of the order
    // in SetUp.
    void TearDown() override {
        FrameLoopTest::TearDown();
        engine::GraphicsDevice::Stop();
    }
    // Copies the target into a readable texture and returns its middle pixel. ReadPixels reads
    // from the active render texture, so the target is made active for the copy and the previous
    // one is put back afterwards.
    static engine::Color32 Centre(engine::RenderTexture& target) {
        engine::Handle<engine::Texture2D> read =
            engine::Texture2D::Create(16, 16, engine::TextureFormat::RGBA32, false);
        engine::RenderTexture* previous = engine::RenderTexture::active();
        engine::RenderTexture::SetActive(&target);
        read->ReadPixels(engine::Rect(0.0f, 0.0f, 16.0f, 16.0f), 0, 0);
        engine::RenderTexture::SetActive(previous);
        read->Apply(false, false);
        return read->GetPixel32(8, 8);
    }
};

// The target is cleared to black and the camera's culling mask is empty, so a coloured centre can
// come only from the callback's quad. Its colour tells which pass was current at that moment.
TEST_F(CameraListenerDrawing, ItsLineMaterialIsThePassOfEachCallbackAndWithoutOneTheCallersPassStays) {
    engine::Handle<engine::RenderTexture> target = engine::RenderTexture::Create(16, 16, 0);
    Camera& camera = render_test::MakeCamera("watched", engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    camera.cullingMask = 0;  // only what the callback draws
    camera.SetTargetTexture(target.Get());
    // Disabled so that the frame step does not draw it; each case renders it explicitly.
    camera.SetEnabled(false);
    engine::GLMesh& cover = render_test::MakeQuadMesh(20.0f);  // fills the view
    engine::GLMaterial& red = render_test::MakeMaterial(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    engine::GLMaterial& green = render_test::MakeMaterial(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    auto& listener = camera.gameObject().AddComponent<QORRendering::CameraEventListener>();
    listener.listenPostRender = [&cover] {
        engine::Graphics::DrawMeshNow(cover, engine::Vector3(), engine::Quaternion::identity());
    };
    Frames(1);  // start: subscribes
    struct Case {
        bool lineMat;
        std::uint8_t red, green;
    };
    // With a line material the quad must come out green (0, 255), because the listener sets that
    // pass before the callback. Without one it must come out red (255, 0), the pass set by the
    // caller.
    for (const Case& c : {Case{true, 0, 255}, Case{false, 255, 0}}) {
        listener.lineMat = c.lineMat ? engine::Handle<engine::Material>::From(&green) : nullptr;
        // Set anew for each case, since the case before leaves the green pass current.
        engine::Graphics::SetPass(red);  // the pass current before the camera draws
        camera.Render();
        const engine::Color32 drawn = Centre(*target);
        EXPECT_EQ(drawn.r, c.red) << c.lineMat;
        EXPECT_EQ(drawn.g, c.green) << c.lineMat;
    }
}

class ClearOnResize : public render_test::FrameLoopTest {};

TEST_F(ClearOnResize, AResizeClearsBlackForItsFramesThenRestoresEvenWhenDisabled) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("cam");
    Camera& camera = object->AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::Depth;
    camera.backgroundColor = engine::Color(0.3f, 0.3f, 0.3f, 1.0f);
    auto& clear = object->AddComponent<QORRendering::ClearScreenOnOrientationEvent>();
    clear.clearType = CameraClearFlags::SolidColor;
    clear.returnToClearType = CameraClearFlags::Depth;
    Frames(1);  // start: clears at once for the start-up size
    // Waits out the ten-frame clear that the start triggered, so that the resize below begins from
    // the restored flag.
    Frames(12);
    ASSERT_EQ(camera.clearFlags, CameraClearFlags::Depth);

    clear.OnScreenResized(100, 100, QORCore::ScreenResizer::LumoOrientation::Portrait);
    EXPECT_EQ(camera.clearFlags, CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(camera.backgroundColor.r, 0.0f);
    // Disabled while the clear is pending: the restore must still happen, or the camera would stay
    // on black.
    clear.SetEnabled(false);
    int black = 0;
    // The limit of 20 ends the loop if the restore never comes. A count of 10 means the flag was
    // still solid after nine frames and restored by the tenth.
    for (int i = 0; i < 20 && camera.clearFlags == CameraClearFlags::SolidColor; ++i) {
        Frames(1);
        ++black;
    }
    EXPECT_EQ(black, 10);
    EXPECT_EQ(camera.clearFlags, CameraClearFlags::Depth);
}

TEST_F(ClearOnResize, OnlyALostFocusClearsAndNoCameraDoesNothing) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("cam");
    Camera& camera = object->AddComponent<Camera>();
    auto& clear = object->AddComponent<QORRendering::ClearScreenOnOrientationEvent>();
    clear.returnToClearType = CameraClearFlags::Nothing;
    // With no frames to wait, the clear made at start is undone immediately, so one frame is
    // enough to see the return mode.
    clear.framesToClear = 0;  // restores at once
    Frames(1);
    EXPECT_EQ(camera.clearFlags, CameraClearFlags::Nothing);
    // The return mode now differs from the current flag, so any clear or restore set off by the
    // next call would be visible.
    clear.returnToClearType = CameraClearFlags::Depth;
    clear.framesToClear = 3;
    // The argument true does not count as a loss of focus, so the flag must stay as it was.
    clear.onFocusLost(true);
    EXPECT_EQ(camera.clearFlags, CameraClearFlags::Nothing);
    // Here the event goes through the application's pause dispatch instead of a direct call, which
    // also shows that the component is registered there.
    QORCore::QORThreading2::ExecutionOrderPre::doAppPause(true);  // focus lost
    EXPECT_EQ(camera.clearFlags, CameraClearFlags::SolidColor);

    // An object without a camera must pass both the start and a resize as plain no-ops.
    engine::Handle<engine::GameObject> lone = engine::GameObject::Create("lone");
    auto& without = lone->AddComponent<QORRendering::ClearScreenOnOrientationEvent>();
    Frames(1);
    EXPECT_EQ(without.thisCamera(), nullptr);
    without.OnScreenResized(10, 10, QORCore::ScreenResizer::LumoOrientation::Landscape);  // nothing, no crash
}

}  // namespace
