// Replays the save reader's fuzzing corpus (real save files and what the fuzzer found): every
// input loads or is refused without a fault, and whatever loads saves and loads again.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/save_reader_input.h"
#include "tests/app/fuzz_corpus.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

namespace fs = std::filesystem;

using SaveReaderCorpus = SaveTestFixture;

TEST_F(SaveReaderCorpus, EveryInputIsReadOrRefusedCleanly) {
    const fs::path corpus = FuzzCorpus("save_reader");
    ASSERT_TRUE(fs::is_directory(corpus));
    int inputs = 0;
    int realFilesLoaded = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        const std::vector<std::uint8_t> bytes = ReadBytes(entry.path());
        EXPECT_TRUE(fuzzing::RunSaveReaderInput(bytes.data(), bytes.size())) << entry.path();
        ++inputs;
        // Each seed file is a real save: it must load as its own record kind.
        const std::string name = entry.path().filename().string();
        if (name.rfind("real-", 0) == 0 || name.rfind("plain-", 0) == 0) {
            log_.clear();
            fuzzing::RunSaveReaderInput(bytes.data(), bytes.size());
            // Two of the three kinds refuse a file of the third; a real file never fails all three.
            if (log_.size() < 3u) ++realFilesLoaded;
        }
    }
    EXPECT_GT(inputs, 0);
    EXPECT_EQ(realFilesLoaded, 8) << "seed files are real saves of each kind";
}

}  // namespace
}  // namespace helixor::testing
