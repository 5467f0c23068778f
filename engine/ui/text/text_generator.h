#pragma once
// Lays out a text in a font: line breaks at "\n" and, when wrapping, before the word that would pass
// the width; the lines aligned by the anchor inside the extents; lines that do not fit the height
// dropped when truncating; the font size chosen by best fit when asked.
//
// Output: exactly four vertices per character of the text (top-left, top-right, bottom-right,
// bottom-left) and then four more for the caret after the last character. A glyph's quad is its
// atlas image at whole pixels; whitespace is a quad of no height on the baseline across its advance
// (all four y equal); a line break, a character without a glyph and a character of a dropped line are
// quads of no size. Positions are in pixels at the settings' scale factor (the font is drawn at
// fontSize x scaleFactor), relative to the pivot of extents x scaleFactor.
//
// Sizes: line height = the font's ascent - descent; lines are lineSpacing x the font's line distance
// apart; the preferred width is the widest unwrapped line, the preferred height that of all lines
// wrapped to the extents' width. Populate with the text and settings of the last call does nothing.
// Buffers are kept, so re-laying out a text of the same length allocates nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

enum class HorizontalWrapMode : std::int32_t { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : std::int32_t { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
    Font* font = nullptr;
    Color color = Color::white();
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = false;
    float scaleFactor = 1.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    bool alignByGeometry = false;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    bool updateBounds = false;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    Vector2 generationExtents;
    Vector2 pivot{0.5f, 0.5f};
    bool generateOutOfBounds = false;

    friend bool operator==(const TextGenerationSettings&, const TextGenerationSettings&) = default;
};

class TextGenerator {
public:
    TextGenerator();

    // False (and no vertices) without a font.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);
    void Invalidate() { valid_ = false; }
    // Renders the glyphs of these characters at the pixel size of the last layout (a label readies the
    // characters its text may change to). The next Populate lays out anew.
    void PrepareCharacters(std::string_view characters, const TextGenerationSettings& settings);

    const std::vector<UIVertex>& verts() const { return verts_; }
    // Characters of the text plus the caret.
    int characterCount() const { return static_cast<int>(verts_.size() / 4); }
    int lineCount() const { return visibleLines_; }
    // The pixel size the last Populate drew with.
    float fontSizeUsed() const { return pixelSize_; }

    // In pixels at the settings' scale.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

private:
    struct Line {
        int start = 0;
        int end = 0;  // one past the last character, the line break included
        float width = 0.0f;
    };
    bool Prepare(std::string_view text, const TextGenerationSettings& settings);
    void BreakLines(float pixelSize, float widthLimit);
    float BlockHeight(const Font& font, float pixelSize, float lineSpacing, int lines) const;
    float ChooseBestFit(const TextGenerationSettings& settings, const Vector2& extents);
    void Emit(const TextGenerationSettings& settings, const Vector2& extents);

    std::vector<std::uint32_t> codepoints_;
    std::vector<ShapedCharacter> unitShape_;  // advances at a pixel size of 1
    std::vector<ShapedCharacter> lineShape_;
    std::vector<Line> lines_;
    std::vector<UIVertex> verts_;
    std::string lastText_;
    TextGenerationSettings lastSettings_;
    Font* preparedFont_ = nullptr;
    std::string preparedText_;
    float pixelSize_ = 0.0f;
    int visibleLines_ = 0;
    bool valid_ = false;
};

}  // namespace engine
