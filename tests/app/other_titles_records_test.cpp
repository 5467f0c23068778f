// The other titles' records: their clamps, index access, dirty marking and keys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/persistent/file_io.h"
#include "app/persistent/other_titles_records.h"
#include "app/persistent/player_base.h"
#include "tests/app/bson_walker.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

using QORCore::QORIO::FileIO;
using namespace QORPersistent::PlayerDataPersistent;
using ::testing::ElementsAre;

// Passes raw values through the records' setters, Validate and list accessors, and watches the
// linked PlayerBase to see whether a change was noticed. A test that checks _dirty links the
// record through myPlayer first, then relies on a fresh player or clears the flag right before the
// step it judges, as the set-up calls can raise it too. The last test works on files instead: it
// looks at the keys and types in the stored document, then loads the record again.
struct DravenkoCase {
    const char* what;
    int bought;
    int level;
    int boughtAfter;
    int levelAfter;
};

class DravenkoValidate : public SaveTestFixture, public ::testing::WithParamInterface<DravenkoCase> {};

TEST_P(DravenkoValidate, ClampsBoughtLevelsThenLevels) {
    const DravenkoCase& c = GetParam();
    PlayerBase player;
    Player_Dravenko record;
    record.myPlayer = &player;
    // Every item gets the same pair, so an index that Validate misses shows up with its item
    // number.
    for (int item = 0; item < Player_Dravenko::itemCount; ++item) {
        record.SetBoughtLevel(item, c.bought);
        record.SetLevel(item, c.level);
    }
    // The setters above may have raised the flag; from here on only a repair made by Validate
    // counts.
    player._dirty = false;
    record.Validate();
    for (int item = 0; item < Player_Dravenko::itemCount; ++item) {
        EXPECT_EQ(record.GetBoughtLevel(item), c.boughtAfter) << c.what << " item " << item;
        EXPECT_EQ(record.GetLevel(item), c.levelAfter) << c.what << " item " << item;
    }
    // Dirty is expected exactly when the row asks for a repair: 10 and 4 stay as they are and must
    // leave the flag clear.
    EXPECT_EQ(player._dirty, c.bought != c.boughtAfter || c.level != c.levelAfter) << c.what;
}

// The bought level is clamped first and then caps the level: 150 becomes 100 and 120 follows it
// down to 100, while 5 over a bought level of 3 becomes 3, although 5 alone is within range.
INSTANTIATE_TEST_SUITE_P(Table, DravenkoValidate,
                         ::testing::Values(DravenkoCase{"both too high", 150, 120, 100, 100},
                                           DravenkoCase{"level above bought", 3, 5, 3, 3},
                                           DravenkoCase{"negative", -2, -1, 0, 0},
                                           DravenkoCase{"fine", 10, 4, 10, 4}));

using OtherTitles = SaveTestFixture;

TEST_F(OtherTitles, PomquistClampsAndMapsIndices) {
    PlayerBase player;
    Player_Pomquist record;
    record.myPlayer = &player;
    EXPECT_EQ(record.GetLevel(0), 2000);
    record.SetLevel(0, 25000);
    record.SetLevel(1, -1);
    record.SetLevel(7, 3);  // no such index
    record.Validate();
    // Index 0 reaches infantryCount and index 1 mapProgress, so these two lines check the mapping
    // as well as the limits: 25000 is cut to 20000 and -1 raised to 0.
    EXPECT_EQ(record.infantryCount(), 20000);
    EXPECT_EQ(record.mapProgress(), 0);
    EXPECT_EQ(record.GetLevel(7), 0);
    EXPECT_EQ(record.GetBoughtLevel(0), 0);
    player._dirty = false;
    record.Validate();
    EXPECT_FALSE(player._dirty) << "nothing left to repair";
}

TEST_F(OtherTitles, RunCoinsResetMarksOnlyAChange) {
    PlayerBase player;
    Player_Solvane record;
    record.myPlayer = &player;
    // The coins of a new record are already 0, so this reset has nothing to change.
    record.ResetStats();
    EXPECT_FALSE(player._dirty);
    record.currentCoins = 5;
    record.ResetStats();
    EXPECT_TRUE(player._dirty);
    EXPECT_EQ(record.currentCoins, 0);
}

TEST_F(OtherTitles, MendorixListsMarkDirtyOnAnyChange) {
    PlayerBase player;
    Player_Mendorix record;
    record.myPlayer = &player;
    record.activeGlobalModifiers(std::vector<std::string>{"x2"});
    EXPECT_TRUE(player._dirty) << "the first list is a change too";
    player._dirty = false;
    // A separate vector with equal contents: the setter has to compare the elements to see that
    // nothing changed.
    record.activeGlobalModifiers(std::vector<std::string>{"x2"});
    EXPECT_FALSE(player._dirty);
    record.activeGlobalModifiers(std::nullopt);
    EXPECT_TRUE(player._dirty);

    record.heroes(std::vector<Corvantis>(1));
    player._dirty = false;
    // This is a copy of the list's element, yet its setter still reaches the player, so the link
    // has to travel with the copy.
    Corvantis hero = (*record.heroes())[0];
    hero.level(3);
    EXPECT_TRUE(player._dirty) << "a hero marks its record's player";
}

TEST_F(OtherTitles, MendorixKeysLeaveOutMissingHeroesButWriteNullModifiers) {
    Player_Mendorix record;
    ASSERT_TRUE(FileIO::JSONSaveFile("mendorix", record));
    const auto elements = WalkDocument(DecodeSaveFile(ReadBytes(SaveFile("mendorix"))));
    // ElementsAre also fixes the order of the keys, which the indices 0 and 3 below depend on.
    EXPECT_THAT(Keys(elements),
                ElementsAre("_totalCash", "_totalCashUsed", "_totalGameTime", "_activeGlobalModifiers"));
    EXPECT_EQ(elements[0].AsString(), "45");
    // 0x0A is the BSON type for null: the key is written even though no modifiers were set.
    EXPECT_EQ(elements[3].type, 0x0A);

    Corvantis hero;
    hero.name("Ayla");
    // 2 to the power of 33 does not fit in 32 bits, so a level narrowed anywhere on the way to the
    // file and back would fail the comparison below.
    hero.level(std::int64_t{1} << 33);
    record.heroes(std::vector<Corvantis>{hero, Corvantis{}});
    ASSERT_TRUE(FileIO::JSONSaveFile("mendorix", record));
    std::unique_ptr<Player_Mendorix> read;
    ASSERT_TRUE(FileIO::JSONLoadFile("mendorix", read));
    ASSERT_TRUE(read->heroes());
    ASSERT_EQ(read->heroes()->size(), 2u);
    EXPECT_EQ((*read->heroes())[0].name(), "Ayla");
    EXPECT_EQ((*read->heroes())[0].level(), std::int64_t{1} << 33);
    EXPECT_EQ((*read->heroes())[1].totalCashUsed(), "0");
}

}  // namespace
}  // namespace helixor::testing
