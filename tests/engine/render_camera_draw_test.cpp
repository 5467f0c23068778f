// Cameras drawing: depth order, layers, clear flags (nothing keeps colour and depth), viewport
// rectangles, targets, manual rendering of a disabled camera, callbacks, the enabled-camera list,
// and frustum planes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "tests/engine/render_test_scene.h"
#include "tests/support/render_fixture.h"

namespace {

using engine::Camera;
using engine::CameraClearFlags;
using engine::Color;
using engine::Vector3;
using helixor::testing::RenderTest;

// Renders small scenes into a 64 by 64 frame and reads single pixels back to tell which camera
// drew there. A test sets up its cameras and quads first, lets Frames run them, and only then
// reads the screen or a target texture. Clear colours and quad colours differ, so a pixel shows
// whether it came from a clear, a draw or an earlier camera. A few tests check callbacks, counts
// and plane distances by value. Colours are compared as four channels from 0 to 255.
const std::vector<int> kRed{255, 0, 0, 255};
const std::vector<int> kGreen{0, 255, 0, 255};
const std::vector<int> kBlue{0, 0, 255, 255};
const std::vector<int> kBlack{0, 0, 0, 255};

class CameraDrawTest : public RenderTest {
protected:
    // Makes a material that replaces what lies under it: source times one plus destination times
    // zero. It also writes depth, which is what lets one quad hide another by distance, even
    // between two cameras.
    engine::GLMaterial& Opaque(Color color) {
        engine::GLMaterial& material = render_test::MakeMaterial(color);
        material.SetFloat("_SrcBlend", 1);
        material.SetFloat("_DstBlend", 0);
        material.SetFloat("_ZTest", 4);
        material.SetFloat("_ZWrite", 1);
        material.SetRenderQueue(2000);
        return material;
    }
};

TEST_P(CameraDrawTest, EachCameraDrawsItsLayersAndTheDeeperOneDrawsOver) {
    const int defaultLayer = engine::Layers::NameToLayer("Default");
    const int uiLayer = engine::Layers::NameToLayer("UI");
    Camera& a = render_test::MakeCamera("A", Color(1, 0, 0, 1), -1.0f);
    // The mask has one bit per layer, so 1 shifted by the layer's number selects that layer alone.
    a.cullingMask = 1 << defaultLayer;
    Camera& b = render_test::MakeCamera("B", Color(0, 0, 0, 1), 5.0f);
    b.cullingMask = 1 << uiLayer;
    // Any colour clear by B would wipe out A's red background and green quad before the pixels are
    // read.
    b.clearFlags = CameraClearFlags::Nothing;
    // B is enabled first but draws second: depth decides.
    a.SetEnabled(false);
    a.SetEnabled(true);
    render_test::MakeQuad("world", render_test::MakeQuadMesh(4.0f), Opaque(Color(0, 1, 0, 1)), {-2, 0, 0},
                          defaultLayer);
    render_test::MakeQuad("hud", render_test::MakeQuadMesh(4.0f),
                          render_test::MakeMaterial(Color(0, 0, 1, 1)), {2, 0, 0}, uiLayer);
    Frames(1);
    EXPECT_EQ(PixelAt(1, 1), kRed);           // A's clear, kept by B
    EXPECT_EQ(PixelAt(32 - 17, 32), kGreen);  // A's layer only
    EXPECT_EQ(PixelAt(32 + 17, 32), kBlue);   // B's layer only
    EXPECT_EQ(PixelAt(32, 32), kBlue);        // where both overlap, B drew over A
}

TEST_P(CameraDrawTest, ClearingNothingKeepsTheDepthToo) {
    Camera& first = render_test::MakeCamera("first", Color(0, 0, 0, 1), 0.0f);
    first.cullingMask = 1 << 0;
    Camera& second = render_test::MakeCamera("second", Color(1, 1, 1, 1), 1.0f);
    second.cullingMask = 1 << 8;
    second.clearFlags = CameraClearFlags::Nothing;
    render_test::MakeQuad("near", render_test::MakeQuadMesh(4.0f), Opaque(Color(1, 0, 0, 1)), {0, 0, 0}, 0);
    render_test::MakeQuad("far", render_test::MakeQuadMesh(8.0f), Opaque(Color(0, 1, 0, 1)), {0, 0, 5}, 8);
    Frames(1);
    EXPECT_EQ(PixelAt(32, 32), kRed);  // the first camera's depth hides the second's far quad
    // The far quad shows beside the near one: its half width of 4 at 15 units gives a slope of
    // 0.27, against 2 at 10 units, or 0.2.
    EXPECT_EQ(PixelAt(32 + 14, 32), kGreen);
    // With the depth cleared, the near quad no longer hides anything from the second camera, so
    // drawing later is enough to win the centre.
    second.clearFlags = CameraClearFlags::Depth;
    Frames(1);
    EXPECT_EQ(PixelAt(32, 32), kGreen);
    EXPECT_EQ(PixelAt(1, 1), kBlack);  // a depth-only clear keeps the colour
}

TEST_P(CameraDrawTest, LayerCullingDistancesHideWhatLiesBeyondThem) {
    Camera& camera = render_test::MakeCamera("camera", Color(0, 0, 0, 1));
    // On layer 8, 12 units ahead and 3 to the side: 12 along the view, 12.4 from the camera.
    render_test::MakeQuad("far", render_test::MakeQuadMesh(2.0f), Opaque(Color(0, 1, 0, 1)), {3, 0, 2}, 8);
    struct Case {
        float distance;
        bool spherical;
        bool shown;
    };
    // A distance of 0 means no limit. The quad lies 12 along the view, so 11 hides it and 12.2
    // keeps it. Measured as a sphere its centre is sqrt(12 * 12 + 3 * 3) = 12.37 away, so 12.2
    // hides it and 13 shows it.
    const Case cases[] = {{0.0f, false, true},
                          {11.0f, false, false},
                          {12.2f, false, true},
                          {12.2f, true, false},
                          {13.0f, true, true}};
    for (const Case& c : cases) {
        camera.layerCullDistances.fill(0.0f);
        camera.layerCullDistances[8] = c.distance;
        camera.layerCullSpherical = c.spherical;
        Frames(1);
        EXPECT_EQ(PixelAt(32 + 14, 32) == kGreen, c.shown)
            << c.distance << (c.spherical ? " spherical" : " planar");
    }
}

TEST_P(CameraDrawTest, TheViewportRectangleLimitsDrawingAndClearing) {
    Camera& left = render_test::MakeCamera("left", Color(1, 0, 0, 1));
    left.rect = engine::Rect(0.0f, 0.0f, 0.5f, 1.0f);
    Camera& right = render_test::MakeCamera("right", Color(0, 0, 1, 1));
    right.rect = engine::Rect(0.5f, 0.0f, 0.5f, 1.0f);
    Frames(1);
    // There is nothing to draw here, so both colours come from the clears. A clear that ignored
    // its rectangle would spread one colour over both halves.
    EXPECT_EQ(PixelAt(10, 32), kRed);
    EXPECT_EQ(PixelAt(50, 32), kBlue);
}

TEST_P(CameraDrawTest, ADisabledCameraDrawsOnlyWhenAskedIntoItsTarget) {
    render_test::MakeCamera("screen", Color(0, 0, 0, 1));
    engine::RenderTexture& target = *engine::RenderTexture::Create(8, 8, 16);
    Camera& probe = render_test::MakeCamera("probe", Color(0, 1, 0, 1), 3.0f);
    probe.SetTargetTexture(&target);
    // Disabled before the first frame, so no frame draws the probe on its own.
    probe.SetEnabled(false);
    Frames(1);
    // Only the absence of full green is checked, which assumes nothing else about what a new
    // texture holds.
    EXPECT_NE(Read(target).At(4, 4)[1], 255);
    EXPECT_EQ(PixelAt(4, 4), kBlack);
    // Render draws at once, so the target can be read without running another frame.
    probe.Render();
    EXPECT_EQ(Read(target).At(4, 4)[1], 255);
    EXPECT_EQ(PixelAt(4, 4), kBlack);  // the screen is untouched
}

TEST_P(CameraDrawTest, ACameraRenderedFromAnotherCamerasCallbackLeavesThatCameraIntact) {
    Camera& screen = render_test::MakeCamera("screen", Color(0, 0, 0, 1));
    screen.cullingMask = 1 << 0;
    engine::RenderTexture& target = *engine::RenderTexture::Create(8, 8, 16);
    Camera& probe = render_test::MakeCamera("probe", Color(0, 0, 1, 1));
    probe.SetTargetTexture(&target);
    probe.cullingMask = 1 << 8;
    probe.SetEnabled(false);
    render_test::MakeQuad("quad", render_test::MakeQuadMesh(2.0f), Opaque(Color(1, 0, 0, 1)), {0, 0, 0});
    render_test::MakeQuad("probe quad", render_test::MakeQuadMesh(20.0f), Opaque(Color(0, 1, 0, 1)),
                          {0, 0, 0}, 8);
    // The probe's whole pass runs in the middle of the screen camera's. The target, view and layer
    // mask have to be put back afterwards, or the red quad would end up in the texture or be
    // missing from the screen.
    screen.onPreRender.Add([&](Camera&) { probe.Render(); });
    Frames(1);
    EXPECT_EQ(PixelAt(32, 32), kRed);  // the screen camera's own draws
    EXPECT_EQ(PixelAt(1, 1), kBlack);  // and its own clear, on the screen
    // The probe clears to blue, so full green here can only come from its own quad on layer 8.
    EXPECT_EQ(Read(target).At(4, 4)[1], 255);
}

TEST_P(CameraDrawTest, CallbacksRunAroundTheDrawsInOrder) {
    Camera& camera = render_test::MakeCamera("camera", Color(0, 0, 0, 1));
    std::vector<std::string> order;
    camera.onPreCull.Add([&](Camera&) { order.push_back("cull"); });
    camera.onPreRender.Add([&](Camera&) { order.push_back("pre"); });
    engine::GLMaterial& lines = *engine::GLMaterial::Create("lines_colored");
    // The returned number is kept because Remove needs it to find this callback again.
    const int post = camera.onPostRender.Add([&](Camera& drawn) {
        order.push_back("post " + drawn.name());
        // Immediate lines in pixels, drawn over the frame.
        engine::Graphics::SetPass(lines);
        // LoadPixelMatrix replaces the camera's matrices, so they are saved here and restored by
        // PopMatrix once the lines are done.
        engine::Graphics::PushMatrix();
        engine::Graphics::LoadPixelMatrix();
        engine::Lines::Begin();
        engine::Lines::Color(Color(1, 1, 0, 1));
        // One vertical line for each of the 64 columns. The added 0.5 puts it at the column's
        // centre; on a whole number it would run along the border of two columns, and rounding
        // would pick one.
        for (int x = 0; x < 64; ++x) {
            engine::Lines::Vertex(Vector3(static_cast<float>(x) + 0.5f, 0.0f, 0.0f));
            engine::Lines::Vertex(Vector3(static_cast<float>(x) + 0.5f, 64.0f, 0.0f));
        }
        engine::Lines::End();
        engine::Graphics::PopMatrix();
    });
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"cull", "pre", "post camera"}));
    EXPECT_EQ(PixelAt(20, 40), (std::vector<int>{255, 255, 0, 255}));
    camera.onPostRender.Remove(post);
    Frames(1);
    // Without the callback only the black clear is left, which also shows that the lines do not
    // carry over from the frame before.
    EXPECT_EQ(PixelAt(20, 40), kBlack);
}

