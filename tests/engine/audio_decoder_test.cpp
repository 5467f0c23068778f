// Whole-file decoding: WAV in every sample format it reads, Ogg Vorbis made by libvorbisenc, and the
// damaged or foreign files that must be refused with a reason instead of being misread.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/audio_decoder.h"
#include "engine/audio/ogg_vorbis_encoder.h"
#include "tests/engine/audio_test_files.h"

namespace {

using audio_test::MakeWav;
using audio_test::Tone;
using audio_test::WavLayout;
using engine::DecodeAudio;

TEST(AudioDecoderTest, WavOfEverySampleFormatDecodesToItsFramesAndValues) {
    struct Case {
        const char* label;
        WavLayout layout;
        int frames;
        int tolerance;  // in 16-bit steps: 8-bit PCM keeps only its top byte
    };
    const Case cases[] = {
        {"16-bit mono", {1, 16, 1, 22050}, 11025, 1},
        {"16-bit stereo", {1, 16, 2, 44100}, 4410, 1},
        {"8-bit mono", {1, 8, 1, 8000}, 801, 260},
        {"8-bit stereo", {1, 8, 2, 11025}, 1000, 260},
        {"float mono", {3, 32, 1, 48000}, 4800, 1},
        {"float stereo", {3, 32, 2, 22050}, 333, 1},
        {"extensible 16-bit stereo", {1, 16, 2, 22050, true}, 500, 1},
        {"extensible float mono", {3, 32, 1, 22050, true}, 500, 1},
        {"a chunk before the format", {1, 16, 1, 22050, false, true}, 700, 1},
    };
    for (const Case& c : cases) {
        const std::vector<float> tone = Tone(c.frames, c.layout.channels, c.layout.frequency);
        const engine::DecodedAudio decoded = DecodeAudio(MakeWav(c.layout, tone));
        ASSERT_TRUE(decoded.ok()) << c.label << ": " << decoded.error;
        EXPECT_TRUE(decoded.warning.empty()) << c.label;
        EXPECT_EQ(decoded.channels, c.layout.channels) << c.label;
        EXPECT_EQ(decoded.frequency, c.layout.frequency) << c.label;
        ASSERT_EQ(decoded.samples.size(), tone.size()) << c.label;
        for (std::size_t i = 0; i < tone.size(); ++i) {
            const int expected = static_cast<int>(std::lround(tone[i] * 32767.0f));
            ASSERT_LE(std::abs(decoded.samples[i] - expected), c.tolerance) << c.label << " sample " << i;
        }
    }
}

TEST(AudioDecoderTest, FloatSamplesOutsideTheRangeAreClamped) {
    const auto decoded = DecodeAudio(MakeWav({3, 32, 1, 22050}, {2.0f, -3.0f, 1.0f, -1.0f, NAN}));
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.samples, (std::vector<std::int16_t>{32767, -32767, 32767, -32767, -32767}));
}

TEST(AudioDecoderTest, EightBitSilenceIsZero) {
    WavLayout layout{1, 8, 1, 8000};
    const auto decoded = DecodeAudio(MakeWav(layout, {0.0f, 0.0f}));
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.samples, (std::vector<std::int16_t>{0, 0}));
}

TEST(AudioDecoderTest, ADataChunkCutShortIsReadAsFarAsItGoesWithAWarning) {
    WavLayout layout{1, 16, 2, 22050};
    layout.dataBytesClaimedExtra = 4000;
    auto bytes = MakeWav(layout, Tone(100, 2));
    bytes.pop_back();  // half a sample more gone: the last frame is incomplete
    const auto decoded = DecodeAudio(bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.samples.size(), 99u * 2u);
    EXPECT_NE(decoded.warning.find("99 frames"), std::string::npos) << decoded.warning;
}

TEST(AudioDecoderTest, DamagedAndForeignFilesAreRefusedWithAReason) {
    const auto good = MakeWav({1, 16, 1, 22050}, Tone(10, 1));
    auto withByte = [&](std::size_t at, std::uint8_t value) {
        auto bytes = good;
        bytes[at] = value;
        return bytes;
    };
    auto cut = [&](std::size_t size) { return std::vector<std::uint8_t>(good.begin(), good.begin() + size); };
    struct Case {
        const char* label;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "no data"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "neither"},
        {"header only", cut(12), "no format chunk"},
        {"format chunk cut", cut(30), "damaged format chunk"},
        {"no data chunk", cut(36), "no data chunk"},
        {"24-bit", MakeWav({1, 24, 1, 22050}, {}), "sample format"},
        {"A-law", MakeWav({6, 8, 1, 8000}, {}), "sample format"},
        {"three channels", MakeWav({1, 16, 3, 22050}, {}), "3 channels"},
        {"no channels", MakeWav({1, 16, 0, 22050}, {}), "0 channels"},
        {"zero sample rate", MakeWav({1, 16, 1, 0}, {}), "sample rate"},
        {"block size lies", withByte(32, 7), "block size"},
        {"an Ogg page of garbage", {'O', 'g', 'g', 'S', 0, 2, 9, 9, 9, 9, 9, 9, 9, 9}, "Ogg Vorbis"},
    };
    for (const Case& c : cases) {
        const auto decoded = DecodeAudio(c.bytes);
        EXPECT_FALSE(decoded.ok()) << c.label;
        EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << c.label << ": " << decoded.error;
        EXPECT_TRUE(decoded.samples.empty()) << c.label;
    }
}

TEST(AudioDecoderTest, OggVorbisFromLibvorbisencDecodesToItsFrameCount) {
    struct Case {
        int channels;
        int frequency;
        int frames;
    };
    const Case cases[] = {{1, 22050, 11025}, {2, 44100, 30000}, {1, 8000, 1234}};
    for (const Case& c : cases) {
        const std::vector<float> tone = Tone(c.frames, c.channels, c.frequency);
        const auto bytes = engine::EncodeOggVorbis(tone, c.channels, c.frequency);
        ASSERT_FALSE(bytes.empty());
        const auto decoded = DecodeAudio(bytes);
        ASSERT_TRUE(decoded.ok()) << decoded.error;
        EXPECT_EQ(decoded.channels, c.channels);
        EXPECT_EQ(decoded.frequency, c.frequency);
        EXPECT_EQ(decoded.samples.size(), tone.size()) << c.frames << " frames";
        // Lossy, but the tone is still there: compare the loudness.
        double energy = 0.0;
        for (std::int16_t s : decoded.samples) energy += static_cast<double>(s) * s;
        const double rms = std::sqrt(energy / static_cast<double>(decoded.samples.size())) / 32767.0;
        EXPECT_NEAR(rms, 0.5 / std::sqrt(2.0), 0.05);
    }
}

TEST(AudioDecoderTest, AnOggStreamCutInTheMiddleGivesWhatItHoldsOrARefusal) {
    const auto bytes = engine::EncodeOggVorbis(Tone(22050, 1), 1, 22050);
    for (std::size_t size : {std::size_t{40}, bytes.size() / 3, bytes.size() - 7}) {
        const auto decoded = DecodeAudio(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + size));
        if (decoded.ok()) {
            EXPECT_LE(decoded.samples.size(), 22050u) << size;
            if (size <= bytes.size() / 3) {
                EXPECT_LT(decoded.samples.size(), 22050u) << size;
            }
        } else {
            EXPECT_FALSE(decoded.error.empty()) << size;
        }
    }
}

}  // namespace
