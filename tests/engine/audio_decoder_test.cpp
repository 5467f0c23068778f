// Whole-file decoding: WAV in every sample format it reads, Ogg Vorbis made by libvorbisenc (and the
// committed Ogg copies of the game's clips), and the damaged, foreign or oversized files that must
// be refused with a reason instead of being misread.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/audio_decoder.h"
#include "engine/audio/ogg_vorbis_encoder.h"
#include "tests/engine/audio_test_files.h"

namespace {

using audio_test::MakeWav;
using audio_test::Tone;
using audio_test::WavLayout;
using engine::DecodeAudio;

// Each layout is written as a file, decoded, and compared value by value with the tone it was made
// from. The layout's numbers are the format code (1 for PCM, 3 for float), bits, channels and
// rate, then the flags for the extensible header and for a chunk placed before the format.
TEST(AudioDecoderTest, WavOfEverySampleFormatDecodesToItsFramesAndValues) {
    struct Case {
        const char* label;
        WavLayout layout;
        int frames;
        int tolerance;  // in 16-bit steps: 8-bit PCM keeps only its top byte
    };
    // One step of 8-bit PCM is 256 steps of 16-bit, so a tolerance of 260 allows a whole lost low
    // byte and a little scaling. The 801 frames of 8-bit mono give a data chunk of odd length,
    // which RIFF pads to an even one.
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
        // This has to stop the test on a mismatch, because the loop below indexes the decoded
        // samples by the tone's size.
        ASSERT_EQ(decoded.samples.size(), tone.size()) << c.label;
        for (std::size_t i = 0; i < tone.size(); ++i) {
            // Full scale is 32767: a tone value of 0.5 gives 16383.5, which lround takes to 16384.
            const int expected = static_cast<int>(std::lround(tone[i] * 32767.0f));
            ASSERT_LE(std::abs(decoded.samples[i] - expected), c.tolerance) << c.label << " sample " << i;
        }
    }
}

// Values are held to -1..1 before scaling, so 2.0 becomes 32767 and -3.0 becomes -32767; -32768
// does not appear. NaN has to end at a fixed value too, here the lower bound, since converting it
// to an integer is undefined in C++.
TEST(AudioDecoderTest, FloatSamplesOutsideTheRangeAreClamped) {
    const auto decoded = DecodeAudio(MakeWav({3, 32, 1, 22050}, {2.0f, -3.0f, 1.0f, -1.0f, NAN}));
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.samples, (std::vector<std::int16_t>{32767, -32767, 32767, -32767, -32767}));
}

// 8-bit WAV samples are unsigned with silence at 128, so the decoder has to take that midpoint
// away. Without this, silence would come out as a constant offset.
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
    // 100 stereo frames of 4 bytes are 400 bytes, and 399 remain. That holds 399 / 4 = 99 whole
    // frames; the 3 bytes left over are dropped, although the header claims 4,000 bytes more than
    // were written.
    bytes.pop_back();  // half a sample more gone: the last frame is incomplete
    const auto decoded = DecodeAudio(bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.samples.size(), 99u * 2u);
    EXPECT_NE(decoded.warning.find("99 frames"), std::string::npos) << decoded.warning;
}

TEST(AudioDecoderTest, DamagedAndForeignFilesAreRefusedWithAReason) {
    // The offsets used below follow the plain WAV layout: 12 bytes of RIFF header, 24 of format
    // chunk (8 of header, 16 of body), then 8 of data chunk header before the samples.
    const auto good = MakeWav({1, 16, 1, 22050}, Tone(10, 1));
    // Changes one byte of a good file. Byte 32 is the low byte of the block size, which is 2 for
    // 16-bit mono, so a 7 there contradicts the other fields.
    auto withByte = [&](std::size_t at, std::uint8_t value) {
        auto bytes = good;
        bytes[at] = value;
        return bytes;
    };
    // Keeps the first bytes of the good file; the size must not exceed the file's own. 12 stops
    // before the format chunk, 30 stops 10 bytes into its 16-byte body, and 36 stops just after
    // it, before the data chunk.
    auto cut = [&](std::size_t size) { return std::vector<std::uint8_t>(good.begin(), good.begin() + size); };
    struct Case {
        const char* label;
        std::vector<std::uint8_t> bytes;
        // A part of the expected error, so that a file refused for some other reason still fails
        // the test.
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
        // A refusal hands over no samples at all, not even those read before the fault was found.
        EXPECT_TRUE(decoded.samples.empty()) << c.label;
    }
}

