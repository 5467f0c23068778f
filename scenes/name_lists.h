#pragma once
// What the name generator reads, answered for the program: the settings record's language and the
// name lists among the text resources (the file layer's resource reader). StartupSeams installs it
// with the framework's hooks; Uninstall puts the default back (tests). Main thread only.
#include <optional>
#include <string>
#include <string_view>

#include "helpers/text/name_generator_neighbours.h"

namespace helixor_scenes {

class NameLists final : public QORStrings::Names::NameGeneratorNeighbours {
public:
    std::string SettingsLanguage() override;
    std::optional<std::string> ReadTextResource(std::string_view path) override;

    static void Install();
    static void Uninstall();
};

}  // namespace helixor_scenes
