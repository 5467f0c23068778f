#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "helpers/app_services.h"
#include "helpers/text/name_generator.h"
#include "tests/support/log_capture.h"

using QORHelpers::AppServices;
using QORStrings::Names::Generator;

namespace {

class NameGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        Generator::Reset();
        engine::Random::InitState(77);
        AppServices::SetTextResourceHook([this](std::string_view path) -> std::optional<std::string> {
            const auto it = resources.find(std::string(path));
            if (it == resources.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override {
        AppServices::SetTextResourceHook(nullptr);
        AppServices::SetGameInitializedHook(nullptr);
        AppServices::SetLanguageHook(nullptr);
        Generator::Reset();
    }
    std::map<std::string, std::string> resources;
    helixor::testing::LogCapture log{engine::LogChannel::Helpers};
};

TEST_F(NameGenerator, EnglishNamesAreFirstThenFamily) {
    AppServices::SetGameInitializedHook([] { return true; });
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
    AppServices::SetGameInitializedHook([] { return true; });
    resources["Names/eng_Male"] = "John";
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
    EXPECT_EQ(Generator::getuEngineRandom2nd(1), 0);
}

TEST_F(NameGenerator, SecondDrawAvoidsTheRecentIndices) {
    for (int round = 0; round < 200; ++round) {
        Generator::Reset();
        const int a = Generator::getuEngineRandom(3);
        const int b = Generator::getuEngineRandom2nd(3);
        ASSERT_NE(a, b);
        const int c = Generator::getuEngineRandom2nd(3);
        ASSERT_NE(c, a);
        ASSERT_NE(c, b);
    }
}

}  // namespace
