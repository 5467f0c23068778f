// The label writers: grouped numbers, strings before and after them, the metres form, publication
// without allocation, texts longer than the buffer, and the mirrored anchors.
#include "uikit/text/extensions_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/allocation_counter.h"
#include "tests/uikit/label_scene.h"

namespace {

using engine::TextAnchor;
using QORUI::ExtensionsText;

// The tests write labels through the overloads of ExtensionsText::Text and read the result back
// from the label that LabelScene provides. Each write goes through the label's character buffer,
// so the tests also shrink that buffer, take it away, or count allocations while it is reused.
// Frames() runs the canvas between writes where a rebuild has to be part of the check. The last
// test covers AnchorMirror, which works from the label's alignment and needs no text.
class ExtensionsTextTest : public uikit_test::LabelScene {};

TEST_F(ExtensionsTextTest, WritersGroupOnlyTheirNumbers) {
    struct Case {
        const char* name;
        std::function<void(QORUI::Text&)> write;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"zero", [](QORUI::Text& t) { ExtensionsText::Text(t, 0); }, "0"},
        {"three digits", [](QORUI::Text& t) { ExtensionsText::Text(t, 999); }, "999"},
        {"thousand", [](QORUI::Text& t) { ExtensionsText::Text(t, 1000); }, "1.000"},
        {"millions", [](QORUI::Text& t) { ExtensionsText::Text(t, 1234567); }, "1.234.567"},
        {"hundred thousand", [](QORUI::Text& t) { ExtensionsText::Text(t, 100000); }, "100.000"},
        {"prefix", [](QORUI::Text& t) { ExtensionsText::Text(t, "+", 1500); }, "+1.500"},
        {"prefix before six digits", [](QORUI::Text& t) { ExtensionsText::Text(t, "+", 150000); },
         "+150.000"},
        {"prefix and suffix", [](QORUI::Text& t) { ExtensionsText::Text(t, "x", 12000, " pts"); },
         "x12.000 pts"},
        {"number then string", [](QORUI::Text& t) { ExtensionsText::Text(t, 2500, " coins"); },
         "2.500 coins"},
        {"two numbers", [](QORUI::Text& t) { ExtensionsText::Text(t, 1000, " / ", 25000); },
         "1.000 / 25.000"},
        {"number, two strings", [](QORUI::Text& t) { ExtensionsText::Text(t, 4321, "a", "b"); }, "4.321ab"},
        {"two strings, number", [](QORUI::Text& t) { ExtensionsText::Text(t, "12", "34", 5678); },
         "12345.678"},
        {"strings around number", [](QORUI::Text& t) { ExtensionsText::Text(t, "1000", " ", 1000, " 1000"); },
         "1000 1.000 1000"},
        {"three strings, number", [](QORUI::Text& t) { ExtensionsText::Text(t, "a", "b", "c", 70000); },
         "abc70.000"},
        {"one string", [](QORUI::Text& t) { ExtensionsText::Text(t, "12345"); }, "12345"},
        {"two strings", [](QORUI::Text& t) { ExtensionsText::Text(t, "ab", "cd"); }, "abcd"},
        {"three strings", [](QORUI::Text& t) { ExtensionsText::Text(t, "a", "", "c"); }, "ac"},
        {"four strings", [](QORUI::Text& t) { ExtensionsText::Text(t, "a", "b", "c", "d"); }, "abcd"},
        {"metres", [](QORUI::Text& t) { ExtensionsText::Text(t, 1234.9); }, "1.234"},
        {"metres below zero", [](QORUI::Text& t) { ExtensionsText::Text(t, -0.5); }, "0"},
    };
    // All cases share one label, so a short text after a longer one, such as "ab" and "cd" after
    // "12345", also shows that no tail of the earlier text remains.
    QORUI::Text& label = Label();
    for (const Case& c : cases) {
        c.write(label);
        EXPECT_EQ(label.text(), c.expected) << c.name;
    }
}

