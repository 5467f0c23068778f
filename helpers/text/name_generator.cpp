/*
 * Builds random character names from per-language lists of family, male and female names. The
 * methods share one static state: the language, the loaded lists, the language rules and
 * lastRandoms, the indices drawn most recently. Init must run first, as CreateName ensures,
 * because a set lastRandoms marks the lists as loaded and the drawing methods create it themselves
 * when it is missing. generateCharacterName then joins the parts in the order and with the
 * separators the language asks for. A missing list yields empty parts, not an error.
 */
#include "helpers/text/name_generator.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/game_hooks.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "helpers/text/name_generator_neighbours.h"
#include "maths/random/qor_randoms.h"

namespace QORStrings::Names {
namespace {
constexpr int kMaxDraws = 1000;  // then the first allowed entry is taken: no endless loop on short lists

std::string Trim(std::string_view s) {
    // The newline is left out because loadAndParseNames has already split at it; the carriage
    // return covers text with CRLF line ends.
    const char* spaces = " \t\r\f\v";
    const auto first = s.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(spaces);
    return std::string(s.substr(first, last - first + 1));
}
}  // namespace

Generator::GeneratorState& Generator::State() {
    static GeneratorState state;
    return state;
}

// A fresh state has no lastRandoms, so the next Init picks the language and reads the lists again.
void Generator::Reset() { State() = GeneratorState{}; }

void Generator::Init() {
    auto& s = State();
    if (s.lastRandoms) return;
    if (QORCore::GameNeighbours::Get().IsGameInitialized()) {
        std::string language = NameGeneratorNeighbours::Get().SettingsLanguage();
        if (!language.empty()) s.curLanguage = std::move(language);
    }
    s.lastRandoms = std::make_unique<std::vector<int>>();
    s.lastRandoms->reserve(10);
    // The language must be settled before this, since it is part of each path. A list that failed
    // to load stays empty until Reset, because later Init calls return early.
    s.familyNames = loadAndParseNames("Family");
    s.maleNames = loadAndParseNames("Male");
    s.femaleNames = loadAndParseNames("Female");
}

std::vector<std::string> Generator::loadAndParseNames(std::string_view type) {
    const std::string path = "Names/" + State().curLanguage + "_" + std::string(type);
    std::vector<std::string> names;
    std::optional<std::string> text;
    // A failure inside the loader counts as a missing list, like an empty text.
    try {
        text = NameGeneratorNeighbours::Get().ReadTextResource(path);
    } catch (...) {
        text.reset();
    }
    if (!text || text->empty()) {
        engine::Log::Warning(engine::LogChannel::Helpers,
                             "Name generator: no names resource \"" + path + "\"");
        return names;
    }
    std::size_t start = 0;
    while (start <= text->size()) {
        // For a last line without a newline, find returns npos and min turns that into the end of
        // the text; start then becomes size + 1 and ends the loop.
        const std::size_t end = std::min(text->find('\n', start), text->size());
        std::string line = Trim(std::string_view(*text).substr(start, end - start));
        if (!line.empty()) names.push_back(std::move(line));
        start = end + 1;
    }
    return names;
}

std::string Generator::CreateName() {
    Init();
    return generateCharacterName(true);
}

bool Generator::familyFirst() { return State().countrySurnameFirst.count(State().curLanguage) > 0; }

void Generator::Record(int index) {
    auto& recent = *State().lastRandoms;
    recent.push_back(index);
    if (recent.size() > 4) recent.erase(recent.begin(), recent.end() - 4);
}

int Generator::getuEngineRandom(int max) {
    if (!State().lastRandoms) State().lastRandoms = std::make_unique<std::vector<int>>();
    const int index = engine::Random::Range(0, max);
    Record(index);
    return index;
}

int Generator::getuEngineRandom2nd(int max) {
    if (!State().lastRandoms) State().lastRandoms = std::make_unique<std::vector<int>>();
    const auto& recent = *State().lastRandoms;
    const auto isRecent = [&recent](int i) {
        return std::find(recent.begin(), recent.end(), i) != recent.end();
    };
    // The lowest index not drawn recently, or -1 when all of them were, as in a one-entry list
    // after its first draw; then a repeat is accepted. With recent {1} and max 3, free is 0: a
    // drawn 1 is drawn again, and 0 is taken if 1000 draws all gave 1.
    int free = -1;
    for (int i = 0; i < max && free < 0; ++i) {
        if (!isRecent(i)) free = i;
    }
    int index = engine::Random::Range(0, max);
    if (free >= 0) {
        for (int draws = 1; isRecent(index) && draws < kMaxDraws; ++draws)
            index = engine::Random::Range(0, max);
        if (isRecent(index)) index = free;
    }
    Record(index);
    return index;
}

std::string Generator::PickFrom(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    return names[static_cast<std::size_t>(getuEngineRandom(static_cast<int>(names.size())))];
}

std::string Generator::PickNotIn(const std::vector<std::string>& names, const std::string& text) {
    // Looks for a substring, not a whole word, so a text holding "Annabel" also rules out "Anna".
    const auto allowed = [&text](const std::string& n) { return text.find(n) == std::string::npos; };
    const auto firstAllowed = std::find_if(names.begin(), names.end(), allowed);
    if (firstAllowed == names.end()) return {};  // every name is already in the text
    for (int draws = 0; draws < kMaxDraws; ++draws) {
        std::string name = PickFrom(names);
        if (allowed(name)) return name;
    }
    return *firstAllowed;
}

std::string Generator::getFamilyName() {
    auto& s = State();
    if (!s.lastRandoms) s.lastRandoms = std::make_unique<std::vector<int>>();
    // Indices drawn from another list mean nothing here; after clearing, the second half of a
    // double name avoids just the first.
    s.lastRandoms->clear();
    if (s.familyNames.empty()) return {};
    const int count = static_cast<int>(s.familyNames.size());
    if (s.countryDoubleNames.count(s.curLanguage) > 0) {
        const std::string first = s.familyNames[static_cast<std::size_t>(getuEngineRandom(count))];
        const std::string second = s.familyNames[static_cast<std::size_t>(getuEngineRandom2nd(count))];
        return first + "-" + second;
    }
    return s.familyNames[static_cast<std::size_t>(getuEngineRandom(count))];
}

std::string Generator::getMaleName() { return PickFrom(State().maleNames); }
std::string Generator::getFemaleName() { return PickFrom(State().femaleNames); }

std::string Generator::generateCharacterName(bool male) {
    auto& s = State();
    if (!s.lastRandoms) s.lastRandoms = std::make_unique<std::vector<int>>();
    std::string text;
    text.reserve(200);
    s.lastRandoms->clear();
    const auto count = s.countryFirstNameCount.find(s.curLanguage);
    // A language without an entry gets one first name, and n = 1 skips both random rolls below.
    const int n = count != s.countryFirstNameCount.end() ? count->second : 1;
    const auto& firstNames = male ? s.maleNames : s.femaleNames;
    const bool doubled = s.countryDoubleNames.count(s.curLanguage) > 0;

    if (familyFirst()) {
        text += getFamilyName();
        text += ' ';
    }
    s.lastRandoms->clear();
    text += male ? getMaleName() : getFemaleName();
    if (n >= 2 && QORMaths::QORRandoms::BoolProbability(20.0f)) {
        // In languages that put the family name first, text already holds it, so first names found
        // inside it are ruled out too.
        const std::string extra = PickNotIn(firstNames, text);
        if (!extra.empty()) {
            text += doubled ? '-' : ' ';
            text += extra;
        }
        // Nested in the second-name branch, so a third name is tried only when that roll
        // succeeded; PickFrom may repeat a name already used.
        if (n >= 3 && QORMaths::QORRandoms::BoolProbability(10.0f)) {
            text += ' ';
            text += PickFrom(firstNames);
        }
    }
    if (!familyFirst()) {
        text += ' ';
        text += getFamilyName();
    }
    return text;
}

}  // namespace QORStrings::Names
