/*
 * Turns a text into positioned quads in steps that hand over through member buffers: Prepare
 * shapes the text into unitShape_, BreakLines cuts that into lines_, and Emit writes verts_.
 * Shaping is done at a pixel size of 1 and the advances are multiplied by the wanted size later,
 * so trying many sizes costs no new shaping. Populate runs all the steps and requests the glyphs
 * before Emit looks them up. The size queries stop after the line breaks; they overwrite the shape
 * and line buffers but leave the vertices alone.
 */
#include "engine/ui/text/text_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

// Decides where a line may wrap, what is trimmed from the end of a line's width, and which
// characters get a flat quad.
bool IsWhitespace(std::uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0xA0 || cp == 0x3000; }
bool IsLineBreak(std::uint32_t cp) { return cp == '\n'; }

// y grows upwards, so top is the larger value. The corners go in the order top-left, top-right,
// bottom-right, bottom-left.
void PushQuad(std::vector<UIVertex>& out, float left, float top, float right, float bottom,
              const Vector4& uvTL, const Vector4& uvBR, Color32 color) {
    UIVertex v;
    v.color = color;
    v.position = Vector3(left, top, 0.0f);
    v.uv0 = uvTL;
    out.push_back(v);
    v.position = Vector3(right, top, 0.0f);
    v.uv0 = Vector4(uvBR.x, uvTL.y, 0.0f, 0.0f);
    out.push_back(v);
    v.position = Vector3(right, bottom, 0.0f);
    v.uv0 = uvBR;
    out.push_back(v);
    v.position = Vector3(left, bottom, 0.0f);
    v.uv0 = Vector4(uvTL.x, uvBR.y, 0.0f, 0.0f);
    out.push_back(v);
}

// Stands in for a character that draws nothing, so that character i keeps its vertices at 4 * i.
void PushPoint(std::vector<UIVertex>& out, float x, float y, Color32 color) {
    PushQuad(out, x, y, x, y, Vector4(), Vector4(), color);
}

}  // namespace

TextGenerator::TextGenerator() {
    codepoints_.reserve(64);
    unitShape_.reserve(64);
    lines_.reserve(8);
    verts_.reserve(256);
    lastText_.reserve(64);
    preparedText_.reserve(64);
}

// The cache is keyed by font and text only, since the shape does not depend on the size.
// Invalidate does not clear it: a new layout of the same text reuses the shape.
bool TextGenerator::Prepare(std::string_view text, const TextGenerationSettings& settings) {
    Font* font = settings.font;
    if (font == nullptr) return false;
    if (preparedFont_ == font && preparedText_ == text) return true;
    preparedFont_ = font;
    preparedText_.assign(text.data(), text.size());
    DecodeUtf8(text, codepoints_);
    unitShape_.clear();
    const std::u32string_view all(reinterpret_cast<const char32_t*>(codepoints_.data()), codepoints_.size());
    std::size_t start = 0;
    // The extra round at i == size closes the last piece, which has no "\n" after it. "ab\ncd" is
    // shaped as "ab" and "cd", with the break put back between them so that it still counts as a
    // character.
    for (std::size_t i = 0; i <= all.size(); ++i) {
        if (i < all.size() && !IsLineBreak(all[i])) continue;
        font->Shape(all.substr(start, i - start), 1.0f, lineShape_);
        unitShape_.insert(unitShape_.end(), lineShape_.begin(), lineShape_.end());
        if (i < all.size()) {
            ShapedCharacter lineBreak;
            lineBreak.codepoint = '\n';
            unitShape_.push_back(lineBreak);
        }
        start = i + 1;
    }
    return true;
}

