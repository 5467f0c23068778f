/*
 * Reads template colours through ColorStore, first from the shipped asset and then from small
 * stores written to the temporary folder. The assets folder, the resource registry and the store's
 * cache are shared static state, so the fixture sets them before each test and clears them
 * afterwards. A test that swaps the store must empty the registry and the cache before it reads
 * again. Lookups that find no colour give transparent black, and a store that cannot be used also
 * logs one line naming it.
 */
#include "maths/color/color_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "tests/support/log_capture.h"

using engine::Color;
using QORMaths::QORColor::ColorStore;
using Template = QORMaths::QORColor::ColorStore::ColorTemplate;
using Type = QORMaths::QORColor::ColorStore::ColorType;

namespace {

// Both hooks reset the world, the registry and the colour cache, so a test neither inherits
// colours from an earlier one nor passes its own on.
class ColorStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Instance().Reset();
        // The shipped assets of the source tree, wherever the test runs from: the tree named by the
        // test environment (a compiler cache may make __FILE__ relative).
        const char* source = std::getenv("HELIXOR_SOURCE_DIR");
        // Without the variable the root is three levels above this file: the first parent_path
        // gives tests/maths, the second tests and the third the root.
        const std::filesystem::path root =
            source != nullptr ? std::filesystem::path(source)
                              : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
        engine::Resources::SetAssetsFolder((root / "assets").string());
        engine::Resources::ClearRegistry();
        ColorStore::ResetCache();
    }
    void TearDown() override {
        engine::Resources::ClearRegistry();
        engine::Resources::SetAssetsFolder("");
        ColorStore::ResetCache();
        engine::World::Instance().Reset();
    }
};

void ExpectNear(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-6f);
    EXPECT_NEAR(a.g, b.g, 1e-6f);
    EXPECT_NEAR(a.b, b.b, 1e-6f);
    EXPECT_NEAR(a.a, b.a, 1e-6f);
}

}  // namespace

TEST_F(ColorStoreTest, ReadsTheShippedStoreOncePerTemplate) {
    // The counter is compared with this starting value, so loads made by earlier tests do not
    // matter.
    const int loads = ColorStore::TemplateLoadCount();
    const Color main = ColorStore::GetColor(Template::Default, Type::Main);
    ExpectNear(main, {1, 1, 1, 1});
    // The expected bytes are divided by 255, so 0x3F, which is 63, becomes about 0.247.
    ExpectNear(ColorStore::GetColor(Template::Default, Type::Left1),
               {0x3F / 255.0f, 0xA9 / 255.0f, 0xF5 / 255.0f, 1});
    // Two colours of one template cost one load. Space, read next, adds the second.
    EXPECT_EQ(ColorStore::TemplateLoadCount() - loads, 1);
    ExpectNear(ColorStore::GetColor(Template::Space, Type::Right2), {1, 1, 1, 1});
    EXPECT_EQ(ColorStore::TemplateLoadCount() - loads, 2);
    for (int t = 0; t < 5; ++t) {
        for (int c = 0; c < 5; ++c) {
            // Alpha separates a real entry from a missing one, since a failed lookup returns alpha
            // 0.
            EXPECT_EQ(ColorStore::GetColor(static_cast<Template>(t), static_cast<Type>(c)).a, 1.0f)
                << t << " " << c;
        }
    }
}

TEST_F(ColorStoreTest, MissingStoreOrEntryGivesTransparentBlack) {
    ExpectNear(ColorStore::GetColor(Template::Last, Type::Main), {0, 0, 0, 0});
    // Indexes past the end and below zero must both be caught, as the enum type does not stop a
    // cast value from reaching the lookup.
    ExpectNear(ColorStore::GetColor(Template::Default, static_cast<Type>(7)), {0, 0, 0, 0});
    ExpectNear(ColorStore::GetColor(Template::Default, static_cast<Type>(-1)), {0, 0, 0, 0});

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "helixor_maths_colorstore";
    std::filesystem::create_directories(folder / "Prefabs");
    {
        // The inner block closes the stream, which puts the text on disk before the store is read.
        std::ofstream bad(folder / "Prefabs" / "ColorStore.json");
        // Entries fail one by one: 12ZZ45 is not hexadecimal and gives transparent black, while
        // 00FF00 behind it still reads as green. A number in place of the list leaves the whole
        // template without colours.
        bad << R"({"colorsDefault": "12ZZ45,00FF00", "colorsBirds": 3})";
    }
    engine::Resources::SetAssetsFolder(folder.string());
    engine::Resources::ClearRegistry();
    ColorStore::ResetCache();
    ExpectNear(ColorStore::GetColor(Template::Default, Type::Left1), {0, 0, 0, 0});
    ExpectNear(ColorStore::GetColor(Template::Default, Type::Left2), {0, 1, 0, 1});
    ExpectNear(ColorStore::GetColor(Template::Birds, Type::Main), {0, 0, 0, 0});

    std::filesystem::remove_all(folder);
    // This folder is never created, so the lookup runs with no store file at all.
    engine::Resources::SetAssetsFolder((folder / "none").string());
    engine::Resources::ClearRegistry();
    ColorStore::ResetCache();
    ExpectNear(ColorStore::GetColor(Template::Nature, Type::Main), {0, 0, 0, 0});
}

TEST_F(ColorStoreTest, AStoreThatIsNotJsonSaysSoWithWhereTheParserStopped) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "helixor_maths_colorstore_text";
    std::filesystem::create_directories(folder / "Prefabs");
    engine::Resources::SetAssetsFolder(folder.string());
    struct Case {
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {"1e999",
         "\"Prefabs/ColorStore\" is not valid JSON (line 1, column 5: number overflow parsing '1e999')"},
        {"{\"colorsDefault\":\n \"FFFFFF", "is not valid JSON (line 2, column 8: "},
        {"[1, 2]", "\"Prefabs/ColorStore\" is not a JSON object"},
    };
    for (const Case& c : cases) {
        // The temporary stream truncates the file left by the previous case and closes at the end
        // of this statement, before anything reads it.
        std::ofstream(folder / "Prefabs" / "ColorStore.json") << c.text;
        engine::Resources::ClearRegistry();
        ColorStore::ResetCache();
        // The capture starts after the resets and lives for one pass, so its lines belong to this
        // case.
        helixor::testing::LogCapture logs(engine::LogChannel::Maths);
        ExpectNear(ColorStore::GetColor(Template::Default, Type::Main), {0, 0, 0, 0});
        // One line on the store itself (an entry it then lacks has a line of its own).
        std::vector<std::string> store;
        for (const std::string& line : logs.Lines())
            if (line.find("Prefabs/ColorStore") != std::string::npos) store.push_back(line);
        // Stops here on a wrong count, because store[0] is read on the next line.
        ASSERT_EQ(store.size(), 1u) << c.text;
        EXPECT_NE(store[0].find(c.line), std::string::npos) << store[0];
    }
    std::filesystem::remove_all(folder);
}
