#pragma once
// Where the save layer keeps its files: the platform's persistent data folder. Until the
// engine's platform layer supplies it, this is $HELIXOR_DATA_DIR, else
// $XDG_DATA_HOME/helixor, else ~/.local/share/helixor. Tests point it at a scratch folder.
#include <string>

namespace QORPersistent {

class PersistentDataFolder {
public:
    // The folder without a trailing "/".
    static std::string Path();
    // Overrides the folder (an empty path returns to the platform's folder).
    static void SetOverride(std::string path);
};

}  // namespace QORPersistent
