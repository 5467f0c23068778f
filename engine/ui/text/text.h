#pragma once
// A text label: a graphic that draws its text in a font (one quad per character, see
// TextGenerator) and offers its preferred size to layouts, computed at once when asked.
//
// Scale: the label's pixels per unit is the canvas's scale factor divided by finalVertexScaling()
// (1 here; labels of the layers above give their own), or 1 without a canvas. The glyphs are drawn at
// fontSize x pixelsPerUnit pixels and the quads scaled back by 1 / pixelsPerUnit, so a final scaling
// above 1 renders coarser glyphs at the same size on screen. When pixelsPerUnit is exactly 1 the
// quads are copied as generated (no scaling, no pixel rounding); otherwise they are scaled and, on a
// pixel-perfect canvas, moved so the first vertex lands on a pixel.
//
// Text: SetText stores a copy; ShowSharedCharacters shows characters the caller owns (a pointer and
// a length, read at every rebuild, never copied) until the next SetText with a different value.
// Setting an empty text over a non-empty one marks the vertices dirty; a different non-empty text
// marks vertices and layout; onTextChanged is called in both cases. Rich text markup is not
// interpreted (the flag is stored).
//
// A label without a font draws nothing and logs once. While enabled it is tracked by its font, so a
// rebuilt atlas rebuilds it. Main thread only.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/font_data.h"
#include "engine/ui/text/text_generator.h"

namespace engine {

class Text : public MaskableGraphic, public ILayoutElement {
public:
    // The font new labels get (FontData::defaultFontData); empty when none is installed.
    static inline Handle<Font> defaultFont;
    // What numbers are written with (a score, a count, a timer): a label readies them at each new pixel
    // size it is laid out at.
    static constexpr std::string_view kNumberCharacters = " 0123456789+-.,:x%";

    Text();
    Text(const Text& other);
    ~Text() override;
    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }

    // Called with the label each time its text changes through SetText.
    std::function<void(Text&)> onTextChanged;

    std::string_view text() const;
    virtual void SetText(std::string_view value);
    // Shows `length` characters (bytes of UTF-8) at `characters`, which the caller keeps alive and
    // unchanged between its own publications. Marks nothing dirty.
    void ShowSharedCharacters(const char* characters, std::size_t length);
    bool showsSharedCharacters() const { return shared_ != nullptr; }

    const FontData& fontData() const { return m_FontData; }
    Font* font() const { return m_FontData.m_Font.Get(); }
    virtual void SetFont(Font* font);
    int fontSize() const { return m_FontData.m_FontSize; }
    virtual void SetFontSize(int size);
    FontStyle fontStyle() const { return m_FontData.m_FontStyle; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return m_FontData.m_Alignment; }
    void SetAlignment(TextAnchor anchor);
    float lineSpacing() const { return m_FontData.m_LineSpacing; }
    void SetLineSpacing(float spacing);
    HorizontalWrapMode horizontalOverflow() const { return m_FontData.m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return m_FontData.m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const { return m_FontData.m_BestFit; }
    void SetResizeTextForBestFit(bool value);
    void SetResizeTextMinSize(int size);
    void SetResizeTextMaxSize(int size);
    bool supportRichText() const { return m_FontData.m_RichText; }
    void SetSupportRichText(bool value);

    // The per-label factor between the canvas's scale and the glyphs' raster scale.
    virtual float finalVertexScaling() const { return 1.0f; }
    float pixelsPerUnit() const;
    float pixelsPerUnitUnscaled() const;

    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
    TextGenerator& cachedTextGenerator() { return generator_; }
    TextGenerator& cachedTextGeneratorForLayout() { return layoutGenerator_; }
    // Forgets what the generators computed, so the next rebuild and size query lay the text out anew.
    void InvalidateTextCache();

    Texture* mainTexture() const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }

    // The font's side.
    void FontTextureChanged();
    void ForgetFont(const Font& font);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

    FontData m_FontData;

private:
    void TrackFont();
    void UntrackFont();

    std::string text_;
    const char* shared_ = nullptr;
    std::size_t sharedLength_ = 0;
    TextGenerator generator_;
    mutable TextGenerator layoutGenerator_;
    Font* trackedFont_ = nullptr;
    bool ignoreFontRebuild_ = false;
    bool reportedNoFont_ = false;
    // The font, size and style this label last readied its characters for (see OnPopulateMesh).
    Font* preparedFont_ = nullptr;
    float preparedSize_ = 0.0f;
    FontStyle preparedStyle_ = FontStyle::Normal;
    std::array<UIVertex, 4> quad_;
};

}  // namespace engine
