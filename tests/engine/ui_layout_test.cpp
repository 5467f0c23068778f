// Layout groups place their children in the canvas update's layout stage, before the graphics are
// rebuilt; buttons show Normal and Pressed on their graphic and call their listeners on a click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text/text.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/ui_test_scene.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// Fixture for layout and button tests. At 1920 x 1080 the canvas scale is 1, so the expected
// rectangles can be worked out directly in canvas units around the parent's centre.
class LayoutTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::EventSystem::doAutoUpdate = true;
        engine::Screen::SetSize(1920, 1080);
        camera = &ui_test::MakeGuiCamera();
        canvas = &ui_test::MakeCanvas(camera);
    }
    // The static flag and screen size would carry over into other tests if they were not restored.
    void TearDown() override {
        SceneTest::TearDown();
        engine::EventSystem::doAutoUpdate = true;
        engine::Screen::SetSize(1280, 720);
    }
    // The child's rectangle in its parent's space: (left, bottom, width, height).
    static engine::Rect InParent(const RectTransform& child) {
        // The rectangle is measured from the child's own pivot, so adding the local position moves
        // it into the parent's space. A 100 wide child with a central pivot at x -105 starts at
        // -155.
        const engine::Rect r = child.rect();
        return engine::Rect(child.localPosition().x + r.x, child.localPosition().y + r.y, r.width, r.height);
    }
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
};

