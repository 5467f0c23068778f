// Replays the PNG reader's fuzzing corpus (small images of every colour type and layout, and
// headers that declare more than their bytes hold): every input keeps the reader's promises, every
// seed is read, and every forged header is refused.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/scene/log.h"
#include "fuzz/png_reader_input.h"
#include "tests/app/fuzz_corpus.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

namespace fs = std::filesystem;

TEST(PngReaderCorpus, EveryInputKeepsItsPromisesAndEverySeedIsRead) {
    const fs::path corpus = FuzzCorpus("png_reader");
    ASSERT_TRUE(fs::is_directory(corpus));
    const fs::path scratch = fs::temp_directory_path() / ("helixor-png-corpus-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    engine::Log::SetSink([](engine::LogLevel, engine::LogChannel, std::string_view) {});
    int seeds = 0;
    int regressions = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        const std::vector<std::uint8_t> bytes = ReadBytes(entry.path());
        const fuzzing::PngReaderOutcome outcome =
            fuzzing::RunPngReaderInput(bytes.data(), bytes.size(), scratch);
        EXPECT_TRUE(outcome.consistent) << entry.path();
        if (entry.path().filename().string().starts_with("regression-")) {
            EXPECT_FALSE(outcome.read) << entry.path();
            ++regressions;
        } else {
            EXPECT_TRUE(outcome.read) << entry.path();
            ++seeds;
        }
    }
    engine::Log::SetSink(nullptr);
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    EXPECT_GT(seeds, 0);
    EXPECT_GT(regressions, 0);
}

}  // namespace
}  // namespace helixor::testing
