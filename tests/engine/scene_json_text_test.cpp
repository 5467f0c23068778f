// JSON text that may be broken: a valid document comes back whole; a broken one gives where the
// parser stopped (line and column, counted from 1) and why, without the library's prefixes; and a
// JSON asset that does not parse says so in its one log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/json_text.h"
#include "engine/scene/resources.h"
#include "engine/scene/resources_json.h"
#include "tests/support/log_capture.h"

namespace {

TEST(JsonTextTest, ABrokenTextSaysWhereAndWhyTheParserStopped) {
    struct Case {
        const char* text;
        const char* error;  // the whole error, or its start when it ends in ": "
    };
    const Case cases[] = {
        {"1e999", "line 1, column 5: number overflow parsing '1e999'"},
        {"{\"a\": [1, 2,\n  3,\n  ]}",
         "line 3, column 3: syntax error while parsing value - unexpected ']'; "},
        {"{\"a\": 1}\n\n  x", "line 3, column 3: syntax error while parsing value - invalid literal; "},
        {"", "line 1, column 1: syntax error while parsing value - unexpected end of input; "},
        {"{\"allShapes\": [\"a\",\n \"b\"",
         "line 2, column 4: syntax error while parsing array - unexpected end of input; "},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::ParseJsonText(c.text, error)) << c.text;
        const std::string expected = c.error;
        if (expected.ends_with(": ") || expected.ends_with("; "))
            EXPECT_TRUE(error.starts_with(expected)) << c.text << " gave " << error;
        else
            EXPECT_EQ(error, expected) << c.text;
    }
    std::string error = "left over";
    const auto parsed = engine::ParseJsonText<nlohmann::ordered_json>("{\"b\": 1, \"a\": [true]}", error);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(parsed->begin().key(), "b");
    EXPECT_EQ((*parsed)["a"][0], true);
}

TEST(JsonTextTest, AHugeTokenIsQuotedInPart) {
    std::string error;
    EXPECT_FALSE(engine::ParseJsonText("\"" + std::string(100000, 'x'), error));
    EXPECT_LT(error.size(), 300u);
}

TEST(JsonTextTest, AJsonAssetThatIsNotValidSaysSoOnce) {
    const auto folder = std::filesystem::temp_directory_path() / "helixor_json_text_assets";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Broken.json") << "{\"a\":\n 1e999}";
    engine::Resources::SetAssetsFolder(folder.string());
    helixor::testing::LogCapture logs(engine::LogChannel::Engine);
    EXPECT_FALSE(engine::LoadJson("Broken"));
    engine::Resources::SetAssetsFolder("");
    std::filesystem::remove_all(folder);
    const auto lines = logs.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("'Broken' is not valid JSON (line 2, column 6: number overflow parsing '1e999')"),
              std::string::npos)
        << lines[0];
}

}  // namespace
