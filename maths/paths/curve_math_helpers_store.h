#pragma once
// Nineteen response curves (gamma, ease-in-out, dead-centre, snap-start and snap-top shapes) held by
// a component on the object template "Prefabs/CurveMathHelpersStore", whose data is the text asset
// of the same path: a JSON object of key lists [time, value, inTangent, outTangent] ("inf" for a
// step). GetCurve caches each curve on first use; the template is loaded again on every miss.
// A type outside 0..18, a missing store or a missing curve give none and one log line.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/math/animation_curve.h"
#include "engine/scene/component.h"

namespace QORMaths::QORPaths {

class CurveMathHelpersStore : public engine::Component {
public:
    enum class CurveType : std::int32_t {
        Gamma16 = 0,
        Gamma14,
        Gamma12,
        Gamma08,
        Gamma05,
        Gamma03,
        EaseInOut1,
        EaseInOut2,
        EaseInOut3,
        EaseInOut4,
        DeadCenter01,
        DeadCenter02,
        DeadCenter03,
        SnapStart01,
        SnapStart02,
        SnapStart03,
        SnapTop01,
        SnapTop02,
        SnapTop03,
        Last,  // the number of curve types
    };
    static constexpr int kCurveCount = static_cast<int>(CurveType::Last);
    static constexpr const char* kTemplatePath = "Prefabs/CurveMathHelpersStore";
    // The field names, in curve-type order (also the keys of the text asset).
    static const std::array<const char*, kCurveCount>& FieldNames();

    // The curves by type; a curve the data does not give stays empty (none).
    std::array<std::optional<engine::AnimationCurve>, kCurveCount> curves;

    // The cached curve; valid for the rest of the program once returned. None on failure.
    static const engine::AnimationCurve* GetCurve(CurveType ct);
    static void RegisterTemplate();
    static void ResetCache();
    static int TemplateLoadCount();

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace QORMaths::QORPaths
