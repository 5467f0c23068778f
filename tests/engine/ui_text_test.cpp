// Labels: one quad per character with flat whitespace, line breaks, wrapping, truncation, preferred
// sizes answered at once, the final vertex scaling, the direct copy at one pixel per unit, shared
// characters shown without a copy, the change callback, the growing atlas and bad input.
#include "engine/ui/text/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/text/utf8.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::Text;
using engine::Vector2;
using engine::Vector3;

// A label whose final vertex scaling the test chooses.
class ScaledText : public Text {
public:
    // Read through the virtual finalVertexScaling(), so a test can set it after the label is built
    // but before the first size query or frame. At canvas scale 1, a value of 2 halves
    // pixelsPerUnit().
    float scaling = 1.0f;
    float finalVertexScaling() const override { return scaling; }
};

// Gives each test a canvas at scale 1, where one unit is one pixel, so expected positions can be
// written in font pixels. Labels made by Label() are laid out by Frames(), after which Vertices()
// reads the result from their mesh.
class TextTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // 1080 pixels high: canvas scale 1.
        engine::Screen::SetSize(1920, 1080);
        camera = &ui_test::MakeGuiCamera();
        canvas = &ui_test::MakeCanvas(camera);
        font = engine::Font::Load(ui_test::kFontPath);
        ASSERT_TRUE(font);
    }
    void TearDown() override {
        // The default font is static and outlives the test. Clearing it here also covers a test
        // that stops before its own Reset(), which would otherwise hand its font to labels of
        // later tests.
        Text::defaultFont.Reset();
        SceneTest::TearDown();
        // The screen size is shared by the whole process, so the size set in SetUp() has to be
        // replaced before other suites run.
        engine::Screen::SetSize(1280, 720);
    }
    template <class T = Text>
    T& Label(const std::string& value, Vector2 size = Vector2(400, 100), int fontSize = 30) {
        // The label is configured completely before a frame runs, so its first layout already sees
        // the font, size and text. Nothing is generated here; a test has to call Frames() before
        // it reads vertices.
        auto& label = ui_test::AddGraphic<T>("label", canvas->transform(), Vector2(), size);
        label.SetFont(font.Get());
        label.SetFontSize(fontSize);
        label.SetText(value);
        return label;
    }
    // Returns four vertices per character, so character i starts at index 4 * i. Within a quad, 0
    // is the upper left corner, 1 the upper right, 2 the lower right and 3 the lower left. A label
    // not yet rebuilt has no mesh and gives an empty list.
    std::vector<Vector3> Vertices(const Text& label) const {
        std::vector<Vector3> out;
        if (label.mesh()) label.mesh()->GetVertices(out);
        return out;
    }
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Handle<engine::Font> font;
};

TEST_F(TextTest, EachCharacterIsOneQuadAndTheSpaceIsFlat) {
    Text& label = Label("ab cd");
    Frames(1);
    ASSERT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    const std::vector<Vector3> v = Vertices(label);
    ASSERT_EQ(v.size(), 5u * 4u);
    std::vector<int> triangles;
    label.mesh()->GetTriangles(0, triangles);
    // Two triangles a quad make six indices, 30 for five characters; the flat space keeps its
    // triangles as well.
    EXPECT_EQ(triangles.size(), 5u * 6u);
    // The space: all four y equal, across its advance.
    const std::size_t space = 2 * 4;
    for (int k = 1; k < 4; ++k) EXPECT_EQ(v[space + k].y, v[space].y) << k;
    EXPECT_GT(v[space + 1].x, v[space].x);
    // The letters have height, and run left to right.
    for (std::size_t q : {0u, 1u, 3u, 4u}) EXPECT_GT(v[q * 4].y, v[q * 4 + 2].y) << q;
    EXPECT_LT(v[1 * 4].x, v[3 * 4].x);
}

