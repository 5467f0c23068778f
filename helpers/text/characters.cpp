/*
 * Serves per-language font data from constant tables that are built together on the first request.
 * Each getter picks its table and shares one lookup, which logs and throws when the language code
 * is absent.
 */
#include "helpers/text/characters.h"

#include <map>
#include <stdexcept>

#include "engine/scene/log.h"

namespace QORLocalizationData {
namespace {

struct LanguageTables {
    // std::less<> lets find take a string_view without building a temporary std::string.
    std::map<std::string, std::string, std::less<>> warmups;
    std::map<std::string, std::string, std::less<>> fontHeights;
    std::map<std::string, float, std::less<>> speeds;
};

const LanguageTables& Tables() {
    static const LanguageTables tables = [] {
        LanguageTables t;
        t.warmups.emplace(
            "eng", std::string("qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM ,.;:1234567890") + "\"" +
                       "@+-=!#%&/()$\\><");
        t.fontHeights.emplace("eng", "mA");
        t.speeds.emplace("eng", 1.0f);
        return t;
    }();
    return tables;
}

// Codes are matched exactly, so "ENG" or an empty code is a miss. The result refers into the
// static tables, which is why the getters can return references that stay valid until the program
// exits.
template <typename Map>
const typename Map::mapped_type& Lookup(const Map& map, std::string_view lang) {
    const auto it = map.find(lang);
    if (it == map.end()) {
        engine::Log::Warning(engine::LogChannel::Helpers,
                             "Characters: no data for language '" + std::string(lang) + "'");
        throw std::out_of_range("Characters: unknown language");
    }
    return it->second;
}

}  // namespace

const std::string& Characters::GetUsefulCharacters(std::string_view lang) {
    return Lookup(Tables().warmups, lang);
}
const std::string& Characters::GetFontHeightTest(std::string_view lang) {
    return Lookup(Tables().fontHeights, lang);
}
float Characters::GetPrintingSpeed(std::string_view lang) { return Lookup(Tables().speeds, lang) * 6.0f; }
// Both branches lead to the same number: 1 and 7 give 3, and 3 passes through.
int Characters::GetPreferredLineCount(int count) {
    if (count < 3) return 3;
    if (count > 3) return 3;
    return count;
}

}  // namespace QORLocalizationData
