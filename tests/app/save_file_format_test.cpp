// The bytes of the save files, read back by an independent decoder (bson_walker.h).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/persistent/config_persistent.h"
#include "app/persistent/file_io.h"
#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "tests/app/bson_walker.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

using QORCore::QORIO::FileIO;
using QORCore::QORIO::Json;
using QORPersistent::ConfigPersistent;
using QORPersistent::PlayerManager;
using ::testing::ElementsAre;

// A small record for the layer's own rules: an array root and a nullable member.
struct ListRecord {
    Json values = Json::array();
    void WriteKeys(Json& document) const { document = FileIO::ArrayAsDocument(values); }
    bool ReadKeys(const Json& document) { return FileIO::DocumentAsArray(document, values); }
};

struct BlobRecord {
    std::string text;
    float number = 0.7f;
    void WriteKeys(Json& document) const {
        document["text"] = text;
        document["number"] = static_cast<double>(number);
    }
    bool ReadKeys(const Json& document) {
        const auto it = document.find("text");
        if (it != document.end()) {
            if (!it->is_string()) return false;
            text = it->get<std::string>();
        }
        return true;
    }
};

using SaveFileFormat = SaveTestFixture;

TEST_F(SaveFileFormat, FirstRunSettingsFileHoldsTheEighteenKeysInOrderWithTheirTypes) {
    ConfigPersistent::LoadGameConfig();
    const auto elements = WalkDocument(DecodeSaveFile(ReadBytes(SaveFile("mgxxpxfalryl"))));
    EXPECT_THAT(
        Keys(elements),
        ElementsAre("_OBF_batterySave", "RandomSeeder", "_OBF_language", "_OBF_hasLoggedInOnce",
                    "_OBF_musicVolume", "_OBF_sfxVolume", "_OBF_notificationsAsked",
                    "_OBF_notificationsDisabled", "RandomSeedRotator", "RandomSeedTwists", "_OBF_gyroEffects",
                    "RandomSeedControls", "_OBF_vibrationMode", "_OBF_socialLoginDisable", "RandomSeedTurns",
                    "_OBF_localPlayerCount", "RandomSeedFlights", "RandomSeedShaky"));
    for (const auto& e : elements) {
        if (e.key == "_OBF_musicVolume" || e.key == "_OBF_sfxVolume") {
            ASSERT_EQ(e.type, 0x01) << e.key;
            EXPECT_EQ(e.AsDouble(), e.key == "_OBF_musicVolume" ? 0.75 : 1.0);
        } else if (e.key == "_OBF_language") {
            ASSERT_EQ(e.type, 0x02);
            EXPECT_EQ(e.AsString(), "eng");
        } else {
            EXPECT_EQ(e.type, 0x10) << e.key << " should be int32";
        }
    }
    EXPECT_EQ(elements[15].AsInt32(), 1);  // one local player
    EXPECT_FALSE(ConfigPersistent::saved()._dirty);
}

