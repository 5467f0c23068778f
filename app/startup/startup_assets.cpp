#include "app/startup/startup_assets.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "engine/scene/resources.h"

namespace QORGame {
namespace {

// What the loader scenes, the warm-up and the first menu read by path (the logo's art, the stores the
// warm-up meshes and colours from, the name lists, the UI's shader). Not every file the game reads:
// enough that a folder which is not the game's assets is told from one that is.
constexpr std::array<std::string_view, 21> kNeeded = {
    "Prefabs/ColorStore.json",
    "Prefabs/CurveMathHelpersStore.json",
    "Helixor/CompanyLogo.json",
    "Helixor/AudioStore.json",
    "Helixor/CurveRimStripesStore.json",
    "Helixor/CurveMathStore.json",
    "Helixor/CurveGlowStore.json",
    "Helixor/CurveLightningStore.json",
    "Helixor/CurveColorHelperStore.json",
    "Helixor/TextureGenerators.json",
    "Helixor/FlareGroups.json",
    "Helixor/MeshSetups_Walls.json",
    "Helixor/MeshSetups_Items.json",
    "Helixor/MeshSetups_Enemy.json",
    "Helixor/GUISetups.json",
    "Helixor/HUDSetups.json",
    "Names/eng_Family.txt",
    "Names/eng_Male.txt",
    "Names/eng_Female.txt",
    "shaders/include/common.glsl",
    "shaders/ui_default.glsl",
};

constexpr std::size_t kNamedAtMost = 3;

// A relative folder means nothing without the folder it was taken from.
std::string WhereFrom(const std::string& folder) {
    if (std::filesystem::path(folder).is_absolute()) return {};
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    return error ? std::string() : " (in the working folder '" + here.string() + "')";
}

}  // namespace

std::span<const std::string_view> StartupAssets::Needed() { return kNeeded; }

std::string StartupAssets::Problem() {
    const std::string folder = engine::Resources::assetsFolder();
    if (std::string problem = engine::Resources::AssetsFolderProblem(); !problem.empty())
        return problem + WhereFrom(folder);
    std::string named;
    std::size_t missing = 0;
    for (const std::string_view file : kNeeded) {
        std::error_code error;
        if (std::filesystem::is_regular_file(std::filesystem::path(folder) / file, error)) continue;
        if (missing < kNamedAtMost) named += (missing == 0 ? "" : ", ") + std::string(file);
        ++missing;
    }
    if (missing == 0) return {};
    if (missing > kNamedAtMost) named += " and " + std::to_string(missing - kNamedAtMost) + " more";
    return "the assets folder '" + folder + "'" + WhereFrom(folder) +
           " lacks what the start-up reads: " + named + " (" + std::to_string(missing) + " of " +
           std::to_string(kNeeded.size()) + " missing)";
}

}  // namespace QORGame
