#include "maths/paths/curve_math_helpers_store.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/json_text.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"

namespace QORMaths::QORPaths {

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

int templateLoads = 0;

// Absent until the first miss, then nineteen entries (as the cache the store keeps).
std::unique_ptr<std::array<std::optional<AnimationCurve>, CurveMathHelpersStore::kCurveCount>>& Cache() {
    static std::unique_ptr<std::array<std::optional<AnimationCurve>, CurveMathHelpersStore::kCurveCount>>
        cache;
    return cache;
}

bool ReadNumber(const nlohmann::json& value, float& out) {
    if (value.is_number()) {
        out = value.get<float>();
        return true;
    }
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text == "inf")
            out = std::numeric_limits<float>::infinity();
        else if (text == "-inf")
            out = -std::numeric_limits<float>::infinity();
        else
            return false;
        return true;
    }
    return false;
}

std::optional<AnimationCurve> ReadCurve(const nlohmann::json& keys, const char* name) {
    if (!keys.is_array()) return std::nullopt;
    std::vector<Keyframe> frames;
    for (const nlohmann::json& key : keys) {
        float v[4] = {0, 0, 0, 0};
        bool ok = key.is_array() && (key.size() == 2 || key.size() == 4);
        for (std::size_t i = 0; ok && i < key.size(); ++i) ok = ReadNumber(key[i], v[i]);
        if (!ok) {
            engine::Log::Error(engine::LogChannel::Maths, std::string("CurveMathHelpersStore: a key of ") +
                                                              name + " is not [time, value(, in, out)]");
            return std::nullopt;
        }
        frames.emplace_back(v[0], v[1], v[2], v[3]);
    }
    if (frames.empty()) return std::nullopt;
    return AnimationCurve(frames);
}

}  // namespace

const std::array<const char*, CurveMathHelpersStore::kCurveCount>& CurveMathHelpersStore::FieldNames() {
    static const std::array<const char*, kCurveCount> names = {
        "curveGamma16",      "curveGamma14",      "curveGamma12",      "curveGamma08",     "curveGamma05",
        "curveGamma03",      "curveEaseInOut1",   "curveEaseInOut2",   "curveEaseInOut3",  "curveEaseInOut4",
        "curveDeadCenter01", "curveDeadCenter02", "curveDeadCenter03", "curveSnapStart01", "curveSnapStart02",
        "curveSnapStart03",  "curveSnapTop01",    "curveSnapTop02",    "curveSnapTop03"};
    return names;
}

void CurveMathHelpersStore::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        CurveMathHelpersStore& store = root.AddComponent<CurveMathHelpersStore>();
        const std::optional<std::string> text = engine::Resources::LoadText(kTemplatePath);
        if (!text) return;
        std::string invalid;
        const std::optional<nlohmann::json> parsed = engine::ParseJsonText(*text, invalid);
        if (!parsed || !parsed->is_object()) {
            engine::Log::Error(
                engine::LogChannel::Maths,
                "CurveMathHelpersStore: \"Prefabs/CurveMathHelpersStore\" is " +
                    (parsed ? std::string("not a JSON object") : "not valid JSON (" + invalid + ")"));
            return;
        }
        const nlohmann::json& data = *parsed;
        for (int i = 0; i < kCurveCount; ++i) {
            const char* name = FieldNames()[static_cast<std::size_t>(i)];
            const auto it = data.find(name);
            if (it != data.end()) store.curves[static_cast<std::size_t>(i)] = ReadCurve(*it, name);
        }
    });
}

void CurveMathHelpersStore::ResetCache() { Cache().reset(); }

int CurveMathHelpersStore::TemplateLoadCount() { return templateLoads; }

const AnimationCurve* CurveMathHelpersStore::GetCurve(CurveType ct) {
    const auto index = static_cast<std::int32_t>(ct);
    if (index < 0 || index >= kCurveCount) {
        engine::Log::Error(engine::LogChannel::Maths,
                           "CurveMathHelpersStore: no curve type " + std::to_string(index));
        return nullptr;
    }
    auto& cache = Cache();
    if (cache && (*cache)[static_cast<std::size_t>(index)])
        return &*(*cache)[static_cast<std::size_t>(index)];
    if (!engine::Resources::HasTemplate(kTemplatePath)) RegisterTemplate();
    ++templateLoads;
    const engine::Handle<engine::GameObject> prototype = engine::Resources::LoadTemplate(kTemplatePath);
    const CurveMathHelpersStore* store =
        prototype ? prototype->GetComponent<CurveMathHelpersStore>() : nullptr;
    if (store == nullptr) {
        engine::Log::Error(engine::LogChannel::Maths,
                           "CurveMathHelpersStore: no curve store at \"Prefabs/CurveMathHelpersStore\"");
        return nullptr;
    }
    if (!cache) cache = std::make_unique<std::array<std::optional<AnimationCurve>, kCurveCount>>();
    const std::optional<AnimationCurve>& curve = store->curves[static_cast<std::size_t>(index)];
    if (!curve) {
        engine::Log::Error(engine::LogChannel::Maths,
                           std::string("CurveMathHelpersStore: the store has no ") +
                               FieldNames()[static_cast<std::size_t>(index)]);
        return nullptr;
    }
    (*cache)[static_cast<std::size_t>(index)] = *curve;
    return &*(*cache)[static_cast<std::size_t>(index)];
}

}  // namespace QORMaths::QORPaths
