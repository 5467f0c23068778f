#pragma once
// The five curve stores: hand-drawn profiles over 0..1 by kind. Each store is the data of an object
// template under "Helixor/": a CurveStoreFields component whose curves are named by field. By default the
// template reads its text asset of the same path, a JSON object of key lists [time, value, inTangent,
// outTangent] under the field names ("note" is skipped); a test or tool may register another builder
// for the path first. Each store loads once, on its first use, and keeps its curves for the run.
//
// A missing template, or a store without a curve of some kind, logs the path or field once; the curve
// is then none and evaluates to 0 everywhere (its lookup textures come out black). The reproducible
// picks draw from the running logic's streams (QORMaths::RandomCurrent::generator) and need one.
// Loading runs on the main thread; the curves may then be read from any thread (evaluation goes
// through the program's one curve lock).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/decoration/curve_types.h"

namespace QORRendering {

// The component of a curve store's template: its curves by field name.
class CurveStoreFields final : public engine::Component {
public:
    std::map<std::string, engine::AnimationCurve, std::less<>> curves;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    // Fills the curves from a store's JSON text; a key list that cannot be read is logged with its
    // field and skipped. False when the text is not a JSON object.
    bool ReadJson(const std::string& text, const std::string& storePath);
};

// What the five stores share: their template path, field names and loaded curves.
class CurveStoreBase {
public:
    explicit CurveStoreBase(const char* path, std::vector<const char*> fieldNames)
        : path_(path), fieldNames_(std::move(fieldNames)) {}
    const engine::AnimationCurve* Get(int kind);
    bool IsLoaded() const { return loaded_; }
    void Forget();
    const char* path() const { return path_; }
    // Registers the default template (the text asset reader) when no builder is registered yet.
    void EnsureTemplate() const;

private:
    void load();
    const char* path_;
    std::vector<const char*> fieldNames_;
    std::vector<std::optional<engine::AnimationCurve>> curves_;
    bool loaded_ = false;
};

class CurveRimStripesStore {
public:
    enum class CurveType : std::int32_t {
        CenterLaser = 0,
        DualLaser,
        DualWide,
        Wall1,
        Wall2,
        Wall3,
        Block_Basic,
        Helixor1,
        HelixorWB,
        HelixorGradient,
        HelixorWaves,
        Last
    };
    enum class RandomMode : std::int32_t { AnySymmetric = 0, SymmetricSingleLines = 1, Anykind = 2 };
    struct RimSettings {
        const engine::AnimationCurve* curve = nullptr;
        float _minRimWidths = 0.08f;
        int _symmetricModeAndStripCount = 0;
        bool _needsEdgesBlacked = false;
        engine::TextureWrapMode wrapMode = engine::TextureWrapMode::Repeat;
    };
    static constexpr const char* kTemplatePath = "Helixor/CurveRimStripesStore";
    static constexpr int kCount = static_cast<int>(CurveType::Last);

    static const engine::AnimationCurve* GetCurve(CurveType kind);
    static int Count();
    // The kind's minimum rim width, 0.1 when it is not positive.
    static float GetMinWidth(CurveType kind);
    static bool IsSymmetric(CurveType kind);
    static bool IsBlackEdges(CurveType kind);
    static engine::TextureWrapMode GetWrapMode(CurveType kind);
    static CurveType GetFlippedType(CurveType kind) { return kind; }
    static void GetAllTypesAsList(std::vector<int>& list);
    // One RangeInt1024 draw on Visual_2nd; the picked entry leaves the list. The list must not be empty.
    static CurveType RandomTypeFromListAndRemove(std::vector<int>& list);
    // Anykind: a weighted pick on Random_1 (DualWide at half weight); the other modes one draw on
    // Visual_2nd over the symmetric kinds (SymmetricSingleLines: always CenterLaser).
    static CurveType Random(RandomMode mode);
    static void createFlippeds() {}
    static const std::array<int, kCount>& preMadeListOfAll();
    static const std::array<int, kCount>& preMadeListOfAllWeights();
    static constexpr int preMadeListMaxWeight = 105;
    static const std::vector<CurveType>& symmetricCurvesAny();
    static const std::vector<CurveType>& symmetricCurvesSingles();
    static void Forget();

private:
    static const RimSettings& settings(CurveType kind);
};

class CurveMathStore {
public:
    enum class CurveType : std::int32_t {
        Linear = 0,
        Gamma,
        Tight,
        EffectConstant,
        EffectShockWave,
        EffectDot,
        Effect1,
        Effect2,
        Effect3,
        Last
    };
    static constexpr const char* kTemplatePath = "Helixor/CurveMathStore";
    static constexpr int kCount = static_cast<int>(CurveType::Last);
    static const engine::AnimationCurve* GetCurve(CurveType kind);
    static int Count();
    static CurveType GetRandom();
    static void Forget();
};

class CurveGlowStore {
public:
    enum class CurveType : std::int32_t {
        Default = 0,
        Smooth,
        Tight,
        Fast,
        Smoky,
        Horizon1,
        Horizon2,
        Horizon3,
        Ground1,
        Sky1,
        Grid,
        Last
    };
    static constexpr const char* kTemplatePath = "Helixor/CurveGlowStore";
    static constexpr int kCount = static_cast<int>(CurveType::Last);
    static const engine::AnimationCurve* GetCurve(CurveType kind);
    static int Count();
    static CurveType GetRandom();
    static void Forget();
};

class CurveLightningStore {
public:
    using CurveType = LightningCurveType;
    static constexpr const char* kTemplatePath = "Helixor/CurveLightningStore";
    static constexpr int kCount = static_cast<int>(CurveType::Last);
    static const engine::AnimationCurve* GetCurve(CurveType kind);
    static int Count();
    static CurveType GetRandom();
    static void Forget();
};

class CurveColorHelperStore {
public:
    enum class CurveType : std::int32_t {
        Falloff1 = 0,
        Saturation4Brightness1,
        Laser1,
        Saturation1,
        Saturation2,
        Hue1,
        Hue2,
        TintPower1,
        Zero,
        One,
        Last
    };
    static constexpr const char* kTemplatePath = "Helixor/CurveColorHelperStore";
    static constexpr int kCount = static_cast<int>(CurveType::Last);
    // Loading also hands Saturation4Brightness1 to the colour library (brightness to saturation).
    static const engine::AnimationCurve* GetCurve(CurveType kind);
    // The kind named by its member name ("Laser1"); none for an unknown name.
    static std::optional<CurveType> FromName(const std::string& name);
    static void Forget();
};

// Forgets every loaded store (tests).
void ForgetAllCurveStores();

}  // namespace QORRendering