TEST_F(TextTest, ALineBreakIsAQuadOfNoSizeAndStartsANewLine) {
    Text& label = Label("a\nb", Vector2(400, 300));
    Frames(1);
    const std::vector<Vector3> v = Vertices(label);
    ASSERT_EQ(v.size(), 3u * 4u);
    // The break is character 1, so its quad is vertices 4 to 7. Collapsing it to one point instead
    // of leaving it out keeps b at character 2, vertex 8.
    for (int k = 1; k < 4; ++k) EXPECT_TRUE(v[4 + k] == v[4]);
    const float lineStep = font->LineHeight(30.0f);
    // Upper-left: both letters start at the left edge; b sits one line below a (their quads' bottom
    // edges are on the baselines, within a pixel of overshoot).
    EXPECT_NEAR(v[8].x - v[0].x, 0.0f, 3.0f);
    EXPECT_NEAR(v[3].y - v[11].y, lineStep, 2.0f);
}

TEST_F(TextTest, LineSpacingSpreadsTheLines) {
    Text& label = Label("a\na", Vector2(400, 300));
    label.SetLineSpacing(2.0f);
    Frames(1);
    const std::vector<Vector3> v = Vertices(label);
    EXPECT_NEAR(v[3].y - v[11].y, 2.0f * font->LineHeight(30.0f), 1.0f);
}

TEST_F(TextTest, WrappingBreaksBeforeTheWordThatWouldPassTheWidthAndTruncationDropsLines) {
    Text& label = Label("aaa bbb ccc", Vector2(0, 100));
    // A third of the full line is one word plus two thirds of a space. At 2.2 thirds, two words
    // and the space between them fit, but three words do not. The label's zero width does not
    // disturb this, since the preferred width is that of the unwrapped line.
    const float word = label.preferredWidth() / 3.0f;
    label.rectTransform().SetSizeDelta(Vector2(word * 2.2f, 100.0f));
    Frames(1);
    std::vector<Vector3> v = Vertices(label);
    ASSERT_EQ(v.size(), 11u * 4u);
    // "aaa bbb " on the first line, "ccc" on the second, at the left edge again (bottom edges on the
    // baselines, within a pixel of overshoot).
    EXPECT_NEAR(v[8 * 4].x, v[0].x, 3.0f);
    // Character 8 is the first c, after three a, a space, three b and a space, so its bottom left
    // corner is vertex 8 * 4 + 3 = 35.
    EXPECT_NEAR(v[3].y - v[8 * 4 + 3].y, font->LineHeight(30.0f), 2.0f);
    EXPECT_NEAR(v[4 * 4 + 3].y, v[3].y, 1.0f);

    // One line high: the second line's characters are drawn as nothing.
    label.rectTransform().SetSizeDelta(Vector2(word * 2.2f, 40.0f));
    Frames(1);
    v = Vertices(label);
    // Truncation keeps all 11 quads and collapses the dropped ones, so the index of a character
    // still leads to its vertices.
    ASSERT_EQ(v.size(), 11u * 4u);
    for (int k = 1; k < 4; ++k) EXPECT_TRUE(v[8 * 4 + k] == v[8 * 4]);
    EXPECT_GT(v[4 * 4].y, v[4 * 4 + 2].y) << "the first line still draws";
}

