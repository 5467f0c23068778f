// Canvases drawn: the higher sort order over the lower whatever the order of creation, siblings in
// hierarchy order, each graphic with its own texture through one shared material, a sliced image
// keeping its borders, a 3D mesh under a canvas drawn after its graphics over a depth buffer cleared
// for that canvas, and a scripted finger hitting the graphic drawn on top.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "tests/engine/render_test_scene.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/render_fixture.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using helixor::testing::RenderTest;

class CanvasRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (!started) return;
        // 64 x 64 pixels: the canvas is 1080 x 1080 units, 1 unit = 64 / 1080 pixel.
        camera = &ui_test::MakeGuiCamera();
        camera->transform().SetPosition(Vector3(0, 0, -10));
    }
    engine::Image& Quad(engine::Canvas& on, Color color, Vector2 at = Vector2(),
                        Vector2 size = {1080, 1080}) {
        auto& image = ui_test::AddGraphic<engine::Image>("quad", on.transform(), at, size);
        image.SetColor(color);
        return image;
    }
    std::vector<int> Pixel(int x, int y) const { return PixelAt(x, y); }
    engine::Camera* camera = nullptr;
};

TEST_P(CanvasRenderTest, TheHigherSortOrderDrawsOverTheLowerWhateverTheOrderOfCreation) {
    engine::Canvas& front = ui_test::MakeCanvas(camera, "front", 2);
    engine::Canvas& back = ui_test::MakeCanvas(camera, "back", 1);
    Quad(front, Color(1, 0, 0, 1));
    Quad(back, Color(0, 1, 0, 1));
    Frames(1);
    EXPECT_EQ(Pixel(32, 32), (std::vector<int>{255, 0, 0, 255}));
    front.sortingOrder = 0;
    Frames(1);
    EXPECT_EQ(Pixel(32, 32), (std::vector<int>{0, 255, 0, 255}));
}

TEST_P(CanvasRenderTest, SiblingsDrawInHierarchyOrder) {
    engine::Canvas& canvas = ui_test::MakeCanvas(camera);
    engine::Image& first = Quad(canvas, Color(1, 0, 0, 1));
    Quad(canvas, Color(0, 0, 1, 1));
    Frames(1);
    EXPECT_EQ(Pixel(32, 32), (std::vector<int>{0, 0, 255, 255}));
    first.rectTransform().SetAsLastSibling();
    Frames(1);
    EXPECT_EQ(Pixel(32, 32), (std::vector<int>{255, 0, 0, 255}));
}

TEST_P(CanvasRenderTest, EachGraphicShowsItsOwnTextureThroughTheSharedMaterial) {
    engine::Canvas& canvas = ui_test::MakeCanvas(camera);
    auto texture = [](Color c) {
        engine::Texture2D& t = *engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, false);
        const engine::Color32 texel(c);
        const engine::Color32 texels[4] = {texel, texel, texel, texel};
        t.SetPixels32(texels);
        t.Apply(false);
        return &t;
    };
    auto& left = ui_test::AddGraphic<engine::RawImage>("left", canvas.transform(), Vector2(-270, 0),
                                                       Vector2(540, 1080));
    left.SetTexture(texture(Color(1, 1, 0, 1)));
    auto& right = ui_test::AddGraphic<engine::RawImage>("right", canvas.transform(), Vector2(270, 0),
                                                        Vector2(540, 1080));
    right.SetTexture(texture(Color(0, 1, 1, 1)));
    Frames(1);
    EXPECT_EQ(left.material(), right.material());
    EXPECT_EQ(Pixel(16, 32), (std::vector<int>{255, 255, 0, 255}));
    EXPECT_EQ(Pixel(48, 32), (std::vector<int>{0, 255, 255, 255}));
}

TEST_P(CanvasRenderTest, ASlicedImageKeepsItsBordersAndStretchesItsCentre) {
    engine::Canvas& canvas = ui_test::MakeCanvas(camera);
    // 8 x 8: a red frame 2 texels wide around white.
    engine::Texture2D& frame = *engine::Texture2D::Create(8, 8, engine::TextureFormat::RGBA32, false);
    frame.SetFilterMode(engine::FilterMode::Point);
    std::vector<engine::Color32> texels(64, engine::Color32(255, 255, 255, 255));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (x < 2 || x >= 6 || y < 2 || y >= 6)
                texels[static_cast<std::size_t>(y * 8 + x)] = {255, 0, 0, 255};
        }
    }
    frame.SetPixels32(texels);
    frame.Apply(false);
    engine::Sprite& sprite = *engine::Sprite::Create(&frame, engine::Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f),
                                                     100.0f, engine::Vector4(2, 2, 2, 2));
    // Borders of 2 sprite pixels at 100 pixels per unit (the canvas's reference): 2 canvas units... too
    // thin for 64 pixels, so the sprite counts 1 pixel per unit here: 2 x 1080 / 64 units = 2 screen pixels.
    engine::Image& image = Quad(canvas, Color(1, 1, 1, 1));
    image.SetSprite(&sprite);
    image.SetType(engine::Image::Type::Sliced);
    image.pixelsPerUnitMultiplier = 64.0f / 1080.0f;
    Frames(1);
    EXPECT_EQ(Pixel(0, 32), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(1, 32), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(3, 32), (std::vector<int>{255, 255, 255, 255}));
    EXPECT_EQ(Pixel(32, 32), (std::vector<int>{255, 255, 255, 255}));
    EXPECT_EQ(Pixel(62, 32), (std::vector<int>{255, 0, 0, 255}));
    // Filled from the left to a quarter.
    image.SetType(engine::Image::Type::Filled);
    image.SetFillAmount(0.25f);
    Frames(1);
    EXPECT_EQ(Pixel(8, 32)[3], 255);
    EXPECT_EQ(Pixel(40, 32), (std::vector<int>{0, 0, 0, 255}));
}

