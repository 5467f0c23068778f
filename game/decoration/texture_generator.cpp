/*
 * Builds and hands out small lookup textures, one for each colour set and profile curve of a
 * family. Columns run along brightness and rows along the profile curve. All data lives in one
 * State: the first request instantiates the settings template, copies its values there and links
 * the colour sets to their harmonies; a family is then built when it is first asked for or warmed.
 * Later requests only index into the stored family, and the lightness map gives each built
 * texture's curve area by its address.
 */
#include "game/decoration/texture_generator.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "core/jobs/parallel.h"
#include "core/qor_engine.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/json_text.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "helpers/engine/extensions_animation_curve.h"
#include "helpers/engine/texture_helpers.h"
#include "maths/color/colors.h"
#include "maths/color/html_color.h"
#include "maths/random/random_current.h"

namespace QORRendering {

using engine::Color;
using CS = QORHelpers::ColorSet;
using TT = TextureGenerator::TextureType;

namespace {

constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
// Last doubles as the number of families, so a family added to the enum must come before it and
// needs an entry in kCounts, a case in familyCurve and a lookup overload.
constexpr int kFamilies = static_cast<int>(TT::Last);
// Indexed by the TextureType value, so the order must follow the enum.
constexpr std::array<int, kFamilies> kCounts = {CurveRimStripesStore::kCount, CurveMathStore::kCount,
                                                CurveGlowStore::kCount, CurveLightningStore::kCount};

// Everything mutable sits in this one struct, so that ResetForTests can restore it with a single
// assignment. The defaults for size and multiplier stand until init copies the settings.
struct State {
    bool initializedMain = false;
    bool lookUpsInitialized = false;
    bool initAttempted = false;
    int templateInstantiations = 0;
    int familiesBuilt = 0;
    // Set when a family's build is requested through warmupAllTextures; whether its textures exist
    // is a separate question that familyValid answers.
    std::array<bool, kFamilies> initializedTypes{};
    TT warmerPhase = TT::Rims;
    int lookUpWidth = 6;
    int lookUpHeight = 64;
    float powerMultiplier = 2.0f;
    std::array<Color, TextureGenerator::kColorSets> niceTintColors{};
    // Borrowed pointers from the curve stores, null until init has run; eval reads a null curve as
    // 0.
    const engine::AnimationCurve* cPower = nullptr;
    const engine::AnimationCurve* cSaturation = nullptr;
    const engine::AnimationCurve* cHue = nullptr;
    const engine::AnimationCurve* cTintPower = nullptr;
    // Each family is one flat list in which curve k of colour set c sits at k + c * count.
    // createFamily and lookup must use the same formula.
    std::array<std::vector<TextureGenerator::ColorTextureInfo>, kFamilies> families;
    engine::Handle<engine::Texture2D> blackTexture;
    // Keyed by address without owning the texture; the handles in families are what hold on to
    // them.
    std::unordered_map<const engine::Texture*, float> lightness;
    std::array<TextureGenerator::ColorInfo, TextureGenerator::kColorSets> colorInfos{};
    // Empty until initCombinations is called; init does not fill them.
    std::unordered_map<int, std::vector<CS>> awesome, ok, horrible;
};

State& state() {
    static State s;
    return s;
}

float eval(const engine::AnimationCurve* curve, float t) {
    return QORHelpers::ExtensionsAnimationCurve::EvaluateNULLSafe(curve, t, 0.0f);
}

// k is a plain index that means a different enum in each family, so it is only valid together with
// its type. The default branch serves Lightning.
const engine::AnimationCurve* familyCurve(TT type, int k) {
    switch (type) {
        case TT::Rims:
            return CurveRimStripesStore::GetCurve(static_cast<CurveRimStripesStore::CurveType>(k));
        case TT::MathColors:
            return CurveMathStore::GetCurve(static_cast<CurveMathStore::CurveType>(k));
        case TT::Glows:
            return CurveGlowStore::GetCurve(static_cast<CurveGlowStore::CurveType>(k));
        default:
            return CurveLightningStore::GetCurve(static_cast<CurveLightningStore::CurveType>(k));
    }
}

// MathColors keeps its computed colour in the zero-brightness column; the other families get exact
// black there.
bool blackLeftColumn(TT type) { return type != TT::MathColors; }
bool blackTopAndBottom(TT type, int k) {
    return type == TT::Rims &&
           CurveRimStripesStore::IsBlackEdges(static_cast<CurveRimStripesStore::CurveType>(k));
}
engine::TextureWrapMode wrapModeOf(TT type, int k) {
    return type == TT::Rims
               ? CurveRimStripesStore::GetWrapMode(static_cast<CurveRimStripesStore::CurveType>(k))
               : engine::TextureWrapMode::Clamp;
}

// One texel of colour set c on curve `curve` at column x and row y.
Color texelOf(const engine::AnimationCurve* curve, int c, int x, int y, TT type, int k) {
    State& s = state();
    // Hue as a fraction of a full turn. A negative entry in niceHues marks a colourless set, which
    // is turned to grey further down.
    const float h = TextureGenerator::niceHues[static_cast<std::size_t>(c)] / 360.0f;
    const Color tint = s.niceTintColors[static_cast<std::size_t>(c)];
    // The exponent is the float nearest 10/9.
    const float P = std::pow(static_cast<float>(x) / static_cast<float>(s.lookUpWidth - 1), 1.1111112f) *
                    s.powerMultiplier;
    // Dividing by the size minus one makes the last row land exactly on 1, and the last column
    // reach the full multiplier. It also is why init refuses sizes below 2. With the default width
    // 6 and multiplier 2, column 0 gives P = 0, column 3 about 1.13 and column 5 gives 2.
    const float t = static_cast<float>(y) / static_cast<float>(s.lookUpHeight - 1);
    const float profile = eval(curve, t);
    // The multiplier can lift L above 1. The colour receives that unclamped value, while the hue
    // and tint curves are read at k01, which stays within 0 to 1.
    const float L = eval(s.cPower, profile) * P;
    const float k01 = std::clamp(L, 0.0f, 1.0f);
    Color col =
        QORMaths::QORColor::Colors::ColorForHUE3(eval(s.cHue, k01) + h, L, tint, eval(s.cTintPower, k01));
    // The saturation curve is read at the luminosity of the colour just made, so this step has to
    // follow the hue step. The resulting factor is held between 0 and 2.
    const float sat = eval(s.cSaturation, QORMaths::QORColor::Colors::Luminosity(col));
    col = QORMaths::QORColor::Colors::TransformHSV(col, 0.0f, std::clamp(sat, 0.0f, 2.0f), 1.0f);
    // Colourless sets keep only their luminosity and get alpha 0, unlike kBlack, whose alpha is 1.
    if (h < 0.0f) {
        const float l = QORMaths::QORColor::Colors::Luminosity(col);
        col = Color(l, l, l, 0.0f);
    }
    // Under clamp wrapping the first and last rows are repeated outward, so a faint remainder
    // there would show as a streak. Near-black texels are therefore set to exact black, and curves
    // with black edges get it whatever their colour.
    if (y == 0 || y == s.lookUpHeight - 1) {
        if (blackTopAndBottom(type, k) || col.grayscale() < TextureGenerator::NEAR_BLACK_THRESHOLD)
            col = kBlack;
    }
    if (x == 0 && blackLeftColumn(type)) col = kBlack;
    return col;
}

// Only the first entry is examined, as createFamily makes the whole list in one go. An empty list
// means the family has not been built.
bool familyValid(const std::vector<TextureGenerator::ColorTextureInfo>& family) {
    return !family.empty() && static_cast<bool>(family.front().tex);
}

// Sets one direction only: the left and right sets do not learn of this one, so each needs its own
// call.
void setNeighbor(CS set, CS left, CS right) {
    auto& info = state().colorInfos[static_cast<std::size_t>(set)];
    info.neighborLeft = left;
    info.neighborRight = right;
}

// Draws from the Visual_2nd stream of the current generator. Without a generator it throws rather
// than use another random source, so RandomNeighbor and RandomTriad can only be called while one
// is set.
bool visual2ndBool50() {
    if (QORMaths::RandomCurrent::generator == nullptr)
        throw std::logic_error("a colour harmony pick needs the running logic's streams");
    return QORMaths::RandomCurrent::generator->Bool(QORMaths::RandomGenerator::Visual_2nd, 50);
}

}  // namespace

CS TextureGenerator::ColorInfo::RandomNeighbor() const {
    return visual2ndBool50() ? neighborLeft : neighborRight;
}
CS TextureGenerator::ColorInfo::RandomTriad() const { return visual2ndBool50() ? triadLeft : triadRight; }

// Each field is read independently, so one bad entry leaves the others in effect. Text that is not
// a JSON object changes nothing. Sizes are not checked here; init does that.
void TextureGenerator::ReadJson(const std::string& text) {
    std::string invalid;
    const std::optional<nlohmann::json> parsed = engine::ParseJsonText(text, invalid);
    if (!parsed || !parsed->is_object()) {
        engine::Log::WarningOnce(
            engine::LogChannel::Render,
            std::string("\"") + kTemplatePath + "\" is " +
                (parsed ? std::string("not a JSON object") : "not valid JSON (" + invalid + ")") +
                "; defaults are used");
        return;
    }
    const nlohmann::json& data = *parsed;
    // An absent or non-numeric entry silently keeps the default; a number is converted to the
    // field's own type.
    auto number = [&data](const char* name, auto& field) {
        auto it = data.find(name);
        if (it != data.end() && it->is_number()) field = it->get<std::remove_reference_t<decltype(field)>>();
    };
    number("LookUpWidth", LookUpWidth);
    number("LookUpHeight", LookUpHeight);
    number("PowerMultiplier", PowerMultiplier);
    // Absence is silent, but an entry that is present and is not a string, or names no known
    // curve, is logged and the default kept.
    auto curve = [&data](const char* name, CurveColorHelperStore::CurveType& field) {
        auto it = data.find(name);
        if (it == data.end()) return;
        const auto kind =
            it->is_string() ? CurveColorHelperStore::FromName(it->get<std::string>()) : std::nullopt;
        if (kind)
            field = *kind;
        else
            engine::Log::WarningOnce(engine::LogChannel::Render, std::string("\"") + kTemplatePath + "\": " +
                                                                     name + " names no colour-helper curve");
    };
    curve("tintCurve", tintCurve);
    curve("powerCurve", powerCurve);
    curve("hueCurve", hueCurve);
    curve("saturationCurve", saturationCurve);
    // The text holds the hex digits without a leading #, which is added here: FF8000 is parsed as
    // #FF8000. Parsing goes into a local colour, so a failure cannot leave the field half written.
    auto tint = [&data](const char* name, Color& field) {
        auto it = data.find(name);
        if (it == data.end()) return;
        Color c;
        if (it->is_string() &&
            QORMaths::QORColor::HtmlColor::TryParseHtmlString("#" + it->get<std::string>(), c))
            field = c;
        else
            engine::Log::WarningOnce(engine::LogChannel::Render, std::string("\"") + kTemplatePath +
                                                                     "\": " + name + " is not a hex colour");
    };
    tint("tintColorYellow", tintColorYellow);
    tint("tintColorYellow2", tintColorYellow2);
    tint("tintColorBlue", tintColorBlue);
    tint("tintColorGreen", tintColorGreen);
    tint("tintColorWhite", tintColorWhite);
    tint("tintColorRed", tintColorRed);
}

// Gate for everything that needs the settings; true once init has run. Because the attempt is
// recorded before the template is instantiated, a call made during instantiation returns false
// instead of starting a second one.
bool TextureGenerator::TryInitialized() {
    State& s = state();
    if (s.initializedMain) return true;
    if (s.initAttempted) return false;
    // One attempt only: a missing template is not asked for again every lookup.
    s.initAttempted = true;
    // A template that is already registered is left in place. Otherwise one is registered whose
    // object gets the component with its defaults, overridden by the JSON text if there is any.
    if (!engine::Resources::HasTemplate(kTemplatePath)) {
        engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
            TextureGenerator& generator = root.AddComponent<TextureGenerator>();
            if (const std::optional<std::string> text = engine::Resources::LoadText(kTemplatePath))
                generator.ReadJson(*text);
        });
    }
    ++s.templateInstantiations;
    engine::Handle<engine::GameObject> object = QORCore::QOREngine::Inst(kTemplatePath);
    // The component is looked up in the scene, not on the new object, and both must be present to
    // go on.
    TextureGenerator* found = QORCore::QOREngine::FindObjectOfType<TextureGenerator>();
    if (!object || found == nullptr) {
        engine::Log::WarningOnce(
            engine::LogChannel::Render,
            std::string("no texture generator at \"") + kTemplatePath + "\"; lookup textures are empty");
        return false;
    }
    init(*found);
    return s.initializedMain;
}