TEST_F(TextTest, TheAnchorAlignsTheTextInsideTheRectangle) {
    struct Case {
        engine::TextAnchor anchor;
        float dx;  // the text's left edge from the rectangle's left, in 1/2 of the free width
        // The text's top edge below the rectangle's top, in halves of the free height: 0 is flush
        // with the top, 1 centred, 2 flush with the bottom.
        float dy;
    };
    const Case cases[] = {{engine::TextAnchor::UpperLeft, 0, 0},
                          {engine::TextAnchor::MiddleCenter, 1, 1},
                          {engine::TextAnchor::LowerRight, 2, 2}};
    Text& label = Label("ab", Vector2(400, 200));
    label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    // Both sizes are taken before a frame runs and do not depend on the anchor, so one measurement
    // serves every case.
    const float width = label.preferredWidth();
    const float height = label.preferredHeight();
    for (const Case& c : cases) {
        label.SetAlignment(c.anchor);
        Frames(1);
        const std::vector<Vector3> v = Vertices(label);
        // The seeds lie far outside the rectangle, so the first vertex replaces both. The
        // tolerances below are wide because the vertices bound the drawn glyphs, while the
        // preferred size includes ascent and descent the letters may not fill.
        float left = 1e9f, top = -1e9f;
        for (const Vector3& p : v) {
            left = std::min(left, p.x);
            top = std::max(top, p.y);
        }
        // The rectangle runs from -200 to 200 and -100 to 100 around its centred pivot.
        EXPECT_NEAR(left, -200.0f + c.dx * (400.0f - width) / 2.0f, 4.0f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(top, 100.0f - c.dy * (200.0f - height) / 2.0f, 8.0f) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextTest, PreferredSizesAreAnsweredAtOnce) {
    Text& label = Label("mA");
    // No frame has run: nothing was rebuilt, the answer is computed now.
    EXPECT_FALSE(label.mesh());
    EXPECT_NEAR(label.preferredHeight(), font->Ascent(30.0f) - font->Descent(30.0f), 0.01f);
    EXPECT_GT(label.preferredWidth(), 30.0f);
    label.SetText("mAmA");
    const float two = label.preferredWidth();
    label.SetText("mA");
    // Repeating the text doubles the advances, so the widths compare as 2 to 1. This also shows
    // that a new text replaces the previous answer without a frame in between.
    EXPECT_NEAR(two, 2.0f * label.preferredWidth(), 1.0f);
}

TEST_F(TextTest, AFinalScalingOfTwoKeepsThePreferredWidthWithinTwoPercent) {
    auto& plain = Label<ScaledText>("Score 1.234.567");
    auto& coarse = Label<ScaledText>("Score 1.234.567");
    coarse.scaling = 2.0f;
    // The final scaling divides the resolution: 1 / 2 = 0.5 pixels a unit. The unscaled figure
    // leaves it out and stays at the canvas's 1.
    EXPECT_FLOAT_EQ(coarse.pixelsPerUnit(), 0.5f);
    EXPECT_FLOAT_EQ(coarse.pixelsPerUnitUnscaled(), 1.0f);
    const float a = plain.preferredWidth();
    const float b = coarse.preferredWidth();
    EXPECT_NEAR(b, a, 0.02f * a);
    Frames(1);
    // Drawn at half the resolution, the same size on screen.
    const std::vector<Vector3> va = Vertices(plain);
    const std::vector<Vector3> vb = Vertices(coarse);
    ASSERT_EQ(va.size(), vb.size());
    // The third vertex from the end is the upper right corner of the last quad: 15 characters make
    // 60 vertices, and 57 = 14 * 4 + 1. Subtracting vertex 0 gives the drawn width.
    const float spanA = va[va.size() - 3].x - va[0].x;
    const float spanB = vb[vb.size() - 3].x - vb[0].x;
    EXPECT_NEAR(spanB, spanA, 0.03f * spanA);
    // The glyphs are generated at 30 * 0.5 = 15 pixels and enlarged twofold in the mesh. Rounding
    // at the smaller size is why the widths are compared with a tolerance.
    EXPECT_FLOAT_EQ(coarse.cachedTextGenerator().fontSizeUsed(), 15.0f);
}

TEST_F(TextTest, AtOnePixelPerUnitTheQuadsAreCopiedAsGenerated) {
    Text& label = Label("Hi 42");
    Frames(1);
    ASSERT_FLOAT_EQ(label.pixelsPerUnit(), 1.0f);
    const std::vector<engine::UIVertex>& generated = label.cachedTextGenerator().verts();
    const std::vector<Vector3> v = Vertices(label);
    // The generator's list ends with four vertices for the caret that the mesh does not receive:
    // 24 against 20 for these five characters.
    ASSERT_EQ(generated.size(), v.size() + 4) << "the caret quad is left out";
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Exact equality is intended: a scale or offset applied between generator and mesh would
        // show even when it is far below a pixel.
        EXPECT_EQ(v[i].x, generated[i].position.x) << i;
        EXPECT_EQ(v[i].y, generated[i].position.y) << i;
    }
}

TEST_F(TextTest, SharedCharactersAreShownWithoutACopy) {
    Text& label = Label("");
    char buffer[16] = "12345";
    // The label keeps a pointer into the buffer, so the buffer has to stay alive and in place
    // until another text is set. The length is passed separately and alone marks the end of the
    // text.
    label.ShowSharedCharacters(buffer, 5);
    EXPECT_EQ(label.text().data(), buffer);
    label.SetVerticesDirty();
    Frames(1);
    EXPECT_EQ(Vertices(label).size(), 5u * 4u);
    // The caller writes into its storage and publishes again: nothing is allocated.
    Frames(1);
    // Opened after the frames so that their allocations are not counted. The scope measures
    // publishing alone; the rebuild that the dirty vertices ask for does not run inside it.
    helixor::testing::AllocationScope scope;
    buffer[0] = '9';
    // This overwrites the literal's terminator, and the new length of 6 makes the character part
    // of the text.
    buffer[5] = '9';
    label.ShowSharedCharacters(buffer, 6);
    // The characters changed behind the same pointer, so the caller itself drops what was cached
    // for the old ones and then asks for new vertices.
    label.InvalidateTextCache();
    label.SetVerticesDirty();
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(label.text(), "923459");
    // A different text set afterwards is the label's own again.
    label.SetText("7");
    EXPECT_NE(label.text().data(), buffer);
    EXPECT_EQ(label.text(), "7");
}

TEST_F(TextTest, TheChangeCallbackFollowsTheTextRule) {
    Text& label = Label("a");
    int calls = 0;
    label.onTextChanged = [&](Text& changed) {
        EXPECT_EQ(&changed, &label);
        ++calls;
    };
    Frames(1);
    label.SetText("a");
    EXPECT_EQ(calls, 0);
    // The frame above cleared the flag, so finding it still clear shows that setting an equal text
    // requests no rebuild.
    EXPECT_FALSE(label.verticesDirty());
    label.SetText("b");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(label.verticesDirty());
    Frames(1);
    // Going from "b" to empty is a change like others and calls back once; the second empty text
    // equals the current one and does not.
    label.SetText("");
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(label.verticesDirty());
    label.SetText("");
    EXPECT_EQ(calls, 2);
}

TEST_F(TextTest, NewLabelsTakeTheDefaultFontWhileOneIsInstalled) {
    Text::defaultFont = font;
    auto& withDefault = ui_test::AddGraphic<Text>("a", canvas->transform(), Vector2(), Vector2(10, 10));
    EXPECT_EQ(withDefault.font(), font.Get());
    Text::defaultFont.Reset();
    auto& without = ui_test::AddGraphic<Text>("b", canvas->transform(), Vector2(), Vector2(10, 10));
    // The default is read when a label is created. Resetting it leaves the earlier label its font
    // and gives this one none.
    EXPECT_EQ(without.font(), nullptr);
    EXPECT_EQ(withDefault.font(), font.Get());
}

TEST_F(TextTest, AGrowingAtlasRebuildsTheLabelsItTracks) {
    Text& early = Label("early");
    Frames(1);
    const int rebuilds = font->atlasRebuildCount();
    // Copied by value, because the rebuild refills the generator's vertices and a reference would
    // show the new coordinate on both sides of the comparison.
    const float u0 = early.cachedTextGenerator().verts()[0].uv0.x;
    // Many large glyphs do not fit the first atlas.
    Text& big = Label("ABCDEFGHIJKLMNOPQRSTUVWXYZ", Vector2(4000, 400), 90);
    big.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    Frames(1);
    EXPECT_GT(font->atlasRebuildCount(), rebuilds);
    EXPECT_GT(font->atlasSize(), engine::Font::kInitialAtlasSize);
    // The early label was rebuilt in the same update: its glyphs point into the new atlas.
    EXPECT_NE(early.cachedTextGenerator().verts()[0].uv0.x, u0);
    // One frame has to cover the whole chain: the big label makes the atlas grow, and the early
    // label, already laid out, is rebuilt against it. A flag still set here would mean a frame
    // drawn with stale coordinates.
    EXPECT_FALSE(early.verticesDirty());
    std::vector<engine::Vector2> uvs;
    early.mesh()->GetUVs(0, uvs);
    // The generator and the mesh hold separate copies, so this checks that the new coordinates
    // also reached what is drawn.
    EXPECT_EQ(uvs[0].x, early.cachedTextGenerator().verts()[0].uv0.x);
}

TEST(FontAtlasStart, ATallScreenStartsAtTheLargestAtlasAndOthersSmall) {
    using engine::Font;
    // The limit belongs to the small side: a height of exactly kLargeScreenHeight starts small,
    // and one pixel more starts at the largest size.
    const std::pair<int, int> cases[] = {{720, Font::kInitialAtlasSize},
                                         {960, Font::kInitialAtlasSize},
                                         {Font::kLargeScreenHeight, Font::kInitialAtlasSize},
                                         {Font::kLargeScreenHeight + 1, Font::kMaxAtlasSize},
                                         {1920, Font::kMaxAtlasSize}};
    for (const auto& [height, size] : cases) EXPECT_EQ(Font::StartAtlasSize(height), size) << height;
}

TEST_F(TextTest, AFontLoadedWithTheLargestAtlasHoldsLargeGlyphsWithoutGrowing) {
    EXPECT_EQ(font->atlasSize(), engine::Font::kInitialAtlasSize) << "the default start";
    engine::Handle<engine::Font> tall = engine::Font::Load(ui_test::kFontPath, engine::Font::kMaxAtlasSize);
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->atlasSize(), engine::Font::kMaxAtlasSize);
    ASSERT_NE(tall->texture(), nullptr);
    EXPECT_EQ(tall->texture()->width(), engine::Font::kMaxAtlasSize);
    // Taken after loading, so whatever creating the first atlas counts for is not mistaken for
    // growth.
    const int rebuilds = tall->atlasRebuildCount();
    EXPECT_TRUE(tall->RequestCharactersInTexture("ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789", 90.0f,
                                                 engine::FontStyle::Normal));
    EXPECT_EQ(tall->atlasRebuildCount(), rebuilds);
}

