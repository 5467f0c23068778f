/*
 * Loads named animation curves from JSON text resources and serves them by kind number. Each store
 * is a lazily built CurveStoreBase whose first Get registers a template, parses the text into a
 * CurveStoreFields component and copies the curves out in the order of the store's name list. The
 * rim stripe store adds a table of widths and strip counts on top, with random picks from it.
 * Callers receive raw pointers into the stores, which stay valid until the matching Forget; the
 * next request then loads again.
 */
#include "game/decoration/curve_stores.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/json_text.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "helpers/collections/random_picks.h"
#include "maths/color/colors.h"
#include "maths/random/random_current.h"

namespace QORRendering {

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

// JSON has no literal for infinity, so the strings "inf" and "-inf" stand for it. Any other string
// or type gives false and leaves out unchanged.
bool ReadNumber(const nlohmann::json& value, float& out) {
    if (value.is_number()) {
        out = value.get<float>();
        return true;
    }
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text == "inf" || text == "-inf") {
            out = (text == "inf" ? 1.0f : -1.0f) * std::numeric_limits<float>::infinity();
            return true;
        }
    }
    return false;
}

// One bad key rejects the whole curve, as does an empty list, so a curve is never built from part
// of its keys.
std::optional<AnimationCurve> ReadCurve(const nlohmann::json& keys) {
    if (!keys.is_array() || keys.empty()) return std::nullopt;
    std::vector<Keyframe> frames;
    frames.reserve(keys.size());
    for (const nlohmann::json& key : keys) {
        // A key of two numbers leaves the last two at 0: [0.5, 1] becomes Keyframe(0.5, 1, 0, 0).
        float v[4] = {0, 0, 0, 0};
        bool ok = key.is_array() && (key.size() == 2 || key.size() == 4);
        // The ok test in the condition also guards v: a key of another length has already cleared
        // it, so i stays below 4.
        for (std::size_t i = 0; ok && i < key.size(); ++i) ok = ReadNumber(key[i], v[i]);
        if (!ok) return std::nullopt;
        frames.emplace_back(v[0], v[1], v[2], v[3]);
    }
    return AnimationCurve(frames);
}

}  // namespace

// False means that the text as a whole was unusable. A single malformed curve is only reported and
// left out, and the result is still true.
bool CurveStoreFields::ReadJson(const std::string& text, const std::string& storePath) {
    std::string invalid;
    const std::optional<nlohmann::json> parsed = engine::ParseJsonText(text, invalid);
    if (!parsed || !parsed->is_object()) {
        engine::Log::WarningOnce(
            engine::LogChannel::Render,
            "curve store \"" + storePath + "\" is " +
                (parsed ? std::string("not a JSON object") : "not valid JSON (" + invalid + ")"));
        return false;
    }
    const nlohmann::json& data = *parsed;
    for (auto it = data.begin(); it != data.end(); ++it) {
        // A "note" entry may hold any value, such as free text, without being reported as a broken
        // curve.
        if (it.key() == "note") continue;
        std::optional<AnimationCurve> curve = ReadCurve(it.value());
        if (!curve) {
            engine::Log::WarningOnce(engine::LogChannel::Render,
                                     "curve store \"" + storePath + "\": " + it.key() +
                                         " is not a list of [time, value, in, out] keys");
            continue;
        }
        curves[it.key()] = std::move(*curve);
    }
    return true;
}

void CurveStoreBase::EnsureTemplate() const {
    if (engine::Resources::HasTemplate(path_)) return;
    // The lambda captures this local copy instead of path_, which would capture the store's this
    // pointer and tie the registered builder to the store's lifetime.
    const std::string path = path_;
    engine::Resources::RegisterTemplate(path, [path](engine::GameObject& root) {
        // The component is added even when the text can't be loaded. Its curve map is then empty,
        // and load() reports every name as missing.
        CurveStoreFields& fields = root.AddComponent<CurveStoreFields>();
        const std::optional<std::string> text = engine::Resources::LoadText(path);
        if (text) fields.ReadJson(*text, path);
    });
}