// Copies the settings into State, so later changes to the component have no effect. The size must
// be settled before any family is built, because buffers, textures and texel coordinates all
// derive from it.
void TextureGenerator::init(TextureGenerator& settings) {
    State& s = state();
    if (s.initializedMain) return;
    s.initializedMain = true;
    s.initializedTypes.fill(false);
    s.lightness.clear();
    // The reservation only spares rehashing; the map can grow beyond it.
    s.lightness.reserve(600);
    s.cPower = CurveColorHelperStore::GetCurve(settings.powerCurve);
    s.cSaturation = CurveColorHelperStore::GetCurve(settings.saturationCurve);
    s.cHue = CurveColorHelperStore::GetCurve(settings.hueCurve);
    s.cTintPower = CurveColorHelperStore::GetCurve(settings.tintCurve);
    // The two sizes are accepted or refused together: 1 x 128 falls back to 6 x 64, not to 6 x
    // 128.
    if (settings.LookUpWidth < 2 || settings.LookUpHeight < 2) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "texture generator: a lookup size below 2 x 2 is refused; 6 x 64 is used");
    } else {
        s.lookUpWidth = settings.LookUpWidth;
        s.lookUpHeight = settings.LookUpHeight;
    }
    s.powerMultiplier = settings.PowerMultiplier;
    const Color Y = settings.tintColorYellow, Y2 = settings.tintColorYellow2, W = settings.tintColorWhite,
                G = settings.tintColorGreen, B = settings.tintColorBlue;
    // One tint per colour set in the order of the ColorSet values, as texelOf indexes it by that
    // value. Inserting a set into the enum means inserting its tint at the same place.
    s.niceTintColors = {Y, Y2, W, Y, Y, G, B, Y, Y, W, Y, W};
    makeLookups();
}

