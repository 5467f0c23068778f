/*
 * Keeps a label's characters and font settings, marks the graphic dirty when they change, and
 * turns them into quads when it is rebuilt. Two generators work from the same settings: one holds
 * the drawn vertices, the other answers size queries, so a query between rebuilds leaves the drawn
 * layout alone. Both work in pixels, and their results are divided by pixelsPerUnit() on the way
 * out. An enabled label registers with its font, whose notice of a changed atlas discards the
 * cached vertices.
 */
#include "engine/ui/text/text.h"

#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/ui/canvas.h"

namespace engine {

// Reads the static handle at the time of the call, so installing another default font later does
// not change labels already constructed.
FontData FontData::defaultFontData() {
    FontData data;
    data.m_Font = Text::defaultFont;
    return data;
}

Text::Text() : m_FontData(FontData::defaultFontData()) { text_.reserve(16); }

// The text is taken through text(), so the copy of a label that shows shared characters owns its
// string and does not depend on the caller's buffer. The generators, the tracked font and the
// prepared size start at their defaults.
Text::Text(const Text& other)
    : MaskableGraphic(other),
      ILayoutElement(other),
      onTextChanged(other.onTextChanged),
      m_FontData(other.m_FontData),
      text_(other.text()) {}

Text::~Text() { UntrackFont(); }

std::string_view Text::text() const {
    if (shared_ != nullptr) return std::string_view(shared_, sharedLength_);
    return text_;
}

void Text::SetText(std::string_view value) {
    if (value.empty()) {
        if (text().empty()) return;
        // sharedLength_ may keep its old value here: text() reads it only while shared_ is set.
        shared_ = nullptr;
        text_.clear();
        if (onTextChanged) onTextChanged(*this);
        SetVerticesDirty();
        return;
    }
    // Compared by content: a value equal to the shared characters returns here and the shared view
    // stays in place.
    if (text() == value) return;
    // Copied before the shared view is dropped: the value may point into it.
    text_.assign(value.data(), value.size());
    shared_ = nullptr;
    sharedLength_ = 0;
    // The callback runs once the new text is in place, so text() gives the new value inside it,
    // and before anything is marked dirty.
    if (onTextChanged) onTextChanged(*this);
    SetVerticesDirty();
    SetLayoutDirty();
}

// A null pointer ends the sharing and text_ shows again, whatever length is passed: (nullptr, 5)
// stores length 0.
void Text::ShowSharedCharacters(const char* characters, std::size_t length) {
    shared_ = characters;
    sharedLength_ = characters != nullptr ? length : 0;
}

void Text::SetFont(Font* font) {
    if (this->font() == font) return;
    UntrackFont();
    m_FontData.m_Font = HandleOf(font);
    // A disabled label is not tracked here; OnEnable does it later with the font set by then.
    if (isActiveAndEnabled()) TrackFont();
    InvalidateTextCache();
    SetAllDirty();
}

// As in the setters below, an equal value returns early, so setting the same size every frame
// causes no rebuild.
void Text::SetFontSize(int size) {
    if (m_FontData.m_FontSize == size) return;
    m_FontData.m_FontSize = size;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFontStyle(FontStyle style) {
    if (m_FontData.m_FontStyle == style) return;
    m_FontData.m_FontStyle = style;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetAlignment(TextAnchor anchor) {
    if (m_FontData.m_Alignment == anchor) return;
    m_FontData.m_Alignment = anchor;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetLineSpacing(float spacing) {
    if (m_FontData.m_LineSpacing == spacing) return;
    m_FontData.m_LineSpacing = spacing;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (m_FontData.m_HorizontalOverflow == mode) return;
    m_FontData.m_HorizontalOverflow = mode;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (m_FontData.m_VerticalOverflow == mode) return;
    m_FontData.m_VerticalOverflow = mode;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetResizeTextForBestFit(bool value) {
    if (m_FontData.m_BestFit == value) return;
    m_FontData.m_BestFit = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

// Stored as given. The limits are applied in ChooseBestFit: the scaled minimum is raised to at
// least 1 pixel and the maximum to at least the minimum.
void Text::SetResizeTextMinSize(int size) {
    if (m_FontData.m_MinSize == size) return;
    m_FontData.m_MinSize = size;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetResizeTextMaxSize(int size) {
    if (m_FontData.m_MaxSize == size) return;
    m_FontData.m_MaxSize = size;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetSupportRichText(bool value) {
    if (m_FontData.m_RichText == value) return;
    m_FontData.m_RichText = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

// A canvas scale of 3 with a final scaling of 2 gives 1.5 glyph pixels per unit.
float Text::pixelsPerUnit() const {
    const Canvas* own = canvas();
    if (own == nullptr) return 1.0f;
    return own->scaleFactor() / finalVertexScaling();
}

float Text::pixelsPerUnitUnscaled() const {
    const Canvas* own = canvas();
    return own != nullptr ? own->scaleFactor() : 1.0f;
}

// Populate compares these settings with those of its last call to decide whether to lay out again.
// A field not filled in here keeps its default, so a property that affects the layout has to be
// copied here to take effect.
TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const {
    TextGenerationSettings settings;
    settings.generationExtents = extents;
    settings.font = font();
    settings.color = color_;
    settings.fontSize = m_FontData.m_FontSize;
    settings.lineSpacing = m_FontData.m_LineSpacing;
    settings.richText = m_FontData.m_RichText;
    settings.scaleFactor = pixelsPerUnitUnscaled() / finalVertexScaling();
    settings.fontStyle = m_FontData.m_FontStyle;
    settings.textAnchor = m_FontData.m_Alignment;
    settings.alignByGeometry = m_FontData.m_AlignByGeometry;
    settings.resizeTextForBestFit = m_FontData.m_BestFit;
    settings.resizeTextMinSize = m_FontData.m_MinSize;
    settings.resizeTextMaxSize = m_FontData.m_MaxSize;
    settings.verticalOverflow = m_FontData.m_VerticalOverflow;
    settings.horizontalOverflow = m_FontData.m_HorizontalOverflow;
    settings.pivot = rectTransform().pivot();
    return settings;
}

void Text::InvalidateTextCache() {
    generator_.Invalidate();
    layoutGenerator_.Invalidate();
}

Texture* Text::mainTexture() const {
    if (Font* f = font()) {
        if (Texture2D* atlas = f->texture()) return atlas;
    }
    return Graphic::mainTexture();
}

float Text::preferredWidth() const {
    if (font() == nullptr) return 0.0f;
    // The extents are empty because the width query breaks lines only at "\n". Its result comes in
    // pixels: 300 pixels at 1.5 pixels per unit are 200 units.
    const TextGenerationSettings settings = GetGenerationSettings(Vector2());
    return layoutGenerator_.GetPreferredWidth(text(), settings) / pixelsPerUnit();
}

float Text::preferredHeight() const {
    if (font() == nullptr) return 0.0f;
    // When wrapping, the height follows from the rect's current width, so the width has to be set
    // before the height is asked for.
    const TextGenerationSettings settings =
        GetGenerationSettings(Vector2(rectTransform().rect().width, 0.0f));
    return layoutGenerator_.GetPreferredHeight(text(), settings) / pixelsPerUnit();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    Font* f = font();
    if (f == nullptr) {
        vh.Clear();
        if (!reportedNoFont_) {
            reportedNoFont_ = true;
            Log::Warning(LogChannel::Ui,
                         "Text '" + gameObject().name() + "': no font; the label draws nothing");
        }
        return;
    }
    const Vector2 extents = rectTransform().rect().size();
    const TextGenerationSettings settings = GetGenerationSettings(extents);
    // The generation may grow the atlas: this label is being rebuilt anyway, so its own notice is
    // ignored. Other labels rebuild from the notice before this one touches the buffer.
    ignoreFontRebuild_ = true;
    const std::string_view shown = text();
    generator_.Populate(shown, settings);
    // A label's number changes while the game plays (a score counts up): its first layout at a pixel
    // size readies the characters numbers are written with at that size, so the atlas is filled now
    // rather than one new digit at a time mid-run. Readying may grow the atlas, which moves glyphs:
    // the text is laid out again after it.
    if (preparedFont_ != f || preparedSize_ != generator_.fontSizeUsed() ||
        preparedStyle_ != settings.fontStyle) {
        preparedFont_ = f;
        preparedSize_ = generator_.fontSizeUsed();
        preparedStyle_ = settings.fontStyle;
        // This replaces the generator's shaped text with the number characters and clears its
        // valid flag, so the Populate after it does not return early and builds the vertices from
        // the label's own text.
        generator_.PrepareCharacters(kNumberCharacters, settings);
        generator_.Populate(shown, settings);
    }
    ignoreFontRebuild_ = false;

    vh.Clear();
    const std::vector<UIVertex>& verts = generator_.verts();
    // For "ab" there are 12 vertices, so 12 / 4 - 1 = 2 quads. The test for 4 keeps the unsigned
    // subtraction from wrapping when there are no vertices.
    const std::size_t quads = verts.size() >= 4 ? verts.size() / 4 - 1 : 0;  // the caret is left out
    const float ppu = pixelsPerUnit();
    if (ppu == 1.0f) {
        for (std::size_t q = 0; q < quads; ++q)
            vh.AddUIVertexQuad(std::span<const UIVertex>(&verts[q * 4], 4));
        return;
    }
    const float unitsPerPixel = 1.0f / ppu;
    Vector2 offset;
    // One offset, taken from the first vertex, moves the whole text, so the pixel adjustment does
    // not change the spacing between glyphs.
    if (quads > 0) {
        const Vector2 first(verts[0].position.x * unitsPerPixel, verts[0].position.y * unitsPerPixel);
        offset = PixelAdjustPoint(first) - first;
    }
    for (std::size_t q = 0; q < quads; ++q) {
        for (std::size_t k = 0; k < 4; ++k) {
            // A copy is scaled, not the generator's vertex: Populate can return early at the next
            // rebuild and leave the same vertices in use, which would then be scaled twice.
            UIVertex v = verts[q * 4 + k];
            v.position.x = v.position.x * unitsPerPixel + offset.x;
            v.position.y = v.position.y * unitsPerPixel + offset.y;
            v.position.z *= unitsPerPixel;
            quad_[k] = v;
        }
        vh.AddUIVertexQuad(quad_);
    }
}

void Text::FontTextureChanged() {
    if (ignoreFontRebuild_ || !isActiveAndEnabled()) return;
    // The text and settings are unchanged, so without this Populate would return early and keep
    // the texture coordinates of the old atlas.
    generator_.Invalidate();
    if (CanvasUpdateRegistry::IsRebuildingGraphics() || CanvasUpdateRegistry::IsRebuildingLayout()) {
        // Mid-update: rebuilt now, so this frame draws the glyphs where the new atlas has them.
        UpdateGeometry();
    } else {
        SetAllDirty();
    }
}

// Drops the pointer without calling the font, so a later OnDisable or destructor does not use it.
void Text::ForgetFont(const Font& f) {
    if (trackedFont_ == &f) trackedFont_ = nullptr;
}

void Text::TrackFont() {
    Font* f = font();
    if (f == trackedFont_) return;
    UntrackFont();
    if (f != nullptr) f->TrackText(*this);
    trackedFont_ = f;
}

// The pointer is cleared after the call, so OnDisable followed by the destructor untracks once.
void Text::UntrackFont() {
    if (trackedFont_ != nullptr) trackedFont_->UntrackText(*this);
    trackedFont_ = nullptr;
}

void Text::OnEnable() {
    MaskableGraphic::OnEnable();
    // While disabled the label ignores atlas changes, so vertices kept from before may hold old
    // texture coordinates.
    generator_.Invalidate();
    TrackFont();
}

void Text::OnDisable() {
    UntrackFont();
    MaskableGraphic::OnDisable();
}

}  // namespace engine