// Everything that may allocate has to happen before the scope opens or after its count is read;
// the loop itself works only with ints and string literals.
TEST_F(ExtensionsTextTest, RelabellingTenThousandTimesAllocatesNothing) {
    QORUI::Text& label = Label();
    // Warm-up: the longest text of the loop, so the glyphs and the mesh have their room.
    ExtensionsText::Text(label, "+0123456789 /.");
    Frames(1);
    // At 17 characters, "9.999.999 / 9.999" is as long as the loop's last label, "9.969.003 /
    // 9.999".
    ExtensionsText::Text(label, 9999999, " / ", 9999);
    Frames(2);
    // Counting starts here, after the warm-up frames have run.
    helixor::testing::AllocationScope scope;
    int last = 0;
    for (int i = 0; i < 10000; ++i) {
        // The largest value is 9999 * 997 = 9969003, so grouping covers none, one and two dots
        // during the run.
        last = i * 997;  // reaches 7 digits
        ExtensionsText::Text(label, last);
        ExtensionsText::Text(label, "+", last);
        ExtensionsText::Text(label, last, " / ", i);
        if (i % 500 == 0) Frames(1);  // the label is rebuilt from the buffer along the way
    }
    // The count is read before the expected string is built, because std::string may allocate.
    EXPECT_EQ(scope.Count(), 0u);
    std::string expected;
    std::string n = std::to_string(last);
    for (std::size_t k = 0; k < n.size(); ++k) {
        // A dot goes in front of a digit when the digits left, itself included, are a multiple of
        // three. For "9969003" that holds at k = 1 (6 left) and k = 4 (3 left), giving
        // "9.969.003".
        if (k > 0 && (n.size() - k) % 3 == 0) expected.push_back('.');
        expected.push_back(n[k]);
    }
    EXPECT_EQ(label.text(), expected + " / 9.999");
}

// The 32 characters are far more than the capacity of 4, and neither the strings nor the grouped
// number may be cut.
TEST_F(ExtensionsTextTest, TextLongerThanTheCapacityShowsWhole) {
    QORUI::Text& label = Label();
    label.SetBufferCapacity(4);
    ExtensionsText::Text(label, "a longer text", " than four", 1234567);
    EXPECT_EQ(label.text(), "a longer text than four1.234.567");
    // The text is read again after a frame, since a rebuild from the small buffer could otherwise
    // replace it with a shortened one.
    Frames(1);
    EXPECT_EQ(label.text(), "a longer text than four1.234.567");
}

// Listeners and the mesh are notified for each write, even when the characters are equal; a
// shortcut that skips equal texts would leave calls at 1.
TEST_F(ExtensionsTextTest, WritingTheSameTextStillPublishes) {
    QORUI::Text& label = Label();
    int calls = 0;
    label.listenMyChanges.Add([&](QORUI::Text&) { ++calls; });
    ExtensionsText::Text(label, 5);
    // The frame lets the label rebuild after the first write, so the dirty flag checked at the end
    // belongs to the second.
    Frames(1);
    ExtensionsText::Text(label, 5);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(label.verticesDirty());
}

// A capacity of -1 leaves the label with no buffer to write into. Both writers must then return
// without touching the text, and the second must not repeat the log line.
TEST_F(ExtensionsTextTest, LabelWithoutBufferIsLeftUnchangedWithOneLogLine) {
    QORUI::Text& label = Label();
    label.SetText("kept");
    label.SetBufferCapacity(-1);
    // Lines logged during the set-up are dropped so that only the two writes are counted.
    logLines.clear();
    ExtensionsText::Text(label, 42);
    ExtensionsText::Text(label, "x", 42);
    EXPECT_EQ(label.text(), "kept");
    EXPECT_EQ(logLines.size(), 1u);
}

// With true the column is swapped and the row kept, with false the reverse: UpperLeft becomes
// UpperRight or LowerLeft. An anchor in the middle of the swapped direction maps to itself.
TEST_F(ExtensionsTextTest, AnchorMirrorSwapsSidesOrRows) {
    struct Case {
        TextAnchor anchor, leftRight, topBottom;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, TextAnchor::UpperRight, TextAnchor::LowerLeft},
        {TextAnchor::UpperCenter, TextAnchor::UpperCenter, TextAnchor::LowerCenter},
        {TextAnchor::UpperRight, TextAnchor::UpperLeft, TextAnchor::LowerRight},
        {TextAnchor::MiddleLeft, TextAnchor::MiddleRight, TextAnchor::MiddleLeft},
        {TextAnchor::MiddleCenter, TextAnchor::MiddleCenter, TextAnchor::MiddleCenter},
        {TextAnchor::MiddleRight, TextAnchor::MiddleLeft, TextAnchor::MiddleRight},
        {TextAnchor::LowerLeft, TextAnchor::LowerRight, TextAnchor::UpperLeft},
        {TextAnchor::LowerCenter, TextAnchor::LowerCenter, TextAnchor::UpperCenter},
        {TextAnchor::LowerRight, TextAnchor::LowerLeft, TextAnchor::UpperRight},
    };
    QORUI::Text& label = Label();
    for (const Case& c : cases) {
        label.SetAlignment(c.anchor);
        EXPECT_EQ(ExtensionsText::AnchorMirror(label, true), c.leftRight) << static_cast<int>(c.anchor);
        EXPECT_EQ(ExtensionsText::AnchorMirror(label, false), c.topBottom) << static_cast<int>(c.anchor);
        // AnchorMirror only returns the mirrored anchor; applying it is left to the caller.
        EXPECT_EQ(label.alignment(), c.anchor);
    }
}

}  // namespace