// Fills the harmony table that GetColorInfo returns. Opposites and neighbours must be complete
// before the triads, which are derived by walking through them.
void TextureGenerator::makeLookups() {
    State& s = state();
    if (s.lookUpsInitialized) return;
    s.lookUpsInitialized = true;
    for (int i = 0; i < kColorSets; ++i) s.colorInfos[static_cast<std::size_t>(i)].me = static_cast<CS>(i);
    // Opposites need not be mutual: Yellow points to Purple2, but Purple2 points to Aqua. Gray is
    // its own opposite.
    const std::pair<CS, CS> opposites[] = {
        {CS::Brown, CS::Aqua},   {CS::Yellow, CS::Purple2}, {CS::Green, CS::Pink}, {CS::Lime, CS::Red},
        {CS::Metallic, CS::Red}, {CS::Aqua, CS::Red},       {CS::Blue, CS::Brown}, {CS::Purple, CS::Aqua},
        {CS::Purple2, CS::Aqua}, {CS::Pink, CS::Green},     {CS::Red, CS::Aqua},   {CS::Gray, CS::Gray}};
    for (auto [set, opposite] : opposites) s.colorInfos[static_cast<std::size_t>(set)].opposite = opposite;
    // Walking right gives the ring Brown, Yellow, Green, Lime, Aqua, Blue, Purple, Pink, Red and
    // back to Brown. Walking left from Pink passes through Purple2 instead of Purple. Metallic and
    // Gray hang off the ring: only they name each other as neighbours.
    setNeighbor(CS::Brown, CS::Red, CS::Yellow);
    setNeighbor(CS::Yellow, CS::Brown, CS::Green);
    setNeighbor(CS::Green, CS::Yellow, CS::Lime);
    setNeighbor(CS::Lime, CS::Green, CS::Aqua);
    setNeighbor(CS::Aqua, CS::Lime, CS::Blue);
    setNeighbor(CS::Blue, CS::Aqua, CS::Purple);
    setNeighbor(CS::Purple, CS::Blue, CS::Pink);
    setNeighbor(CS::Purple2, CS::Blue, CS::Pink);
    setNeighbor(CS::Pink, CS::Purple2, CS::Red);
    setNeighbor(CS::Red, CS::Pink, CS::Brown);
    setNeighbor(CS::Metallic, CS::Gray, CS::Aqua);
    setNeighbor(CS::Gray, CS::Metallic, CS::Aqua);
    auto info = [&s](CS c) -> ColorInfo& { return s.colorInfos[static_cast<std::size_t>(c)]; };
    // A triad partner lies two steps beyond the opposite on either side. For Brown the opposite is
    // Aqua: two steps right, over Blue, give Purple as triadLeft, and two steps left, over Lime,
    // give Green as triadRight.
    for (int i = 0; i <= static_cast<int>(CS::Red); ++i) {
        ColorInfo& me = s.colorInfos[static_cast<std::size_t>(i)];
        const ColorInfo& o = info(me.opposite);
        me.triadLeft = info(o.neighborRight).neighborRight;
        me.triadRight = info(o.neighborLeft).neighborLeft;
    }
    // Set by hand because these two are not on the ring. This must stay after the loop, which
    // would otherwise overwrite any of them that it reaches.
    info(CS::Metallic).triadLeft = CS::Aqua;
    info(CS::Metallic).triadRight = CS::Gray;
    info(CS::Gray).triadLeft = CS::Metallic;
    info(CS::Gray).triadRight = CS::Aqua;
}