TEST_F(TextTest, WarmingUpPutsTheCharactersInTheAtlasBeforeAnyLabelShowsThem) {
    const std::size_t before = font->glyphCount();
    EXPECT_TRUE(font->RequestCharactersInTexture("0123456789 +-.,:x%ab", 40.0f));
    const std::size_t warmed = font->glyphCount();
    // A loose lower bound that the ten digits alone satisfy; the exact count is left to the
    // comparison after the label's layout.
    EXPECT_GE(warmed, before + 10);
    // The size has to equal the warmed 40, since the atlas keeps glyphs per size and another size
    // would render its own set.
    Text& label = Label("0123 ab", Vector2(400, 100), 40);
    Frames(1);
    EXPECT_EQ(font->glyphCount(), warmed) << "nothing new to render";
    EXPECT_EQ(Vertices(label).size(), 28u);
}

TEST_F(TextTest, ALabelsFirstLayoutAtASizeReadiesEveryDigitSoACountingNumberAddsNoGlyphs) {
    Text& label = Label("7", Vector2(400, 100), 40);
    Frames(1);
    const std::size_t afterFirst = font->glyphCount();
    // One character is shown, yet at least ten glyphs are present, so the first layout requested
    // more than its own text.
    EXPECT_GE(afterFirst, 10u);
    label.SetText("+12,345.6");
    Frames(1);
    // The plus sign, comma and full stop are new to this label too, so an unchanged count means
    // they were readied along with the digits.
    EXPECT_EQ(font->glyphCount(), afterFirst);
    EXPECT_EQ(Vertices(label).size(), 4u * 9u);
    // Another size is readied on its own first layout.
    label.SetFontSize(20);
    Frames(1);
    EXPECT_GT(font->glyphCount(), afterFirst);
}

