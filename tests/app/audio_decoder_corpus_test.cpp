// Replays the audio decoder's fuzzing corpus (Ogg copies of the game's clips, short files of every
// layout, and the inputs that crashed, hung, leaked or ran out of memory in the decoder before
// libvorbisfile, most with their page checksums repaired so that they reach the Vorbis headers):
// every input keeps the decoder's and the size check's promises, and every seed decodes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fuzz/audio_decoder_input.h"
#include "tests/app/fuzz_corpus.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

namespace fs = std::filesystem;

TEST(AudioDecoderCorpus, EveryInputKeepsItsPromisesAndEverySeedDecodes) {
    const fs::path corpus = FuzzCorpus("audio_decoder");
    ASSERT_TRUE(fs::is_directory(corpus));
    int seeds = 0;
    int regressions = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        const std::vector<std::uint8_t> bytes = ReadBytes(entry.path());
        const std::string name = entry.path().filename().string();
        // The inputs that broke a decoder are decoded only in the child process, as the game decodes
        // every clip: some fault inside libvorbis, and in this process would give what the heap held.
        const bool knownToFault = name.starts_with("regression-");
        const fuzzing::AudioDecoderOutcome outcome =
            fuzzing::RunAudioDecoderInput(bytes.data(), bytes.size(), !knownToFault);
        EXPECT_TRUE(outcome.consistent) << entry.path();
        if (knownToFault) {
            ++regressions;
        } else {
            EXPECT_TRUE(outcome.decoded) << entry.path();
            ++seeds;
        }
    }
    EXPECT_GE(seeds, 21);  // at least the game's clips
    EXPECT_GT(regressions, 0);
}

}  // namespace
}  // namespace helixor::testing