// Greedy wrapping. With 5 pixels per character and a limit of 20, "ab cd" reaches 20 after "c";
// "d" would make 25, so the line ends after the space, with a width of 10, and "cd" starts the
// next one.
void TextGenerator::BreakLines(float pixelSize, float widthLimit) {
    lines_.clear();
    const int n = static_cast<int>(unitShape_.size());
    int lineStart = 0;
    int lastSpace = -1;
    float pen = 0.0f;
    const auto finish = [&](int end) {
        Line line;
        line.start = lineStart;
        line.end = end;
        float width = 0.0f;
        float trimmed = 0.0f;
        for (int i = lineStart; i < end; ++i) {
            const ShapedCharacter& ch = unitShape_[static_cast<std::size_t>(i)];
            width += ch.advance * pixelSize;
            // The width stops at the last visible character, so trailing spaces do not shift
            // centred or right-aligned lines.
            if (!IsWhitespace(ch.codepoint) && !IsLineBreak(ch.codepoint)) trimmed = width;
        }
        line.width = trimmed;
        lines_.push_back(line);
    };
    for (int i = 0; i < n; ++i) {
        const ShapedCharacter& ch = unitShape_[static_cast<std::size_t>(i)];
        if (IsLineBreak(ch.codepoint)) {
            finish(i + 1);
            lineStart = i + 1;
            lastSpace = -1;
            pen = 0.0f;
            continue;
        }
        const float advance = ch.advance * pixelSize;
        // Whitespace may run past the limit without wrapping. The i > lineStart test leaves at
        // least one character on a line, so a limit narrower than a glyph makes no empty lines.
        if (!IsWhitespace(ch.codepoint) && i > lineStart && pen + advance > widthLimit) {
            if (lastSpace >= lineStart) {
                finish(lastSpace + 1);
                lineStart = lastSpace + 1;
                pen = 0.0f;
                // The characters between the space and i move to the new line, so the pen restarts
                // at their total advance.
                for (int k = lineStart; k < i; ++k)
                    pen += unitShape_[static_cast<std::size_t>(k)].advance * pixelSize;
            } else {
                // No space on this line: the word itself is split before character i.
                finish(i);
                lineStart = i;
                pen = 0.0f;
            }
            lastSpace = -1;
        }
        if (IsWhitespace(ch.codepoint)) lastSpace = i;
        pen += advance;
    }
    // Runs even when nothing is left, so an empty text has one line and "a\n" has two.
    finish(n);
}

// With ascent 15, descent -5, line distance 24 and spacing 1, three lines take 20 + 2 * 24 = 68
// pixels.
float TextGenerator::BlockHeight(const Font& font, float pixelSize, float lineSpacing, int lines) const {
    if (lines <= 0) return 0.0f;
    return (font.Ascent(pixelSize) - font.Descent(pixelSize)) +
           static_cast<float>(lines - 1) * font.LineHeight(pixelSize) * lineSpacing;
}

// Tries whole pixel sizes from the largest down, so the first that fits is the largest that does.
// Sizes 10 to 40 at scale 2 are tried as 80 down to 21; 20 is returned untested. lines_ is left as
// the last size tried broke it.
float TextGenerator::ChooseBestFit(const TextGenerationSettings& settings, const Vector2& extents) {
    const float scale = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
    const int low =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(settings.resizeTextMinSize) * scale)));
    const int high =
        std::max(low, static_cast<int>(std::lround(static_cast<float>(settings.resizeTextMaxSize) * scale)));
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    for (int size = high; size > low; --size) {
        const float px = static_cast<float>(size);
        BreakLines(px, wrap ? extents.x : std::numeric_limits<float>::infinity());
        bool fits = BlockHeight(*settings.font, px, settings.lineSpacing, static_cast<int>(lines_.size())) <=
                    extents.y;
        // Needed even when wrapping, as a single character can be wider than the limit.
        for (const Line& line : lines_) fits = fits && line.width <= extents.x;
        if (fits) return px;
    }
    return static_cast<float>(low);
}

void TextGenerator::PrepareCharacters(std::string_view characters, const TextGenerationSettings& settings) {
    // Needs a successful Populate before it, since that sets the pixel size used here.
    if (!valid_ || settings.font == nullptr || pixelSize_ <= 0.0f) return;
    const float pixelSize = pixelSize_;
    valid_ = false;
    if (!Prepare(characters, settings)) return;
    settings.font->RequestGlyphs(unitShape_, pixelSize, settings.fontStyle);
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    if (valid_ && settings == lastSettings_ && text == lastText_) return true;
    verts_.clear();
    visibleLines_ = 0;
    // Without a font the vertices are already cleared, and valid_ goes false so that a later call
    // cannot return early.
    if (!Prepare(text, settings)) {
        valid_ = false;
        return false;
    }
    lastSettings_ = settings;
    lastText_.assign(text.data(), text.size());
    const float scale = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
    const Vector2 extents(settings.generationExtents.x * scale, settings.generationExtents.y * scale);
    pixelSize_ = settings.resizeTextForBestFit ? ChooseBestFit(settings, extents)
                                               : static_cast<float>(settings.fontSize) * scale;
    // The glyphs first: growing the atlas moves the glyphs of earlier requests, not these.
    settings.font->RequestGlyphs(unitShape_, pixelSize_, settings.fontStyle);
    // A width of zero or less turns wrapping off; otherwise each character would get its own line.
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap && extents.x > 0.0f;
    // Broken again even after best fit, whose last attempt may have been at another size.
    BreakLines(pixelSize_, wrap ? extents.x : std::numeric_limits<float>::infinity());
    Emit(settings, extents);
    valid_ = true;
    return true;
}

