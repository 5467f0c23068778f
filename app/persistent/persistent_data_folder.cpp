/*
 * Works out the data folder anew on each call: the override if not empty, else the first
 * environment variable that is set and not empty, else a folder relative to the working directory.
 */
#include "app/persistent/persistent_data_folder.h"

#include <cstdlib>
#include <utility>

namespace QORPersistent {

namespace {
std::string& Override() {
    static std::string path;
    return path;
}

std::string FromEnvironment() {
    if (const char* dir = std::getenv("HELIXOR_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/helixor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/helixor";
    return "helixor-data";
}
}  // namespace

std::string PersistentDataFolder::Path() {
    // The trim below turns "/tmp/save//" into "/tmp/save" but keeps a lone "/".
    std::string path = Override().empty() ? FromEnvironment() : Override();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

void PersistentDataFolder::SetOverride(std::string path) { Override() = std::move(path); }

}  // namespace QORPersistent