// Builds a family at most once through this path; the flag is raised before the build, so repeated
// calls return at once. Values outside the families, such as Last, are ignored.
void TextureGenerator::warmupAllTextures(TextureType type) {
    if (!TryInitialized()) return;
    State& s = state();
    const int t = static_cast<int>(type);
    if (t < 0 || t >= kFamilies || s.initializedTypes[static_cast<std::size_t>(t)]) return;
    s.initializedTypes[static_cast<std::size_t>(t)] = true;
    warmupNow(type);
}

void TextureGenerator::warmupNow(TextureType type) {
    State& s = state();
    // The only place that makes the black texture, so GetBlackTexture has nothing to return until
    // some family has been warmed.
    s.blackTexture = QORHelpers::TextureHelpers::CreatePixelColor(kBlack);
    auto& family = s.families[static_cast<std::size_t>(type)];
    // An intact family is kept, which makes it cheap to call this without regard to the flags, as
    // forceWarmupAll does.
    if (!familyValid(family)) {
        family = createFamily(type);
        ++s.familiesBuilt;
    }
}

std::vector<TextureGenerator::ColorTextureInfo> TextureGenerator::createFamily(TextureType type) {
    State& s = state();
    const int count = kCounts[static_cast<std::size_t>(type)];
    // Sized in full before the work starts, so the references handed to process stay valid and no
    // two entries share storage.
    std::vector<ColorTextureInfo> infos(static_cast<std::size_t>(count * kColorSets));
    const int w = s.lookUpWidth, h = s.lookUpHeight;
    // The first callback fills pixel buffers and metadata, the second touches only the texture
    // handles. As they write different fields, neither depends on the other; the upload below
    // needs both to be finished.
    QORCore::Parallel::ForEach(
        QORCore::MultiThreadingMode::No,
        [&](int threadIndex, int threadCount) {
            // Colour sets are dealt out in strides: with 3 threads, thread 1 would take sets 1, 4,
            // 7 and so on. No entry is then written by two threads.
            for (int c = threadIndex; c < kColorSets; c += threadCount)
                for (int k = 0; k < count; ++k)
                    process(infos[static_cast<std::size_t>(k + c * count)], type, static_cast<CS>(c), k);
        },
        [&](int) {
            for (ColorTextureInfo& info : infos) {
                if (!info.tex)
                    info.tex = engine::Texture2D::Create(w, h, engine::TextureFormat::RGBA32, false);
                QORHelpers::TextureHelpers::ReAllocateCPU(info.tex, w, h);
                if (!info.tex) continue;
                info.tex->SetFilterMode(engine::FilterMode::Bilinear);
                // Provisional; the curve's own wrap mode is applied after the upload, when process
                // has surely filled it in.
                info.tex->SetWrapMode(engine::TextureWrapMode::Clamp);
                info.tex->anisoLevel = 8;
            }
        });
    for (ColorTextureInfo& info : infos) {
        // An entry whose texture could not be created stays in the list, so the indices of the
        // others still hold. It gets no lightness, and lookup returns its empty handle.
        if (!info.tex) continue;
        info.tex->SetPixels(0, 0, w, h, info.tempBuffer);
        // The pixels are needed only for the upload, so they are not kept with the family.
        info.tempBuffer = {};
        info.tex->Apply(false, true);
        info.tex->SetWrapMode(info.wrapMode);
        // Recorded here and not in process, since the key is the texture's address and the shared
        // map must not be written from the parallel part.
        s.lightness[info.tex.Get()] = info.textureLightness;
    }
    return infos;
}