void CurveStoreBase::load() {
    // Set before anything can fail, so a store that is missing or broken is tried once and not
    // again on every Get. Forget() allows another try.
    loaded_ = true;
    // One empty slot per name, filled before the early return below: when the store is missing,
    // valid kinds are still in range and Get gives null for them without a warning about the kind.
    curves_.assign(fieldNames_.size(), std::nullopt);
    EnsureTemplate();
    const engine::Handle<engine::GameObject> prototype = engine::Resources::LoadTemplate(path_);
    const CurveStoreFields* fields = prototype ? prototype->GetComponent<CurveStoreFields>() : nullptr;
    if (fields == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 std::string("no curve store at \"") + path_ + "\"; its curves are none");
        return;
    }
    std::string missing;
    for (std::size_t i = 0; i < fieldNames_.size(); ++i) {
        auto found = fields->curves.find(fieldNames_[i]);
        if (found == fields->curves.end()) {
            // The first name is preceded by a space and later ones by a comma, so two missing
            // curves end the message as "has no curveWall1, curveWall2".
            missing += missing.empty() ? " " : ", ";
            missing += fieldNames_[i];
            continue;
        }
        // A copy, so the pointers that Get hands out refer to curves_ and not to the template's
        // component.
        curves_[i] = found->second;
    }
    // One line for the store, naming every curve it lacks (each then evaluates to 0).
    if (!missing.empty())
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 std::string("curve store \"") + path_ + "\" has no" + missing);
}

// Loads on first use. Null means either a kind out of range, which is logged here, or a curve the
// store lacks, which load() has already logged. The pointer refers to an element of curves_ and
// must not be kept across Forget().
const AnimationCurve* CurveStoreBase::Get(int kind) {
    if (!loaded_) load();
    if (kind < 0 || kind >= static_cast<int>(curves_.size())) {
        engine::Log::WarningOnce(engine::LogChannel::Render, std::string("curve store \"") + path_ +
                                                                 "\" has no kind " + std::to_string(kind));
        return nullptr;
    }
    const std::optional<AnimationCurve>& c = curves_[static_cast<std::size_t>(kind)];
    return c ? &*c : nullptr;
}

// Destroys the curves, so whoever stored a pointer from Get has to drop it as well.
void CurveStoreBase::Forget() {
    loaded_ = false;
    curves_.clear();
}

// --- rim stripes ---

