// Replays the JSON-asset fuzzer's corpus (the shipped stores, hand-made edge cases and what the
// fuzzer found): every input is read by every JSON-asset reader, and each answer keeps its
// reader's promise.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "fuzz/json_assets_input.h"
#include "maths/color/color_store.h"
#include "maths/paths/curve_math_helpers_store.h"
#include "tests/app/fuzz_corpus.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

namespace fs = std::filesystem;

class JsonAssetsCorpus : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("helixor-json-assets-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::Resources::SetAssetsFolder(folder_.string());
        engine::Log::SetSink([](engine::LogLevel, engine::LogChannel, std::string_view) {});
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        engine::Resources::ClearRegistry();
        engine::Resources::SetAssetsFolder("");
        QORMaths::QORColor::ColorStore::ResetCache();
        QORMaths::QORPaths::CurveMathHelpersStore::ResetCache();
        engine::World::Instance().Reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path folder_;
};

TEST_F(JsonAssetsCorpus, EveryInputKeepsEachReadersPromise) {
    const fs::path corpus = FuzzCorpus("json_assets");
    ASSERT_TRUE(fs::is_directory(corpus));
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        const std::vector<std::uint8_t> bytes = ReadBytes(entry.path());
        const fuzzing::JsonAssetsOutcome outcome = fuzzing::RunJsonAssetsInput(bytes.data(), bytes.size());
        EXPECT_TRUE(outcome.consistent) << entry.path();
        ++inputs;
        // The shipped stores are read in full: the harness reaches the real readers.
        const std::string name = entry.path().filename().string();
        if (name == "seed-shipped-colours") {
            EXPECT_EQ(outcome.coloursParsed, 25);
        }
        if (name == "seed-shipped-curves") {
            EXPECT_EQ(outcome.curvesLoaded, 19);
        }
    }
    EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace helixor::testing
