/*
 * Turns a template and a position within it into a colour. GetColor takes the template's
 * comma-separated string from a process-wide cache or, on a miss, from the ColorStore component on
 * the loaded object template, then cuts out one entry and lets HtmlColor parse it.
 * RegisterTemplate supplies the builder that fills that component from JSON text. Failures are
 * logged, and in GetColor they end in transparent black.
 */
#include "maths/color/color_store.h"

#include <nlohmann/json.hpp>

#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/scene/json_text.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "maths/color/html_color.h"

namespace QORMaths::QORColor {

using engine::Color;

namespace {

// Raised before the load is tried, so failed loads count too; ResetCache leaves it alone.
int templateLoads = 0;

// A missing key or a value of another type gives an empty string, because get<std::string> would
// throw on a non-string.
std::string ReadString(const nlohmann::json& data, const char* key) {
    const auto it = data.find(key);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The entry at index of a comma-separated list; empty when there is none.
std::string_view Entry(std::string_view list, int index) {
    // Each pass drops one entry and its comma: for "a,b,c" and index 1, "b,c" is left and "b" is
    // returned.
    for (int i = 0; i < index; ++i) {
        const std::size_t comma = list.find(',');
        if (comma == std::string_view::npos) return {};
        list.remove_prefix(comma + 1);
    }
    // For the last entry find gives npos, and substr then runs to the end. The result points into
    // the caller's text, which must outlive it.
    return list.substr(0, list.find(','));
}

}  // namespace

std::array<std::string, 5>& ColorStore::_templates() {
    static std::array<std::string, 5> cache;
    return cache;
}

void ColorStore::ResetCache() {
    for (std::string& s : _templates()) s.clear();
}

int ColorStore::TemplateLoadCount() { return templateLoads; }

void ColorStore::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        // The component is added before the text is read, so bad data still leaves a store, with
        // empty strings, and GetColor then reports a missing entry instead of a missing store.
        ColorStore& store = root.AddComponent<ColorStore>();
        const std::optional<std::string> text = engine::Resources::LoadText(kTemplatePath);
        if (!text) return;  // the engine has logged the missing asset
        std::string invalid;
        const std::optional<nlohmann::json> parsed = engine::ParseJsonText(*text, invalid);
        if (!parsed || !parsed->is_object()) {
            engine::Log::Error(engine::LogChannel::Maths, "ColorStore: \"Prefabs/ColorStore\" is " +
                                                              (parsed ? std::string("not a JSON object")
                                                                      : "not valid JSON (" + invalid + ")"));
            return;
        }
        const nlohmann::json& data = *parsed;
        store.colorsDefault = ReadString(data, "colorsDefault");
        store.colorsBirds = ReadString(data, "colorsBirds");
        store.colorsMilitary = ReadString(data, "colorsMilitary");
        store.colorsNature = ReadString(data, "colorsNature");
        store.colorsSpace = ReadString(data, "colorsSpace");
    });
}

Color ColorStore::GetColor(ColorTemplate colorTemplate, ColorType type) {
    const auto index = static_cast<std::int32_t>(colorTemplate);
    // The bound is the size of the cache array; Last (5) and other values outside 0..4 must not
    // index it.
    const bool knownTemplate = index >= 0 && index < 5;
    std::string list = knownTemplate ? _templates()[static_cast<std::size_t>(index)] : std::string();
    // Empty means "not cached", so a template whose string is empty in the data is loaded again on
    // each call.
    if (list.empty()) {
        if (!engine::Resources::HasTemplate(kTemplatePath)) RegisterTemplate();
        ++templateLoads;
        const engine::Handle<engine::GameObject> prototype = engine::Resources::LoadTemplate(kTemplatePath);
        const ColorStore* store = prototype ? prototype->GetComponent<ColorStore>() : nullptr;
        if (store == nullptr) {
            engine::Log::Error(engine::LogChannel::Maths,
                               "ColorStore: no colour store at \"Prefabs/ColorStore\"");
            return {0, 0, 0, 0};
        }
        switch (colorTemplate) {
            case ColorTemplate::Default:
                list = store->colorsDefault;
                break;
            case ColorTemplate::Birds:
                list = store->colorsBirds;
                break;
            case ColorTemplate::Military:
                list = store->colorsMilitary;
                break;
            case ColorTemplate::Nature:
                list = store->colorsNature;
                break;
            case ColorTemplate::Space:
                list = store->colorsSpace;
                break;
            default:
                list.clear();
                break;
        }
        if (knownTemplate) _templates()[static_cast<std::size_t>(index)] = list;
    }
    // Entry would treat a negative index as 0 and return the first colour, so negative types are
    // stopped here.
    const std::string_view entry =
        static_cast<int>(type) >= 0 ? Entry(list, static_cast<int>(type)) : std::string_view();
    Color parsed;
    // Entries are stored without "#" and may hold no spaces. Main (2) in "112233,445566,778899" is
    // parsed as "#778899".
    if (entry.empty() || !HtmlColor::TryParseHtmlString("#" + std::string(entry), parsed)) {
        engine::Log::Error(engine::LogChannel::Maths, "ColorStore: no colour " +
                                                          std::to_string(static_cast<int>(type)) +
                                                          " in template " + std::to_string(index));
        return {0, 0, 0, 0};
    }
    return parsed;
}

}  // namespace QORMaths::QORColor