namespace {
// A name's position in this list is the kind number passed to Get, so the order has to follow
// CurveType; inserting a name in the middle shifts all later kinds.
CurveStoreBase& rimStore() {
    static CurveStoreBase store(CurveRimStripesStore::kTemplatePath,
                                {"curveCenterLaser", "curveDualLaser", "curveDualWide", "curveWall1",
                                 "curveWall2", "curveWall3", "curve_Block_Basic", "curveHelixor1",
                                 "curveHelixor2", "curveHelixorGradient", "curveHelixorGradient2"});
    return store;
}

// Values derived from rimStore(), built once on demand. The settings hold pointers into that
// store, so the two have to be forgotten together.
struct RimTables {
    bool built = false;
    std::array<CurveRimStripesStore::RimSettings, CurveRimStripesStore::kCount> settings{};
    std::vector<CurveRimStripesStore::CurveType> any;
    std::vector<CurveRimStripesStore::CurveType> singles;
};
RimTables& rimTables() {
    static RimTables t;
    return t;
}

void buildRimTables() {
    using CT = CurveRimStripesStore::CurveType;
    RimTables& t = rimTables();
    t.built = true;
    t.settings = {};
    // The first Get loads the store. A curve it lacks leaves a null pointer here, while the kind
    // keeps its other settings.
    for (int k = 0; k < CurveRimStripesStore::kCount; ++k)
        t.settings[static_cast<std::size_t>(k)].curve = rimStore().Get(k);
    auto s = [&t](CT k) -> CurveRimStripesStore::RimSettings& {
        return t.settings[static_cast<std::size_t>(k)];
    };
    // A count above 0 marks the kind as symmetric, and the number tells the single strips from the
    // multiple ones when the lists are filled below. Kinds not named here keep the default of
    // RimSettings.
    s(CT::CenterLaser)._symmetricModeAndStripCount = 1;
    s(CT::DualLaser)._symmetricModeAndStripCount = 2;
    s(CT::DualWide)._symmetricModeAndStripCount = 2;
    s(CT::Wall3)._symmetricModeAndStripCount = 2;
    // Kinds without a line here keep the default width, which GetMinWidth replaces by 0.1 if it is
    // 0 or less.
    s(CT::CenterLaser)._minRimWidths = 0.13f;
    s(CT::DualLaser)._minRimWidths = 0.35f;
    s(CT::DualWide)._minRimWidths = 0.4f;
    s(CT::Wall1)._minRimWidths = 0.25f;
    s(CT::Wall2)._minRimWidths = 0.25f;
    s(CT::Wall3)._minRimWidths = 0.44f;
    s(CT::Block_Basic)._minRimWidths = 0.08f;
    t.any.clear();
    t.singles.clear();
    for (int k = 0; k < CurveRimStripesStore::kCount; ++k) {
        const int strips = t.settings[static_cast<std::size_t>(k)]._symmetricModeAndStripCount;
        // CenterLaser with 1 strip enters both lists, DualLaser with 2 enters only this one. Both
        // lists are in ascending kind order, which the reproducible picks depend on.
        if (strips > 0) t.any.push_back(static_cast<CT>(k));
        if (strips == 1) t.singles.push_back(static_cast<CT>(k));
    }
}

const RimTables& loadedRimTables() {
    if (!rimTables().built) buildRimTables();
    return rimTables();
}

// Draws from the running logic's Visual_2nd stream. Without a generator it throws instead of using
// another source, since such a pick could not be reproduced.
int drawVisual2nd() {
    if (QORMaths::RandomCurrent::generator == nullptr)
        throw std::logic_error("a reproducible pick needs the running logic's streams");
    return QORMaths::RandomCurrent::generator->RangeInt1024(QORMaths::RandomGenerator::Visual_2nd);
}
}  // namespace

// Never fails: a kind out of range is logged and gets a shared default object, so the getters
// below need no check of their own. The curve in the result may still be null.
const CurveRimStripesStore::RimSettings& CurveRimStripesStore::settings(CurveType kind) {
    static const RimSettings none{};
    const int k = static_cast<int>(kind);
    const RimTables& t = loadedRimTables();
    if (k < 0 || k >= kCount) {
        engine::Log::WarningOnce(engine::LogChannel::Render,
                                 "CurveRimStripesStore has no kind " + std::to_string(k));
        return none;
    }
    return t.settings[static_cast<std::size_t>(k)];
}

const AnimationCurve* CurveRimStripesStore::GetCurve(CurveType kind) { return settings(kind).curve; }
int CurveRimStripesStore::Count() {
    // Called only for its side effect of loading the store; the count itself is a constant.
    loadedRimTables();
    return kCount;
}
float CurveRimStripesStore::GetMinWidth(CurveType kind) {
    const float w = settings(kind)._minRimWidths;
    // A width of 0 or less counts as not set and becomes 0.1; CenterLaser's 0.13 is returned as it
    // is.
    return w <= 0.0f ? 0.1f : w;
}
bool CurveRimStripesStore::IsSymmetric(CurveType kind) {
    return settings(kind)._symmetricModeAndStripCount > 0;
}
bool CurveRimStripesStore::IsBlackEdges(CurveType kind) { return settings(kind)._needsEdgesBlacked; }
engine::TextureWrapMode CurveRimStripesStore::GetWrapMode(CurveType kind) { return settings(kind).wrapMode; }

void CurveRimStripesStore::GetAllTypesAsList(std::vector<int>& list) {
    loadedRimTables();
    list.clear();
    for (int k = 0; k < kCount; ++k) list.push_back(k);
}