void TextGenerator::Emit(const TextGenerationSettings& settings, const Vector2& extents) {
    const Font& font = *settings.font;
    const Color32 color(settings.color);
    const float ascent = font.Ascent(pixelSize_);
    const float lineStep = font.LineHeight(pixelSize_) * settings.lineSpacing;
    const int lineTotal = static_cast<int>(lines_.size());
    int visible = lineTotal;
    // Counts the lines that fit: with block heights of 20, 44 and 68 in an extent of 50, two
    // remain. The small tolerance absorbs float rounding, and an extent of zero height drops
    // nothing.
    if (settings.verticalOverflow == VerticalWrapMode::Truncate && extents.y > 0.0f) {
        visible = 0;
        while (visible < lineTotal &&
               BlockHeight(font, pixelSize_, settings.lineSpacing, visible + 1) <= extents.y + 0.001f)
            ++visible;
    }
    visibleLines_ = visible;
    const float blockHeight = BlockHeight(font, pixelSize_, settings.lineSpacing, visible);
    const float left = -settings.pivot.x * extents.x;
    const float top = (1.0f - settings.pivot.y) * extents.y;
    const float hAlign = HorizontalAlignment(settings.textAnchor);
    const float vAlign = VerticalAlignment(settings.textAnchor);
    // A vAlign of 0 puts the block at the top and 1 at the bottom. With top 50, extent 100, block
    // 44, vAlign 0.5 and ascent 15, the first baseline is 50 - 28 - 15 = 7.
    const float firstBaseline = top - (extents.y - blockHeight) * vAlign - ascent;

    // Used as they are when no line is visible; otherwise the caret ends up after the last visible
    // line.
    float caretX = std::round(left);
    float caretY = std::round(firstBaseline);
    for (int k = 0; k < lineTotal; ++k) {
        const Line& line = lines_[static_cast<std::size_t>(k)];
        if (k >= visible) {
            for (int i = line.start; i < line.end; ++i)
                PushPoint(verts_, std::round(left), std::round(top), color);
            continue;
        }
        // Computed from k rather than from the previous rounded baseline, so rounding errors do
        // not add up: a step of 17.6 gives 0, -18, -35.
        const float baseline = std::round(firstBaseline - static_cast<float>(k) * lineStep);
        const float origin = std::round(left + (extents.x - line.width) * hAlign);
        float pen = 0.0f;
        for (int i = line.start; i < line.end; ++i) {
            const ShapedCharacter& ch = unitShape_[static_cast<std::size_t>(i)];
            const float advance = ch.advance * pixelSize_;
            // Only the position is rounded; pen keeps its fraction, so advances of 7.4 land at 0,
            // 7, 15.
            const float x = origin + std::round(pen);
            if (IsWhitespace(ch.codepoint)) {
                PushQuad(verts_, x, baseline, origin + std::round(pen + advance), baseline, Vector4(),
                         Vector4(), color);
            } else if (const AtlasGlyph* glyph =
                           ch.glyph != 0 ? font.FindGlyph(ch.glyph, pixelSize_, settings.fontStyle) : nullptr;
                       glyph != nullptr && glyph->width > 0) {
                const float gx =
                    origin + std::round(pen + ch.offsetX * pixelSize_) + static_cast<float>(glyph->left);
                const float gy =
                    baseline + std::round(ch.offsetY * pixelSize_) + static_cast<float>(glyph->top);
                PushQuad(verts_, gx, gy, gx + static_cast<float>(glyph->width),
                         gy - static_cast<float>(glyph->height), Vector4(glyph->u0, glyph->v1, 0.0f, 0.0f),
                         Vector4(glyph->u1, glyph->v0, 0.0f, 0.0f), color);
            } else {
                PushPoint(verts_, x, baseline, color);
            }
            pen += advance;
        }
        caretX = origin + std::round(pen);
        caretY = baseline;
    }
    PushPoint(verts_, caretX, caretY, color);
}

// Uses fontSize even when best fit is on, and requests no glyphs, so asking does not touch the
// atlas.
float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    if (!Prepare(text, settings)) return 0.0f;
    const float scale = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
    BreakLines(static_cast<float>(settings.fontSize) * scale, std::numeric_limits<float>::infinity());
    float widest = 0.0f;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    return widest;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    if (!Prepare(text, settings)) return 0.0f;
    const float scale = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
    const float px = static_cast<float>(settings.fontSize) * scale;
    // The extents come in units and are scaled to pixels, as in Populate, so both wrap at the same
    // width.
    const float width = settings.generationExtents.x * scale;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap && width > 0.0f;
    BreakLines(px, wrap ? width : std::numeric_limits<float>::infinity());
    return BlockHeight(*settings.font, px, settings.lineSpacing, static_cast<int>(lines_.size()));
}

}  // namespace engine
