// The resource registry's second folder: files the build generates are found after the assets
// folder, and the build's own folder is found without any set-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/scene/resources.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;

// Each test gets its own small tree with two roots. `both.wav` stands in both with different text,
// so the text that comes back tells which root answered.
class GeneratedAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's tree.
        root_ = fs::temp_directory_path() / ("helixor_generated_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "assets" / "Sounds");
        fs::create_directories(root_ / "generated" / "Sounds");
        Write(root_ / "assets" / "Sounds" / "both.wav", "authored");
        Write(root_ / "generated" / "Sounds" / "both.wav", "generated");
        Write(root_ / "generated" / "Sounds" / "only.wav", "generated only");
        Write(root_ / "generated" / "Sounds" / "table.json", "{}");
    }
    void TearDown() override {
        // Both settings are static and would outlive the fixture, leaving later tests in this
        // process with paths into the removed tree.
        Resources::SetAssetsFolder("");
        Resources::SetGeneratedAssetsFolder("");
        fs::remove_all(root_);
    }
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
    fs::path root_;
};

TEST_F(GeneratedAssetsTest, GeneratedFilesAreFoundAfterTheAssetsFolder) {
    Resources::SetAssetsFolder((root_ / "assets").string());
    Resources::SetGeneratedAssetsFolder((root_ / "generated").string());
    EXPECT_EQ(Resources::LoadText("Sounds/both.wav"), "authored");
    EXPECT_EQ(Resources::LoadText("Sounds/only.wav"), "generated only");
    // Asked for without its extension, `Sounds/table` has to find `table.json`.
    EXPECT_EQ(Resources::LoadText("Sounds/table"), "{}");
    EXPECT_FALSE(Resources::ResolveFile("Sounds/none.wav"));
    // From the assets folder this path leads to a file that exists, so the refusal comes from the
    // `..` step and not from a missing file.
    EXPECT_FALSE(Resources::ResolveFile("../generated/Sounds/only.wav"));
}

TEST_F(GeneratedAssetsTest, TheBuildsOwnFolderIsTheDefault) {
    const std::string folder = Resources::generatedAssetsFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_directory(folder)) << folder;
    // The game's font is copied there from its Debian package: a TrueType file.
    const auto font = Resources::ResolveFile("Fonts/Comfortaa-Bold.ttf");
    ASSERT_TRUE(font);
    std::ifstream in(*font, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    // The length is given because the literal starts with a zero byte, which would otherwise end
    // the string at once.
    EXPECT_EQ(std::string(magic, 4), std::string("\0\1\0\0", 4));
}

}  // namespace
