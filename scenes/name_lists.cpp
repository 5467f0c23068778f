/*
 * Answers the name generator's two questions by passing them on to the saved settings and to the
 * text resources.
 */
#include "scenes/name_lists.h"

#include "app/persistent/config_persistent.h"
#include "app/persistent/file_io.h"

namespace helixor_scenes {

std::string NameLists::SettingsLanguage() { return QORPersistent::ConfigPersistent::saved().language(); }

std::optional<std::string> NameLists::ReadTextResource(std::string_view path) {
    return QORCore::QORIO::FileIO::ReadText_Resources(std::string(path));
}

void NameLists::Install() {
    // The instance lives until the program ends, so the installed pointer stays valid and a
    // repeated Install passes the same one.
    static NameLists instance;
    QORStrings::Names::NameGeneratorNeighbours::Install(&instance);
}

void NameLists::Uninstall() { QORStrings::Names::NameGeneratorNeighbours::Install(nullptr); }

}  // namespace helixor_scenes
