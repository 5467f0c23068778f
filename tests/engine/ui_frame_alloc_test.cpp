// A steady UI frame allocates nothing: 50 graphics (images and labels, one label rewritten through
// shared characters every frame, one in a row layout set to a new text every frame), a finger held
// down and sliding over them, 1,000 frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::Vector2;

// Counts the hover changes it gets (without allocating, unlike a trace of names).
class HoverCounter : public engine::Component,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
public:
    // Takes a pointer so that all the images add to one total held by the test.
    explicit HoverCounter(int* count) : count_(count) {}
    void OnPointerEnter(engine::PointerEventData&) override { ++*count_; }
    void OnPointerExit(engine::PointerEventData&) override { ++*count_; }

private:
    int* count_;
};

class UiFrameAllocTest : public scene_test::SceneTest {
protected:
    // Auto update and the screen size are static, so they are restored after the scene has gone.
    void TearDown() override {
        SceneTest::TearDown();
        engine::EventSystem::doAutoUpdate = true;
        engine::Screen::SetSize(1280, 720);
    }
};

TEST_F(UiFrameAllocTest, CanvasUpdateAndInputStepAllocateNothingPerFrame) {
    engine::Screen::SetSize(1280, 720);
    engine::Camera& camera = ui_test::MakeGuiCamera();
    engine::Canvas& canvas = ui_test::MakeCanvas(&camera);
    auto system = engine::GameObject::Create("EventSystem");
    // The finger moves 5 pixels a frame, so it passes this threshold within the first few frames
    // and the measured frames run with it long exceeded.
    system->AddComponent<engine::EventSystem>().pixelDragThreshold = 10;
    ui_test::ScriptedInput input;
    system->AddComponent<engine::TouchInputModule>().inputOverride = &input;
    int hoverChanges = 0;

    engine::Handle<engine::Font> font = engine::Font::Load(ui_test::kFontPath);
    ASSERT_TRUE(font);
    // Every character the labels will show is requested up front, at the font size times the
    // canvas scale, so that changing digits need no new glyphs later.
    font->RequestCharactersInTexture("0123456789 Score", 30.0f * canvas.scaleFactor());
    std::vector<engine::Text*> labels;
    for (int i = 0; i < 50; ++i) {
        // Columns run from x -900 to 864 in steps of 36, over five rows from y -120 to 120.
        const Vector2 at(-900.0f + 36.0f * static_cast<float>(i), static_cast<float>((i % 5) * 60 - 120));
        // Every fifth graphic is a label, which gives 10 labels and 40 images.
        if (i % 5 == 0) {
            auto& label =
                ui_test::AddGraphic<engine::Text>("label", canvas.transform(), at, Vector2(200, 50));
            label.SetFont(font.Get());
            label.SetFontSize(30);
            label.SetText("Score 000");
            labels.push_back(&label);
        } else {
            auto& image =
                ui_test::AddGraphic<engine::Image>("image", canvas.transform(), at, Vector2(60, 60));
            image.gameObject().AddComponent<HoverCounter>(&hoverChanges);
        }
    }
    engine::RectTransform& row =
        ui_test::Element("row", &canvas.transform(), Vector2(0, 400), Vector2(600, 60));
    // Without forced expansion the child gets its preferred width, so each new text can change the
    // layout.
    row.gameObject().AddComponent<engine::HorizontalLayoutGroup>().childForceExpandWidth = false;
    auto& laidOut = ui_test::AddGraphic<engine::Text>("laid out", row, Vector2(), Vector2(10, 10));
    laidOut.SetFont(font.Get());
    laidOut.SetText("000000");
    // Fixed buffers with room for six digits and the terminator, rewritten in place so that the
    // test itself allocates nothing.
    char score[16] = "000000";
    char other[16] = "000000";
    const auto frame = [&](int i) {
        std::snprintf(score, sizeof(score), "%06d", i % 1000000);
        labels[0]->ShowSharedCharacters(score, 6);
        // The label is handed the same array and length each frame while the characters in it
        // change, so the cached text is dropped and the mesh marked for rebuilding explicitly.
        labels[0]->InvalidateTextCache();
        labels[0]->SetVerticesDirty();
        std::snprintf(other, sizeof(other), "%06d", (i * 7) % 1000000);
        laidOut.SetText(other);
        // The finger slides across the row and back.
        const float x = 100.0f + static_cast<float>(i % 200) * 5.0f;
        // x goes from 100 to 1095 in steps of 5 and starts again at 100 every 200 frames.
        input.Move(0, Vector2(x, 360.0f));
        Frames(1);
        input.Advance();
    };
    // Pressed once and never released, so the finger stays down through the warm-up and the
    // measured frames.
    input.Press(0, Vector2(100.0f, 360.0f));
    Frames(1);
    input.Advance();
    for (int i = 0; i < 400; ++i) frame(i);  // warm-up: every buffer reaches its size

    // Cleared after the warm-up so that only crossings in the measured frames count.
    hoverChanges = 0;
    // Counting starts with the scope, which is why it is created after the warm-up.
    helixor::testing::AllocationScope scope;
    for (int i = 0; i < 1000; ++i) frame(i);
    EXPECT_EQ(scope.Count(), 0u);
    // Guards against an empty success: without hover changes the input path would hardly have been
    // exercised.
    EXPECT_GT(hoverChanges, 50) << "the finger kept entering and leaving graphics";
    // The last measured frame has i = 999, printed with six digits.
    EXPECT_EQ(labels[0]->text(), "000999");
    EXPECT_NEAR(laidOut.rectTransform().rect().width, laidOut.preferredWidth(), 1e-3f)
        << "laid out each frame";
}

}  // namespace
