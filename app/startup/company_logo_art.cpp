/*
 * Turns a JSON description of the company logo into settings, and those settings into textures
 * computed pixel by pixel on the CPU. Load starts from the struct's defaults and lets each reader
 * overwrite one field only after its value has passed the checks, so the texture makers get
 * numbers inside known bounds. Letters come first: their layout also yields the character places,
 * and the glow is blurred from the finished letter texture. Clouds, star and streak depend on no
 * other picture. The makers return an empty handle or letterless layout when a texture cannot be
 * created, so callers must test the result.
 */
#include "app/startup/company_logo_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/scene/resources_json.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"

namespace QORCode::QORCompanyLogo {

using engine::Color;
using engine::Color32;
using engine::Handle;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector3;

namespace {

using Json = nlohmann::ordered_json;

// Only logs. The readers call it in a return statement and leave their output argument untouched,
// which is how a bad field keeps its default.
void BadField(std::string_view path, const char* field, const char* what) {
    engine::Log::Warning(engine::LogChannel::Game, "CompanyLogo: " + std::string(path) + ": field '" + field +
                                                       "' " + what + "; the default is used");
}

// An empty string is refused like a wrong type, so a text, font or sound name given as "" falls
// back to the default instead of blanking it.
void ReadString(const Json& data, std::string_view path, const char* field, std::string& out) {
    const auto it = data.find(field);
    if (it == data.end()) return BadField(path, field, "is missing");
    if (!it->is_string() || it->get<std::string>().empty()) return BadField(path, field, "is not a name");
    out = it->get<std::string>();
}

// T is deduced from the field and both limits together, so the limits must be written in the
// field's own type: 8.0f for a float, 16 for an int.
template <class T>
void ReadNumber(const Json& data, std::string_view path, const char* field, T& out, T lowest, T highest) {
    const auto it = data.find(field);
    if (it == data.end()) return BadField(path, field, "is missing");
    if (!it->is_number()) return BadField(path, field, "is not a number");
    const double v = it->get<double>();
    // The test runs on the double, before the cast, so a huge value cannot overflow an int field.
    // The negated form also refuses NaN. A fraction in an int field is cut after the test: for
    // limits 16 to 512, 20.9 becomes 20, while 512.5 is refused.
    if (!(v >= static_cast<double>(lowest) && v <= static_cast<double>(highest))) {
        return BadField(path, field, "is out of range");
    }
    out = static_cast<T>(v);
}

// [r, g, b, a], each 0..1.
void ReadColor(const Json& data, std::string_view path, const char* field, Color& out) {
    const auto it = data.find(field);
    if (it == data.end()) return BadField(path, field, "is missing");
    if (!it->is_array() || it->size() != 4) return BadField(path, field, "is not [r, g, b, a]");
    // Channels are gathered aside, so a bad fourth channel cannot leave a colour that mixes file
    // and default values.
    float c[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const Json& v = (*it)[i];
        if (!v.is_number() || !(v.get<double>() >= 0.0 && v.get<double>() <= 1.0)) {
            return BadField(path, field, "has a channel outside 0..1");
        }
        c[i] = v.get<float>();
    }
    out = Color(c[0], c[1], c[2], c[3]);
}

void ReadVector2(const Json& data, std::string_view path, const char* field, Vector2& out, float highest) {
    const auto it = data.find(field);
    if (it == data.end()) return BadField(path, field, "is missing");
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        return BadField(path, field, "is not [x, y]");
    }
    const float x = (*it)[0].get<float>();
    const float y = (*it)[1].get<float>();
    // Zero is excluded as well as negative sizes, since a cursor with no width or height would not
    // show.
    if (!(x > 0.0f && x <= highest && y > 0.0f && y <= highest))
        return BadField(path, field, "is out of range");
    out = Vector2(x, y);
}

// Keys [time, value, inTangent, outTangent] in rising time.
void ReadCurve(const Json& data, std::string_view path, const char* field, engine::AnimationCurve& out) {
    const auto it = data.find(field);
    if (it == data.end()) return BadField(path, field, "is missing");
    if (!it->is_array() || it->empty()) return BadField(path, field, "is not a list of keys");
    // The curve is replaced only after every key has passed; one bad key drops the whole list and
    // keeps the default curve. A single key is accepted.
    std::vector<engine::Keyframe> keys;
    for (const Json& key : *it) {
        if (!key.is_array() || key.size() != 4 ||
            !std::all_of(key.begin(), key.end(), [](const Json& v) { return v.is_number(); })) {
            return BadField(path, field, "has a key that is not [time, value, in, out]");
        }
        const engine::Keyframe k(key[0].get<float>(), key[1].get<float>(), key[2].get<float>(),
                                 key[3].get<float>());
        // Times must rise strictly, so two keys at the same time are refused: 0, 0.5, 0.5 fails at
        // the third key.
        if (!std::isfinite(k.time) || !std::isfinite(k.value) ||
            (!keys.empty() && k.time <= keys.back().time)) {
            return BadField(path, field, "has keys out of order");
        }
        keys.push_back(k);
    }
    out = engine::AnimationCurve(std::span<const engine::Keyframe>(keys));
}

// Clamping keeps filtering at one edge from picking up texels of the opposite edge. The cloud
// maker, whose picture must tile, switches this off again.
Handle<Texture2D> NewTexture(int width, int height) {
    Handle<Texture2D> texture = Texture2D::Create(width, height, engine::TextureFormat::RGBA32, false);
    if (texture) texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    return texture;
}

// Expects t in 0..1 and maps it to 0..1 with zero slope at both ends, so neighbouring noise cells
// meet without a crease. For example, 0.25 gives 0.15625 and 0.5 stays 0.5.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

// A failed load and a root that is not an object both return the plain defaults. Otherwise the
// fields are read independently, so one bad field does not stop those after it.
CompanyLogoArt CompanyLogoArt::Load(std::string_view path) {
    CompanyLogoArt art;
    const std::optional<Json> data = engine::LoadJson(path);
    if (!data) return art;
    if (!data->is_object()) {
        engine::Log::Warning(engine::LogChannel::Game, "CompanyLogo: " + std::string(path) +
                                                           " is not an object; the defaults are used");
        return art;
    }
    ReadString(*data, path, "text", art.text);
    ReadString(*data, path, "font", art.font);
    ReadNumber(*data, path, "fontPixelSize", art.fontPixelSize, 8.0f, 256.0f);
    ReadNumber(*data, path, "textureHeight", art.textureHeight, 16, 512);
    ReadColor(*data, path, "letterColor", art.letterColor);
    ReadColor(*data, path, "glowColor", art.glowColor);
    ReadNumber(*data, path, "glowRadius", art.glowRadius, 0, 32);
    ReadColor(*data, path, "cursorColor", art.cursorColor);
    ReadVector2(*data, path, "cursorSize", art.cursorSize, 512.0f);
    ReadNumber(*data, path, "cloudSeed", art.cloudSeed, 0, 1 << 30);
    // The lower bounds on the cloud's size and cells matter beyond looks: MakeCloudTexture divides
    // by the width and height and takes remainders by the cell count.
    ReadNumber(*data, path, "cloudWidth", art.cloudWidth, 8, 1024);
    ReadNumber(*data, path, "cloudHeight", art.cloudHeight, 8, 1024);
    ReadNumber(*data, path, "cloudCells", art.cloudCells, 1, 64);
    ReadColor(*data, path, "cloudColor", art.cloudColor);
    ReadNumber(*data, path, "cloudXSpeed", art.cloudXSpeed, -10.0f, 10.0f);
    ReadNumber(*data, path, "cloudYSpeed", art.cloudYSpeed, -10.0f, 10.0f);
    ReadString(*data, path, "typingClick", art.typingClick);
    ReadCurve(*data, path, "curveVignet", art.curveVignet);
    ReadCurve(*data, path, "curveTube", art.curveTube);
    return art;
}

// Measures the text at the configured size, rescales it to fill a fixed width, derives the places
// from the new advances, then copies the glyphs out of the font's atlas.
LogoLetters MakeLetterTexture(const CompanyLogoArt& art, const std::array<float, 16>& defaultPlaces) {
    LogoLetters out;
    // Set before anything can fail, so each early return still gives usable places along with an
    // empty texture.
    out.charPlaces = defaultPlaces;
    const std::optional<std::string> file = engine::Resources::ResolveFile(art.font);
    if (!file) {
        engine::Log::WarningOnce(engine::LogChannel::Game,
                                 "CompanyLogo: no font file '" + art.font + "'; the logo has no letters");
        return out;
    }
    Handle<engine::Font> font = engine::Font::Load(*file);
    if (!font) return out;

    constexpr std::size_t kPlaces = 16;
    constexpr std::size_t kLetters = kPlaces - 1;
    // The fill runs 5 units behind the place (offset 2 and the cursor's gap 3): the place of a
    // letter's left edge is that edge + 68 for the default first place of 63.
    const float first = defaultPlaces[0];
    // With the default first place of 63 the lead is 68, and a last place of 865 leaves a picture
    // 797 wide.
    const float lead = first + 5.0f;
    const float lastLetter = 68.0f;
    const float width = defaultPlaces[kPlaces - 1] - lead;  // the picture's width (797 by default)

    std::vector<std::uint32_t> codepoints;
    engine::DecodeUtf8(art.text, codepoints);
    // Exactly fifteen letters are laid out: shorter text is padded with spaces, longer text is
    // cut.
    codepoints.resize(kLetters, U' ');
    std::u32string text(codepoints.begin(), codepoints.end());

    // The size at which the first fourteen letters' advances fill the picture up to the last letter.
    std::vector<engine::ShapedCharacter> shaped;
    font->Shape(text, art.fontPixelSize, shaped);
    float span = 0.0f;
    for (std::size_t k = 0; k + 1 < shaped.size() && k + 1 < kLetters; ++k) span += shaped[k].advance;
    // Shaping may merge or split characters, and the places need one shaped entry per letter. The
    // zero test protects the division below, for instance when the advances add up to nothing.
    if (shaped.size() != kLetters || span <= 0.0f) return out;
    // The configured size serves only as the measuring size. If fourteen advances span 700 units
    // at size 84, the final size is 84 * 729 / 700 = 87.48, and the last letter starts at 797 - 68
    // = 729.
    const float pixelSize = art.fontPixelSize * (width - lastLetter) / span;
    font->Shape(text, pixelSize, shaped);
    font->RequestGlyphs(shaped, pixelSize, engine::FontStyle::Normal);

    std::array<float, kPlaces> places{};
    places[0] = first;
    float pen = 0.0f;
    for (std::size_t k = 0; k < kLetters; ++k) {
        // Place k + 1 is the right edge of letter k plus the lead. With a first advance of 50,
        // place 1 is 118, and 118 - 68 = 50 is where letter 1 begins. For the last letter pen
        // cancels out, leaving the picture's width plus the lead.
        places[k + 1] = pen + lead + (k + 1 < kLetters ? shaped[k].advance : width - pen);
        if (k + 1 < kLetters) pen += shaped[k].advance;
    }
    // Rounding of the advances: the last letter starts exactly 68 units before the end.
    places[kLetters - 1] = width - lastLetter + lead;
    // Equals the default last place again, so the logo's overall length does not depend on the
    // font or text.
    places[kLetters] = width + lead;
    // The picture must be as wide as the place before the last (the fill's divisor).
    const int textureWidth = static_cast<int>(std::lround(places[kPlaces - 2]));
    const int height = art.textureHeight;
    Handle<Texture2D> texture = NewTexture(textureWidth, height);
    if (!texture) return out;

    int capHeight = 0;
    for (const engine::ShapedCharacter& c : shaped) {
        if (const engine::AtlasGlyph* g = font->FindGlyph(c.glyph, pixelSize, engine::FontStyle::Normal)) {
            capHeight = std::max(capHeight, g->top);
        }
    }
    const Texture2D* atlas = font->texture();
    const int atlasSize = font->atlasSize();
    // Centres the tallest glyph's rise above the baseline, ignoring descenders. With a height of
    // 128 and a rise of 60 the baseline is row 34.
    const int baseline = (height - capHeight) / 2;
    pen = 0.0f;
    for (std::size_t k = 0; k < kLetters; ++k) {
        const engine::ShapedCharacter& c = shaped[k];
        const float left = k + 1 < kLetters ? pen : places[kLetters - 1] - lead;
        // Advanced before the skip below, so a space or a letter without a glyph still takes up
        // its width.
        pen += c.advance;
        const engine::AtlasGlyph* g =
            c.glyph != 0 ? font->FindGlyph(c.glyph, pixelSize, engine::FontStyle::Normal) : nullptr;
        if (g == nullptr || g->width == 0) continue;
        // The atlas coordinates are fractions of its side; rounding recovers the exact texel where
        // the glyph's box starts.
        const int ax = static_cast<int>(std::lround(g->u0 * static_cast<float>(atlasSize)));
        const int ay = static_cast<int>(std::lround(g->v0 * static_cast<float>(atlasSize)));
        const int x0 = static_cast<int>(std::lround(left + c.offsetX)) + g->left;
        // Rows count upwards from the bottom. On baseline 34, a glyph with top 45 and height 60
        // starts at row 19, which puts its descender below the line.
        const int y0 = baseline + g->top - g->height;
        for (int row = 0; row < g->height; ++row) {
            for (int col = 0; col < g->width; ++col) {
                const int x = x0 + col;
                const int y = y0 + row;
                // Glyphs that reach past the picture, through a side bearing or a long descender,
                // are cut at its edge.
                if (x < 0 || x >= textureWidth || y < 0 || y >= height) continue;
                const Color32 a = atlas->GetPixel32(ax + col, ay + row);
                // Keeps the greater coverage where kerned glyph boxes overlap, so the empty corner
                // of one letter cannot erase part of its neighbour.
                if (a.a > texture->GetPixel32(x, y).a) texture->SetPixel(x, y, Color(1, 1, 1, a.a / 255.0f));
            }
        }
    }
    texture->Apply(false, false);
    out.texture = texture;
    out.charPlaces = places;
    return out;
}

// Keeps the letters' size, so both pictures can be placed at the same spot and cut by the same
// fill. Each pass blurs rows from a into b and then columns from b back into a; splitting the
// directions costs 2 * (2r + 1) reads per pixel instead of (2r + 1) squared.
Handle<Texture2D> MakeGlowTexture(const Texture2D& letters, int radius) {
    const int w = letters.width();
    const int h = letters.height();
    Handle<Texture2D> texture = NewTexture(w, h);
    if (!texture) return {};
    std::vector<float> a(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            a[static_cast<std::size_t>(y * w + x)] = letters.GetPixel32(x, y).a / 255.0f;
    std::vector<float> b(a.size());
    const int r = std::max(0, radius);
    // A radius of 6 averages 13 samples. Radius 0 gives a norm of 1 and leaves the letters
    // unblurred.
    const float norm = 1.0f / static_cast<float>(2 * r + 1);
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0.0f;
                for (int k = -r; k <= r; ++k) {
                    // Samples beyond the border repeat the edge pixel, so the window always holds
                    // 2r + 1 values and the norm stays right.
                    const int xx = std::clamp(x + k, 0, w - 1);
                    sum += a[static_cast<std::size_t>(y * w + xx)];
                }
                b[static_cast<std::size_t>(y * w + x)] = sum * norm;
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0.0f;
                for (int k = -r; k <= r; ++k) {
                    const int yy = std::clamp(y + k, 0, h - 1);
                    sum += b[static_cast<std::size_t>(yy * w + x)];
                }
                a[static_cast<std::size_t>(y * w + x)] = sum * norm;
            }
        }
    }
    std::vector<Color32> pixels(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Blurring thins the alpha, so it is doubled and capped: 0.2 becomes 0.4, and anything
        // from 0.5 up is opaque.
        const float v = std::min(1.0f, a[i] * 2.0f);
        pixels[i] = Color32(255, 255, 255, static_cast<std::uint8_t>(std::lround(v * 255.0f)));
    }
    texture->SetPixels32(pixels);
    texture->Apply(false, false);
    return texture;
}

