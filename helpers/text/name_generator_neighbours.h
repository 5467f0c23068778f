#pragma once
// NameGeneratorNeighbours: what the name generator asks of the settings and file layers above the
// helpers: the settings record's language code and the text of a text resource (a name list). The
// program installs one object at start-up (Install); until then each call reaches a default that
// answers nothing (no language, no resource) and only reports once that it was reached (tests install
// their own). Whether the game is initialised comes from the framework's GameNeighbours. Main thread
// only.
#include <optional>
#include <string>
#include <string_view>

#include "core/game_hooks.h"

namespace QORStrings::Names {

class NameGeneratorNeighbours {
public:
    virtual ~NameGeneratorNeighbours() = default;

    // The settings record's language code ("eng"); empty leaves the generator's own.
    virtual std::string SettingsLanguage() {
        QORCore::DefaultReached<"NameGeneratorNeighbours::SettingsLanguage">();
        return {};
    }
    // The resource's text, or none when it is missing.
    virtual std::optional<std::string> ReadTextResource(std::string_view /*path*/) {
        QORCore::DefaultReached<"NameGeneratorNeighbours::ReadTextResource">();
        return std::nullopt;
    }

    static NameGeneratorNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(NameGeneratorNeighbours* neighbours) { installed_ = neighbours; }

private:
    static NameGeneratorNeighbours& defaults() {
        static NameGeneratorNeighbours none;
        return none;
    }
    static inline NameGeneratorNeighbours* installed_ = nullptr;
};

}  // namespace QORStrings::Names
