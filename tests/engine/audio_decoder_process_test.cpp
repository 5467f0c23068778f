// Decoding in a child process: a result comes back whole; a child that crashes, hangs or sends
// nothing costs that decode only, with a reason; and the Ogg files that fault inside Debian's
// libvorbis and libogg are refused that way.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/decoder_process.h"

namespace {

using engine::DecodedAudio;
using engine::DecodeInChildProcess;

constexpr std::chrono::milliseconds kDeadline(2000);

DecodedAudio Stereo(std::span<const std::uint8_t> bytes) {
    DecodedAudio result;
    result.channels = 2;
    result.frequency = 22050;
    result.warning = "made by the child";
    for (const std::uint8_t b : bytes) {
        result.samples.push_back(static_cast<std::int16_t>(b * 100));
        result.samples.push_back(static_cast<std::int16_t>(-b));
    }
    return result;
}

DecodedAudio Refusal(std::span<const std::uint8_t>) {
    DecodedAudio result;
    result.error = "not this one";
    return result;
}

DecodedAudio Aborts(std::span<const std::uint8_t>) { std::abort(); }

// What a fault inside an uninstrumented library (libvorbis dividing by zero) is to the process: a
// signal, which the caller's handlers (a sanitizer's) would otherwise take.
DecodedAudio TrapsLikeADivisionByZero(std::span<const std::uint8_t>) {
    std::raise(SIGFPE);
    return {};
}

DecodedAudio Hangs(std::span<const std::uint8_t>) {
    for (;;) ::pause();
}

DecodedAudio LiesAboutItsChannels(std::span<const std::uint8_t>) {
    DecodedAudio result;
    result.channels = 7;
    result.frequency = 44100;
    result.samples.assign(7, 1);
    return result;
}

TEST(AudioDecoderProcessTest, TheChildsResultComesBackWhole) {
    const std::vector<std::uint8_t> bytes = {1, 2, 3, 200};
    const DecodedAudio got = DecodeInChildProcess(bytes, Stereo, kDeadline);
    const DecodedAudio expected = Stereo(bytes);
    ASSERT_TRUE(got.ok()) << got.error;
    EXPECT_EQ(got.channels, 2);
    EXPECT_EQ(got.frequency, 22050);
    EXPECT_EQ(got.warning, expected.warning);
    EXPECT_EQ(got.samples, expected.samples);
    const DecodedAudio refused = DecodeInChildProcess(bytes, Refusal, kDeadline);
    EXPECT_EQ(refused.error, "not this one");
    EXPECT_TRUE(refused.samples.empty());
}

TEST(AudioDecoderProcessTest, AChildThatCrashesHangsOrLiesCostsOnlyThatDecode) {
    const std::vector<std::uint8_t> bytes(64, 9);
    struct Case {
        const char* label;
        engine::DecodeFunction decode;
        const char* reason;  // a part of the error that every build gives
    };
    const Case cases[] = {
        {"abort", Aborts, "signal 6"},
        {"division by zero", TrapsLikeADivisionByZero, "signal 8"},
        {"hang", Hangs, "ran past its 0.3 s"},
        {"seven channels", LiesAboutItsChannels, "does not add up"},
    };
    // The caller has a crash reporter of its own, as a sanitizer does: the child must not run it.
    struct sigaction reporter {};
    reporter.sa_handler = [](int) { ::_exit(42); };
    struct sigaction previous {};
    ::sigaction(SIGFPE, &reporter, &previous);
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const DecodedAudio got = DecodeInChildProcess(bytes, c.decode, std::chrono::milliseconds(300));
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(got.ok()) << c.label;
        EXPECT_NE(got.error.find(c.reason), std::string::npos) << c.label << ": " << got.error;
        EXPECT_TRUE(got.samples.empty()) << c.label;
        EXPECT_LT(took, std::chrono::seconds(2)) << c.label;
    }
    ::sigaction(SIGFPE, &previous, nullptr);
    // The caller goes on as before.
    EXPECT_TRUE(DecodeInChildProcess(bytes, Stereo, kDeadline).ok());
}

TEST(AudioDecoderProcessTest, OggFilesThatFaultInsideTheCodecLibrariesAreRefused) {
    const char* source = std::getenv("HELIXOR_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::filesystem::path corpus = std::filesystem::path(source) / "fuzz" / "corpus" / "audio_decoder";
    for (const char* name : {"regression-division-by-zero-in-residue-decoder.ogg",
                             "regression-division-by-zero-in-residue-decoder-2.ogg"}) {
        std::ifstream in(corpus / name, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.empty()) << name;
        const DecodedAudio got = engine::DecodeAudio(bytes);
        EXPECT_FALSE(got.ok()) << name;
        EXPECT_NE(got.error.find("the decoder"), std::string::npos) << name << ": " << got.error;
    }
}

}  // namespace