TEST_F(TextTest, AGlyphNewToTheAtlasIsAddedWithoutAllocating) {
    // A label first laid out mid-run (a HUD shown as the run starts) at a size nothing warmed.
    font->RequestCharactersInTexture("a", 31.0f);
    const std::size_t before = font->glyphCount();
    std::vector<engine::ShapedCharacter> shaped;
    shaped.reserve(16);
    font->Shape(U"QWERTY", 31.0f, shaped);
    helixor::testing::AllocationScope scope;
    // Shaping ran before the scope opened, so the count covers looking up, rendering and placing
    // the six glyphs and nothing else.
    font->RequestGlyphs(shaped, 31.0f, engine::FontStyle::Normal);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(font->glyphCount(), before + 6);
    for (const engine::ShapedCharacter& ch : shaped) {
        const engine::AtlasGlyph* glyph = font->FindGlyph(ch.glyph, 31.0f, engine::FontStyle::Normal);
        ASSERT_NE(glyph, nullptr);
        EXPECT_GT(glyph->width, 0);
        // The size is part of a glyph's key: the same glyph exists at 31 but not at 32, and
        // looking it up does not add it.
        EXPECT_EQ(font->FindGlyph(ch.glyph, 32.0f, engine::FontStyle::Normal), nullptr);
    }
}