TEST(AudioDecoderTest, OggVorbisFromLibvorbisencDecodesToItsFrameCount) {
    struct Case {
        int channels;
        int frequency;
        int frames;
    };
    // None of these lengths is a multiple of a Vorbis block, whose size is a power of two from 64
    // up. The decoder therefore has to trim the last block to the end position stored in the
    // stream to get the exact count.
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
        // A sine of amplitude 0.5 has a root mean square of 0.5 / sqrt(2), about 0.354. Comparing
        // loudness leaves room for the codec's changes to single samples, yet still catches
        // silence or a wrong scale.
        EXPECT_NEAR(rms, 0.5 / std::sqrt(2.0), 0.05);
    }
}

TEST(AudioDecoderTest, AnOggStreamCutInTheMiddleGivesWhatItHoldsOrARefusal) {
    const auto bytes = engine::EncodeOggVorbis(Tone(22050, 1), 1, 22050);
    // 40 bytes end inside the first page, which takes 58 bytes with its Vorbis identification
    // header. A third of the stream loses audio, and 7 bytes less damages only the last page.
    for (std::size_t size : {std::size_t{40}, bytes.size() / 3, bytes.size() - 7}) {
        const auto decoded = DecodeAudio(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + size));
        // Both outcomes are accepted, but each has its condition: a decoded stream never gives
        // more frames than were encoded, and a refusal has to carry a reason.
        if (decoded.ok()) {
            EXPECT_LE(decoded.samples.size(), 22050u) << size;
            // With two thirds or more of the bytes gone, a full frame count would mean that
            // samples were made up. The cut of 7 bytes is left out, as it only has to stay within
            // the full count.
            if (size <= bytes.size() / 3) {
                EXPECT_LT(decoded.samples.size(), 22050u) << size;
            }
        } else {
            EXPECT_FALSE(decoded.error.empty()) << size;
        }
    }
}

