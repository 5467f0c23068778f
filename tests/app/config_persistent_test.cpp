// The settings record: first run, compare-first setters, clamped volumes, the fixed language.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/persistent/config_persistent.h"
#include "app/persistent/file_io.h"
#include "app/startup/device_info.h"
#include "app/startup/game_runtime_setup.h"
#include "core/execution_order_pre.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

using QORCore::QORIO::FileIO;
using QORCore::QORIO::Json;
using QORCore::QORThreading2::ExecutionOrderPre;
using QORPersistent::ConfigPersistent;
using QORPersistent::GameRuntimeSetup;

// Writes a settings file holding exactly these keys.
void WriteSettings(const Json& keys) {
    // Gives the file writer the two key methods it works with, but passes the keys on untouched.
    // No setter or clamp is involved, so a test can store values the settings record would never
    // write itself.
    struct Raw {
        Json keys;
        void WriteKeys(Json& d) const { d = keys; }
        bool ReadKeys(const Json&) { return true; }
    };
    ASSERT_TRUE(FileIO::JSONSaveFile("mgxxpxfalryl", Raw{keys}));
}

using Settings = SaveTestFixture;

TEST_F(Settings, FirstRunWritesDefaultsAndCallsTheListeners) {
    int loaded = 0;
    ConfigPersistent::listenOnConfigLoaded.Add([&] { ++loaded; });
    ConfigPersistent::LoadGameConfig();
    EXPECT_TRUE(std::filesystem::exists(SaveFile("mgxxpxfalryl")));
    // The defaults count as saved, because the first run has already written them to disk.
    EXPECT_FALSE(ConfigPersistent::saved()._dirty);
    EXPECT_EQ(loaded, 1);
    EXPECT_FLOAT_EQ(ConfigPersistent::saved().musicVolume(), 0.75f);
    EXPECT_EQ(ConfigPersistent::saved().localPlayerCount(), 1);
}

TEST_F(Settings, NothingHappensBeforeTheGameIsInitialised) {
    // The load must return early here: no listener call, no initialised record and no file.
    GameRuntimeSetup::IsGameInitialized(false);
    int loaded = 0;
    ConfigPersistent::listenOnConfigLoaded.Add([&] { ++loaded; });
    ConfigPersistent::LoadGameConfig();
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(ConfigPersistent::isInitialized());
    EXPECT_FALSE(std::filesystem::exists(SaveFile("mgxxpxfalryl")));
}

TEST_F(Settings, StoredValuesLoadAndStrangeOnesAreClampedOrKept) {
    // The number types are mixed on purpose: a whole number for a volume, a fraction type for a
    // switch and a 64-bit integer for another. The volume is also out of range, and one key is
    // unknown.
    WriteSettings({{"_OBF_language", "deu"},
                   {"_OBF_musicVolume", 3},
                   {"_OBF_socialLoginDisable", 1.0},
                   {"_OBF_batterySave", std::int64_t{1}},
                   {"unknownKey", "ignored"}});
    GameRuntimeSetup::Battery_DrainMode();  // the full rate before the load
    ConfigPersistent::LoadGameConfig();
    auto& s = ConfigPersistent::saved();
    EXPECT_EQ(QORCore::DeviceInfo::CurrentFPS(), 30) << "the stored battery-save option's rate";
    // The language in use stays "eng" whatever the file says, while the stored value is kept apart
    // so that a save can write it back.
    EXPECT_EQ(s.language(), "eng");
    EXPECT_EQ(s.storedLanguage(), "deu");
    EXPECT_EQ(s.musicVolume(), 1.0f);
    EXPECT_EQ(s.isSocialDisabled(), 1);
    EXPECT_EQ(s.batterySave(), 1);
    EXPECT_FLOAT_EQ(s.sfxVolume(), 1.0f);  // missing key: default
    EXPECT_FALSE(s._dirty);

    // The getter already reads 1.0, but the setter compares with the unclamped 3, so the record
    // becomes dirty and can be saved.
    s.musicVolume(1.0f);  // stored 3, so this is a change
    EXPECT_TRUE(s._dirty);
    ASSERT_TRUE(ConfigPersistent::saveNOW());
    // Drops the record in memory, so the next load has to take its values from the file just
    // written.
    ConfigPersistent::ResetForTests();
    ConfigPersistent::LoadGameConfig();
    EXPECT_EQ(ConfigPersistent::saved().storedLanguage(), "deu") << "written back unchanged";
}

TEST_F(Settings, SettersMarkDirtyOnlyOnARealChange) {
    struct Case {
        const char* what;
        void (*change)(ConfigPersistent::ConfigPersistentData&);
        bool dirty;
    };
    // Each row starts from a fresh record holding the defaults. The setter clamps before it
    // compares: 4.0 becomes 1.0, equals the default effect volume and changes nothing.
    const Case cases[] = {
        {"same music volume", [](auto& s) { s.musicVolume(0.75f); }, false},
        {"volume above 1 when at 1", [](auto& s) { s.sfxVolume(4.0f); }, false},
        {"new music volume", [](auto& s) { s.musicVolume(0.5f); }, true},
        {"same player count", [](auto& s) { s.localPlayerCount(1); }, false},
        {"social switch", [](auto& s) { s.isSocialDisabled(1); }, true},
        {"logged in once", [](auto& s) { s.hasLoggedInOnce(1); }, true},
    };
    for (const Case& c : cases) {
        ConfigPersistent::ConfigPersistentData s;
        c.change(s);
        EXPECT_EQ(s._dirty, c.dirty) << c.what;
    }
    ConfigPersistent::ConfigPersistentData s;
    // The lower end is clamped as well: -0.5 is stored as 0.
    s.sfxVolume(-0.5f);
    EXPECT_EQ(s.sfxVolume(), 0.0f);
}

TEST_F(Settings, FocusLossSavesOnlyWhenDirty) {
    ConfigPersistent::LoadGameConfig();
    // With the file gone, its return is proof of a write. The first pause finds a clean record and
    // must leave the folder as it is.
    std::filesystem::remove(SaveFile("mgxxpxfalryl"));
    ExecutionOrderPre::doAppPause(true);
    EXPECT_FALSE(std::filesystem::exists(SaveFile("mgxxpxfalryl")));
    // A real change sets the dirty flag, so the same pause call now writes the file and clears the
    // flag.
    ConfigPersistent::saved().gyroEffects(1);
    ExecutionOrderPre::doAppPause(true);
    EXPECT_TRUE(std::filesystem::exists(SaveFile("mgxxpxfalryl")));
    EXPECT_FALSE(ConfigPersistent::saved()._dirty);
}

TEST_F(Settings, UnreadableFileGivesDefaultsThatAreSavedAndListenersStillRun) {
    // Six bytes that do not form a save. The load must neither fail nor lose them.
    WriteBytes(SaveFile("mgxxpxfalryl"), {1, 2, 3, 4, 5, 6});
    int loaded = 0;
    ConfigPersistent::listenOnConfigLoaded.Add([&] { ++loaded; });
    ConfigPersistent::LoadGameConfig();
    EXPECT_EQ(loaded, 1);
    // The bad file is kept under a new name with a number, and a fresh one holding the defaults
    // takes its old place.
    EXPECT_TRUE(std::filesystem::exists(GameData() / "mgxxpxfalryl.savegame.unreadable-1"));
    EXPECT_TRUE(std::filesystem::exists(SaveFile("mgxxpxfalryl")));
    EXPECT_FLOAT_EQ(ConfigPersistent::saved().musicVolume(), 0.75f);
}

}  // namespace
}  // namespace helixor::testing
