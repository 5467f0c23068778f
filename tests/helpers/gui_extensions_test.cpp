// Graphic corners through the canvas camera, the scroll-view clamp and the shape effects of a fading
// animator.
#include "helpers/engine/extensions_gui.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/screen_resizer.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/helpers/scene_fixture.h"

namespace {

namespace G = QORHelpers::ExtensionsGUI;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

class GuiExtensionsTest : public helpers_test::SceneFixture {
protected:
    void TearDown() override {
        SceneFixture::TearDown();
        engine::Screen::SetSize(1280, 720);
    }
    RectTransform& Rect(const std::string& name, engine::Transform* parent = nullptr,
                        Vector2 size = {100, 100}) {
        auto object = engine::GameObject::CreateWith<RectTransform>(name);
        auto& rect = static_cast<RectTransform&>(object->transform());
        if (parent != nullptr) rect.SetParent(parent, false);
        rect.SetSizeDelta(size);
        return rect;
    }
};

TEST_F(GuiExtensionsTest, CornersGoThroughTheCanvasCamera) {
    engine::Screen::SetSize(1080, 1080);
    auto eye = engine::GameObject::Create("gui camera");
    engine::Camera& camera = eye->AddComponent<engine::Camera>();
    eye->transform().SetPosition(Vector3(0, 0, -10));
    RectTransform& root = Rect("canvas");
    auto& canvas = root.gameObject().AddComponent<engine::Canvas>();
    canvas.SetWorldCamera(&camera);
    RectTransform& r = Rect("r", &root, Vector2(200, 100));
    r.SetAnchoredPosition(Vector2(100, 50));
    Rect("sticking out", &r, Vector2(50, 50)).SetAnchoredPosition(Vector2(100, 0));
    auto& image = r.gameObject().AddComponent<engine::Image>();
    Frames(1);
    Vector3 low;
    Vector3 high;
    EXPECT_EQ(G::calcCorners_InWorld(image, low, high), &camera);
    // 1080 pixels high: one canvas unit a pixel, the canvas centre in the screen's.
    const engine::Vector4 pixels = G::CalcCorners_InPixels(image);
    EXPECT_NEAR(pixels.x, 540 + 0, 0.05f);
    EXPECT_NEAR(pixels.y, 540 + 0, 0.05f);
    EXPECT_NEAR(pixels.z, 540 + 225, 0.05f) << "the child reaches further right";
    EXPECT_NEAR(pixels.w, 540 + 100, 0.05f);
    const engine::Vector4 viewport = G::CalcCorners_InViewport(image);
    EXPECT_NEAR(viewport.z, (540.0f + 225.0f) / 1080.0f, 1e-4f);
    const Vector2 centre = G::GetCenter_InViewport(image);
    EXPECT_NEAR(centre.x, 640.0f / 1080.0f, 1e-4f);
    const engine::Vector4 relative = G::CalcPixelCorners(image);
    EXPECT_NEAR(relative.x, 640 - 100, 0.05f);
    EXPECT_NEAR(relative.z, 640 + 125, 0.05f);
    EXPECT_TRUE(G::wrapToVector4(Vector2(1, 2), Vector2(3, 4)) == engine::Vector4(1, 2, 3, 4));

    // A label's centre in a forced size: the viewport point scaled, y from the bottom, z the distance.
    auto& label = Rect("label", &root, Vector2(10, 10)).gameObject().AddComponent<engine::Text>();
    label.rectTransform().SetAnchoredPosition(Vector2(-270, 270));
    Frames(1);
    const Vector3 centre3 = G::CalcTextCenter(label, camera, QORCore::Int2(200, 100), 7);
    EXPECT_NEAR(centre3.x, 200.0f * 0.25f, 1e-3f);
    EXPECT_NEAR(centre3.y, 100.0f * 0.75f, 1e-3f);
    EXPECT_NEAR(centre3.z, 100.0f, 1e-3f);
}

TEST_F(GuiExtensionsTest, ClampContentKeepsTheContentOnTheScreen) {
    QORCore::ScreenResizer::Reset();
    ASSERT_FLOAT_EQ(QORCore::ScreenResizer::guiWidth(), 1920.0f);
    struct Case {
        float width;
        float x;
        float clamped;
    };
    const Case cases[] = {{1000, -50, 920}, {3000, -50, -50}, {3000, 200, 0}, {3000, -2000, -1080}};
    RectTransform& view = Rect("view");
    RectTransform& content = Rect("content", &view);
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    for (const Case& c : cases) {
        content.SetSizeDelta(Vector2(c.width, 100));
        content.SetAnchoredPosition(Vector2(c.x, 7));
        G::ClampContent(scroll);
        EXPECT_FLOAT_EQ(content.anchoredPosition().x, c.clamped) << c.width << " " << c.x;
        EXPECT_FLOAT_EQ(content.anchoredPosition().y, 7.0f);
        EXPECT_TRUE(G::IsAtEdge(scroll) || (c.clamped < 0 && c.clamped > 1920 - c.width));
    }
    content.SetSizeDelta(Vector2(3000, 100));
    content.SetAnchoredPosition(Vector2(-500, 0));
    EXPECT_FALSE(G::IsAtEdge(scroll));
}

class Effect : public engine::Component {};
class Shape : public Effect {};
class Base : public engine::Component {};
class Fader : public Base {
public:
    std::vector<Effect*> uiEffects;
};

TEST_F(GuiExtensionsTest, FindButtonDataTakesTheShapeOnEachEffectsObject) {
    auto& holder = engine::GameObject::Create("holder")->AddComponent<Fader>();
    auto& e1 = engine::GameObject::Create("e1")->AddComponent<Effect>();
    auto& s1 = e1.gameObject().AddComponent<Shape>();
    auto& e2 = engine::GameObject::Create("e2")->AddComponent<Effect>();
    auto& e3 = engine::GameObject::Create("e3")->AddComponent<Effect>();
    auto& s3 = e3.gameObject().AddComponent<Shape>();
    holder.uiEffects = {&e1, &e2, &e3};
    std::vector<engine::Handle<Shape>> shapes;
    G::FindButtonData<Fader, Shape>(static_cast<Base*>(&holder), shapes);
    ASSERT_EQ(shapes.size(), 2u);
    // e2's object holds no shape: it is skipped.
    EXPECT_EQ(shapes[0].Get(), &s1);
    EXPECT_EQ(shapes[1].Get(), &s3);

    auto& notAFader = engine::GameObject::Create("plain")->AddComponent<Base>();
    std::vector<engine::Handle<Shape>> untouched(1);
    G::FindButtonData<Fader, Shape>(&notAFader, untouched);
    EXPECT_EQ(untouched.size(), 1u);
    EXPECT_FALSE(untouched[0].IsSet());
}

}  // namespace
