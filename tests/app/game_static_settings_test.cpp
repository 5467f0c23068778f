// A game's static settings applied: the runtime values copied, the object's own name as the game's
// name, the gate opened, the font sizes from the game's list, the save layer started and the settings
// record loaded, which brings the user's frame rate only when a stored file was read.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/persistent/config_persistent.h"
#include "app/persistent/lzf_codec.h"
#include "app/startup/device_info.h"
#include "app/startup/game_runtime_setup.h"
#include "app/startup/game_static_settings.h"
#include "engine/scene/game_object.h"
#include "tests/app/startup_test_fixture.h"

namespace helixor::testing {
namespace {

using QORCore::DeviceInfo;
using QORPersistent::ConfigPersistent;
using QORPersistent::FontSizeCode;
using QORPersistent::GameRuntimeSetup;
using QORPersistent::GameStaticSettings;

// Each call to Settings makes a new object whose name becomes the game's name once Setup runs. The
// handle follows the latest object; nothing here destroys the earlier ones.
class StaticSettings : public StartupTestFixture {
protected:
    GameStaticSettings& Settings(const char* objectName) {
        object_ = engine::GameObject::Create(objectName);
        return object_->AddComponent<GameStaticSettings>();
    }
    engine::Handle<engine::GameObject> object_;
};

TEST_F(StaticSettings, SetupCopiesTheGamesValuesUnderTheObjectsNameAndOpensTheGate) {
    GameStaticSettings& s = Settings("HeliXor");
    s.maxPlayersLocal = 2;
    s.maxPlayersTotal = 3;
    s.hasOnline = false;
    s.arcadeGameIgnorePlayers = false;
    s.firstLevelLoadMode = GameRuntimeSetup::FirstGameLoadLevelMode::LoadAsyncAdditive;
    s.useNativeInput = false;
    s.useNativeAudio = true;
    s.deviceUnknownFontMultiplier = 1.5f;
    s.gameFont = "Fonts/Game";
    s.initialLZFCompressionBufferSizeInBytes = 777;
    // Checked first, so that the open gate below is known to come from Setup.
    ASSERT_FALSE(GameRuntimeSetup::IsGameInitialized());
    s.Setup();
    EXPECT_TRUE(GameRuntimeSetup::IsGameInitialized());
    EXPECT_EQ(GameRuntimeSetup::currentGameName(), "HeliXor");
    // The lower-case name is derived from the object's name, while the spelling "HeliXor" itself
    // is kept beside it.
    EXPECT_EQ(GameRuntimeSetup::currentGameNameLower(), "helixor");
    EXPECT_EQ(GameRuntimeSetup::maxPlayersLocal, 2);
    EXPECT_EQ(GameRuntimeSetup::maxPlayersTotal, 3);
    EXPECT_FALSE(GameRuntimeSetup::hasOnlineGaming);
    EXPECT_FALSE(GameRuntimeSetup::arcadeGameIgnorePlayers);
    EXPECT_EQ(GameRuntimeSetup::firstLevelLoadMode,
              GameRuntimeSetup::FirstGameLoadLevelMode::LoadAsyncAdditive);
    EXPECT_FALSE(GameRuntimeSetup::useNativeInput);
    EXPECT_TRUE(GameRuntimeSetup::useNativeAudio);
    EXPECT_FLOAT_EQ(GameRuntimeSetup::deviceUnknownFontMultiplier, 1.5f);
    EXPECT_EQ(GameRuntimeSetup::defaultFont(), "Fonts/Game");
    // The buffer size goes to the compression helper's own static and not to GameRuntimeSetup, so
    // Setup changes state outside the runtime settings too.
    EXPECT_EQ(QORCore::Compression::LZFHelpers::InitialCompressBufferSizeInBytes, 777);
    EXPECT_TRUE(ConfigPersistent::isInitialized());
    EXPECT_TRUE(std::filesystem::exists(SaveFile("mgxxpxfalryl"))) << "a first run writes the defaults";
}

// Entries are matched by position to Small, Medium, Big and Large. A list of 18 and 30 sets the
// first two, leaving Big at 40 and Large at 60; a fifth entry, 99 here, is ignored.
TEST_F(StaticSettings, TheFontListSetsTheCodesItHasAndTheOthersKeepTheirBaseSize) {
    struct Case {
        std::vector<int> list;
        int small, medium, big, large;
    };
    // The sizes are not reset between cases in this loop, so the short lists, which expect the
    // base Large of 60, stand before those that set Large themselves.
    const Case cases[] = {{{18, 30}, 18, 30, 40, 60},
                          {{18, 30, 44}, 18, 30, 44, 60},
                          {{20, 32, 40, 70}, 20, 32, 40, 70},
                          {{21, 33, 41, 71, 99}, 21, 33, 41, 71}};
    for (const Case& c : cases) {
        GameStaticSettings& s = Settings("helixor");
        s.gameFontSizes = c.list;
        s.Setup();
        EXPECT_EQ(GameRuntimeSetup::FontPixelSize(FontSizeCode::Small), c.small);
        EXPECT_EQ(GameRuntimeSetup::FontPixelSize(FontSizeCode::Medium), c.medium);
        EXPECT_EQ(GameRuntimeSetup::FontPixelSize(FontSizeCode::Big), c.big) << c.list.size() << " entries";
        EXPECT_EQ(GameRuntimeSetup::FontPixelSize(FontSizeCode::Large), c.large)
            << c.list.size() << " entries";
    }
}

// The first Setup finds no stored record, so the 30 frames per second of the battery mode stay,
// although the defaults are written to disk. The second start reads that file and takes its rate
// of 60.
TEST_F(StaticSettings, AFirstRunKeepsTheBatterySaveRateAndALaterStartTakesTheUsersRate) {
    GameRuntimeSetup::Battery_SaveMode();  // as the logo intro does before the settings
    Settings("helixor").Setup();
    EXPECT_EQ(DeviceInfo::CurrentFPS(), 30) << "no stored settings: the panels choose the mode later";

    // The next start of the program.
    ConfigPersistent::ResetForTests();
    // Just the state in memory is reset. The save file must stay, since finding it is what sets
    // the second start apart from the first.
    DeviceInfo::ResetForTests();
    GameRuntimeSetup::ResetForTests();
    // Back to the battery rate, so the 60 below has to come from the stored record and not from a
    // default.
    GameRuntimeSetup::Battery_SaveMode();
    Settings("helixor").Setup();
    EXPECT_EQ(DeviceInfo::CurrentFPS(), 60);
    // The frame time must follow the rate: at 60 frames per second it is about 0.0167 seconds.
    EXPECT_FLOAT_EQ(DeviceInfo::fFrameTimeForFPS, 1.0f / 60.0f);
}

}  // namespace
}  // namespace helixor::testing