// Computes one entry without touching a texture. It only reads State and writes only to info,
// which is what lets createFamily split the work over threads.
void TextureGenerator::process(ColorTextureInfo& info, TextureType type, ColorSet color, int curve) {
    State& s = state();
    const int c = static_cast<int>(color);
    info.hueDeg = niceHues[static_cast<std::size_t>(c)];
    info.color = color;
    info.wrapMode = wrapModeOf(type, curve);
    const engine::AnimationCurve* profile = familyCurve(type, curve);
    info.tempBuffer.assign(static_cast<std::size_t>(s.lookUpWidth * s.lookUpHeight), kBlack);
    // Row by row layout: with width 6, column 2 of row 3 is at 2 + 3 * 6 = 20.
    for (int x = 0; x < s.lookUpWidth; ++x)
        for (int y = 0; y < s.lookUpHeight; ++y)
            info.tempBuffer[static_cast<std::size_t>(x + y * s.lookUpWidth)] =
                texelOf(profile, c, x, y, type, curve);
    // A missing profile evaluates to 0 everywhere: its area is 0 too.
    info.textureLightness =
        profile != nullptr ? QORHelpers::ExtensionsAnimationCurve::CalcArea(profile) : 0.0f;
}

// Computes a single texel without building a family. Nothing is range-checked here: the caller
// must pass an existing colour set and curve, and x and y inside the lookup size.
Color TextureGenerator::Texel(TextureType type, ColorSet color, int curve, int x, int y) {
    TryInitialized();
    return texelOf(familyCurve(type, curve), static_cast<int>(color), x, y, type, curve);
}

