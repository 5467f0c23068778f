// Canvases: placed on the GUI camera with a scale factor of height / 1080, graphics numbered in
// hierarchy order and re-attached when they move between canvases, the batch filled in that order
// with the canvas's 3D meshes after it, and screen points mapped into rectangles.
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform_utility.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/ui_test_scene.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Fixture shared by the canvas tests: a perspective GUI camera and one canvas 100 units in front
// of it, on a 1280 x 720 screen. Each test then runs frames through the scene so that the canvas
// update places, numbers and batches what was added.
class CanvasTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Screen::SetSize(1280, 720);
        camera = &ui_test::MakeGuiCamera();
        // With the camera at z -10 and the plane distance of 100 set below, the canvas lands at z
        // 90, which the first test checks.
        camera->transform().SetPosition(Vector3(0, 0, -10));
        camera->fieldOfView = 60.0f;
        canvas = &ui_test::MakeCanvas(camera);
        canvas->planeDistance = 100.0f;
    }
    // The screen size is static and outlives the scene, so it is put back for whichever test runs
    // next; one test here changes it to 1080 x 1080.
    void TearDown() override {
        SceneTest::TearDown();
        engine::Screen::SetSize(1280, 720);
    }
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(CanvasTest, AScreenSpaceCanvasIs1080UnitsHighOnThePlaneOfItsCamera) {
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 720.0f / 1080.0f);
    engine::RectTransform& rect = *canvas->rectTransform();
    // The canvas size is the screen divided by the scale factor: 1280 / (2/3) = 1920 wide and 720
    // / (2/3) = 1080 high.
    EXPECT_NEAR(rect.rect().width, 1920.0f, 1e-3f);
    EXPECT_NEAR(rect.rect().height, 1080.0f, 1e-3f);
    EXPECT_TRUE(rect.position() == Vector3(0, 0, 90));
    // World size of one canvas unit. The camera sees 2 x 100 x tan(30 degrees) = 115.47 world
    // units of height at the plane, and 1080 canvas units share it, so the scale is about 0.107.
    const float unit = 2.0f * 100.0f * std::tan(30.0f * 3.14159265f / 180.0f) / 1080.0f;
    EXPECT_NEAR(rect.localScale().x, unit, 1e-6f);
    // The corners land on the screen's corners.
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    // Corner 0 is the lower left and corner 2 the upper right, so these two diagonal points fix
    // the whole rectangle on the screen.
    const Vector3 low = camera->WorldToScreenPoint(corners[0]);
    const Vector3 high = camera->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(low.x, 0.0f, 0.05f);
    EXPECT_NEAR(low.y, 0.0f, 0.05f);
    EXPECT_NEAR(high.x, 1280.0f, 0.05f);
    EXPECT_NEAR(high.y, 720.0f, 0.05f);
}

TEST_F(CanvasTest, AResizedScreenResizesTheCanvasAndRebuildsItsGraphics) {
    auto& stretched = ui_test::AddGraphic<engine::Image>("full", canvas->transform(), Vector2(), Vector2());
    // Anchors at opposite corners with a zero size make the image follow the canvas rectangle, so
    // a resize has to reach its mesh.
    stretched.rectTransform().SetAnchorMin(Vector2(0, 0));
    stretched.rectTransform().SetAnchorMax(Vector2(1, 1));
    Frames(1);
    // Clean after the first frame, so the rebuild seen below can only come from the resize.
    EXPECT_FALSE(stretched.verticesDirty());
    // A square screen gives scale 1080 / 1080 = 1 and a canvas width of 1080, down from 1920.
    engine::Screen::SetSize(1080, 1080);
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_NEAR(stretched.rectTransform().rect().width, 1080.0f, 1e-3f);
    std::vector<Vector3> vertices;
    stretched.mesh()->GetVertices(vertices);
    // Vertices 0 and 2 are opposite corners, so their x difference is the drawn width; a mesh left
    // over from the first frame would still measure 1920.
    EXPECT_NEAR(vertices[2].x - vertices[0].x, 1080.0f, 1e-3f) << "rebuilt in the same update";
}

