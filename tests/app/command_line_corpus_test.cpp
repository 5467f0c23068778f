// Replays the command-line fuzzer's corpus (hand-made command lines and what the fuzzer found):
// each is parsed alike in both forms, refused with the argument named, or accepted within the
// usage's ranges and parsed back to itself from its own flags.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/command_line_input.h"
#include "tests/app/fuzz_corpus.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

namespace fs = std::filesystem;

TEST(CommandLineCorpus, EveryInputIsParsedConsistently) {
    const fs::path corpus = FuzzCorpus("command_line");
    ASSERT_TRUE(fs::is_directory(corpus));
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        const std::vector<std::uint8_t> bytes = ReadBytes(entry.path());
        EXPECT_TRUE(fuzzing::RunCommandLineInput(bytes.data(), bytes.size())) << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace helixor::testing