// Gives an empty vector when the file cannot be opened, so callers check the size or emptiness
// first. Without HELIXOR_SOURCE_DIR the path is taken from the working directory.
std::vector<std::uint8_t> CorpusFile(const std::string& name) {
    const char* source = std::getenv("HELIXOR_SOURCE_DIR");
    const std::filesystem::path path =
        std::filesystem::path(source != nullptr ? source : ".") / "fuzz" / "corpus" / "audio_decoder" / name;
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The committed Ogg copies of the game's clips (fuzz/make_audio_corpus) decode to what the decoder
// before libvorbisfile (stb_vorbis) gave for them: the same frames, rate and channel, and over the
// first second the same sum and the same sum of magnitudes, within one 16-bit step for every
// thousand samples (the two differed by one step in a few dozen samples of each clip at most).
TEST(AudioDecoderTest, OggCopiesOfTheGameClipsDecodeAsTheEarlierDecoderDid) {
    struct Case {
        const char* clip;
        std::int64_t frames;
        int frequency;
        // The two sums cover for each other: an inverted waveform keeps its magnitude but flips
        // the sign of the plain sum, while errors of opposite sign can cancel in the plain sum and
        // still show in the magnitude.
        std::int64_t firstSecondSum;
        std::int64_t firstSecondMagnitude;
    };
    const Case cases[] = {
        {"achievement", 44100, 44100, -201969425, 295799721},
        {"block_reflect", 33075, 44100, -80561641, 172430023},
        {"damage", 17640, 44100, -19720886, 67053250},
        {"death", 66150, 44100, -2583473, 257317321},
        {"destroyed", 44100, 44100, 1253334, 163507242},
        {"game_over", 97020, 44100, 248893, 252577215},
        {"insert_coin", 28665, 44100, -84564783, 116685745},
        {"laser_shoot1", 19845, 44100, -15466455, 53751671},
        {"laser_shoot2", 11025, 44100, -34136181, 105770159},
        {"laser_shoot3", 8820, 44100, -6475, 73388153},
        {"level_start", 52920, 44100, -211224872, 338120676},
        {"lock_target", 11025, 44100, -10311, 123819895},
        {"logo_typing", 1103, 44100, 6909, 3280483},
        {"point", 7056, 44100, -25415811, 49223035},
        {"ricochet", 19845, 44100, 1721, 114965699},
        {"shield_power_up", 39690, 44100, 42397, 174347005},
        {"took_damage", 13230, 44100, 402556, 81704682},
        {"ui_cancel", 7938, 44100, -56552189, 130185867},
        {"ui_click", 1323, 44100, 9009, 9557021},
        {"ui_ok", 4410, 44100, 4225, 21065637},
        {"ui_success", 19845, 44100, -729, 86862443},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes = CorpusFile(std::string("game-") + c.clip + ".ogg");
        ASSERT_FALSE(bytes.empty()) << c.clip;
        const engine::DecodedAudio decoded = DecodeAudio(bytes);
        ASSERT_TRUE(decoded.ok()) << c.clip << ": " << decoded.error;
        EXPECT_TRUE(decoded.warning.empty()) << c.clip << ": " << decoded.warning;
        EXPECT_EQ(decoded.channels, 1) << c.clip;
        EXPECT_EQ(decoded.frequency, c.frequency) << c.clip;
        EXPECT_EQ(static_cast<std::int64_t>(decoded.samples.size()), c.frames) << c.clip;
        // Clips shorter than a second are summed whole, such as "damage" with 17,640 samples;
        // longer ones such as "death" with 66,150 stop at 44,100.
        const std::size_t first = std::min(decoded.samples.size(), static_cast<std::size_t>(c.frequency));
        std::int64_t sum = 0;
        std::int64_t magnitude = 0;
        for (std::size_t i = 0; i < first; ++i) {
            sum += decoded.samples[i];
            magnitude += std::abs(decoded.samples[i]);
        }
        // Integer division: a full second of 44,100 samples allows a difference of 44, and the
        // 1,323 samples of "ui_click" allow 1.
        const std::int64_t tolerance = static_cast<std::int64_t>(first / 1000);
        EXPECT_NEAR(sum, c.firstSecondSum, tolerance) << c.clip;
        EXPECT_NEAR(magnitude, c.firstSecondMagnitude, tolerance) << c.clip;
    }
}

// Root mean square of one channel of interleaved samples, in full scale.
double Rms(const std::vector<std::int16_t>& samples, int channels, int channel) {
    double energy = 0.0;
    std::size_t count = 0;
    // Interleaved samples of one channel lie `channels` apart, so channel 1 of 2 reads indices 1,
    // 3, 5 and so on.
    for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size();
         i += static_cast<std::size_t>(channels)) {
        energy += static_cast<double>(samples[i]) * samples[i];
        ++count;
    }
    // A channel without samples counts as silent, which avoids dividing zero by zero.
    return count > 0 ? std::sqrt(energy / static_cast<double>(count)) / 32768.0 : 0.0;
}

TEST(AudioDecoderTest, MoreThanTwoChannelsAreMixedDownByTheirVorbisPlaces) {
    // One tone in one channel of a 5.1 stream (front left, centre, front right, rear left, rear
    // right, LFE): a side hears the mean of its four channels (its own two and the two shared).
    struct Case {
        int toneChannel;
        double left;
        double right;
    };
    // The tone goes in turn to front left, front right, centre and rear right. The centre is
    // shared, so both sides hear it at a quarter; the others reach only their own side.
    const Case cases[] = {{0, 0.25, 0.0}, {2, 0.0, 0.25}, {1, 0.25, 0.25}, {4, 0.0, 0.25}};
    constexpr int kFrames = 22050;
    for (const Case& c : cases) {
        std::vector<float> samples(static_cast<std::size_t>(kFrames) * 6, 0.0f);
        // Fills one channel of the six and leaves the rest at zero. The value for frame 10 in
        // channel 4 lies at index 10 * 6 + 4 = 64.
        for (int i = 0; i < kFrames; ++i)
            samples[static_cast<std::size_t>(i) * 6 + static_cast<std::size_t>(c.toneChannel)] =
                static_cast<float>(0.8 * std::sin(2.0 * M_PI * 440.0 * i / 22050.0));
        const auto decoded = DecodeAudio(engine::EncodeOggVorbis(samples, 6, 22050));
        ASSERT_TRUE(decoded.ok()) << decoded.error;
        ASSERT_EQ(decoded.channels, 2);
        EXPECT_EQ(decoded.samples.size(), static_cast<std::size_t>(kFrames) * 2);
        // A sine of amplitude 0.8 has a root mean square of about 0.566, so a quarter of it is
        // about 0.141. The tolerance of 0.03 keeps that well apart from the silence expected on
        // the other side.
        const double toneRms = 0.8 / std::sqrt(2.0);
        EXPECT_NEAR(Rms(decoded.samples, 2, 0), c.left * toneRms, 0.03)
            << "tone in channel " << c.toneChannel;
        EXPECT_NEAR(Rms(decoded.samples, 2, 1), c.right * toneRms, 0.03)
            << "tone in channel " << c.toneChannel;
    }
}