// Compares the four numbers separately with a small tolerance for float rounding; the text names
// the rectangle in a failure.
void ExpectRect(const engine::Rect& actual, const engine::Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

TEST_F(LayoutTest, AGridFillsItsCellsRowByRowFromTheTopLeft) {
    RectTransform& root = ui_test::Element("grid", &canvas->transform(), Vector2(), Vector2(330, 200));
    auto& grid = root.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.padding = {10, 10, 5, 5};
    grid.SetCellSize(Vector2(100, 50));
    grid.SetSpacing(Vector2(5, 10));
    std::vector<RectTransform*> cells;
    // The cells start at 7 x 7, so the sizes checked below can only come from the grid.
    for (int i = 0; i < 5; ++i)
        cells.push_back(&ui_test::AddGraphic<engine::Image>("cell", root, {}, {7, 7}).rectTransform());
    Frames(1);
    // Three columns fit 310 units: 3 x 100 + 2 x 5.
    ExpectRect(InParent(*cells[0]), engine::Rect(-165 + 10, 100 - 5 - 50, 100, 50), "first");
    // The third column starts two steps of 100 + 5 after the first, which is 210. The bottom edge
    // is the top at 100, less 5 padding and 50 for the cell, so 45.
    ExpectRect(InParent(*cells[2]), engine::Rect(-165 + 10 + 210, 100 - 5 - 50, 100, 50), "third");
    // Three columns are full, so cell 3 wraps. Its bottom lies 50 + 10 + 50 = 110 below the
    // padding, at -15.
    ExpectRect(InParent(*cells[3]), engine::Rect(-165 + 10, 100 - 5 - 110, 100, 50), "fourth, second row");
    // Five cells in three columns need two rows, 120 high with the padding.
    EXPECT_NEAR(grid.preferredHeight(), 5 + 50 + 10 + 50 + 5, 1e-3f);
    // A new cell size is laid out at the next update, before the graphics rebuild.
    grid.SetCellSize(Vector2(60, 60));
    Frames(1);
    EXPECT_NEAR(cells[4]->rect().width, 60.0f, 1e-3f);
    std::vector<engine::Vector3> v;
    // The rectangle alone would not prove the order of the stages; the mesh is 60 wide only if the
    // layout ran before the rebuild.
    cells[4]->gameObject().GetComponent<engine::Image>()->mesh()->GetVertices(v);
    EXPECT_NEAR(v[2].x - v[0].x, 60.0f, 1e-3f);
}

TEST_F(LayoutTest, AHorizontalGroupSharesItsWidthAndKeepsItsPadding) {
    RectTransform& root = ui_test::Element("row", &canvas->transform(), Vector2(), Vector2(320, 60));
    auto& row = root.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = {10, 10, 10, 10};
    row.spacing = 20.0f;
    std::vector<RectTransform*> items;
    // Plain elements without a graphic have no preferred width, so the forced expansion alone
    // sizes them, and equally.
    for (int i = 0; i < 3; ++i) items.push_back(&ui_test::Element("item", &root));
    Frames(1);
    // (320 - 20 - 2 x 20) / 3 = 86.67 each, flexible by the forced expansion.
    const float w = (320.0f - 20.0f - 40.0f) / 3.0f;
    // Each item starts w + 20 = 106.67 after the one before, at -150, -43.33 and 63.33. The height
    // is 60 less 20 of padding, 40.
    for (int i = 0; i < 3; ++i)
        ExpectRect(InParent(*items[static_cast<std::size_t>(i)]),
                   engine::Rect(-160 + 10 + static_cast<float>(i) * (w + 20), -30 + 10, w, 40), "item");
}

TEST_F(LayoutTest, AHorizontalGroupWithoutExpansionUsesPreferredSizesAndItsAlignment) {
    engine::Handle<engine::Font> font = engine::Font::Load(ui_test::kFontPath);
    RectTransform& root = ui_test::Element("row", &canvas->transform(), Vector2(), Vector2(600, 60));
    auto& row = root.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.childForceExpandWidth = false;
    // Shows where the unused width goes: all of it to the left of the label.
    row.childAlignment = engine::TextAnchor::MiddleRight;
    auto& label = ui_test::AddGraphic<engine::Text>("label", root, {}, {10, 10});
    label.SetFont(font.Get());
    label.SetText("wide label");
    Frames(1);
    // Kept before the text changes, for comparison with the new width at the end.
    const float preferred = label.preferredWidth();
    // The row spans -300 to 300, so a right-aligned label ends at 300 and starts its preferred
    // width before that. Its height is still the full 60, because only the width's expansion was
    // turned off.
    ExpectRect(InParent(label.rectTransform()), engine::Rect(300 - preferred, -30, preferred, 60), "label");
    // The text changes: its preferred width, and so the layout, follow in the same update.
    label.SetText("a much wider label");
    Frames(1);
    EXPECT_NEAR(label.rectTransform().rect().width, label.preferredWidth(), 1e-3f);
    // Without this, a label that ignored the new text in both width and layout would still pass
    // the check above.
    EXPECT_GT(label.rectTransform().rect().width, preferred);
}

TEST_F(LayoutTest, AScrollViewHoldsItsContentRectangle) {
    RectTransform& view = ui_test::Element("view", &canvas->transform());
    RectTransform& content = ui_test::Element("content", &view);
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    // Nothing is assigned by default, even though the view already has a child.
    EXPECT_EQ(scroll.content(), nullptr);
    scroll.SetContent(&content);
    EXPECT_EQ(scroll.content(), &content);
}

TEST_F(LayoutTest, AButtonShowsPressedWhileHeldAndCallsItsListenersOnAClick) {
    auto object = engine::GameObject::Create("EventSystem");
    object->AddComponent<engine::EventSystem>();
    ui_test::ScriptedInput input;
    object->AddComponent<engine::TouchInputModule>().inputOverride = &input;
    auto& image =
        ui_test::AddGraphic<engine::Image>("button", canvas->transform(), Vector2(), Vector2(200, 100));
    // The button sits on the image's own object, so the image takes the hit and also shows the
    // button's state colours.
    auto& button = image.gameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.push_back([&] { ++clicks; });
    Frames(1);
    EXPECT_EQ(button.currentSelectionState(), engine::Selectable::SelectionState::Normal);
    // The middle of the 1920 x 1080 screen, where the button is centred.
    input.Press(0, Vector2(960, 540));
    Frames(1);
    input.Advance();
    EXPECT_EQ(button.currentSelectionState(), engine::Selectable::SelectionState::Pressed);
    EXPECT_TRUE(image.tint() == button.colors.pressedColor);
    std::vector<engine::Color> colors;
    image.mesh()->GetColors(colors);
    // Vertex colours are compared to within 1/255, one step of an 8-bit channel.
    EXPECT_NEAR(colors[0].r, button.colors.pressedColor.r, 1.0f / 255.0f) << "the mesh shows the tint";
    // Pressing alone must not call the listeners; the click comes with the release.
    EXPECT_EQ(clicks, 0);
    input.Release(0);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.currentSelectionState(), engine::Selectable::SelectionState::Normal);
    EXPECT_TRUE(image.tint() == button.colors.normalColor);
    // Not interactable: no click, the disabled look.
    button.SetInteractable(false);
    // Moves the script past the earlier release before the finger presses again.
    input.Advance();
    input.Press(0, Vector2(960, 540));
    Frames(1);
    input.Advance();
    input.Release(0);
    Frames(1);
    // Still the one click from before: the full press and release on the disabled button added
    // none.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.currentSelectionState(), engine::Selectable::SelectionState::Disabled);
}

}  // namespace