TEST_F(CanvasTest, TheRootCanvasScaleCarriesTheOrthographicPlaneSize) {
    camera->orthographic = true;
    camera->orthographicSize = 3.0f;
    Frames(1);
    // An orthographic view is twice its size high, here 2 x 3 = 6 world units, whatever the plane
    // distance; each of the 1080 canvas units gets 6 / 1080.
    EXPECT_NEAR(canvas->transform().localScale().y, 6.0f / 1080.0f, 1e-7f);
}

TEST_F(CanvasTest, GraphicsAreNumberedInHierarchyOrderAcrossNestedCanvases) {
    auto& a = ui_test::AddGraphic<engine::Image>("a", canvas->transform(), Vector2(), Vector2(10, 10));
    engine::RectTransform& group = ui_test::Element("group", &canvas->transform());
    // The nested canvas sits between a and c in the hierarchy, so b has to be numbered between
    // them although it belongs to another canvas.
    auto& nested = group.gameObject().AddComponent<engine::Canvas>();
    auto& b = ui_test::AddGraphic<engine::Image>("b", group, Vector2(), Vector2(10, 10));
    auto& c = ui_test::AddGraphic<engine::Image>("c", canvas->transform(), Vector2(), Vector2(10, 10));
    Frames(1);
    EXPECT_EQ(a.depth(), 0);
    EXPECT_EQ(b.depth(), 1);
    EXPECT_EQ(c.depth(), 2);
    // Two relations are kept apart: b belongs to the nearest canvas above it, while depth and
    // drawing come from the root.
    EXPECT_EQ(b.canvas(), &nested);
    EXPECT_EQ(nested.rootCanvas(), canvas);
    ASSERT_EQ(canvas->batch().entries().size(), 3u);
    // Entry 1 is the mesh of the graphic with depth 1, which ties the batch order to the
    // numbering.
    EXPECT_TRUE(canvas->batch().entries()[1].mesh == b.mesh());
    EXPECT_TRUE(nested.batch().entries().empty()) << "a nested canvas draws with its root";
    // Hidden and culled graphics are not drawn.
    b.gameObject().SetActive(false);
    // Culling differs from deactivating: c stays in the numbering and only loses its batch entry.
    c.SetCulled(true);
    Frames(1);
    EXPECT_EQ(b.depth(), -1);
    ASSERT_EQ(canvas->batch().entries().size(), 1u);
    // With b out of the count, c moves up from 2 to 1, yet only one entry is left in the batch
    // because c is culled.
    EXPECT_EQ(c.depth(), 1);
    // A disabled nested canvas gives its graphics to the canvas above it.
    b.gameObject().SetActive(true);
    nested.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(b.canvas(), canvas);
    // The owner changes but the place in the hierarchy does not, so b gets number 1 back.
    EXPECT_EQ(b.depth(), 1);
}

TEST_F(CanvasTest, AGraphicMovedToAnotherCanvasLeavesTheOldRegistry) {
    engine::Canvas& other = ui_test::MakeCanvas(camera, "other");
    auto& g = ui_test::AddGraphic<engine::Image>("g", canvas->transform(), Vector2(), Vector2(10, 10));
    Frames(1);
    EXPECT_EQ(engine::GraphicRegistry::GetGraphicsForCanvas(*canvas).size(), 1u);
    g.rectTransform().SetParent(&other.transform(), false);
    Frames(1);
    EXPECT_EQ(g.canvas(), &other);
    // Both lists are checked, because a graphic added to the new canvas without leaving the old
    // one would be registered twice.
    EXPECT_TRUE(engine::GraphicRegistry::GetGraphicsForCanvas(*canvas).empty());
    EXPECT_EQ(engine::GraphicRegistry::GetGraphicsForCanvas(other).size(), 1u);
}

TEST_F(CanvasTest, ADisabledCanvasLetsItsGraphicsGoAndDrawsNothing) {
    auto& g = ui_test::AddGraphic<engine::Image>("g", canvas->transform(), Vector2(), Vector2(10, 10));
    Frames(1);
    EXPECT_TRUE(canvas->batch().enabled());
    canvas->SetEnabled(false);
    // No frame runs after the canvas is disabled, so the graphic must be released within
    // SetEnabled itself.
    EXPECT_EQ(g.canvas(), nullptr);
    EXPECT_FALSE(canvas->batch().enabled());
    canvas->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(g.canvas(), canvas);
    // Exactly one entry: going off and on again must not register the graphic twice.
    EXPECT_EQ(engine::GraphicRegistry::GetGraphicsForCanvas(*canvas).size(), 1u);
}