CurveRimStripesStore::CurveType CurveRimStripesStore::RandomTypeFromListAndRemove(std::vector<int>& list) {
    // Drawn before the list is checked, so the stream advances by one draw even when the call
    // throws.
    const int r = drawVisual2nd();
    if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
    // With the list {4, 7, 9} and a draw of 11, 11 % 3 = 2 picks kind 9 and leaves {4, 7}. Erasing
    // keeps the order of the rest, so the same draws give the same sequence of kinds.
    const std::size_t at = static_cast<std::size_t>(r % static_cast<int>(list.size()));
    const int kind = list[at];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    return static_cast<CurveType>(kind);
}

const std::array<int, CurveRimStripesStore::kCount>& CurveRimStripesStore::preMadeListOfAll() {
    static const std::array<int, kCount> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    return all;
}
const std::array<int, CurveRimStripesStore::kCount>& CurveRimStripesStore::preMadeListOfAllWeights() {
    // Parallel to preMadeListOfAll: entry i is the weight of kind i. Kind 2 has 5, half the weight
    // of each other kind.
    static const std::array<int, kCount> weights = {10, 10, 5, 10, 10, 10, 10, 10, 10, 10, 10};
    return weights;
}
const std::vector<CurveRimStripesStore::CurveType>& CurveRimStripesStore::symmetricCurvesAny() {
    return loadedRimTables().any;
}
const std::vector<CurveRimStripesStore::CurveType>& CurveRimStripesStore::symmetricCurvesSingles() {
    return loadedRimTables().singles;
}

// Anykind takes a weighted pick with the Random_1 stream, while the symmetric modes pick evenly by
// remainder with Visual_2nd. Changing a caller's mode therefore changes which stream advances.
CurveRimStripesStore::CurveType CurveRimStripesStore::Random(RandomMode mode) {
    const RimTables& t = loadedRimTables();
    if (mode == RandomMode::Anykind) {
        return static_cast<CurveType>(QORHelpers::ExtensionsIList::RandomItemWeighted(
            preMadeListOfAll(), QORMaths::RandomGenerator::Random_1, preMadeListOfAllWeights(),
            preMadeListMaxWeight));
    }
    const int r = drawVisual2nd();
    const std::vector<CurveType>& list = mode == RandomMode::SymmetricSingleLines ? t.singles : t.any;
    if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
    return list[static_cast<std::size_t>(r % static_cast<int>(list.size()))];
}

// Clearing the store alone would leave the tables with pointers to destroyed curves. The fresh
// RimTables has built at false, so the next access rebuilds both.
void CurveRimStripesStore::Forget() {
    rimStore().Forget();
    rimTables() = RimTables{};
}

// --- maths, glow, lightning, colour helpers ---

namespace {
CurveStoreBase& mathStore() {
    static CurveStoreBase store(CurveMathStore::kTemplatePath,
                                {"curveMath1", "curveMath2", "curveMath3", "curveRadius1", "curveRadius2",
                                 "curveRadius3", "curveRadius4", "curveRadius5", "curveRadius6"});
    return store;
}
CurveStoreBase& glowStore() {
    static CurveStoreBase store(
        CurveGlowStore::kTemplatePath,
        {"curveGlow1", "curveGlow2", "curveGlow3", "curveFast", "curveSmoky", "curveHorizon1",
         "curveHorizon2", "curveHorizon3", "curveGround1", "curveSky1", "curveGrid"});
    return store;
}
CurveStoreBase& lightningStore() {
    static CurveStoreBase store(CurveLightningStore::kTemplatePath,
                                {"curveLaser1", "curveLaser2", "curveLaser3", "curveLaser4", "curveGlowWide",
                                 "curveGlowSmoth", "curveGlowCutout", "curveSecondary1", "curveSecondary2",
                                 "curveStar1", "curveStar2", "curveLinear", "curveGamma"});
    return store;
}
// The order follows both CurveType and the list in FromName; the third entry is "lightLaser1" here
// and "Laser1" there.
CurveStoreBase& colorStore() {
    static CurveStoreBase store(
        CurveColorHelperStore::kTemplatePath,
        {"curveFalloff1", "curveSaturation4Brightness1", "lightLaser1", "curveSaturation1",
         "curveSaturation2", "curveHue1", "curveHue2", "curveTintPower1", "curveZero", "curveOne"});
    return store;
}
}  // namespace

