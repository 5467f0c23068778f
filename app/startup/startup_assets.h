#pragma once
// StartupAssets: whether the assets folder (engine::Resources::assetsFolder) holds what the start-up
// reads before the first menu: the framework's and the game's stores, the name lists and the shader
// sources the first frames draw with. Without them a run starts blind (warnings only, empty
// screens, meshes built in play) and its figures mean nothing, so the program, the demo and every
// benchmark check the folder before they start and refuse with this one line (exit 2). Any thread.
#include <span>
#include <string>
#include <string_view>

namespace QORGame {

class StartupAssets {
public:
    // The files, relative to the assets folder, that must be there.
    static std::span<const std::string_view> Needed();
    // Empty when the folder serves; else one sentence that names the folder (with the working folder
    // it was taken from, when it is relative) and what is wrong: it does not exist, is not a folder,
    // cannot be read, or lacks some of the files (the first few named, and how many in all).
    static std::string Problem();
};

}  // namespace QORGame
