#pragma once
// Random person names from per-language name lists among the text resources
// ("Names/<language>_Family", "_Male", "_Female": one name per line), read through
// NameGeneratorNeighbours (name_generator_neighbours.h). Draws come from the engine's
// global random (not reproducible). Main thread only. A missing or empty list is logged once when
// loaded and leaves its part of the name out; short lists never make the draws loop for ever.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace QORStrings::Names {

class Generator {
public:
    // Loads the lists once (the language is the settings language when the game is initialised).
    static void Init();
    // A male name.
    static std::string CreateName();
    static std::string generateCharacterName(bool male);
    static bool familyFirst();
    static std::string getFamilyName();
    static std::string getMaleName();
    static std::string getFemaleName();
    // An index in [0, max), recorded among the four most recent draws.
    static int getuEngineRandom(int max);
    // Like getuEngineRandom, but not one of the recent draws while another index is left.
    static int getuEngineRandom2nd(int max);

    static const std::vector<std::string>& familyNames() { return State().familyNames; }
    static const std::vector<std::string>& maleNames() { return State().maleNames; }
    static const std::vector<std::string>& femaleNames() { return State().femaleNames; }
    static const std::string& curLanguage() { return State().curLanguage; }
    // Back to the state before the first Init (tests).
    static void Reset();

private:
    struct GeneratorState {
        std::vector<std::string> familyNames;
        std::vector<std::string> maleNames;
        std::vector<std::string> femaleNames;
        std::string curLanguage = "FIN";
        std::set<std::string, std::less<>> countrySurnameFirst = {"JAP", "ENG"};
        std::map<std::string, int, std::less<>> countryFirstNameCount = {{"FIN", 3}};
        std::set<std::string, std::less<>> countryDoubleNames = {"FIN"};
        std::unique_ptr<std::vector<int>> lastRandoms;
    };
    static GeneratorState& State();
    static std::vector<std::string> loadAndParseNames(std::string_view type);
    static std::string PickFrom(const std::vector<std::string>& names);
    static std::string PickNotIn(const std::vector<std::string>& names, const std::string& text);
    static void Record(int index);
};

}  // namespace QORStrings::Names
