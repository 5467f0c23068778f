// The render hub's ambient light texture: the rims ahead of the player report their segments from the
// rim job; once per frame the reports become 16 target colours (twelve border texels for the twelve
// 30-degree directions around the tunnel axis, four centre texels mixing their neighbours), and the shown
// texture follows them at a rate proportional to the player's speed.
#include <algorithm>
#include <cmath>

#include "game/decoration/texture_generator.h"
#include "game/world/tunnel_player.h"
#include "maths/color/colors.h"
#include "maths/vectors/qor_vectors.h"
#include "render/render_manager.h"

namespace QORRendering {

namespace {
// Alpha is 1 here and the two helpers below treat alpha like any other channel, so a texel with no
// rim near it starts opaque and stays so unless the brightness limit scales it down.
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

engine::Color Scaled(const engine::Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
engine::Color Added(const engine::Color& a, const engine::Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
}  // namespace

// Keeps one entry per lit colour of a rim until fillInAllRims uses it. The points are taken
// relative to the tunnel axis, because the angles are measured on p0 and p1 themselves. The centre
// angle comes from the midpoint, not from averaging the two angles: for ends at 350 and 10 degrees
// an average would say 180, while the midpoint lies at 0.
void RenderManager::AddAmbientRim(ColorSet color, ColorSet color2, engine::Vector2 p0, engine::Vector2 p1,
                                  float rimBrightness, float secBrightness) {
    RimLocation r;
    r.color = color;
    r.origP0 = p0;
    r.origP1 = p1;
    r.center = (p0 + p1) * 0.5f;
    r.angleStart = QORMaths::QORVectors::Angle4Vector2_360(p0);
    r.angleEnd = QORMaths::QORVectors::Angle4Vector2_360(p1);
    r.angleCenter = QORMaths::QORVectors::Angle4Vector2_360(r.center);
    r.brightness = rimBrightness;
    _ambientRims.push_back(r);
    // The second colour reuses the same geometry; a brightness of zero or less adds no second
    // entry.
    if (secBrightness > 0.0f) {
        r.color = color2;
        r.brightness = secBrightness;
        _ambientRims.push_back(r);
    }
}

void RenderManager::StartAmbientCalc() { _ambientRims.clear(); }

// Maps an angle to a sector from 0 to 11, so 95 degrees gives floor(3.17) = 3. Exactly 360 gives
// 12, which the modulo wraps to 0. Adding 12 before the second modulo handles negative angles: -10
// gives -1, then 11.
int RenderManager::calcColorArrayIndex(float angle360) {
    const int i = static_cast<int>(std::floor(angle360 / 359.999f * 12.0f));
    return ((i % 12) + 12) % 12;
}

QORHelpers::QorTexture RenderManager::GetAmbientTexture() { return {_ambientTexture, ColorSet::Brown}; }
QORHelpers::QorTexture RenderManager::GetAmbientTexture_UI() { return {_ambientTexture_UI, ColorSet::Brown}; }

// Called every frame, but the colours are seeded once, so the blend in _finalBlendedColors is not
// thrown back to black. The textures are tried again on each call while their handle is empty, and
// one made late starts from the colours held at that moment.
void RenderManager::ensureAmbientTextures() {
    if (!_ambientMade) {
        _ambientMade = true;
        _ambientColors.fill(kBlack);
        _finalBlendedColors.fill(kBlack);
        _ambientColors_UI.fill(kBlack);
        // Later assignments overwrite earlier ones: cyan on the top row, green on the right column, red
        // on the left column, grey on the bottom row.
        for (int i = 12; i <= 15; ++i)
            _ambientColors_UI[static_cast<std::size_t>(i)] = {0.0f, 1.0f, 1.0f, 1.0f};
        for (int i : {15, 11, 7, 3})
            _ambientColors_UI[static_cast<std::size_t>(i)] = {0.0f, 1.0f, 0.0f, 1.0f};
        for (int i : {12, 8, 4, 0}) _ambientColors_UI[static_cast<std::size_t>(i)] = {1.0f, 0.0f, 0.0f, 1.0f};
        for (int i = 0; i <= 3; ++i)
            _ambientColors_UI[static_cast<std::size_t>(i)] = {0.5f, 0.5f, 0.5f, 1.0f};
        // Dims alpha together with the colour: cyan (0, 1, 1, 1) ends as (0, 0.2, 0.2, 0.2).
        for (engine::Color& c : _ambientColors_UI) c = Scaled(c, 0.2f);
    }
    auto make = [](engine::Handle<engine::Texture2D>& texture, const std::array<engine::Color, 16>& colors) {
        if (texture) return;
        texture = engine::Texture2D::Create(AMBIENT_RESOLUTION, AMBIENT_RESOLUTION,
                                            engine::TextureFormat::RGBA32, false);
        if (!texture) return;
        texture->SetFilterMode(engine::FilterMode::Bilinear);
        texture->SetWrapMode(engine::TextureWrapMode::Clamp);
        // _pixels is a scratch buffer shared with finishAmbientCalcAndUploadTexture, so it must be
        // refilled completely before each upload.
        for (std::size_t i = 0; i < colors.size(); ++i) _pixels[i] = engine::Color32(colors[i]);
        texture->SetPixels32(_pixels);
        texture->Apply(false, false);
    };
    make(_ambientTexture, _finalBlendedColors);
    make(_ambientTexture_UI, _ambientColors_UI);
}

// Rebuilds the target colours from nothing each frame, adding up the reported rims. A rim
// therefore has to be reported again for every frame in which it should give light.
void RenderManager::fillInAllRims() {
    _ambientColors.fill(kBlack);
    for (const RimLocation& r : _ambientRims) {
        if (r.brightness == 0.0f) continue;
        const int s = calcColorArrayIndex(QORMaths::QORVectors::Angle4Vector2_360(r.center));
        // The first 10 units from the axis cost no brightness. A centre at 14 units gives d = 4
        // and a fifth of the light; from 110 units on, d stays at 100 and the divisor at 101.
        const float d = std::clamp(r.center.magnitude() - 10.0f, 0.0f, 100.0f);
        const float hue = TextureGenerator::GetHueValueForColor(r.color);
        engine::Color c = QORMaths::QORColor::Colors::ColorForHUE3(hue, 0.5f, kBlack, 0.0f);
        c = Scaled(c, r.brightness * GlobalAmbientBrightness / (d + 1.0f));
        // Turns a sector into its border texel and wraps at both ends, so the neighbours of sector
        // 0 are 11 and 1, and those of sector 11 are 10 and 0.
        auto at = [](int sector) {
            return static_cast<std::size_t>(
                AmbientEdgeCoords360[static_cast<std::size_t>((sector + 12) % 12)]);
        };
        _ambientColors[at(s)] = Added(_ambientColors[at(s)], c);
        // Both neighbouring sectors receive 65 percent, which spreads one rim over 90 degrees and
        // softens the step when its centre crosses a sector border.
        _ambientColors[at(s - 1)] = Added(_ambientColors[at(s - 1)], Scaled(c, 0.65f));
        _ambientColors[at(s + 1)] = Added(_ambientColors[at(s + 1)], Scaled(c, 0.65f));
    }
    // The limit is tested against the brightest texel's weighted luminance, and one common factor
    // is applied to the whole set, so hues and the ratios between directions survive. With a peak
    // of 2 and a limit of 1, each colour would be halved. The centre texels are still black here
    // and don't affect the peak.
    float m = 0.0f;
    for (const engine::Color& c : _ambientColors) m = std::max(m, 0.299f * c.r + 0.587f * c.g + 0.114f * c.b);
    if (m > GlobalAmbientLimit) {
        for (engine::Color& c : _ambientColors) c = Scaled(Scaled(c, 1.0f / m), GlobalAmbientLimit);
    }
    _ambientRims.clear();
}

// Must run after fillInAllRims, since it reads the finished border texels. The factor 0.2 averages
// the five neighbours before centerValuesPower weights them. None of the four written texels
// appears in a list, so the order of the assignments doesn't matter. The sum starts with alpha 0,
// unlike kBlack, so that the average gains no extra alpha.
void RenderManager::mixTheCenterValues() {
    auto sum = [](std::initializer_list<int> texels) {
        engine::Color s{0.0f, 0.0f, 0.0f, 0.0f};
        for (int t : texels) s = Added(s, _ambientColors[static_cast<std::size_t>(t)]);
        return Scaled(s, 0.2f * centerValuesPower);
    };
    _ambientColors[9] = sum({12, 13, 14, 8, 4});
    _ambientColors[10] = sum({13, 14, 15, 11, 7});
    _ambientColors[5] = sum({0, 1, 2, 8, 4});
    _ambientColors[6] = sum({1, 2, 3, 11, 7});
}

// The order is fixed: seed the colours and textures, collect the rims, mix the centre, then blend
// and upload. At speed 0 the factor is 0 and the picture stands still.
void RenderManager::finishAmbientCalcAndUploadTexture(float gameTick) {
    ensureAmbientTextures();
    fillInAllRims();
    mixTheCenterValues();
    // The blend factor and the shown colours stay in 0..1: a long frame reaches its target without passing
    // it, and the shown colours are the texture's pixels.
    const float t = std::clamp(
        Helixor::TunnelPlayer::Get().CurRawSpeed() * gameTick * AmbientBlendSpeedPerPlayerSpeed, 0.0f, 1.0f);
    for (std::size_t i = 0; i < _finalBlendedColors.size(); ++i) {
        engine::Color& shown = _finalBlendedColors[i];
        const engine::Color& target = _ambientColors[i];
        // Moves each channel by the fraction t of its remaining distance: shown 0.2, target 1.0
        // and t 0.25 give 0.4. Targets are sums and can exceed 1, hence the clamp on the result.
        shown = {std::clamp(shown.r + (target.r - shown.r) * t, 0.0f, 1.0f),
                 std::clamp(shown.g + (target.g - shown.g) * t, 0.0f, 1.0f),
                 std::clamp(shown.b + (target.b - shown.b) * t, 0.0f, 1.0f),
                 std::clamp(shown.a + (target.a - shown.a) * t, 0.0f, 1.0f)};
        _pixels[i] = engine::Color32(shown);
    }
    // The blend above runs even without a texture, so only the upload is skipped.
    if (_ambientTexture) {
        _ambientTexture->SetPixels32(_pixels);
        _ambientTexture->Apply(false, false);
    }
}

}  // namespace QORRendering
