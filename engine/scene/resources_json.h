#pragma once
// JSON data under the assets folder ("Curves/Flares" -> assets/Curves/Flares.json), parsed with
// nlohmann-json. A missing file or a file that does not parse gives none and logs once (a file that
// is not valid JSON with the parser's line and column).
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/json_text.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"

namespace engine {

inline std::optional<nlohmann::ordered_json> LoadJson(std::string_view path) {
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) return std::nullopt;
    std::string invalid;
    std::optional<nlohmann::ordered_json> parsed = ParseJsonText<nlohmann::ordered_json>(*text, invalid);
    if (!parsed) {
        Log::WarningOnce(LogChannel::Engine, "Resources: the JSON asset '" + std::string(path) +
                                                 "' is not valid JSON (" + invalid + ")");
    }
    return parsed;
}

}  // namespace engine
