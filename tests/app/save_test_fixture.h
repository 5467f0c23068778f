#pragma once
// A scratch data folder and a clean save layer for every test: all static state of the files,
// records and player manager is reset, the game counts as initialised, log lines are captured
// and decoy values come from a counter (so two saves differ in them, predictably).
//
// A driver test run in a child process (child_test.h) works in its parent's folder instead: the
// one named by kDriverFolderVariable, which it neither empties nor removes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/core/game_neighbours_double.h"

namespace helixor::testing {

inline constexpr const char* kDriverFolderVariable = "HELIXOR_TEST_DRIVER_FOLDER";

class SaveTestFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The save layer and its records as a new process finds them, over the same data folder.
    void ResetSaveLayer();

    std::filesystem::path GameData() const { return folder_ / "GameData"; }
    std::filesystem::path SaveFile(const std::string& name) const {
        return GameData() / (name + ".savegame");
    }
    // Files in GameData, sorted by name.
    std::vector<std::string> FilesInGameData() const;
    std::vector<std::string> AllFilesBelowFolder() const;
    // Log lines that contain the text.
    int LogLinesContaining(const std::string& text) const;

    std::filesystem::path folder_;
    bool ownsFolder_ = true;
    std::vector<std::string> log_;
    std::int32_t nextDecoy_ = 100000;

private:
    std::optional<GameNeighboursDouble> fps_;
};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace helixor::testing