TEST(AudioDecoderTest, AChainedStreamIsReadThroughEveryLinkThatKeepsItsRate) {
    const auto mono = engine::EncodeOggVorbis(Tone(3000, 1), 1, 22050, {0.3f, 1});
    const auto stereo = engine::EncodeOggVorbis(Tone(5000, 2), 2, 22050, {0.3f, 2});
    const auto otherRate = engine::EncodeOggVorbis(Tone(4000, 1, 44100), 1, 44100, {0.3f, 3});
    // A chained Ogg file is whole streams laid end to end, so joining the bytes is enough. The
    // first argument is taken by value, which leaves the caller's stream unchanged for the next
    // join.
    auto join = [](std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // A mono first link makes a mono clip: the stereo link after it is mixed down.
    const auto both = DecodeAudio(join(mono, stereo));
    ASSERT_TRUE(both.ok()) << both.error;
    EXPECT_EQ(both.channels, 1);
    // 3,000 frames of the first link and 5,000 of the second, one value each.
    EXPECT_EQ(both.samples.size(), 8000u);
    EXPECT_TRUE(both.warning.empty()) << both.warning;
    // A stereo first link: the mono link after it is heard on both sides.
    const auto reversed = DecodeAudio(join(stereo, mono));
    ASSERT_TRUE(reversed.ok()) << reversed.error;
    EXPECT_EQ(reversed.channels, 2);
    // 5,000 + 3,000 frames with two values each. The size must hold before the loop below indexes
    // up to 15,999.
    ASSERT_EQ(reversed.samples.size(), 16000u);
    // The mono link starts at frame 5,000, which is index 10,000. From there the left and right
    // values of a frame have to be equal.
    for (std::size_t i = 10000; i < 16000; i += 2)
        ASSERT_EQ(reversed.samples[i], reversed.samples[i + 1]) << i;
    // A link at another rate ends the clip, and says so.
    const auto changed = DecodeAudio(join(mono, otherRate));
    // A change of rate is not an error: the 3,000 frames read before it are kept, and the warning
    // is the only sign that the clip ends early.
    ASSERT_TRUE(changed.ok()) << changed.error;
    EXPECT_EQ(changed.samples.size(), 3000u);
    EXPECT_NE(changed.warning.find("sample rate"), std::string::npos) << changed.warning;
}

TEST(AudioDecoderTest, AnOggHeaderClaimingBillionsOfCommentsIsRefused) {
    // 8,070 bytes whose comment header claims 1,869,762,621 comments (a crash of the earlier decoder).
    const auto bytes = CorpusFile("regression-comment_count_overflow.ogg");
    // An unopened file would be empty and refused as well, so the size is checked first. Each
    // comment needs at least 4 bytes for its length, so the claimed number would take more than 7
    // billion bytes.
    ASSERT_EQ(bytes.size(), 8070u);
    const auto decoded = DecodeAudio(bytes);
    EXPECT_FALSE(decoded.ok());
    EXPECT_NE(decoded.error.find("Ogg Vorbis"), std::string::npos) << decoded.error;
}

TEST(AudioDecoderTest, AFileIsRefusedUnreadWhenItsSizeIsMoreThanItsFormatNeedsForTheCap) {
    // The cap's frames at the declared frame size, and 1 MiB for everything beside the samples.
    constexpr std::uint64_t kAllowance = 1u << 20;
    // Held in 64 bits because the largest limit below multiplies the frames by 510, which at
    // 57,600,000 frames is far beyond 32 bits.
    constexpr std::uint64_t kFrames = static_cast<std::uint64_t>(engine::kMaxAudioFrames);
    auto wavHead = [](WavLayout layout) { return MakeWav(layout, {}); };
    WavLayout listFirst{1, 16, 2, 22050};
    listFirst.chunkBeforeFormat = true;
    const auto oggStereo = engine::EncodeOggVorbis(Tone(100, 2), 2, 22050);
    const auto oggMono = engine::EncodeOggVorbis(Tone(100, 1), 1, 22050);
    // A page that has the Ogg signature but no Vorbis header gives no channel count. Its limit
    // assumes the 255 channels that the one-byte field can hold, at 2 bytes each.
    std::vector<std::uint8_t> oggNoHeader = {'O', 'g', 'g', 'S', 0, 2};
    oggNoHeader.resize(200, 0);
    std::vector<std::uint8_t> formatPastTheHead = wavHead({1, 8, 1, 8000});
    // Makes room right after the 12-byte RIFF header, pushing the format chunk out of the head
    // that is examined. The zeros become the body of the chunk whose header is copied over their
    // start.
    formatPastTheHead.insert(formatPastTheHead.begin() + 12, engine::kAudioFileHeadBytes, 0);
    // A padding chunk of 4096 bytes in all first, so the format chunk starts past the first bytes.
    const std::uint8_t junkChunk[8] = {'j', 'u', 'n', 'k', 0xF8, 0x0F, 0, 0};
    // The chunk's size field is 4,088, and with its 8-byte header it covers 4,096 bytes. That has
    // to match the number of bytes inserted, or the format chunk would not be found where the
    // padding ends; a change to kAudioFileHeadBytes needs a change here as well.
    std::copy(junkChunk, junkChunk + 8, formatPastTheHead.begin() + 12);
    struct Case {
        const char* label;
        std::vector<std::uint8_t> head;
        std::uint64_t mostBytes;  // 0: refused at any size
        const char* format;
    };
    // Where the head does not reveal a playable WAV format, the limit is 8 bytes a frame, the size
    // of float stereo, the largest frame among the playable WAV layouts here. Such a file is not
    // refused for its format at this point, only for its size.
    const Case cases[] = {
        {"8-bit mono WAV", wavHead({1, 8, 1, 8000}), kFrames * 1 + kAllowance, "1-channel 8-bit WAV"},
        {"16-bit stereo WAV", wavHead({1, 16, 2, 44100}), kFrames * 4 + kAllowance, "2-channel 16-bit WAV"},
        {"float stereo WAV", wavHead({3, 32, 2, 48000}), kFrames * 8 + kAllowance, "2-channel float WAV"},
        {"a chunk before the format", wavHead(listFirst), kFrames * 4 + kAllowance, "2-channel 16-bit"},
        {"a format the decoder does not play", wavHead({1, 24, 2, 44100}), kFrames * 8 + kAllowance,
         "largest"},
        {"the format past the first bytes", formatPastTheHead, kFrames * 8 + kAllowance, "largest"},
        {"stereo Ogg Vorbis", oggStereo, kFrames * 2 * 2 + kAllowance, "2-channel Ogg Vorbis"},
        {"mono Ogg Vorbis", oggMono, kFrames * 2 + kAllowance, "1-channel Ogg Vorbis"},
        {"an Ogg page with no Vorbis header", oggNoHeader, kFrames * 2 * 255 + kAllowance, "most channels"},
        {"text", std::vector<std::uint8_t>(100, 'a'), 0, "neither Ogg Vorbis nor WAV"},
        {"nothing", {}, 0, "no data"},
    };
    for (const Case& c : cases) {
        // Only the first bytes are passed on, as for a file that has not been read yet. The
        // minimum is needed because asking a span for more elements than it has is undefined.
        const auto head =
            std::span<const std::uint8_t>(c.head).first(std::min(c.head.size(), engine::kAudioFileHeadBytes));
        // These heads are refused for what they are, so their own small size is enough to show it
        // and there is no limit to try.
        if (c.mostBytes == 0) {
            EXPECT_NE(engine::AudioFileRefusal(head, c.head.size()).find(c.format), std::string::npos)
                << c.label;
            continue;
        }
        // An empty string means the file may be read. The size is a separate argument, so limits
        // of many gigabytes are tried without making such a file.
        EXPECT_EQ(engine::AudioFileRefusal(head, c.head.size()), "") << c.label;
        EXPECT_EQ(engine::AudioFileRefusal(head, c.mostBytes), "") << c.label;
        // The limit itself is still accepted and one byte more is refused, which pins the
        // comparison exactly. The message has to give both the file's size and the format that set
        // the limit.
        const std::string refusal = engine::AudioFileRefusal(head, c.mostBytes + 1);
        EXPECT_NE(refusal.find(std::to_string(c.mostBytes + 1) + " bytes"), std::string::npos)
            << c.label << ": " << refusal;
        EXPECT_NE(refusal.find(c.format), std::string::npos) << c.label << ": " << refusal;
    }
}

}  // namespace