TEST_F(SaveFileFormat, NewPlayerFileHoldsKeysOneToTwentyFiveInOrder) {
    PlayerManager::Init();
    const auto elements = WalkDocument(DecodeSaveFile(ReadBytes(SaveFile("yzsnozqnqhddefault"))));
    EXPECT_THAT(
        Keys(elements),
        ElementsAre("userName", "local", "_OBF_coins", "_OBF_coinsEarnedEver", "_OBF_coinsUsed2BuySomething",
                    "_appRaterPopupResult", "_OBF_visitedCount_Facebook", "_OBF_visitedCount_Twitter",
                    "_OBF_visitedCount_Instagram", "_OBF_visitedCount_Youtube", "_OBF_appRaterLastDate",
                    "_OBF_gameStartLastDate", "_OBF_dailyStartBonusLastDate", "_OBF_dailyConsecutiveCount",
                    "_OBF_dailyBonusesCollected", "_OBF_followBonusesCollected", "_OBF_forcedADCounter",
                    "_OBF_lastADEndedDate", "_OBF_lastADStartingTime", "_OBF_theADWasLeftRunning",
                    "_OBF_showCounter4LocalAd", "_OBF_installClicked4LocalAd", "_persistentEnemyStats",
                    "_OBF_analytics", "_OBF_games"));
    EXPECT_EQ(elements[0].AsString(), "default");
    EXPECT_EQ(elements[1].type, 0x08);
    EXPECT_EQ(elements[10].type, 0x03);  // date stamp document
    EXPECT_THAT(Keys(WalkDocument(elements[10].value)),
                ElementsAre("year", "month", "day", "hour", "minute", "second", "ms", "creationCounter"));
    EXPECT_EQ(elements[22].type, 0x0A);  // enemy stats: null, not left out

    const auto games = WalkDocument(elements[24].value);
    EXPECT_THAT(Keys(games), ElementsAre("_OBF_helixor", "NewGameWasInitialized", "RandomSeedSkys"));
    const auto helixor = WalkDocument(games[0].value);
    EXPECT_THAT(Keys(helixor),
                ElementsAre("RandomSeedTunnel", "RandomSeedReds", "RandomSeedGrounds", "_OBF_shieldStorage",
                            "_OBF_gamesStartedCount", "_OBF_gamesFinishedSuccessCount",
                            "_OBF_gamesFinishedDeadCount", "_OBF_flipControlsX", "_OBF_controllerType",
                            "_OBF_tutorialMovementClicker", "_OBF_tutorialMovementSwiper",
                            "_OBF_lastPlayedLevelRefName", "_OBF_persistentLevelData"));
    EXPECT_EQ(helixor[12].type, 0x0A);
}

TEST_F(SaveFileFormat, LevelProgressStoresStarsAsBinarySubtypeZero) {
    QORPersistent::PlayerDataPersistent::PlayerBase player;
    player.Validate();
    auto level = player.Games().Helixor().GetPersistentLevelData("level_stage");
    level.SetStarMask4Stage(0, 2, true);
    player.Games().Helixor().SetPersistentLevelData("level_stage", level);
    ASSERT_TRUE(FileIO::JSONSaveFile("stars", player));

    const auto root = WalkDocument(DecodeSaveFile(ReadBytes(SaveFile("stars"))));
    const auto games = WalkDocument(Find(root, "_OBF_games").value);
    const auto helixor = WalkDocument(Find(games, "_OBF_helixor").value);
    const auto levels = WalkDocument(Find(helixor, "_OBF_persistentLevelData").value);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].key, "level_stage");
    const auto data = WalkDocument(levels[0].value);
    ASSERT_EQ(data.size(), 8u);
    EXPECT_EQ(data[3].AsInt32(), -1);  // max stage cleared of a fresh level
    ASSERT_EQ(data[7].type, 0x05);
    EXPECT_EQ(data[7].AsInt32(), 50);  // length
    EXPECT_EQ(data[7].value[4], 0);    // subtype
    EXPECT_EQ(data[7].value[5], 4);    // stage 0, star 2
}

TEST_F(SaveFileFormat, TwoSavesOfAnUnchangedRecordDifferOnlyInDecoys) {
    PlayerManager::Init();
    auto* player = PlayerManager::Default();
    ASSERT_TRUE(FileIO::JSONSaveFile("first", *player));
    ASSERT_TRUE(FileIO::JSONSaveFile("second", *player));
    const Json a = Json::from_bson(DecodeSaveFile(ReadBytes(SaveFile("first"))));
    const Json b = Json::from_bson(DecodeSaveFile(ReadBytes(SaveFile("second"))));
    const auto decoy = [](const Json& j) { return j["_OBF_games"]["_OBF_helixor"]["RandomSeedTunnel"]; };
    EXPECT_NE(decoy(a), decoy(b));
    Json strippedA = a;
    Json strippedB = b;
    for (Json* j : {&strippedA, &strippedB}) {
        (*j)["_OBF_games"].erase("RandomSeedSkys");
        for (const char* key : {"RandomSeedTunnel", "RandomSeedReds", "RandomSeedGrounds"})
            (*j)["_OBF_games"]["_OBF_helixor"].erase(key);
    }
    EXPECT_EQ(strippedA, strippedB);
}

