// The attribution texts shipped under assets/helixor/Licenses: a first run copies all four into the
// data folder, each non-empty and plain ASCII, and each says what it covers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/persistent/file_io.h"
#include "app/persistent/file_io_licenses.h"
#include "app/startup/game_runtime_setup.h"
#include "engine/platform/application.h"
#include "engine/scene/resources.h"

namespace {

namespace fs = std::filesystem;
using QORCore::QORIO::FileIO;
using QORCore::QORIO::FileIO_Licenses;

class ShippedLicenses : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("helixor-licenses-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::Application::SetPersistentDataPath(folder_.string());
        FileIO::ResetForTests();
        FileIO_Licenses::ResetForTests();
        // The texts are read from the running game's folder of the assets.
        QORPersistent::GameRuntimeSetup::currentGameName("helixor");
    }
    void TearDown() override {
        QORPersistent::GameRuntimeSetup::ResetForTests();
        FileIO::ResetForTests();
        FileIO_Licenses::ResetForTests();
        engine::Application::SetPersistentDataPath("");
        fs::remove_all(folder_);
    }
    std::string Copied(const std::string& name) const {
        std::ifstream in(fs::path(FileIO::persistentRootPath()) / (name + ".txt"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path folder_;
};

TEST_F(ShippedLicenses, AFirstRunCopiesEveryAttributionText) {
    FileIO_Licenses::initLicenses();
    struct Case {
        const char* name;
        const char* mentions;
    };
    const Case cases[] = {{"Comfortaa_license", "SIL OPEN FONT LICENSE Version 1.1"},
                          {"lzf_cs_gpl_license", "Marc Alexander Lehmann"},
                          {"99sounds_license", "Helixor's own sound generator"},
                          {"noiseforfun_license", "Helixor's own sound generator"}};
    for (const Case& c : cases) {
        const std::string text = Copied(c.name);
        ASSERT_FALSE(text.empty()) << c.name << " was not copied";
        EXPECT_NE(text.find(c.mentions), std::string::npos) << c.name;
        // The copy turns other bytes into '?': the shipped texts are ASCII so nothing is lost.
        EXPECT_EQ(text.find('?'), std::string::npos) << c.name;
    }
}

}  // namespace