Handle<Texture2D> MakeCloudTexture(const CompanyLogoArt& art) {
    const int w = art.cloudWidth;
    const int h = art.cloudHeight;
    Handle<Texture2D> texture = NewTexture(w, h);
    if (!texture) return {};
    // The interface scrolls this picture and may show more than one repeat of it, so it has to
    // wrap.
    texture->SetWrapMode(engine::TextureWrapMode::Repeat);
    // The generator is shared, so its state is put back once the lattices are drawn. There must be
    // no return between here and SetState, or later random draws elsewhere would follow the cloud
    // seed.
    const engine::Random::State saved = engine::Random::state();
    engine::Random::InitState(art.cloudSeed);
    std::vector<float> density(static_cast<std::size_t>(w * h), 0.0f);
    float amplitude = 1.0f;
    float total = 0.0f;
    // Three octaves of value noise on lattices that wrap at the texture's edges.
    for (int octave = 0, cells = art.cloudCells; octave < 3; ++octave, cells *= 2, amplitude *= 0.5f) {
        const int cx = cells;
        // Keeps the cells about square: 8 cells across 128 by 64 texels give 4 down. A very flat
        // texture would round to 0, hence the minimum of 1.
        const int cy = std::max(1, cells * h / w);
        std::vector<float> lattice(static_cast<std::size_t>(cx * cy));
        for (float& v : lattice) v = engine::Random::value();
        for (int y = 0; y < h; ++y) {
            const float fy = static_cast<float>(y) * static_cast<float>(cy) / static_cast<float>(h);
            const int y0 = static_cast<int>(fy) % cy;
            // The neighbour of the last lattice row is the first one, which is what makes the top
            // and bottom edges join; x1 does the same for the sides.
            const int y1 = (y0 + 1) % cy;
            const float ty = Smooth(fy - std::floor(fy));
            for (int x = 0; x < w; ++x) {
                const float fx = static_cast<float>(x) * static_cast<float>(cx) / static_cast<float>(w);
                const int x0 = static_cast<int>(fx) % cx;
                const int x1 = (x0 + 1) % cx;
                const float tx = Smooth(fx - std::floor(fx));
                const auto at = [&](int i, int j) { return lattice[static_cast<std::size_t>(j * cx + i)]; };
                const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * tx;
                const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * tx;
                density[static_cast<std::size_t>(y * w + x)] += (top + (bottom - top) * ty) * amplitude;
            }
        }
        total += amplitude;
    }
    engine::Random::SetState(saved);
    std::vector<Color32> pixels(density.size());
    for (std::size_t i = 0; i < density.size(); ++i) {
        // The amplitudes 1, 0.5 and 0.25 add up to 1.75; dividing by that sum brings the noise
        // back to 0..1.
        const float n = density[i] / total;
        // Stretches the contrast: noise up to 0.35 is clear sky, from 0.85 it is full cloud, and
        // 0.6 lands on 0.5.
        const float v = Smooth(std::clamp((n - 0.35f) / 0.5f, 0.0f, 1.0f));
        pixels[i] = Color32(255, 255, 255, static_cast<std::uint8_t>(std::lround(v * 255.0f)));
    }
    texture->SetPixels32(pixels);
    texture->Apply(false, false);
    return texture;
}