const AnimationCurve* CurveMathStore::GetCurve(CurveType kind) {
    return mathStore().Get(static_cast<int>(kind));
}
int CurveMathStore::Count() {
    // The result is ignored: asking for kind 0 just makes sure that the store is loaded.
    mathStore().Get(0);
    return kCount;
}
CurveMathStore::CurveType CurveMathStore::GetRandom() {
    // Comes from engine::Random and not from the logic's streams, so unlike the symmetric rim
    // picks it doesn't check for a running generator.
    return static_cast<CurveType>(engine::Random::Range(0, kCount));
}
void CurveMathStore::Forget() { mathStore().Forget(); }

const AnimationCurve* CurveGlowStore::GetCurve(CurveType kind) {
    return glowStore().Get(static_cast<int>(kind));
}
int CurveGlowStore::Count() {
    glowStore().Get(0);
    return kCount;
}
CurveGlowStore::CurveType CurveGlowStore::GetRandom() {
    return static_cast<CurveType>(engine::Random::Range(0, kCount));
}
void CurveGlowStore::Forget() { glowStore().Forget(); }

const AnimationCurve* CurveLightningStore::GetCurve(CurveType kind) {
    return lightningStore().Get(static_cast<int>(kind));
}
int CurveLightningStore::Count() {
    lightningStore().Get(0);
    return kCount;
}
CurveLightningStore::CurveType CurveLightningStore::GetRandom() {
    return static_cast<CurveType>(engine::Random::Range(0, kCount));
}
void CurveLightningStore::Forget() { lightningStore().Forget(); }

// The load that happens here also hands the Saturation4Brightness1 curve to Colors, or null if the
// store lacks it. Reaching the store by another way first would mark it as loaded and skip that
// step.
const AnimationCurve* CurveColorHelperStore::GetCurve(CurveType kind) {
    CurveStoreBase& store = colorStore();
    if (!store.IsLoaded()) {
        store.Get(0);
        QORMaths::QORColor::Colors::SetSaturationForBrightnessCurve(
            store.Get(static_cast<int>(CurveType::Saturation4Brightness1)));
    }
    return store.Get(static_cast<int>(kind));
}

// Matches the kind's name exactly, including case, and not the field name in the store: "Laser1"
// gives kind 2, "lightLaser1" gives none.
std::optional<CurveColorHelperStore::CurveType> CurveColorHelperStore::FromName(const std::string& name) {
    static const char* const names[] = {"Falloff1",    "Saturation4Brightness1",
                                        "Laser1",      "Saturation1",
                                        "Saturation2", "Hue1",
                                        "Hue2",        "TintPower1",
                                        "Zero",        "One"};
    for (int i = 0; i < kCount; ++i)
        if (name == names[i]) return static_cast<CurveType>(i);
    return std::nullopt;
}

void CurveColorHelperStore::Forget() {
    colorStore().Forget();
    // Colors was given a raw pointer into the store just cleared, so it is reset here; the next
    // GetCurve sets it again.
    QORMaths::QORColor::Colors::SetSaturationForBrightnessCurve(nullptr);
}

// Every curve pointer obtained earlier is invalid after this call. The templates registered with
// engine::Resources are left alone, and each store asks for its own again on the next request.
void ForgetAllCurveStores() {
    CurveRimStripesStore::Forget();
    CurveMathStore::Forget();
    CurveGlowStore::Forget();
    CurveLightningStore::Forget();
    CurveColorHelperStore::Forget();
}

}  // namespace QORRendering
