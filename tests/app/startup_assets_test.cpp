// The start-up's assets check, which the program, the demo and the benchmarks make before they run:
// the shipped folder serves; a folder that is missing, empty, short of a file, or named relative to
// a working folder without assets is refused in one sentence that names the folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/startup/startup_assets.h"
#include "engine/scene/resources.h"

namespace {

namespace fs = std::filesystem;
using QORGame::StartupAssets;

class StartupAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() / ("helixor_startup_assets_" + std::to_string(::getpid()));
        fs::remove_all(base);
        fs::create_directories(base);
    }
    void TearDown() override {
        engine::Resources::SetAssetsFolder("");
        fs::remove_all(base);
    }
    // A folder holding every needed file (empty: the check looks for the files, their readers check
    // what is in them) except `left`.
    fs::path FolderWithout(const std::string& name, std::string_view left) {
        const fs::path folder = base / name;
        for (const std::string_view file : StartupAssets::Needed()) {
            if (file == left) continue;
            fs::create_directories((folder / file).parent_path());
            std::ofstream(folder / file) << "";
        }
        fs::create_directories(folder);
        return folder;
    }
    std::string ProblemOf(const fs::path& folder) {
        engine::Resources::SetAssetsFolder(folder.string());
        return StartupAssets::Problem();
    }
    fs::path base;
};

TEST_F(StartupAssetsTest, TheShippedAssetsHoldWhatTheStartUpReads) {
    const char* source = std::getenv("HELIXOR_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(ProblemOf(fs::path(source) / "assets"), "");
    EXPECT_EQ(ProblemOf(FolderWithout("complete", "")), "");
}

TEST_F(StartupAssetsTest, AFolderThatCannotServeTheStartUpIsNamedWithWhatItLacks) {
    const std::string_view first = StartupAssets::Needed().front();
    const std::string_view last = StartupAssets::Needed().back();
    const std::string all = std::to_string(StartupAssets::Needed().size());
    fs::create_directories(base / "empty");
    std::ofstream(base / "file") << "not a folder";
    const fs::path shaderless = FolderWithout("shaderless", last);
    fs::create_directories(shaderless / last);  // a folder where the file should be
    struct Case {
        fs::path folder;
        std::string says;
    };
    const Case cases[] = {
        {base / "none", "the assets folder '" + (base / "none").string() + "' does not exist"},
        {base / "file", "the assets folder '" + (base / "file").string() + "' is not a folder"},
        {base / "empty", "the assets folder '" + (base / "empty").string() +
                             "' lacks what the start-up reads: " + std::string(first) + ", "},
        {base / "empty", " and " + std::to_string(StartupAssets::Needed().size() - 3) + " more (" + all +
                             " of " + all + " missing)"},
        {FolderWithout("short", first),
         "lacks what the start-up reads: " + std::string(first) + " (1 of " + all + " missing)"},
        {shaderless, "lacks what the start-up reads: " + std::string(last) + " (1 of " + all + " missing)"},
    };
    for (const Case& c : cases) {
        const std::string problem = ProblemOf(c.folder);
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem << "\nwanted: " << c.says;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << "one line: " << problem;
    }
}

TEST_F(StartupAssetsTest, ARelativeFolderIsNamedWithTheWorkingFolderItWasTakenFrom) {
    const fs::path before = fs::current_path();
    fs::current_path(base);
    const std::string problem = ProblemOf("assets");
    fs::current_path(before);
    EXPECT_EQ(problem, "the assets folder 'assets' does not exist (in the working folder '" +
                           fs::canonical(base).string() + "')");
}

}  // namespace