// Common path of the overloads below, which supply the family. Failures return an empty texture
// labelled Brown, so callers have to test the texture, not the colour.
TextureGenerator::QorTexture TextureGenerator::lookup(TextureType type, int color, int curve) {
    if (!TryInitialized()) return {{}, CS::Brown};
    const int count = kCounts[static_cast<std::size_t>(type)];
    // Checked before the warm-up, so a bad request does not cause a family to be built.
    if (color < 0 || color >= kColorSets || curve < 0 || curve >= count) {
        engine::Log::WarningOnce(engine::LogChannel::Render, "no lookup texture for colour set " +
                                                                 std::to_string(color) + " and curve " +
                                                                 std::to_string(curve) + " of family " +
                                                                 std::to_string(static_cast<int>(type)));
        return {{}, CS::Brown};
    }
    warmupAllTextures(type);
    const auto& family = state().families[static_cast<std::size_t>(type)];
    // If a family had 7 curves, curve 3 of set 2 would be at 3 + 2 * 7 = 17.
    const std::size_t at = static_cast<std::size_t>(curve + color * count);
    if (at >= family.size()) return {{}, CS::Brown};
    return {family[at].tex, static_cast<CS>(color)};
}

// The type of the curve argument selects the family, so a curve cannot be paired with the wrong
// one.
TextureGenerator::QorTexture TextureGenerator::GetTextureByColor4Type(ColorSet color,
                                                                      CurveRimStripesStore::CurveType curve) {
    return lookup(TT::Rims, static_cast<int>(color), static_cast<int>(curve));
}
TextureGenerator::QorTexture TextureGenerator::GetTextureByColor4Type(ColorSet color,
                                                                      CurveMathStore::CurveType curve) {
    return lookup(TT::MathColors, static_cast<int>(color), static_cast<int>(curve));
}
TextureGenerator::QorTexture TextureGenerator::GetTextureByColor4Type(ColorSet color,
                                                                      CurveGlowStore::CurveType curve) {
    return lookup(TT::Glows, static_cast<int>(color), static_cast<int>(curve));
}
TextureGenerator::QorTexture TextureGenerator::GetTextureByColor4Type(ColorSet color,
                                                                      CurveLightningStore::CurveType curve) {
    return lookup(TT::Lightning, static_cast<int>(color), static_cast<int>(curve));
}

