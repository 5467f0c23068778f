/*
 * Exercises the static Generator through lists held in memory instead of files. The fixture clears
 * the Generator's state, seeds the engine's random numbers and installs a neighbour object that
 * answers from a map. A test fills that map first and then asks for a name, because the lists are
 * read once and kept. Two kinds of result are checked: the text of the names, and the index draws
 * that must avoid recent picks without hanging on short lists.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "helpers/text/name_generator.h"
#include "helpers/text/name_generator_neighbours.h"
#include "tests/core/game_neighbours_double.h"
#include "tests/support/log_capture.h"

using QORStrings::Names::Generator;
using QORStrings::Names::NameGeneratorNeighbours;

namespace {

// The settings language "eng" and the lists of the test, as the program's settings and files would answer.
class NameLists final : public NameGeneratorNeighbours {
public:
    explicit NameLists(const std::map<std::string, std::string>& resources) : resources_(resources) {}
    std::string SettingsLanguage() override { return "eng"; }
    std::optional<std::string> ReadTextResource(std::string_view path) override {
        const auto it = resources_.find(std::string(path));
        if (it == resources_.end()) return std::nullopt;
        return it->second;
    }

private:
    // Held by reference, so entries a test adds after construction are still found. The map must
    // outlive this object.
    const std::map<std::string, std::string>& resources_;
};

class NameGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        Generator::Reset();
        engine::Random::InitState(77);
        NameGeneratorNeighbours::Install(&lists);
    }
    void TearDown() override {
        // Uninstalled here because the fixture's members are destroyed after TearDown, and the
        // installed pointer would then dangle.
        NameGeneratorNeighbours::Install(nullptr);
        Generator::Reset();
    }
    // The game counts as initialised only for the cases that say so.
    void GameInitialized() {
        game.isGameInitialized = [] { return true; };
    }

    // Must stay declared before lists, which binds a reference to it; members are built in this
    // order and destroyed in reverse.
    std::map<std::string, std::string> resources;
    NameLists lists{resources};
    helixor::testing::GameNeighboursDouble game;
    helixor::testing::LogCapture log{engine::LogChannel::Helpers};
};

TEST_F(NameGenerator, EnglishNamesAreFirstThenFamily) {
    GameInitialized();
    // Mixed line ends, outer blanks and empty lines must all vanish, leaving exactly two entries.
    resources["Names/eng_Family"] = "Smith\r\n  Jones \n\n";
    resources["Names/eng_Male"] = "John\nPaul";
    resources["Names/eng_Female"] = "Ann";
    const std::string name = Generator::CreateName();
    EXPECT_EQ(Generator::curLanguage(), "eng");
    EXPECT_EQ(Generator::familyNames(), (std::vector<std::string>{"Smith", "Jones"}));
    const auto space = name.find(' ');
    ASSERT_NE(space, std::string::npos) << name;
    const std::string first = name.substr(0, space), family = name.substr(space + 1);
    EXPECT_TRUE(first == "John" || first == "Paul") << name;
    EXPECT_TRUE(family == "Smith" || family == "Jones") << name;
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(NameGenerator, MissingListsAreLoggedAndLeftOut) {
    GameInitialized();
    resources["Names/eng_Male"] = "John";
    // The blank between the two parts stays even when there is no family name to follow it.
    EXPECT_EQ(Generator::CreateName(), "John ");
    EXPECT_EQ(log.Lines().size(), 2u);  // Family and Female
    EXPECT_EQ(Generator::CreateName(), "John ");
    EXPECT_EQ(log.Lines().size(), 2u);  // loaded once
}

TEST_F(NameGenerator, ShortListsNeverLoopForEver) {
    // Before initialisation the language stays "FIN": up to three first names, doubled family names.
    resources["Names/FIN_Family"] = "Virtanen";
    resources["Names/FIN_Male"] = "Matti";
    resources["Names/FIN_Female"] = "Aino";
    Generator::Init();
    EXPECT_EQ(Generator::curLanguage(), "FIN");
    for (int i = 0; i < 300; ++i) {
        const std::string name = Generator::generateCharacterName(i % 2 == 0);
        ASSERT_NE(name.find("Virtanen-Virtanen"), std::string::npos) << name;
    }
    // With one possible index there is nothing else to switch to, so the draw must accept the
    // repeat of 0.
    EXPECT_EQ(Generator::getuEngineRandom2nd(1), 0);
}

TEST_F(NameGenerator, SecondDrawAvoidsTheRecentIndices) {
    for (int round = 0; round < 200; ++round) {
        Generator::Reset();
        const int a = Generator::getuEngineRandom(3);
        const int b = Generator::getuEngineRandom2nd(3);
        ASSERT_NE(a, b);
        // Three indices with two already used leave one choice: after 0 and 2 this draw has to
        // give 1.
        const int c = Generator::getuEngineRandom2nd(3);
        ASSERT_NE(c, a);
        ASSERT_NE(c, b);
    }
}

}  // namespace