TEST_P(CanvasRenderTest, AMeshUnderACanvasDrawsAfterItsGraphicsOverAClearedDepthBuffer) {
    engine::Canvas& canvas = ui_test::MakeCanvas(camera, "canvas", 0);
    engine::Canvas& over = ui_test::MakeCanvas(camera, "over", 1);
    Quad(canvas, Color(1, 0, 0, 1));
    // The right half of the later canvas.
    Quad(over, Color(0, 0, 1, 1), Vector2(270, 0), Vector2(540, 1080));

    // An opaque, depth-writing quad much nearer than the canvas, on the UI layer but in no canvas: it
    // fills the depth buffer before the canvases draw; only the canvas's own clear lets its mesh show.
    engine::GLMaterial& blocker = render_test::MakeMaterial(Color(0, 0, 0, 0));
    blocker.SetFloat("_ZWrite", 1);
    blocker.SetFloat("_ZTest", 4);
    blocker.SetFloat("_SrcBlend", 0);
    blocker.SetFloat("_DstBlend", 1);  // draws nothing visible, writes depth
    blocker.SetRenderQueue(2000);
    render_test::MakeQuad("blocker", render_test::MakeQuadMesh(8.0f), blocker, Vector3(0, 0, 0),
                          engine::Layers::NameToLayer("UI"));

    engine::GLMaterial& green = render_test::MakeMaterial(Color(0, 1, 0, 1));
    green.SetFloat("_ZTest", 4);
    green.SetFloat("_ZWrite", 1);
    engine::RectTransform& holder = ui_test::Element("holder", &canvas.transform());
    auto& mesh = holder.gameObject().AddComponent<engine::MeshFilter>();
    mesh.SetSharedMesh(&render_test::MakeQuadMesh(1080.0f));
    holder.gameObject().AddComponent<engine::MeshRenderer>().SetSharedMaterial(&green);
    Frames(1);
    EXPECT_EQ(Pixel(16, 32), (std::vector<int>{0, 255, 0, 255}))
        << "over the canvas's image, through the blocker";
    EXPECT_EQ(Pixel(48, 32), (std::vector<int>{0, 0, 255, 255})) << "under the later canvas";
}

TEST_P(CanvasRenderTest, TheGraphicDrawnOnTopIsTheOneAScriptedFingerHits) {
    engine::EventSystem::doAutoUpdate = true;
    engine::Canvas& canvas = ui_test::MakeCanvas(camera);
    auto system = engine::GameObject::Create("EventSystem");
    system->AddComponent<engine::EventSystem>();
    ui_test::ScriptedInput input;
    system->AddComponent<engine::TouchInputModule>().inputOverride = &input;
    std::vector<std::string> trace;
    // Two overlapping halves: the right one, later in the hierarchy, covers the middle.
    for (const auto& [name, colour, x] :
         {std::tuple{"red", Color(1, 0, 0, 1), -200.0f}, std::tuple{"blue", Color(0, 0, 1, 1), 200.0f}}) {
        engine::GameObject& half = Quad(canvas, colour, Vector2(x, 0), Vector2(680, 1080)).gameObject();
        half.SetName(name);
        half.AddComponent<ui_test::EventRecorder>(&trace);
    }
    Frames(1);
    EXPECT_EQ(Pixel(32, 32), (std::vector<int>{0, 0, 255, 255}));
    input.Press(0, Vector2(32.5f, 32.5f));
    Frames(1);
    input.Advance();
    input.Release(0);
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"blue.down", "blue.click", "blue.up"}));
    EXPECT_EQ(Pixel(32, 32), (std::vector<int>{0, 0, 255, 255}));
    engine::EventSystem::doAutoUpdate = true;
}

HELIXOR_RENDER_TEST_APIS(CanvasRenderTest);

}  // namespace