Handle<Texture2D> MakeStarTexture(int size) {
    Handle<Texture2D> texture = NewTexture(size, size);
    if (!texture) return {};
    std::vector<Color32> pixels(static_cast<std::size_t>(size * size));
    const float half = 0.5f * static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            // The cap matters in the corners, where the squared distance passes 1: the halo's cube
            // would turn negative there and the conversion to a byte would go wrong.
            const float r2 = std::min(1.0f, dx * dx + dy * dy);
            // A bright core in a faint halo.
            const float halo = (1.0f - r2) * (1.0f - r2) * (1.0f - r2);
            // Halfway to the rim r2 is 0.25: the core gives 0.030 and the halo 0.084, about 29 of
            // 255. At the rim both round to 0, so the square's outline never shows.
            const float v = std::min(1.0f, std::exp(-r2 * 14.0f) + 0.2f * halo);
            const auto b = static_cast<std::uint8_t>(std::lround(v * 255.0f));
            pixels[static_cast<std::size_t>(y * size + x)] = Color32(b, b, b, b);
        }
    }
    texture->SetPixels32(pixels);
    texture->Apply(false, false);
    return texture;
}

// The size must be at least 2, because u is divided by size - 1.
Handle<Texture2D> MakeStreakTexture(int size) {
    Handle<Texture2D> texture = NewTexture(size, size);
    if (!texture) return {};
    std::vector<Color32> pixels(static_cast<std::size_t>(size * size));
    for (int y = 0; y < size; ++y) {
        // Rows are sampled at their centres, so v stays strictly between 0 and 1 and the sine
        // below is positive, as the fractional power needs. Columns run from edge to edge instead,
        // so u reaches exactly 0 and 1.
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
        const float across = std::pow(std::sin(3.14159265f * v), 1.5f);
        for (int x = 0; x < size; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(size - 1);
            const float b = Smooth(u) * across;
            const auto c = static_cast<std::uint8_t>(std::lround(b * 255.0f));
            pixels[static_cast<std::size_t>(y * size + x)] = Color32(c, c, c, c);
        }
    }
    texture->SetPixels32(pixels);
    texture->Apply(false, false);
    return texture;
}

}  // namespace QORCode::QORCompanyLogo
