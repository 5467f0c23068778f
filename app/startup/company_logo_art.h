#pragma once
// The company logo's art and the contents of the scenes "CompanyLogo" and "StarExtruder".
//
// CompanyLogoArt is read from the data file "Helixor/CompanyLogo" (assets/Helixor/CompanyLogo.json):
// the logo's text (one letter per character place of the typewriter), its font and colours, the
// glow, the cursor, the scrolling clouds, the typing click and the star field's two brightness
// curves. A missing or out-of-range field logs one line naming the file and the field and keeps the
// default below; a missing file gives the defaults.
//
// The pictures are made from that description when a scene is built: the letters are drawn with the
// game's font into one texture, the glow is a blur of it, the clouds are seeded tileable noise, and
// the star and streak sprites are soft round and long shapes.
// Main thread only.
#include <array>
#include <string>
#include <string_view>

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/handle.h"

namespace QORCode::QORCompanyLogo {

struct CompanyLogoArt {
    static constexpr const char* kPath = "Helixor/CompanyLogo";

    std::string text = "HELIXOR STUDIOS";
    std::string font = "Fonts/Comfortaa-Bold.ttf";
    float fontPixelSize = 84.0f;
    int textureHeight = 128;
    engine::Color letterColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color glowColor{0.3f, 0.7f, 1.0f, 0.8f};
    int glowRadius = 6;
    engine::Color cursorColor{0.6f, 0.9f, 1.0f, 1.0f};
    engine::Vector2 cursorSize{10.0f, 96.0f};
    int cloudSeed = 7;
    int cloudWidth = 128;
    int cloudHeight = 64;
    int cloudCells = 8;  // noise cells across the texture at the coarsest octave
    engine::Color cloudColor{0.25f, 0.4f, 0.75f, 0.35f};
    float cloudXSpeed = 0.03f;
    float cloudYSpeed = 0.015f;
    std::string typingClick = "Sounds/logo_typing.wav";
    engine::AnimationCurve curveVignet{{0.0f, 1.0f}, {1.0f, 0.0f}};
    engine::AnimationCurve curveTube{{0.0f, 1.0f}, {1.0f, 1.0f}};

    // The file's values over the defaults.
    static CompanyLogoArt Load(std::string_view path = kPath);
};

// The logo's letters set in the font with its own advances and kerning, white with their coverage in
// alpha, and the character places that go with them: the fill edge of place p (charPlaces[p] - 68)
// is the left edge of letter p, so each letter is uncovered when the cursor reaches the place after
// it; the last letter gets the 68 units before the picture's end; the places keep the defaults' first
// and last values (the picture is charPlaces[14] wide). Without the font: no letters and the
// default places.
struct LogoLetters {
    engine::Handle<engine::Texture2D> texture;
    std::array<float, 16> charPlaces{};
};
LogoLetters MakeLetterTexture(const CompanyLogoArt& art, const std::array<float, 16>& defaultPlaces);
// The letters' alpha blurred (two box passes of the radius), white.
engine::Handle<engine::Texture2D> MakeGlowTexture(const engine::Texture2D& letters, int radius);
// Seeded value noise that tiles in both directions, white with the cloud density in alpha. The engine's
// generator is left as it was.
engine::Handle<engine::Texture2D> MakeCloudTexture(const CompanyLogoArt& art);
// A soft round dot (the star field's particles).
engine::Handle<engine::Texture2D> MakeStarTexture(int size);
// A streak: dark at u = 0, full from u = 1, soft across v (the extruder's head, body and tail quads).
engine::Handle<engine::Texture2D> MakeStreakTexture(int size);

}  // namespace QORCode::QORCompanyLogo
