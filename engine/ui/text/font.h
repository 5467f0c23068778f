#pragma once
// A TrueType or OpenType font (FreeType for the glyph images, HarfBuzz for the advances and kerning)
// with a dynamic glyph atlas: glyphs are rendered into one RGBA texture (white, coverage in alpha) as
// labels ask for them, each at the pixel size and style it is drawn with.
//
// When the atlas is full it grows (256, 512, ... up to 2048 square) and every glyph is rendered again;
// at its largest it is cleared and keeps only the glyphs of the request that did not fit. Either way
// the glyphs' texture coordinates change: the font tells the labels it tracks (they rebuild) and the
// texture-rebuilt listeners. Main thread only.
//
// Shaping keeps one glyph per character: ligatures are off, kerning is on; a character whose glyph
// the font merged into the one before gets no glyph and no advance. A character the font has no glyph
// for is drawn as nothing (the first one logs a line naming the font and the character).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/text/glyph_table.h"

namespace engine {

class Text;

enum class FontStyle : std::int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// One character after shaping, in pixels at the size it was shaped for.
struct ShapedCharacter {
    std::uint32_t codepoint = 0;
    std::uint32_t glyph = 0;  // 0: nothing to draw
    float advance = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

// A glyph in the atlas: its image's size and placement (pixels from the pen, y up from the baseline
// to the image's top) and its texture rectangle (u0, v0 at the bottom-left, u1, v1 at the top-right).
struct AtlasGlyph {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
};

class Font final : public Object {
public:
    static constexpr int kInitialAtlasSize = 256;
    static constexpr int kMaxAtlasSize = 2048;
    // The atlas a font that draws a whole game's labels should start with on a screen this tall:
    // kMaxAtlasSize above kLargeScreenHeight, else kInitialAtlasSize.
    static constexpr int kLargeScreenHeight = 1280;
    static int StartAtlasSize(int screenHeight);

    // The font in the file; none (with one log line) when the file is missing or not a font. The
    // atlas starts at atlasSize (kept within kInitialAtlasSize..kMaxAtlasSize) and grows when full.
    static Handle<Font> Load(const std::string& path, int atlasSize = kInitialAtlasSize);
    Font();
    ~Font() override;

    // Ascent above and descent below the baseline (descent negative) and the distance of two baselines,
    // at a pixel size.
    float Ascent(float pixelSize) const;
    float Descent(float pixelSize) const;
    float LineHeight(float pixelSize) const;

    // Shapes one line of text (no line breaks) into one entry per character (the list is cleared).
    void Shape(std::u32string_view text, float pixelSize, std::vector<ShapedCharacter>& out);
    // Renders every glyph of the text that the atlas lacks at this size and style. False when a
    // character has no glyph in the font.
    bool RequestCharactersInTexture(std::string_view utf8, float pixelSize,
                                    FontStyle style = FontStyle::Normal);
    // The same for glyphs already shaped; the atlas entries stay valid until the next request.
    void RequestGlyphs(const std::vector<ShapedCharacter>& glyphs, float pixelSize, FontStyle style);
    // The atlas entry of a glyph requested before, or null.
    const AtlasGlyph* FindGlyph(std::uint32_t glyph, float pixelSize, FontStyle style) const;

    Texture2D* texture() const { return atlas_.Get(); }
    int atlasSize() const { return atlasSize_; }
    int atlasRebuildCount() const { return rebuilds_; }
    std::size_t glyphCount() const { return glyphs_.size(); }

    // Labels that show this font: told (FontTextureChanged) when the atlas was rebuilt.
    void TrackText(Text& text);
    void UntrackText(Text& text);
    // Every font's rebuild notice, after the tracked labels.
    static int AddTextureRebuiltListener(std::function<void(Font&)> listener);
    static void RemoveTextureRebuiltListener(int id);

private:
    struct Library;
    struct Face;
    static std::uint64_t Key(std::uint32_t glyph, float pixelSize, FontStyle style);
    // Renders into the atlas; false when it did not fit.
    bool Render(std::uint64_t key, std::uint32_t glyph, int size26, FontStyle style, AtlasGlyph& out);
    bool Place(int width, int height, int& x, int& y);
    void ResetPacking();
    bool Ensure(std::uint32_t glyph, float pixelSize, FontStyle style);
    // Grows (or clears) the atlas and renders again what it keeps; then tells the listeners.
    void Rebuild(const std::vector<std::uint64_t>& mustKeep);
    void Upload();
    void ReportMissing(std::uint32_t codepoint);

    std::unique_ptr<Face> face_;
    GlyphTable<AtlasGlyph> glyphs_;
    std::vector<std::uint64_t> pending_;  // keys of the request being served
    std::vector<Color32> pixels_;
    Handle<Texture2D> atlas_;
    int atlasSize_ = kInitialAtlasSize;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
    bool dirty_ = false;
    bool reportedMissing_ = false;
    int rebuilds_ = 0;
    std::vector<Text*> tracked_;
    std::vector<std::uint32_t> scratchCodepoints_;
    std::vector<ShapedCharacter> scratchShaped_;
};

}  // namespace engine
