#pragma once
// JSON data under the assets folder ("Curves/Flares" -> assets/Curves/Flares.json), parsed with
// nlohmann-json. A missing file or a file that does not parse gives none and logs once.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/log.h"
#include "engine/scene/resources.h"

namespace engine {

inline std::optional<nlohmann::ordered_json> LoadJson(std::string_view path) {
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) return std::nullopt;
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        Log::WarningOnce(LogChannel::Engine,
                         "Resources: the JSON asset '" + std::string(path) + "' does not parse");
        return std::nullopt;
    }
    return parsed;
}

}  // namespace engine