// The pointer leads into State and is not owned by the caller. ResetForTests clears the entry
// behind it.
const TextureGenerator::ColorInfo* TextureGenerator::GetColorInfo(ColorSet color) {
    if (!TryInitialized()) return nullptr;
    const int c = static_cast<int>(color);
    if (c < 0 || c >= kColorSets) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "no colour information for colour set " + std::to_string(c));
        return nullptr;
    }
    return &state().colorInfos[static_cast<std::size_t>(c)];
}

// Works without the settings, as it reads only the hue table. The result is in turns, so 180
// degrees is 0.5; an unknown set gets Gray's hue.
float TextureGenerator::GetHueValueForColor(ColorSet color) {
    const int c = static_cast<int>(color);
    if (c < 0 || c >= kColorSets) return niceHues[static_cast<std::size_t>(CS::Gray)] / 360.0f;
    return niceHues[static_cast<std::size_t>(c)] / 360.0f;
}

TextureGenerator::QorTexture TextureGenerator::GetBlackTexture() { return {state().blackTexture, CS::Brown}; }

// The texture serves only as a key and is not dereferenced. Null or a texture not built here gives
// a scale of 1 and false, so the scale can be used without testing the result.
bool TextureGenerator::GetLightingScale(const engine::Texture* texture, float& scale) {
    const auto& map = state().lightness;
    auto found = texture != nullptr ? map.find(texture) : map.end();
    if (found == map.end()) {
        scale = 1.0f;
        return false;
    }
    scale = found->second;
    return true;
}

// Spreads the warm-up over several calls, one family each. The phase moves on even when
// initialization fails, so a family is not retried here; past the last family nothing is built.
void TextureGenerator::WarmupNext() {
    State& s = state();
    const TT phase = s.warmerPhase;
    s.warmerPhase = static_cast<TT>(static_cast<int>(s.warmerPhase) + 1);
    if (static_cast<int>(phase) < kFamilies) warmupAllTextures(phase);
}

// Starts where WarmupNext left off but does not move the phase; later WarmupNext calls find the
// flags set and return quickly.
void TextureGenerator::WarmupRemaining() {
    State& s = state();
    for (int t = static_cast<int>(s.warmerPhase); t < kFamilies; ++t) warmupAllTextures(static_cast<TT>(t));
}

// Ignores the per-family flags, so a family whose textures are gone is rebuilt even though it was
// warmed before.
void TextureGenerator::forceWarmupAll() {
    if (!TryInitialized()) return;
    for (int t = 0; t < kFamilies; ++t) warmupNow(static_cast<TT>(t));
}

// Asks for the actual texture, not the request flag. A type outside the families counts as ready
// because there is nothing to build for it.
bool TextureGenerator::isInitializedType(TextureType type) {
    const int t = static_cast<int>(type);
    if (t < 0 || t >= kFamilies) return true;
    return familyValid(state().families[static_cast<std::size_t>(t)]);
}