TEST_F(CanvasTest, MeshRenderersOnTheUiLayerUnderTheCanvasDrawWithIt) {
    ui_test::AddGraphic<engine::Image>("g", canvas->transform(), Vector2(), Vector2(10, 10));
    engine::RectTransform& holder = ui_test::Element("holder", &canvas->transform());
    auto& onUi = holder.gameObject().AddComponent<engine::MeshRenderer>();
    engine::RectTransform& other = ui_test::Element("other", &canvas->transform());
    // Both holders have the same parent and the same component; only the layer differs, so it
    // alone decides which renderer the canvas takes.
    other.gameObject().layer = engine::Layers::NameToLayer("Default");
    auto& elsewhere = other.gameObject().AddComponent<engine::MeshRenderer>();
    Frames(1);
    ASSERT_EQ(canvas->batch().drawables().size(), 1u);
    EXPECT_EQ(canvas->batch().drawables()[0], static_cast<engine::Drawable*>(&onUi));
    EXPECT_EQ(onUi.drawnBy(), &canvas->batch());
    EXPECT_EQ(elsewhere.drawnBy(), nullptr);
    holder.gameObject().SetActive(false);
    Frames(1);
    EXPECT_TRUE(canvas->batch().drawables().empty());
    // The link has two ends, and both must be cleared: the batch's list and the renderer's pointer
    // back to the batch.
    EXPECT_EQ(onUi.drawnBy(), nullptr);
}

TEST_F(CanvasTest, TheSortOrderReachesTheBatch) {
    canvas->sortingOrder = 7;
    ui_test::AddGraphic<engine::Image>("g", canvas->transform(), Vector2(), Vector2(10, 10));
    Frames(1);
    EXPECT_EQ(canvas->batch().sortingOrder, 7);
    EXPECT_EQ(canvas->batch().layer, engine::Layers::NameToLayer("UI"));
}

TEST_F(CanvasTest, AScreenPointMapsIntoARectangleThroughTheCamera) {
    engine::RectTransform& rect =
        ui_test::Element("r", &canvas->transform(), Vector2(300, -200), Vector2(100, 50));
    Frames(1);
    const float sf = canvas->scaleFactor();
    // The pixel under the rectangle's centre. With a scale of 2/3 it is 640 + 200 = 840 across and
    // 360 - 133.3 = 226.7 up.
    const Vector2 centre(640.0f + 300.0f * sf, 360.0f - 200.0f * sf);
    Vector2 local;
    ASSERT_TRUE(
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, centre, camera, local));
    EXPECT_NEAR(local.x, 0.0f, 0.01f);
    EXPECT_NEAR(local.y, 0.0f, 0.01f);
    // Ten canvas units right and five up are 6.67 and 3.33 pixels; the mapping has to divide the
    // scale out again.
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        rect, centre + Vector2(10.0f * sf, 5.0f * sf), camera, local));
    EXPECT_NEAR(local.x, 10.0f, 0.01f);
    EXPECT_NEAR(local.y, 5.0f, 0.01f);
    EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(rect, centre, camera));
    // The rectangle is 100 units wide, so 60 units from its centre is 10 past the edge.
    EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(
        rect, centre + Vector2(60.0f * sf, 0), camera));
}

TEST_F(CanvasTest, APlaneTheRayCannotReachGivesNoPoint) {
    engine::RectTransform& rect = ui_test::Element("r", &canvas->transform());
    Frames(1);
    // Starts away from zero so that the check below shows the failing call resets the result.
    Vector2 local(5, 5);
    // Turned edge-on to the camera: the ray runs along the plane.
    rect.SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    EXPECT_FALSE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, Vector2(640, 360),
                                                                                  camera, local));
    EXPECT_TRUE(local == Vector2(0, 0));
    // Behind the camera.
    rect.SetLocalRotation(engine::Quaternion::identity());
    // An enabled canvas is placed by its camera, so it is switched off before being moved by hand
    // to z -50, which is 40 units behind the camera at z -10.
    canvas->SetEnabled(false);
    canvas->transform().SetPosition(Vector3(0, 0, -50));
    EXPECT_FALSE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, Vector2(640, 360),
                                                                                  camera, local));
}

}  // namespace
