#pragma once
// One input of the JSON-asset fuzzer, shared by the libFuzzer target and the test that replays
// its corpus. The bytes become the text of three assets in the assets folder (a scratch folder
// the caller set, as --assets-dir or HELIXOR_ASSETS_DIR would) and go through every reader of
// JSON assets: engine::LoadJson, the colour store (five templates of comma-separated colour
// strings) and the curve store (nineteen key lists); the bytes are also read as one colour
// string. What each reader answers is checked against a small model of its promise, built from
// the same document; a broken promise is a fault the caller reports.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/scene/resources.h"
#include "engine/scene/resources_json.h"
#include "engine/scene/world.h"
#include "maths/color/color_store.h"
#include "maths/color/html_color.h"
#include "maths/paths/curve_math_helpers_store.h"

namespace helixor::fuzzing {

struct JsonAssetsOutcome {
    bool consistent = true;  // every answer kept its reader's promise
    int coloursParsed = 0;   // colour-store entries that gave a colour
    int curvesLoaded = 0;    // curve-store curves that loaded
};

namespace detail {

inline void WriteAsset(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#" and 3, 4, 6 or 8 hex digits; short forms repeat each digit, alpha is 1 when not given.
inline std::optional<engine::Color> ModelHtmlColour(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    for (const char c : digits) {
        if (HexValue(c) < 0) return std::nullopt;
    }
    const bool shortForm = digits.size() <= 4;
    const std::size_t channels = shortForm ? digits.size() : digits.size() / 2;
    float values[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < channels; ++i) {
        const int byte = shortForm ? HexValue(digits[i]) * 0x11
                                   : HexValue(digits[2 * i]) * 16 + HexValue(digits[2 * i + 1]);
        values[i] = static_cast<float>(byte) / 255.0f;
    }
    return engine::Color(values[0], values[1], values[2], values[3]);
}

inline bool SameColour(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The colour store's entry: the type-th comma-separated part of the template's string.
inline std::optional<engine::Color> ModelStoreColour(const nlohmann::json& document, const char* key,
                                                     int type) {
    if (!document.is_object()) return std::nullopt;
    const auto found = document.find(key);
    if (found == document.end() || !found->is_string()) return std::nullopt;
    std::string_view list = found->get_ref<const std::string&>();
    for (int i = 0; i < type; ++i) {
        const std::size_t comma = list.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        list.remove_prefix(comma + 1);
    }
    const std::string_view entry = list.substr(0, list.find(','));
    if (entry.empty()) return std::nullopt;
    return ModelHtmlColour("#" + std::string(entry));
}

inline bool IsKeyNumber(const nlohmann::json& value) {
    return value.is_number() || (value.is_string() && (value == "inf" || value == "-inf"));
}

// The number of keys the curve store reads from the field, or none when it reads no curve.
inline std::optional<std::size_t> ModelCurveKeys(const nlohmann::json& document, const char* key) {
    if (!document.is_object()) return std::nullopt;
    const auto found = document.find(key);
    if (found == document.end() || !found->is_array() || found->empty()) return std::nullopt;
    for (const nlohmann::json& entry : *found) {
        if (!entry.is_array() || (entry.size() != 2 && entry.size() != 4)) return std::nullopt;
        for (const nlohmann::json& number : entry) {
            if (!IsKeyNumber(number)) return std::nullopt;
        }
    }
    return found->size();
}

inline bool SameValue(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Keys in time order, the first value held up to the first key, the last one after the last key,
// and the curve evaluated at every key and between.
inline bool CurveKeepsItsShape(const engine::AnimationCurve& curve) {
    const auto keys = curve.keys();
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (!(keys[i - 1].time <= keys[i].time)) return false;
    }
    const engine::Keyframe& first = keys.front();
    const engine::Keyframe& last = keys.back();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    bool ok = SameValue(curve.Evaluate(first.time), first.value) &&
              SameValue(curve.Evaluate(std::nextafter(first.time, -kInfinity)), first.value);
    if (last.time != kInfinity)
        ok = ok && SameValue(curve.Evaluate(std::nextafter(last.time, kInfinity)), last.value);
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        curve.Evaluate(keys[i].time);
        curve.Evaluate(keys[i].time + (keys[i + 1].time - keys[i].time) * 0.5f);
    }
    return ok;
}

}  // namespace detail

// The assets folder must already point at a scratch folder.
inline JsonAssetsOutcome RunJsonAssetsInput(const std::uint8_t* data, std::size_t size) {
    using QORMaths::QORColor::ColorStore;
    using QORMaths::QORColor::HtmlColor;
    using QORMaths::QORPaths::CurveMathHelpersStore;
    namespace fs = std::filesystem;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const fs::path folder = engine::Resources::assetsFolder();
    detail::WriteAsset(folder / "Fuzz" / "Asset.json", text);
    detail::WriteAsset(folder / (std::string(ColorStore::kTemplatePath) + ".json"), text);
    detail::WriteAsset(folder / (std::string(CurveMathHelpersStore::kTemplatePath) + ".json"), text);
    engine::World::Instance().Reset();
    engine::Resources::ClearRegistry();
    ColorStore::ResetCache();
    CurveMathHelpersStore::ResetCache();

    JsonAssetsOutcome outcome;
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    outcome.consistent = engine::LoadJson("Fuzz/Asset").has_value() == !document.is_discarded();

    static constexpr const char* kTemplateKeys[] = {"colorsDefault", "colorsBirds", "colorsMilitary",
                                                    "colorsNature", "colorsSpace"};
    for (int t = 0; t < 5; ++t) {
        for (int c = 0; c < 5; ++c) {
            const engine::Color got = ColorStore::GetColor(static_cast<ColorStore::ColorTemplate>(t),
                                                           static_cast<ColorStore::ColorType>(c));
            const std::optional<engine::Color> expected =
                detail::ModelStoreColour(document, kTemplateKeys[t], c);
            outcome.consistent =
                outcome.consistent && detail::SameColour(got, expected.value_or(engine::Color()));
            if (expected) ++outcome.coloursParsed;
        }
    }

    for (int i = 0; i < CurveMathHelpersStore::kCurveCount; ++i) {
        const engine::AnimationCurve* curve =
            CurveMathHelpersStore::GetCurve(static_cast<CurveMathHelpersStore::CurveType>(i));
        const std::optional<std::size_t> keys = detail::ModelCurveKeys(
            document, CurveMathHelpersStore::FieldNames()[static_cast<std::size_t>(i)]);
        if (curve == nullptr) {
            outcome.consistent = outcome.consistent && !keys;
            continue;
        }
        ++outcome.curvesLoaded;
        outcome.consistent =
            outcome.consistent && keys && curve->keys().size() == *keys && detail::CurveKeepsItsShape(*curve);
    }

    engine::Color parsed(0.5f, 0.5f, 0.5f, 0.5f);
    const engine::Color before = parsed;
    const bool accepted = HtmlColor::TryParseHtmlString(text, parsed);
    const std::optional<engine::Color> expected = detail::ModelHtmlColour(text);
    outcome.consistent = outcome.consistent && accepted == expected.has_value() &&
                         detail::SameColour(parsed, expected.value_or(before));
    return outcome;
}

}  // namespace helixor::fuzzing