TEST_P(CameraDrawTest, TheLineBatchDrawsPastItsCapacityInParts) {
    Camera& camera = render_test::MakeCamera("camera", Color(0, 0, 0, 1));
    engine::GLMaterial& lines = *engine::GLMaterial::Create("lines_colored");
    int drawn = 0;
    camera.onPostRender.Add([&](Camera&) {
        engine::Graphics::SetPass(lines);
        engine::Lines::Begin();
        // The vertices share one point because only their number matters. Ten more than the
        // capacity cannot fit in one batch, so the total must add up the parts and not report the
        // last one.
        for (int i = 0; i < engine::Lines::kCapacity + 10; ++i) engine::Lines::Vertex(Vector3(0, 0, 0));
        engine::Lines::End();
        drawn = engine::Lines::lastDrawnVertices();
    });
    Frames(1);
    EXPECT_EQ(drawn, engine::Lines::kCapacity + 10);
}

TEST_P(CameraDrawTest, DrawMeshNowUsesTheCurrentPassAndTheCamerasView) {
    Camera& camera = render_test::MakeCamera("camera", Color(0, 0, 0, 1));
    engine::GLMesh& mesh = render_test::MakeQuadMesh(2.0f);
    engine::GLMaterial& material = render_test::MakeMaterial(Color(0, 1, 1, 1));
    camera.onPostRender.Add([&](Camera&) {
        engine::Graphics::SetPass(material);
        engine::Graphics::DrawMeshNow(mesh, Vector3(3, 0, 0), engine::Quaternion::identity());
    });
    Frames(1);
    // The quad is 2 wide and centred at x = 3, so it covers 2 to 4 and misses the middle. A draw
    // that ignored the position would colour the centre instead.
    EXPECT_EQ(PixelAt(32 + 16, 32), (std::vector<int>{0, 255, 255, 255}));
    EXPECT_EQ(PixelAt(32, 32), kBlack);
}

