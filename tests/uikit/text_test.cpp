// The game's label: defaults of new labels, size codes and the override font, final scaling, the edit
// buffer and its publication, the change callbacks, and the registry of live labels.
#include "uikit/text/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup/game_runtime_setup.h"
#include "app/startup/runtime_neighbours.h"
#include "engine/ui/canvas_update_registry.h"
#include "tests/uikit/label_scene.h"

namespace {

using QORUI::FontSizeCode;
using QORUI::StringBuffer;
using QORUI::Text;

// Each test drives a label through its public calls and reads the result back from its getters,
// the log or the registry. Much of what a label takes on comes from static state on Text: the size
// and scaling tables, the override font, the listeners and the list of live labels. SetUp gives
// the size table known values before each test. A test that wants the override font assigns it
// before it creates the label, because font, size and code are taken at creation. Frames lets
// pending dirt be worked off, so that a later dirty check concerns only the call just made.
class TextTest : public uikit_test::LabelScene {
protected:
    void SetUp() override {
        LabelScene::SetUp();
        // The table is indexed by code minus one: Medium reads entry 1 (32), Big entry 2 (40) and
        // Large entry 3 (60). The expected sizes below depend on these four numbers.
        Text::overrideSizes = {20, 32, 40, 60};
    }
    // A label as code creates it: no font is given by the test.
    Text& Plain(const std::string& name = "plain") {
        return ui_test::AddGraphic<Text>(name, canvas->transform(), engine::Vector2(),
                                         engine::Vector2(600.0f, 100.0f));
    }
};

TEST_F(TextTest, NewLabelWithOverrideFontTakesMediumSizeFromTable) {
    Text::overrideDefaultFont = font;
    Text& label = Plain();
    EXPECT_EQ(label.font(), font.Get());
    EXPECT_EQ(label.fontSizeCode(), FontSizeCode::Medium);
    EXPECT_EQ(label.fontSize(), 32);
    EXPECT_FALSE(label.supportRichText());
    EXPECT_EQ(label.horizontalOverflow(), engine::HorizontalWrapMode::Overflow);
    EXPECT_EQ(label.verticalOverflow(), engine::VerticalWrapMode::Overflow);
    EXPECT_TRUE(label.doAutoLocalization());
    EXPECT_EQ(label.alignment(), engine::TextAnchor::UpperLeft);
}

// The set-up call must travel through the installed neighbour into the static table, where a label
// created afterwards finds it. Set-up state is reset at both ends so that the test neither
// inherits it nor leaves it behind.
TEST_F(TextTest, RunTimeSetUpSizesReachNewLabels) {
    QORPersistent::GameRuntimeSetup::ResetForTests();
    // The labels' size table, as the program answers the run-time set-up.
    struct SizeTable final : QORPersistent::RuntimeNeighbours {
        void SetTextSize(QORPersistent::FontSizeCode code, int size) override {
            // Medium has the number 2, so its 36 lands in entry 1. The persistent enum and the
            // label's own enum must keep the same numbering for this to reach the right size, and
            // the code must lie from 1 to 4.
            Text::overrideSizes[static_cast<std::size_t>(code) - 1] = size;
        }
    } sizes;
    QORPersistent::RuntimeNeighbours::Install(&sizes);
    QORPersistent::GameRuntimeSetup::defaultFontPixelSizes(QORPersistent::FontSizeCode::Medium, 36);
    // The installed pointer refers to a local object, so it has to be taken out before that
    // object's scope ends.
    QORPersistent::RuntimeNeighbours::Install(nullptr);
    Text::overrideDefaultFont = font;
    EXPECT_EQ(Plain().fontSize(), 36);
    QORPersistent::GameRuntimeSetup::ResetForTests();
}

// With no override font the size table is not consulted: the code still says Medium, yet the size
// is 25 and not 32.
TEST_F(TextTest, NewLabelWithoutOverrideFontHasNoFontAndSize25) {
    Text& label = Plain();
    EXPECT_EQ(label.font(), nullptr);
    EXPECT_EQ(label.fontSize(), 25);
    EXPECT_EQ(label.fontSizeCode(), FontSizeCode::Medium);
}

// With an override font, a size set by hand switches the code to Ignore so that the two cannot
// disagree. Choosing Big then replaces 44 by the table's 40, and going back to Ignore keeps the
// 40, since Ignore has no size of its own.
TEST_F(TextTest, ExplicitSizeWithOverrideFontTurnsTheCodeOff) {
    Text::overrideDefaultFont = font;
    Text& label = Plain();
    label.SetFontSize(44);
    EXPECT_EQ(label.fontSizeCode(), FontSizeCode::Ignore);
    EXPECT_EQ(label.fontSize(), 44);
    label.SetFontSizeCode(FontSizeCode::Big);
    EXPECT_EQ(label.fontSize(), 40);
    label.SetFontSizeCode(FontSizeCode::Ignore);
    EXPECT_EQ(label.fontSize(), 40);
}

TEST_F(TextTest, ExplicitSizeWithoutOverrideFontKeepsTheCode) {
    Text& label = Plain();
    label.SetFontSize(44);
    EXPECT_EQ(label.fontSizeCode(), FontSizeCode::Medium);
}

// A new code changes the stored size at once but requests no rebuild. Code that relies on a redraw
// after changing the code has to mark the label dirty by other means.
TEST_F(TextTest, ChangingTheCodeMarksNothingDirty) {
    Text& label = Label();
    label.SetText("abc");
    Frames(1);
    // Setting the text dirtied the label; unless the frame has cleared that, the later check would
    // say nothing about the code change.
    ASSERT_FALSE(label.verticesDirty());
    label.SetFontSizeCode(FontSizeCode::Large);
    EXPECT_EQ(label.fontSize(), 60);
    EXPECT_FALSE(label.verticesDirty());
    // The table is read only when the code really changes, so editing it afterwards leaves this
    // label at 60 and not 70.
    Text::overrideSizes[3] = 70;
    label.SetFontSizeCode(FontSizeCode::Large);
    EXPECT_EQ(label.fontSize(), 60);  // the same code does nothing
}

// The codes in use run from 0 (Ignore) to 4 (Large), so 5 and -1 lie just outside either end. Each
// refused call leaves code and size alone and writes one log line.
TEST_F(TextTest, CodeOutsideTheRangeIsRefusedWithAnError) {
    Text& label = Plain();
    logLines.clear();
    label.SetFontSizeCode(static_cast<FontSizeCode>(5));
    label.SetFontSizeCode(static_cast<FontSizeCode>(-1));
    EXPECT_EQ(label.fontSizeCode(), FontSizeCode::Medium);
    EXPECT_EQ(label.fontSize(), 25);
    EXPECT_EQ(logLines.size(), 2u);
}

TEST_F(TextTest, FinalScalingFollowsTheCode) {
    // This table has five entries because it is indexed by the code itself, with Ignore at 0,
    // unlike the size table. Medium (2) therefore reads 2.0 and Big (3) reads 1.0.
    Text::overrideFinalScaling = {1.0f, 0.5f, 2.0f, 1.0f, 4.0f};
    Text& label = Label();
    label.SetFontSizeCode(FontSizeCode::Big);
    EXPECT_FLOAT_EQ(label.finalVertexScaling(), 1.0f);
    label.SetFontSizeCode(FontSizeCode::Medium);
    EXPECT_FLOAT_EQ(label.finalVertexScaling(), 2.0f);
    // The scaling divides the canvas factor, so Medium halves the pixels per unit, while the
    // unscaled getter leaves the table out.
    EXPECT_FLOAT_EQ(label.pixelsPerUnit(), canvas->scaleFactor() / 2.0f);
    EXPECT_FLOAT_EQ(label.pixelsPerUnit_UNSCALED(), canvas->scaleFactor());
}

// The buffer is made on first request: capacity reads 0 until then and 50 afterwards. A second
// request returns the same object, so callers may hold on to the pointer between calls.
TEST_F(TextTest, FirstEditBufferHoldsFiftySpaces) {
    Text& label = Plain();
    EXPECT_EQ(label.bufferCapacity(), 0);
    StringBuffer* buffer = label.TextEditBuf();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(label.bufferCapacity(), 50);
    EXPECT_EQ(buffer->strBuilder, std::string(50, ' '));
    EXPECT_EQ(label.TextEditBuf(), buffer);
}

TEST_F(TextTest, ChosenCapacityMakesTheBufferAtEnabling) {
    auto& rect = ui_test::Element("chosen", &canvas->transform());
    // The object is switched off first because adding a component to an active object would enable
    // it at once, before the capacity of 8 could be set.
    rect.gameObject().SetActive(false);
    Text& label = rect.gameObject().AddComponent<Text>();
    label.SetBufferCapacity(8);
    rect.gameObject().SetActive(true);
    ASSERT_NE(label.TextEditBuf(), nullptr);
    EXPECT_EQ(label.TextEditBuf()->strBuilder, std::string(8, ' '));
}

// A negative capacity is stored as given and makes the request return null, so a caller that sets
// one must check the pointer.
TEST_F(TextTest, NegativeCapacityGivesNoBuffer) {
    Text& label = Plain();
    label.SetBufferCapacity(-3);
    EXPECT_EQ(label.TextEditBuf(), nullptr);
    EXPECT_EQ(label.bufferCapacity(), -3);
}

TEST_F(TextTest, CapacityChangeMakesNewStorageOnlyWhenTheLengthDiffers) {
    Text& label = Plain();
    StringBuffer* buffer = label.TextEditBuf();
    const char* storage = buffer->strBuilder.data();
    // The request is compared with the current length, not with the reserved storage. At length 50
    // nothing happens; after Clear the length is 0, so the same request fills the buffer with 50
    // spaces again.
    buffer->SetCapacity(50);
    EXPECT_EQ(buffer->strBuilder.data(), storage);
    buffer->Clear();
    buffer->SetCapacity(50);
    EXPECT_EQ(buffer->strBuilder, std::string(50, ' '));
    label.SetBufferCapacity(200);
    EXPECT_EQ(label.TextEditBuf()->Capacity(), 200);
    // Zero does not shrink or drop an existing buffer; it stays at 200.
    label.SetBufferCapacity(0);
    EXPECT_EQ(label.TextEditBuf()->Capacity(), 200);
}

TEST_F(TextTest, PublishingShowsTheBufferWithoutCopying) {
    Text& label = Label();
    StringBuffer* buffer = label.TextEditBuf();
    buffer->Clear();
    buffer->strBuilder.append("hello");
    label.ForceDirtyNow();
    EXPECT_EQ(label.text(), "hello");
    // Equal addresses prove that the label shows the buffer's own characters. SetText later breaks
    // that link and leaves the buffer out of the shown text.
    EXPECT_EQ(label.text().data(), buffer->strBuilder.data());
    Frames(1);
    label.SetText("other");
    EXPECT_EQ(label.text(), "other");
    EXPECT_NE(label.text().data(), buffer->strBuilder.data());
}

// Publishing does not compare old and new text: both calls publish an empty string, and both reach
// the callback. The frame between them clears the dirt left by the first, so the final dirty check
// belongs to the second.
TEST_F(TextTest, UnchangedPublishStillCallsTheCallbackAndRebuilds) {
    Text& label = Label();
    int calls = 0;
    label.listenMyChanges.Add([&](Text& changed) {
        EXPECT_EQ(&changed, &label);
        ++calls;
    });
    label.TextEditBuf()->Clear();
    label.ForceDirtyNow();
    Frames(1);
    label.ForceDirtyNow();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(label.verticesDirty());
    EXPECT_EQ(label.text(), "");
}

// Unlike publishing, SetText compares first. Of the four calls only "a" and the first empty string
// change anything, hence two calls; after removal of the token, "b" is not counted.
TEST_F(TextTest, TextSetCallsTheCallbackOnlyOnChange) {
    Text& label = Label();
    int calls = 0;
    const auto token = label.listenMyChanges.Add([&](Text&) { ++calls; });
    label.SetText("a");
    label.SetText("a");
    label.SetText("");
    label.SetText("");
    EXPECT_EQ(calls, 2);
    label.listenMyChanges.Remove(token);
    label.SetText("b");
    EXPECT_EQ(calls, 2);
}

TEST_F(TextTest, SetValueWritesIntoTheBuffer) {
    struct Case {
        int capacity;
        int value;
        StringBuffer::CharAlignment alignment;
        const char* expected;
    };
    // Digits beyond the capacity are cut from the end, so 12345 in three places gives 123. Right
    // and Left pad -7 to four characters with two spaces before or after it, while None adds no
    // padding.
    const Case cases[] = {
        {3, 12345, StringBuffer::CharAlignment::None, "123"},
        {4, -7, StringBuffer::CharAlignment::Right, "  -7"},
        {4, -7, StringBuffer::CharAlignment::Left, "-7  "},
        {5, 0, StringBuffer::CharAlignment::None, "0"},
    };
    for (const Case& c : cases) {
        StringBuffer buffer(c.capacity);
        buffer.SetValue(c.value, c.alignment);
        EXPECT_EQ(buffer.ToString(), c.expected) << c.value;
    }
}

// Adding a listener first replays the labels already registered, in order. Disabling a label takes
// it out and enabling appends it again, so "second" is heard twice and ends up behind "third" in
// the list.
TEST_F(TextTest, ListenerHearsOfRegisteredLabelsThenOfNewOnes) {
    Text& first = Plain("first");
    Text& second = Plain("second");
    std::vector<std::string> heard;
    const auto token = Text::Lumo_AddListener([&](Text& label) { heard.push_back(label.name()); });
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    Text& third = Plain("third");
    second.SetEnabled(false);
    second.SetEnabled(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third", "second"}));
    const std::vector<Text*>* all = Text::Lumo_GetAll();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(*all, (std::vector<Text*>{&first, &third, &second}));
    Text::Lumo_RemListener(token);
    Plain("fourth");
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(TextTest, SetNameReportsOnlyLocalisedLabels) {
    Text& label = Plain();
    int heard = 0;
    Text::Lumo_AddListener([&](Text&) { ++heard; });
    // Adding the listener already reported the existing label, so the count starts afresh before
    // the renames.
    heard = 0;
    label.SetName("renamed");
    EXPECT_EQ(heard, 1);
    // With localisation off, the rename still reaches the game object but listeners are not told.
    label.SetDoAutoLocalization(false);
    label.SetName("again");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(label.gameObject().name(), "again");
}

// Cleanup releases the engine's default font along with the override font. The list itself
// remains, empty, so the pointer from Lumo_GetAll can still be read.
TEST_F(TextTest, CleanupEmptiesTheRegistryAndDropsTheFont) {
    Text::overrideDefaultFont = font;
    Plain();
    Text::Lumo_Cleanup();
    EXPECT_TRUE(Text::Lumo_GetAll()->empty());
    EXPECT_FALSE(Text::overrideDefaultFont);
    EXPECT_FALSE(engine::Text::defaultFont);
}

TEST_F(TextTest, DestroyedLabelLeavesTheRegistry) {
    Text& label = Plain();
    // Immediate destruction lets the test read the registry without running a frame.
    world().DestroyImmediate(label.gameObject());
    EXPECT_TRUE(Text::Lumo_GetAll()->empty());
}

}  // namespace
