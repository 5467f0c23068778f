// Glow pictures composed at run time: a sentence of word textures laid out centred with its glow frame
// sized around it, and the one-off render of the UI camera.
#include "uikit/effects/ui_font_glow_baker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/texture_2d.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/ui_test_scene.h"

namespace {

using engine::Vector2;

// Two components are driven directly. The sentence creator places one child per word texture under
// a root and passes the resulting size to the glow frame, which arranges its own pieces around it;
// an empty sentence clears the words and hides the frame. The baker renders its UI camera into a
// texture that it holds until clean() is called.
class FontGlowBakerTest : public scene_test::SceneTest {};

TEST_F(FontGlowBakerTest, SentenceIsCentredAndTheFrameFitsAroundIt) {
    engine::RectTransform& root = ui_test::Element("root", nullptr);
    engine::RectTransform& words = ui_test::Element("words", &root);
    engine::RectTransform& frame = ui_test::Element("frame", &root);
    auto& glow = frame.gameObject().AddComponent<QORUI::UIFontGlowBaker>();
    auto& creator = root.gameObject().AddComponent<QORUI::UIFontGlowBakerCreator>();
    creator.wordsRoot = engine::HandleOf(&words);
    creator.fontGlow = engine::HandleOf(&glow);
    engine::Handle<engine::Texture2D> a = engine::Texture2D::Create(100, 40);
    engine::Handle<engine::Texture2D> b = engine::Texture2D::Create(60, 40);
    // Raw pointers are passed, so the handles a and b keep the textures alive during the test.
    creator.CreateSentence({a.Get(), b.Get()});
    ASSERT_EQ(words.childCount(), 2);
    auto* first = static_cast<engine::RectTransform*>(words.GetChild(0));
    auto* second = static_cast<engine::RectTransform*>(words.GetChild(1));
    // Each word advances by its width plus 10, the last one included: 100 + 10 + 60 + 10 = 180.
    // The row starts at -180 / 2 = -90, and the second word at -90 + 110 = 20.
    EXPECT_EQ(first->anchoredPosition(), Vector2(-90, 0));
    EXPECT_EQ(second->anchoredPosition(), Vector2(20, 0));
    EXPECT_EQ(second->sizeDelta(), Vector2(60, 40));
    EXPECT_TRUE(frame.gameObject().activeSelf());
    ASSERT_TRUE(glow.topLeft);
    // A corner piece covers half the sentence, 180 / 2 = 90 by 40 / 2 = 20, plus margins of 30 and
    // 80.
    EXPECT_EQ(glow.botRight->sizeDelta(), Vector2(90 + 30, 20 + 80));
    EXPECT_EQ(frame.childCount(), 4);

    creator.CreateSentence({});
    // The old words are counted only after a frame, which gives their removal time to take effect.
    Frames(1);
    EXPECT_EQ(words.childCount(), 0);
    EXPECT_FALSE(frame.gameObject().activeSelf());
}

TEST_F(FontGlowBakerTest, BakerNamesItsTargetAndReportsTheSize) {
    engine::Camera& camera = ui_test::MakeGuiCamera();
    auto holder = engine::GameObject::Create("baker");
    auto& baker = holder->AddComponent<QORUI::FontBaker>();
    baker.uiCamera = engine::HandleOf(&camera);
    const int w = camera.pixelWidth();
    const int h = camera.pixelHeight();
    logLines.clear();
    baker.render();
    const std::string expected = "RT: " + std::to_string(w) + ", " + std::to_string(h);
    // The size is searched for within each line, so a prefix or other log lines do not matter.
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [&](const std::string& line) {
        return line.find(expected) != std::string::npos;
    }));
    ASSERT_NE(baker.result(), nullptr);
    EXPECT_EQ(baker.result()->name(), "FontBaker");
    EXPECT_EQ(baker.result()->width(), w);
    // The x scale carries the aspect ratio w / h, so the square-based object shows the picture
    // undistorted.
    EXPECT_FLOAT_EQ(baker.transform().localScale().x, static_cast<float>(w) / static_cast<float>(h));
    baker.clean();
    EXPECT_EQ(baker.result(), nullptr);
}

}  // namespace
