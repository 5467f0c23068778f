#pragma once
// TextureGenerator: the lookup textures everything that glows takes its colour from. A mesh carries a
// brightness in u and a position across a profile in v; its material samples the texture of a colour set
// and a profile curve. Four families, one per curve store (Rims 11 curves, MathColors 9, Glows 11,
// Lightning 13), each 12 colour sets x count textures of 6 x 64 texels: column x is the brightness
// (power (x / 5)^(10/9) x 2), row y the profile at y / 63. The texture of colour c and curve k is entry
// k + c x count of its family. Families are built once each, by the warm-up or by the first lookup that
// needs one; textures are GPU-only afterwards and live for the run.
//
// The generator is also the game's colour vocabulary: the twelve colour sets with their hues and tints,
// and the harmony records (opposite, neighbours, triads) the logics draw colour schemes from.
//
// Its settings are the TextureGenerator component of the template "Helixor/TextureGenerators", whose
// default builder reads the text asset of that path. The template is instantiated once: when that fails,
// one line is logged and the generator stays uninitialised (lookups return empty textures). A colour set
// or curve out of range logs and returns an empty texture. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/plain_behavior.h"
#include "engine/math/color.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/handle.h"
#include "game/decoration/curve_stores.h"
#include "helpers/engine/color_set.h"
#include "helpers/engine/qor_texture.h"

namespace QORRendering {

class TextureGenerator final : public QORCore::PlainBehavior {
public:
    using ColorSet = QORHelpers::ColorSet;
    using QorTexture = QORHelpers::QorTexture;
    enum class TextureType : std::int32_t { Rims = 0, MathColors = 1, Glows = 2, Lightning = 3, Last = 4 };

    struct ColorInfo {
        ColorSet me = ColorSet::Brown;
        ColorSet opposite = ColorSet::Brown;
        ColorSet neighborLeft = ColorSet::Brown;
        ColorSet neighborRight = ColorSet::Brown;
        ColorSet triadLeft = ColorSet::Brown;
        ColorSet triadRight = ColorSet::Brown;
        // One Bool(Visual_2nd, 50) draw on the running logic's streams each: left when true.
        ColorSet RandomNeighbor() const;
        ColorSet RandomTriad() const;
    };
    struct ColorTextureInfo {
        engine::Handle<engine::Texture2D> tex;
        ColorSet color = ColorSet::Brown;
        float hueDeg = 0.0f;
        bool isWarm = false;
        float textureLightness = 1.0f;
        engine::TextureWrapMode wrapMode = engine::TextureWrapMode::Clamp;
        std::vector<engine::Color> tempBuffer;
    };

    static constexpr const char* kTemplatePath = "Helixor/TextureGenerators";
    static constexpr int kColorSets = 12;
    static constexpr float NEAR_BLACK_THRESHOLD = 0.007843138f;
    // Texel steps of the 6 x 64 layout (fixed at 6 and 64 whatever the settings say).
    static constexpr float fullUTexel = 1.0f / 6.0f;
    static constexpr float fullVTexel = 1.0f / 64.0f;
    static constexpr float halfUTexel = 1.0f / 12.0f;
    static constexpr float halfVTexel = 1.0f / 128.0f;
    static constexpr float multHalfUTexel = 1.0f - 1.0f / 12.0f;
    static constexpr float multHalfVTexel = 1.0f - 1.0f / 128.0f;
    static constexpr float multFullUTexel = 1.0f - 1.0f / 6.0f;
    static constexpr float multFullVTexel = 1.0f - 1.0f / 64.0f;
    static constexpr std::array<float, kColorSets> niceHues = {29,  62,  84,  166, 188, 222,
                                                               265, 285, 308, 335, 357, -1};

    // --- the component's settings ---
    int LookUpWidth = 6;
    int LookUpHeight = 64;
    float PowerMultiplier = 2.0f;
    CurveColorHelperStore::CurveType tintCurve = CurveColorHelperStore::CurveType::TintPower1;
    CurveColorHelperStore::CurveType powerCurve = CurveColorHelperStore::CurveType::Laser1;
    CurveColorHelperStore::CurveType hueCurve = CurveColorHelperStore::CurveType::Hue1;
    CurveColorHelperStore::CurveType saturationCurve = CurveColorHelperStore::CurveType::Saturation2;
    engine::Color tintColorYellow{200.0f / 255.0f, 200.0f / 255.0f, 0.0f, 1.0f};
    engine::Color tintColorYellow2{200.0f / 255.0f, 200.0f / 255.0f, 0.0f, 1.0f};
    engine::Color tintColorBlue{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Color tintColorGreen{0.0f, 156.0f / 255.0f, 0.0f, 1.0f};
    engine::Color tintColorWhite{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color tintColorRed{1.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    // Reads the settings from the template's JSON text; unknown names keep their defaults (logged).
    void ReadJson(const std::string& text);

    // --- lookups ---
    static QorTexture GetTextureByColor4Type(ColorSet color, CurveRimStripesStore::CurveType curve);
    static QorTexture GetTextureByColor4Type(ColorSet color, CurveMathStore::CurveType curve);
    static QorTexture GetTextureByColor4Type(ColorSet color, CurveGlowStore::CurveType curve);
    static QorTexture GetTextureByColor4Type(ColorSet color, CurveLightningStore::CurveType curve);
    static const ColorInfo* GetColorInfo(ColorSet color);
    static float GetHueValueForColor(ColorSet color);
    static QorTexture GetBlackTexture();
    // The area of the texture's profile curve; false and 1 for a texture not made here.
    static bool GetLightingScale(const engine::Texture* texture, float& scale);

    // --- initialisation and warm-up ---
    static bool TryInitialized();
    static void WarmupNext();
    static void WarmupRemaining();
    static void forceWarmupAll();
    static bool isInitializedType(TextureType type);
    static void ValidateColor(ColorSet& color);
    static ColorSet debugGetRandomColor();
    static void initCombinations();
    static const std::unordered_map<int, std::vector<ColorSet>>& awesomeCombinations();
    static const std::unordered_map<int, std::vector<ColorSet>>& okCombinations();
    static const std::unordered_map<int, std::vector<ColorSet>>& horribleCombinations();

    // A family's records in entry order (empty until built).
    static const std::vector<ColorTextureInfo>& Family(TextureType type);
    static int CurveCount(TextureType type);
    // The colour of one texel as the family's build computes it (column x, row y).
    static engine::Color Texel(TextureType type, ColorSet color, int curve, int x, int y);
    // Every generated texture and the state (tests).
    static void ResetForTests();
    // Templates instantiated so far (once at most), and families built so far.
    static int TemplateInstantiations();
    static int FamiliesBuilt();

private:
    static void init(TextureGenerator& settings);
    static void makeLookups();
    static void warmupAllTextures(TextureType type);
    static void warmupNow(TextureType type);
    static std::vector<ColorTextureInfo> createFamily(TextureType type);
    static void process(ColorTextureInfo& info, TextureType type, ColorSet color, int curve);
    static QorTexture lookup(TextureType type, int color, int curve);
};

}  // namespace QORRendering

namespace QORHelpers {
// A colour set from the engine's own random generator (not reproducible); the argument is not read.
ColorSet debugGetRandom(ColorSet);
}  // namespace QORHelpers