void TextureGenerator::ValidateColor(ColorSet& color) {
    if (static_cast<int>(color) > static_cast<int>(CS::Gray)) color = CS::Brown;
}

// Uses the engine's random source and so leaves the Visual_2nd stream of the harmony picks
// untouched.
TextureGenerator::ColorSet TextureGenerator::debugGetRandomColor() {
    return static_cast<CS>(engine::Random::Range(0, kColorSets));
}

// Within a table a pair is entered under only one of its sets: Brown lists Aqua, but Aqua does not
// list Brown, so a reader must try both orders. The tables also overlap: Yellow with Red is in
// awesome and ok, Metallic with Gray in ok and horrible, so the order in which they are consulted
// matters.
void TextureGenerator::initCombinations() {
    State& s = state();
    s.awesome = {{static_cast<int>(CS::Brown), {CS::Aqua, CS::Yellow, CS::Metallic, CS::Lime, CS::Green}},
                 {static_cast<int>(CS::Metallic), {CS::Lime, CS::Aqua}},
                 {static_cast<int>(CS::Pink), {CS::Purple}},
                 {static_cast<int>(CS::Red), {CS::Purple}},
                 {static_cast<int>(CS::Yellow), {CS::Red}}};
    s.ok = {{static_cast<int>(CS::Metallic),
             {CS::Gray, CS::Aqua, CS::Pink, CS::Purple, CS::Purple2, CS::Red, CS::Yellow}},
            {static_cast<int>(CS::Aqua), {CS::Green}},
            {static_cast<int>(CS::Pink), {CS::Red}},
            {static_cast<int>(CS::Yellow), {CS::Green, CS::Aqua, CS::Red, CS::Purple2}},
            {static_cast<int>(CS::Blue), {CS::Red, CS::Pink, CS::Purple2}},
            {static_cast<int>(CS::Lime), {CS::Red, CS::Yellow}}};
    s.horrible = {{static_cast<int>(CS::Lime),
                   {CS::Aqua, CS::Blue, CS::Gray, CS::Green, CS::Pink, CS::Purple, CS::Purple2}},
                  {static_cast<int>(CS::Blue), {CS::Brown, CS::Green, CS::Purple, CS::Yellow}},
                  {static_cast<int>(CS::Yellow), {CS::Gray, CS::Purple}},
                  {static_cast<int>(CS::Metallic), {CS::Blue, CS::Gray}}};
}

const std::unordered_map<int, std::vector<CS>>& TextureGenerator::awesomeCombinations() {
    return state().awesome;
}
const std::unordered_map<int, std::vector<CS>>& TextureGenerator::okCombinations() { return state().ok; }
const std::unordered_map<int, std::vector<CS>>& TextureGenerator::horribleCombinations() {
    return state().horrible;
}

// Does not trigger a build: an unwarmed family is returned empty. The static empty list gives an
// out-of-range type a reference that stays valid.
const std::vector<TextureGenerator::ColorTextureInfo>& TextureGenerator::Family(TextureType type) {
    static const std::vector<ColorTextureInfo> none;
    const int t = static_cast<int>(type);
    return t >= 0 && t < kFamilies ? state().families[static_cast<std::size_t>(t)] : none;
}

int TextureGenerator::CurveCount(TextureType type) {
    const int t = static_cast<int>(type);
    return t >= 0 && t < kFamilies ? kCounts[static_cast<std::size_t>(t)] : 0;
}

// Also clears initAttempted and the warm-up phase, so the next lookup goes through the template
// again.
void TextureGenerator::ResetForTests() { state() = State{}; }

// Counts attempts, raised before it is known whether the template yielded an object.
int TextureGenerator::TemplateInstantiations() { return state().templateInstantiations; }
int TextureGenerator::FamiliesBuilt() { return state().familiesBuilt; }

}  // namespace QORRendering

namespace QORHelpers {
// The argument's value is ignored; only its type matters, for choosing this overload.
ColorSet debugGetRandom(ColorSet) { return QORRendering::TextureGenerator::debugGetRandomColor(); }
}  // namespace QORHelpers
