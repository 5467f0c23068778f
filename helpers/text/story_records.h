#pragma once
// The serialisable records of a story: a section with its background, music and sound names and
// its phases; a phase with its name, tags and tag short-cuts. sectionName and lazyLoadedText are
// not serialised (left out in both directions).
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace QORUI::Story {

struct StoryBase {
    struct Phase {
        std::string phaseName;
        std::string lazyLoadedText;  // not serialised
        std::string initialTags;
        std::map<std::string, std::string> tagShortCuts;

        // The loaded text split at '\n'; none when no text was loaded.
        std::optional<std::vector<std::string>> localizedLines() const;
        // Every line trimmed, then each short-cut key replaced by its value (in key order). A phase
        // whose text was never loaded gives no lines.
        std::vector<std::string> GetLocalizedText() const;
    };

    struct Section {
        std::string sectionName = "intro";  // not serialised
        std::map<std::string, std::string> backgroundNames;
        std::map<std::string, std::string> musicNames;
        std::map<std::string, std::string> soundNames;
        std::vector<Phase> phases;

        void LoadText(Phase&) {}
    };
};

template <typename Json>
void to_json(Json& j, const StoryBase::Phase& p) {
    j = Json{{"phaseName", p.phaseName}, {"initialTags", p.initialTags}, {"tagShortCuts", p.tagShortCuts}};
}

template <typename Json>
void from_json(const Json& j, StoryBase::Phase& p) {
    p.phaseName = j.value("phaseName", std::string());
    p.initialTags = j.value("initialTags", std::string());
    p.tagShortCuts = j.value("tagShortCuts", std::map<std::string, std::string>());
}

template <typename Json>
void to_json(Json& j, const StoryBase::Section& s) {
    j = Json{{"backgroundNames", s.backgroundNames},
             {"musicNames", s.musicNames},
             {"soundNames", s.soundNames},
             {"phases", s.phases}};
}

template <typename Json>
void from_json(const Json& j, StoryBase::Section& s) {
    s.backgroundNames = j.value("backgroundNames", std::map<std::string, std::string>());
    s.musicNames = j.value("musicNames", std::map<std::string, std::string>());
    s.soundNames = j.value("soundNames", std::map<std::string, std::string>());
    s.phases = j.value("phases", std::vector<StoryBase::Phase>());
}

}  // namespace QORUI::Story
