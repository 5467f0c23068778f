/*
 * Turns text into positioned glyphs and keeps their images in a texture atlas. Load opens one copy
 * of the file's bytes in both FreeType and HarfBuzz; Shape yields glyph numbers and advances,
 * RequestGlyphs renders the images the atlas lacks, and FindGlyph then looks them up, in that
 * order. Images are drawn into pixels_ first, and Upload copies them to the texture. The glyph
 * table, the packing pen, pixels_ and atlasSize_ describe one atlas layout, so Rebuild replaces
 * them together before it tells labels and listeners.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

// One transparent texel to the right of and above each image, so filtered sampling at an edge does
// not pick up the neighbouring glyph.
constexpr int kPadding = 1;

// The id is what removal goes by, since std::function objects cannot be compared with each other.
struct Listener {
    int id;
    std::function<void(Font&)> call;
};

struct FontStatics {
    std::vector<Listener> listeners;
    int nextId = 1;
};

// Made on first use and never deleted, so it can still be reached while other static objects are
// being destroyed.
FontStatics& Statics() {
    static auto* statics = new FontStatics();
    return *statics;
}

// Size in 1/64 pixel, the unit FreeType takes: 14.5 becomes 928. Sizes that round to the same 64th
// share one glyph image, and the floor of 1 keeps a zero or negative size from reaching FreeType.
int ToSize26(float pixelSize) { return std::max(1, static_cast<int>(std::lround(pixelSize * 64.0f))); }

}  // namespace

struct Font::Library {
    FT_Library library = nullptr;
    static FT_Library Get() {
        // One FreeType library for the process; never released (fonts may be freed at exit).
        static Library* shared = [] {
            auto* made = new Library();
            // A failed start is remembered as null, which makes each later Load fail with its log
            // line.
            if (FT_Init_FreeType(&made->library) != 0) made->library = nullptr;
            return made;
        }();
        return shared->library;
    }
};

// The font as FreeType and HarfBuzz see it. Neither copies the file, so bytes must stay unchanged
// and outlive ft and blob; the destructor's body releases both before the members, bytes among
// them, go away.
struct Font::Face {
    std::vector<unsigned char> bytes;
    FT_Face ft = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    hb_buffer_t* buffer = nullptr;
    hb_feature_t features[3]{};
    float unitsPerEm = 1000.0f;
    float ascender = 0.0f;
    float descender = 0.0f;
    float height = 0.0f;
    // The size last set on ft, to skip setting it again. 0 matches no request, because ToSize26
    // gives at least 1.
    int currentSize26 = 0;

    ~Face() {
        if (buffer != nullptr) hb_buffer_destroy(buffer);
        if (hbFont != nullptr) hb_font_destroy(hbFont);
        if (hbFace != nullptr) hb_face_destroy(hbFace);
        if (blob != nullptr) hb_blob_destroy(blob);
        if (ft != nullptr) FT_Done_Face(ft);
    }
};

// Defined here rather than in the header because the unique_ptr to Face needs the complete type.
Font::Font() = default;

int Font::StartAtlasSize(int screenHeight) {
    // Labels that fit their text to their rectangle draw their glyphs at screen pixels, so the texels a
    // game's text needs grow with the screen's area. At 540 x 960 the game's text fits 1024 (reached
    // while the first screens are built); at 1080 x 1920 it outgrows that in the middle of a run, where
    // growing means a new pixel copy and texture. Screens that tall start at the largest size.
    return screenHeight > kLargeScreenHeight ? kMaxAtlasSize : kInitialAtlasSize;
}

Font::~Font() {
    // ForgetFont must not track or untrack on this font, as that would change the list being
    // walked.
    for (Text* text : tracked_) text->ForgetFont(*this);
}

Handle<Font> Font::Load(const std::string& path, int atlasSize) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error(LogChannel::Ui, "Font: cannot open '" + path + "'; no font");
        return {};
    }
    auto face = std::make_unique<Face>();
    face->bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    FT_Library library = Library::Get();
    // The tests run in order: FreeType is not called without a library or with an empty file, and
    // FT_IS_SCALABLE reads a face that did open.
    if (library == nullptr || face->bytes.empty() ||
        FT_New_Memory_Face(library, face->bytes.data(), static_cast<FT_Long>(face->bytes.size()), 0,
                           &face->ft) != 0 ||
        !FT_IS_SCALABLE(face->ft)) {
        if (face->ft != nullptr) {
            FT_Done_Face(face->ft);
            // Cleared so that ~Face does not release the same face a second time.
            face->ft = nullptr;
        }
        Log::Error(LogChannel::Ui, "Font: '" + path + "' is not a scalable font; no font");
        return {};
    }
    face->blob = hb_blob_create(reinterpret_cast<const char*>(face->bytes.data()),
                                static_cast<unsigned int>(face->bytes.size()), HB_MEMORY_MODE_READONLY,
                                nullptr, nullptr);
    face->hbFace = hb_face_create(face->blob, 0);
    face->hbFont = hb_font_create(face->hbFace);
    const int upem = static_cast<int>(face->ft->units_per_EM);
    // Positions come in font units and are scaled here, unhinted: advances grow exactly with the size.
    hb_font_set_scale(face->hbFont, upem, upem);
    face->buffer = hb_buffer_create();
    // With ligatures off, characters keep glyphs of their own, which the one entry per character
    // in Shape builds on.
    hb_feature_from_string("-liga", -1, &face->features[0]);
    hb_feature_from_string("-clig", -1, &face->features[1]);
    hb_feature_from_string("-dlig", -1, &face->features[2]);
    // The fallback keeps the metric and advance scaling from dividing by zero.
    face->unitsPerEm = static_cast<float>(upem > 0 ? upem : 1000);
    face->ascender = static_cast<float>(face->ft->ascender);
    face->descender = static_cast<float>(face->ft->descender);
    face->height = static_cast<float>(face->ft->height);

    auto font = std::make_shared<Font>();
    font->face_ = std::move(face);
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // "fonts/Title.ttf" becomes "Title"; a name whose only dot comes first is kept whole.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    font->SetName(name);
    // Room for every glyph a 2048 atlas holds at the game's sizes: adding one in play allocates nothing.
    font->glyphs_.Reserve(2048);
    font->pending_.reserve(512);
    font->ResetPacking();
    const int startSize = std::clamp(atlasSize, kInitialAtlasSize, kMaxAtlasSize);
    font->atlasSize_ = startSize;
    // White even where transparent, so filtering at a glyph's edge blends the alpha and does not
    // darken the colour.
    font->pixels_.assign(static_cast<std::size_t>(startSize) * static_cast<std::size_t>(startSize),
                         Color32(255, 255, 255, 0));
    font->atlas_ = Texture2D::Create(startSize, startSize, TextureFormat::RGBA32, false);
    if (font->atlas_) font->atlas_->SetName("Font Texture " + name);
    // Nothing is rendered yet; the flag makes Upload send the blank pixels.
    font->dirty_ = true;
    font->Upload();
    return World::Instance().AdoptAsset(std::move(font));
}

// The face's metrics are in font units: an ascender of 800 at 1000 units per em and 20 pixels
// gives 16.
float Font::Ascent(float pixelSize) const { return face_->ascender * pixelSize / face_->unitsPerEm; }
float Font::Descent(float pixelSize) const { return face_->descender * pixelSize / face_->unitsPerEm; }
float Font::LineHeight(float pixelSize) const { return face_->height * pixelSize / face_->unitsPerEm; }

// Packs glyph (bits 0 to 31), size in 1/64 pixel (32 to 61) and style (62 and 63). Glyph 5, bold,
// at 16 pixels is 5 | 1024 << 32 | 1 << 62. Rebuild takes keys apart by the same layout, so the
// two must change together, and a size must stay below 2^30 to keep out of the style bits.
std::uint64_t Font::Key(std::uint32_t glyph, float pixelSize, FontStyle style) {
    return static_cast<std::uint64_t>(glyph) | (static_cast<std::uint64_t>(ToSize26(pixelSize)) << 32) |
           (static_cast<std::uint64_t>(style) << 62);
}

// HarfBuzz returns glyphs, not characters; each glyph's cluster is the index of the character it
// came from and picks the entry to fill. The first glyph of a cluster sets the entry, and further
// ones only add their advance.
void Font::Shape(std::u32string_view text, float pixelSize, std::vector<ShapedCharacter>& out) {
    out.clear();
    if (text.empty()) return;
    out.resize(text.size());
    // A separate marker is needed because 0 is a real answer from HarfBuzz: the font has no such
    // glyph.
    constexpr std::uint32_t kUnassigned = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out[i].codepoint = text[i];
        out[i].glyph = kUnassigned;
    }
    hb_buffer_t* buffer = face_->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    // At this level combining marks keep their own cluster instead of joining their base
    // character's, so they get their own entries.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    // hb_shape needs a direction and script; they are guessed from the text, so this must come
    // after the text is added.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face_->hbFont, buffer, face_->features, 3);
    unsigned int count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const float scale = pixelSize / face_->unitsPerEm;
    for (unsigned int g = 0; g < count; ++g) {
        const std::size_t c = infos[g].cluster;
        if (c >= out.size()) continue;
        ShapedCharacter& ch = out[c];
        const float advance = static_cast<float>(positions[g].x_advance) * scale;
        if (ch.glyph == kUnassigned) {
            ch.glyph = infos[g].codepoint;
            ch.advance = advance;
            ch.offsetX = static_cast<float>(positions[g].x_offset) * scale;
            ch.offsetY = static_cast<float>(positions[g].y_offset) * scale;
        } else {
            ch.advance += advance;
        }
    }
    // The order of the cases matters: merged characters and control characters such as tab are
    // settled first, so they do not use up the single missing-glyph warning.
    for (ShapedCharacter& ch : out) {
        if (ch.glyph == kUnassigned) {
            ch.glyph = 0;
            ch.advance = 0.0f;
        } else if (ch.codepoint < 0x20 || ch.codepoint == 0x7F) {
            ch.glyph = 0;
            ch.advance = 0.0f;
        } else if (ch.glyph == 0) {
            ReportMissing(ch.codepoint);
            ch.advance = 0.0f;
        }
    }
}

void Font::ReportMissing(std::uint32_t codepoint) {
    if (reportedMissing_) return;
    // Set for the whole font, so a different missing character later is not logged either.
    reportedMissing_ = true;
    char hex[16];
    std::snprintf(hex, sizeof(hex), "U+%04X", static_cast<unsigned>(codepoint));
    Log::Warning(LogChannel::Ui,
                 "Font '" + name() + "': no glyph for " + hex + "; such characters are left out");
}

bool Font::RequestCharactersInTexture(std::string_view utf8, float pixelSize, FontStyle style) {
    DecodeUtf8(utf8, scratchCodepoints_);
    std::u32string_view view(reinterpret_cast<const char32_t*>(scratchCodepoints_.data()),
                             scratchCodepoints_.size());
    bool complete = true;
    // Line by line: line breaks are not shaped.
    std::size_t start = 0;
    // Runs one step past the end so that the last line is handled without a closing line break.
    for (std::size_t i = 0; i <= view.size(); ++i) {
        if (i < view.size() && view[i] != U'\n') continue;
        Shape(view.substr(start, i - start), pixelSize, scratchShaped_);
        for (const ShapedCharacter& ch : scratchShaped_) {
            if (ch.glyph == 0 && ch.codepoint >= 0x20 && ch.codepoint != 0x7F) complete = false;
        }
        RequestGlyphs(scratchShaped_, pixelSize, style);
        start = i + 1;
    }
    return complete;
}

// Serves one request: renders what is missing, rebuilds at most once if something does not fit,
// and uploads once at the end rather than per glyph.
void Font::RequestGlyphs(const std::vector<ShapedCharacter>& glyphs, float pixelSize, FontStyle style) {
    pending_.clear();
    bool overflow = false;
    const int size26 = ToSize26(pixelSize);
    for (const ShapedCharacter& ch : glyphs) {
        if (ch.glyph == 0) continue;
        const std::uint64_t key = Key(ch.glyph, pixelSize, style);
        // Glyphs already in the atlas are listed as well, because a rebuild at the largest size
        // keeps nothing but this list. After an overflow the loop only goes on collecting keys;
        // Rebuild renders them.
        pending_.push_back(key);
        if (overflow || glyphs_.Contains(key)) continue;
        AtlasGlyph entry;
        if (Render(key, ch.glyph, size26, style, entry)) {
            // Glyphs without an image are stored too, so they are not rendered again on each
            // request.
            glyphs_.Insert(key, entry);
        } else {
            overflow = true;
        }
    }
    if (overflow) Rebuild(pending_);
    // Does nothing after a rebuild that has already uploaded.
    Upload();
}

// Ask with the size and style of the request; another size finds nothing unless it rounds to the
// same 64th of a pixel.
const AtlasGlyph* Font::FindGlyph(std::uint32_t glyph, float pixelSize, FontStyle style) const {
    return glyphs_.Find(Key(glyph, pixelSize, style));
}

void Font::ResetPacking() {
    // The first texels stay transparent: empty glyphs point there.
    penX_ = 2;
    penY_ = 0;
    rowHeight_ = 2;
}

// Packs in rows from the bottom, each as tall as its tallest image. In a 256 atlas with the pen at
// x = 250, a width of 10 would end at 260, so a new row starts above the current one at x = 0.
// Room left over in a finished row is not used again.
bool Font::Place(int width, int height, int& x, int& y) {
    if (width > atlasSize_ || height > atlasSize_) return false;
    if (penX_ + width > atlasSize_) {
        penY_ += rowHeight_;
        penX_ = 0;
        rowHeight_ = 0;
    }
    if (penY_ + height > atlasSize_) return false;
    x = penX_;
    y = penY_;
    penX_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return true;
}

// False means only that the atlas has no room. A glyph that FreeType cannot load or draw returns
// true with a zero-sized entry, since growing the atlas would not help it.
bool Font::Render(std::uint64_t, std::uint32_t glyph, int size26, FontStyle style, AtlasGlyph& out) {
    FT_Face ft = face_->ft;
    if (face_->currentSize26 != size26) {
        // At 72 dots per inch a point is a pixel, so size26 is passed on as it is.
        if (FT_Set_Char_Size(ft, 0, size26, 72, 72) != 0) return true;  // nothing drawable at that size
        face_->currentSize26 = size26;
    }
    out = AtlasGlyph();
    // Light hinting fits shapes vertically only, which suits the unhinted horizontal advances from
    // Shape.
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return true;
    FT_GlyphSlot slot = ft->glyph;
    // Both change the outline, so they must come before the glyph is rendered. Shape does not know
    // the style: advances are the same for all four.
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) FT_GlyphSlot_Embolden(slot);
    if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) FT_GlyphSlot_Oblique(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return true;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    if (width == 0 || height == 0) return true;
    int x = 0;
    int y = 0;
    if (!Place(width + kPadding, height + kPadding, x, y)) return false;
    out.width = width;
    out.height = height;
    const auto size = static_cast<std::size_t>(atlasSize_);
    for (int row = 0; row < height; ++row) {
        // Bitmap rows run from the top; texture rows from the bottom.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        // With y = 20 and height 10, bitmap row 0 lands in texture row 29 and row 9 in row 20.
        const std::size_t targetRow = static_cast<std::size_t>(y + height - 1 - row);
        for (int col = 0; col < width; ++col)
            pixels_[targetRow * size + static_cast<std::size_t>(x + col)] =
                Color32(255, 255, 255, source[col]);
    }
    // Coordinates are fractions of the atlas size and leave out the padding; a change of size
    // makes all stored ones stale.
    const float inv = 1.0f / static_cast<float>(atlasSize_);
    out.u0 = static_cast<float>(x) * inv;
    out.v0 = static_cast<float>(y) * inv;
    out.u1 = static_cast<float>(x + width) * inv;
    out.v1 = static_cast<float>(y + height) * inv;
    dirty_ = true;
    return true;
}

// Below the largest size the atlas doubles and keeps every glyph; at the largest it keeps only
// mustKeep. That argument is pending_ itself, which a label called back below can refill through
// RequestGlyphs, so it is copied into keep before anything is called.
void Font::Rebuild(const std::vector<std::uint64_t>& mustKeep) {
    std::vector<std::uint64_t> keep;
    const bool canGrow = atlasSize_ < kMaxAtlasSize;
    if (canGrow) {
        keep.reserve(glyphs_.size() + mustKeep.size());
        glyphs_.ForEachKey([&](std::uint64_t key) { keep.push_back(key); });
    }
    keep.insert(keep.end(), mustKeep.begin(), mustKeep.end());
    // Removes repeats, as a character may occur often in a request, and brings glyphs of one style
    // and size together, which saves size changes in FreeType.
    std::sort(keep.begin(), keep.end());
    keep.erase(std::unique(keep.begin(), keep.end()), keep.end());
    int size = canGrow ? atlasSize_ * 2 : atlasSize_;
    for (;;) {
        // Set before rendering, because Place and Render read it.
        atlasSize_ = size;
        glyphs_.Clear();
        pixels_.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size),
                       Color32(255, 255, 255, 0));
        ResetPacking();
        bool fitted = true;
        for (std::uint64_t key : keep) {
            const auto glyph = static_cast<std::uint32_t>(key & 0xFFFFFFFFu);
            const int size26 = static_cast<int>((key >> 32) & 0x3FFFFFFFu);
            const auto style = static_cast<FontStyle>(key >> 62);
            AtlasGlyph entry;
            if (!Render(key, glyph, size26, style, entry)) {
                fitted = false;
                break;
            }
            glyphs_.Insert(key, entry);
        }
        // Each failed try starts over at twice the size. At the largest size the loop ends
        // regardless, and glyphs that did not fit have no entry, so FindGlyph returns null for
        // them.
        if (fitted || size >= kMaxAtlasSize) break;
        size *= 2;
    }
    // The texture is a new object after each rebuild, so a pointer taken from texture() earlier
    // must be fetched again.
    if (Texture2D* old = atlas_.Get()) World::Instance().Destroy(*old);
    atlas_ = Texture2D::Create(atlasSize_, atlasSize_, TextureFormat::RGBA32, false);
    if (atlas_) atlas_->SetName("Font Texture " + name());
    ++rebuilds_;
    dirty_ = true;
    // Uploaded before the callbacks, so labels and listeners find the new texture already filled.
    Upload();
    // Indexed: a label rebuilding its mesh neither tracks nor untracks.
    for (std::size_t i = 0; i < tracked_.size(); ++i) tracked_[i]->FontTextureChanged();
    auto& listeners = Statics().listeners;
    for (std::size_t i = 0; i < listeners.size(); ++i) listeners[i].call(*this);
}

void Font::Upload() {
    if (!dirty_) return;
    Texture2D* atlas = atlas_.Get();
    // dirty_ stays set here, so the pixels are still sent once there is a texture.
    if (atlas == nullptr) return;
    atlas->SetPixels32(pixels_);
    atlas->Apply(false, false);
    dirty_ = false;
}

// Adding a label twice has no effect. The list holds plain pointers that Rebuild and the
// destructor call through, so a label must be untracked before it is destroyed.
void Font::TrackText(Text& text) {
    if (std::find(tracked_.begin(), tracked_.end(), &text) == tracked_.end()) tracked_.push_back(&text);
}

void Font::UntrackText(Text& text) {
    auto it = std::find(tracked_.begin(), tracked_.end(), &text);
    if (it != tracked_.end()) tracked_.erase(it);
}

// Returns the id to pass to RemoveTextureRebuiltListener. The listener hears from every font, so
// it has to look at the font it is given.
int Font::AddTextureRebuiltListener(std::function<void(Font&)> listener) {
    FontStatics& statics = Statics();
    statics.listeners.push_back({statics.nextId, std::move(listener)});
    return statics.nextId++;
}

// An unknown id, or one already removed, changes nothing.
void Font::RemoveTextureRebuiltListener(int id) {
    auto& listeners = Statics().listeners;
    listeners.erase(
        std::remove_if(listeners.begin(), listeners.end(), [id](const Listener& l) { return l.id == id; }),
        listeners.end());
}

}  // namespace engine