TEST_F(SaveFileFormat, FileWithoutTrailerIsReadAsPlainLzf) {
    BlobRecord record;
    record.text = "same payload";
    ASSERT_TRUE(FileIO::JSONSaveFile("scrambled", record));
    // The same payload unscrambled and without its trailer.
    const std::vector<std::uint8_t> bson = DecodeSaveFile(ReadBytes(SaveFile("scrambled")));
    std::vector<std::uint8_t> plain(bson.size() + 64);
    plain.resize(lzf_compress(bson.data(), static_cast<unsigned>(bson.size()), plain.data(),
                              static_cast<unsigned>(plain.size())));
    WriteBytes(SaveFile("plain"), plain);

    std::unique_ptr<BlobRecord> a;
    std::unique_ptr<BlobRecord> b;
    ASSERT_TRUE(FileIO::JSONLoadFile("scrambled", a));
    ASSERT_TRUE(FileIO::JSONLoadFile("plain", b));
    EXPECT_EQ(a->text, "same payload");
    EXPECT_EQ(b->text, "same payload");
}

TEST_F(SaveFileFormat, SinglePrecisionValuesAreStoredAsTheirDoubles) {
    BlobRecord record;
    ASSERT_TRUE(FileIO::JSONSaveFile("blob", record));
    const auto elements = WalkDocument(DecodeSaveFile(ReadBytes(SaveFile("blob"))));
    ASSERT_EQ(elements[1].type, 0x01);
    EXPECT_EQ(elements[1].AsDouble(), 0.699999988079071);
}

TEST_F(SaveFileFormat, ArrayRootIsADocumentOfIndicesAndReadsBackInOrder) {
    ListRecord record;
    record.values = Json::array({"a", 2, 3.5, nullptr});
    ASSERT_TRUE(FileIO::JSONSaveFile("viewports", record));
    const auto elements = WalkDocument(DecodeSaveFile(ReadBytes(SaveFile("viewports"))));
    EXPECT_THAT(Keys(elements), ElementsAre("0", "1", "2", "3"));

    std::unique_ptr<ListRecord> read;
    ASSERT_TRUE(FileIO::JSONLoadFile("viewports", read));
    EXPECT_EQ(read->values, record.values);
}

TEST_F(SaveFileFormat, RecordOverTheStreamCapacitySavesReloadsAndLogsTheGrowthOnce) {
    BlobRecord record;
    record.text = std::string(12000, 'x');
    for (std::size_t i = 0; i < record.text.size(); i += 7) record.text[i] = static_cast<char>('a' + i % 26);
    ASSERT_TRUE(FileIO::JSONSaveFile("big", record));
    ASSERT_TRUE(FileIO::JSONSaveFile("big", record));
    EXPECT_EQ(LogLinesContaining("MemoryStream capacity resized: 9000 -> "), 1);

    std::unique_ptr<BlobRecord> read;
    ASSERT_TRUE(FileIO::JSONLoadFile("big", read));
    EXPECT_EQ(read->text, record.text);
}

TEST_F(SaveFileFormat, ShorterContentLeavesAFileExactlyAsLongAsIt) {
    BlobRecord record;
    record.text = std::string(3000, 'q');
    for (std::size_t i = 0; i < record.text.size(); i += 3) record.text[i] = static_cast<char>('a' + i % 26);
    ASSERT_TRUE(FileIO::JSONSaveFile("shrink", record));
    record.text = "short";
    ASSERT_TRUE(FileIO::JSONSaveFile("shrink", record));
    const auto bytes = ReadBytes(SaveFile("shrink"));
    EXPECT_EQ(WalkDocument(DecodeSaveFile(bytes))[0].AsString(), "short");
    EXPECT_LT(bytes.size(), 64u);
}

TEST(SaveFileHelpers, UrisAndSlashes) {
    EXPECT_EQ(FileIO::GetWWWURI("music/track 1.ogg", false), "file://music/track 1.ogg");
    EXPECT_EQ(FileIO::FixPathSlashes("a\\b\\c.txt"), "a/b/c.txt");
    EXPECT_TRUE(FileIO::IsSafeRecordName("yzsnozqnqhdArcade_0"));
    EXPECT_FALSE(FileIO::IsSafeRecordName("../x"));
}

}  // namespace
}  // namespace helixor::testing