// The literal is split after \x80 because b is a hexadecimal digit and would otherwise be read as
// part of the escape.
TEST_F(TextTest, AMissingGlyphLogsOnceAndTheRestIsDrawn) {
    // U+4E00 is not in DejaVu Sans.
    Text& label = Label(
        "a\xE4\xB8\x80"
        "b\xE4\xB8\x81");
    Frames(1);
    const std::vector<Vector3> v = Vertices(label);
    // Quads follow characters, not bytes: the text is eight bytes long but holds four characters.
    ASSERT_EQ(v.size(), 4u * 4u);
    for (int k = 1; k < 4; ++k) EXPECT_TRUE(v[4 + k] == v[4]) << "nothing drawn for the missing glyph";
    EXPECT_GT(v[8].y, v[10].y) << "b is drawn";
    const auto lines = std::count_if(logLines.begin(), logLines.end(), [](const std::string& l) {
        return l.find("no glyph") != std::string::npos;
    });
    // Two different characters are missing, U+4E00 and U+4E01, so one line means the message is
    // not repeated for each character.
    EXPECT_EQ(lines, 1);
}

TEST_F(TextTest, AMissingFontLogsOnceAndTheLabelDrawsNothing) {
    engine::Handle<engine::Font> none = engine::Font::Load("/nonexistent/font.ttf");
    EXPECT_FALSE(none);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("/nonexistent/font.ttf"), std::string::npos);
    // Built without Label(), which would assign the fixture's font. With no default installed
    // either, the label's font stays null.
    auto& label = ui_test::AddGraphic<Text>("nofont", canvas->transform(), Vector2(), Vector2(100, 40));
    label.SetText("hello");
    // Two frames, then a changed text and a third frame give the label repeated chances to log, so
    // the count below shows that the message does not recur.
    Frames(2);
    label.SetText("again");
    Frames(1);
    EXPECT_EQ(Vertices(label).size(), 0u);
    EXPECT_EQ(label.preferredWidth(), 0.0f);
    const auto lines = std::count_if(logLines.begin(), logLines.end(), [](const std::string& l) {
        // The label's name identifies its message; the failed load's path does not contain
        // "nofont", so that earlier line is not counted.
        return l.find("nofont") != std::string::npos;
    });
    EXPECT_EQ(lines, 1);
}

TEST(Utf8Test, MalformedBytesDecodeAsReplacementCharacters) {
    struct Case {
        std::string text;
        std::vector<std::uint32_t> expected;
    };
    // Well-formed sequences of one to four bytes give one code point each: C3 A9 is 3 * 64 + 0x29
    // = 0xE9. Malformed input gives one U+FFFD per byte, so the cut-off E2 82 yields two, and
    // decoding resumes at the next byte, as the z after a stray 0x80 shows.
    const Case cases[] = {{"ab", {'a', 'b'}},         {"\xC3\xA9", {0xE9}},
                          {"\xE2\x82\xAC", {0x20AC}}, {"\xF0\x9F\x98\x80", {0x1F600}},
                          {"\xC3", {0xFFFD}},         {"\xE2\x82", {0xFFFD, 0xFFFD}},
                          {"\x80z", {0xFFFD, 'z'}}};
    std::vector<std::uint32_t> out;
    for (const Case& c : cases) {
        // The output vector is reused across cases, so decoding has to replace its contents;
        // appending would fail from the second case on.
        engine::DecodeUtf8(c.text, out);
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

}  // namespace