TEST_P(CameraDrawTest, EnabledCamerasAreListedIntoTheCallersBuffer) {
    Camera& a = render_test::MakeCamera("a", Color(0, 0, 0, 1));
    Camera& b = render_test::MakeCamera("b", Color(0, 0, 0, 1));
    Camera& c = render_test::MakeCamera("c", Color(0, 0, 0, 1));
    b.SetEnabled(false);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    Camera* buffer[4] = {nullptr, nullptr, nullptr, nullptr};
    // Cameras come in the order they were enabled, with no gap for the disabled one, and entries
    // past the count are left as they were.
    EXPECT_EQ(Camera::GetAllCameras(buffer), 2);
    EXPECT_EQ(buffer[0], &a);
    EXPECT_EQ(buffer[1], &c);
    EXPECT_EQ(buffer[2], nullptr);
    Camera* small[1] = {nullptr};
    // Two cameras are enabled but only one fits: the result is the number stored, not the number
    // that exist.
    EXPECT_EQ(Camera::GetAllCameras(small), 1);
    EXPECT_EQ(small[0], &a);
}

TEST_P(CameraDrawTest, FrustumPlanesKeepInsideAndOutsidePointsApart) {
    Camera& camera = render_test::MakeCamera("camera", Color(0, 0, 0, 1));
    camera.fieldOfView = 90.0f;
    camera.SetAspect(1.0f);
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 11.0f;
    engine::Plane planes[6];
    camera.CalculateFrustumPlanes(planes);
    // The camera sits at z = -10: the view spans z = -9 .. 1, and |x|, |y| < distance in front.
    struct Case {
        Vector3 point;
        // Bits 0 to 5 follow the plane order left, right, bottom, top, near, far, as the cases
        // that fail a single plane show.
        int outside;  // one bit per plane the point lies outside of
    };
    // For example, (20, 20, 3) is 13 in front of the camera: 20 is more than 13 to the right and
    // upwards, and 13 is past the far plane at 11, which gives 2 | 8 | 32.
    const Case cases[] = {
        {{0, 0, -5}, 0},
        {{4.9f, 0, -5}, 0},
        {{0, -4.9f, -5}, 0},
        {{0, 0, 0.9f}, 0},
        {{-5.1f, 0, -5}, 1},
        {{5.1f, 0, -5}, 2},
        {{0, -5.1f, -5}, 4},
        {{0, 5.1f, -5}, 8},
        {{0, 0, -9.5f}, 16},
        {{0, 0, 1.5f}, 32},
        {{20, 20, 3}, 2 | 8 | 32},
        {{0, 0, -20}, 1 | 2 | 4 | 8 | 16},  // behind the camera: past the apex of every side
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 6; ++i) {
            // The normals point into the view, so a negative distance means outside.
            const bool outside = planes[i].GetDistanceToPoint(c.point) < 0.0f;
            EXPECT_EQ(outside, (c.outside & (1 << i)) != 0)
                << "plane " << i << ", point " << c.point.x << ", " << c.point.y << ", " << c.point.z;
        }
    }
    // The signs above would pass with normals of any length; unit length is what makes
    // GetDistanceToPoint return real units.
    for (const engine::Plane& plane : planes) EXPECT_NEAR(plane.normal.magnitude(), 1.0f, 1e-5f);
}

// Bodies written with TEST_P run only once their suite is instantiated, so this line has to name
// the fixture.
HELIXOR_RENDER_TEST_APIS(CameraDrawTest);

}  // namespace
