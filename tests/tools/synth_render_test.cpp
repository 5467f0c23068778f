// Rendering sound descriptions: the same description gives the same samples, effects start and
// end at silence with their peak where asked, glides go the way they say, and loops are their own
// steady state. Also the WAV container the renders are written in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/synth/sound_description.h"
#include "tools/synth/sound_renderer.h"
#include "tools/synth/wav_file.h"

namespace {

using namespace helixor::synth;

SoundDescription Describe(const std::string& text) {
    std::vector<std::string> errors;
    SoundDescription d = ReadSoundDescription(text, "test.json", errors);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    return d;
}

std::vector<double> Render(const SoundDescription& d) {
    std::string error;
    std::vector<double> samples = RenderSound(d, error);
    EXPECT_FALSE(samples.empty()) << error;
    return samples;
}

double Peak(const std::vector<double>& s) {
    double peak = 0.0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

// Sign changes per second between two sample positions: a pitch estimate for tonal sounds.
double CrossingsPerSecond(const std::vector<double>& s, std::size_t from, std::size_t to, int rate) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) crossings += (s[i - 1] < 0.0) != (s[i] < 0.0);
    return crossings * static_cast<double>(rate) / static_cast<double>(to - from);
}

const char* kNoisyEffect = R"({"seconds": 0.3, "peakDb": -6, "echo": {"seconds": 0.05, "feedback": 0.4},
    "voices": [{"wave": "saw", "frequency": 300, "seconds": 0.1, "unison": 3, "detuneCents": 20},
               {"wave": "noise", "at": 0.1, "seconds": 0.1, "lowpassHz": 2000, "lowpassToHz": 200, "drive": 3},
               {"wave": "square", "frequency": 600, "seconds": 0.2, "arpeggio": [0, 12], "arpeggioHz": 20,
                "vibratoHz": 5, "vibratoCents": 30, "highpassHz": 100}]})";

TEST(SoundRenderer, TheSameDescriptionRendersTheSameSamples) {
    const SoundDescription d = Describe(kNoisyEffect);
    EXPECT_EQ(Render(d), Render(d));
}

TEST(SoundRenderer, AnEffectIsFadedToSilenceAtBothEndsAndScaledToItsPeak) {
    // A square at full level from its first sample to its last: only the fades keep the edges quiet.
    const SoundDescription d = Describe(R"({"seconds": 0.2, "peakDb": -6, "fadeInSeconds": 0.004,
        "fadeOutSeconds": 0.01, "voices": [{"wave": "square", "frequency": 300, "seconds": 0.2,
        "attack": 0, "release": 0}]})");
    const std::vector<double> s = Render(d);
    ASSERT_EQ(s.size(), static_cast<std::size_t>(0.2 * 44100));
    const double peak = Peak(s);
    EXPECT_NEAR(peak, std::pow(10.0, -6.0 / 20.0), 1e-12);
    EXPECT_EQ(s.front(), 0.0);
    EXPECT_EQ(s.back(), 0.0);
    // Inside each fade the level stays under the raised cosine; just past it the square is at full level.
    const auto in = static_cast<std::size_t>(0.004 * 44100), out = static_cast<std::size_t>(0.01 * 44100);
    for (std::size_t i = 0; i < in; ++i)
        EXPECT_LE(std::fabs(s[i]), peak * (0.5 - 0.5 * std::cos(3.14159265 * i / in)) + 1e-9) << i;
    for (std::size_t k = 0; k < out; ++k)
        EXPECT_LE(std::fabs(s[s.size() - 1 - k]), peak * (0.5 - 0.5 * std::cos(3.14159265 * k / out)) + 1e-9)
            << k;
    EXPECT_GT(std::fabs(s[in + 40]), 0.9 * peak);
}

TEST(SoundRenderer, GlidesAndArpeggiosMoveThePitchTheWayTheySay) {
    struct Case {
        const char* voice;
        bool rises;
    };
    const Case cases[] = {
        {R"({"wave": "sine", "frequency": 2000, "glideTo": 200, "seconds": 0.4})", false},
        {R"({"wave": "triangle", "frequency": 200, "glideSemitones": 36, "seconds": 0.4})", true},
        {R"({"wave": "sine", "frequency": 300, "seconds": 0.4, "arpeggio": [0, 24], "arpeggioHz": 5})", true},
    };
    for (const Case& c : cases) {
        const std::vector<double> s =
            Render(Describe(std::string(R"({"seconds": 0.4, "voices": [)") + c.voice + "]}"));
        const std::size_t q = s.size() / 4;
        const double early = CrossingsPerSecond(s, q / 4, q, 44100);
        const double late = CrossingsPerSecond(s, 2 * q + q / 4, 3 * q, 44100);
        EXPECT_EQ(late > early * 1.5, c.rises) << c.voice << " early " << early << " late " << late;
        EXPECT_EQ(early > late * 1.5, !c.rises) << c.voice;
    }
}

TEST(SoundRenderer, SilenceIsRefused) {
    std::string error;
    const SoundDescription d =
        Describe(R"({"seconds": 0.1, "voices": [{"frequency": 440, "seconds": 0.1, "gain": 0}]})");
    EXPECT_TRUE(RenderSound(d, error).empty());
    EXPECT_NE(error.find("silence"), std::string::npos);
}

std::string LoopText(int bars) {
    // A long note at the end of each bar rings on past the loop's end; the echo too.
    return R"({"loop": true, "tempo": 120, "bars": )" + std::to_string(bars) + R"(, "beatsPerBar": 2,
        "stepsPerBeat": 2, "echo": {"seconds": 0.3, "feedback": 0.5},
        "instruments": {"pad": {"wave": "saw", "attack": 0.05, "release": 0.8, "lowpassHz": 1500},
                        "kick": {"wave": "sine", "frequency": 120, "glideSemitones": -12, "release": 0.1}},
        "tracks": [{"instrument": "pad", "pattern": [". . A3+E4 -"]},
                   {"instrument": "kick", "pattern": ["x . x ."]}]})";
}

TEST(SoundRenderer, ALoopIsItsOwnSteadyState) {
    const std::vector<double> once = Render(Describe(LoopText(1)));
    const std::vector<double> twice = Render(Describe(LoopText(2)));
    ASSERT_EQ(once.size(), 44100u);
    ASSERT_EQ(twice.size(), 2 * once.size());
    // Played looped, a one-bar loop sounds like the two-bar one: each half is the one-bar loop.
    for (std::size_t i = 0; i < once.size(); i += 97) {
        EXPECT_NEAR(twice[i], once[i], 1e-9) << i;
        EXPECT_NEAR(twice[i + once.size()], once[i], 1e-9) << i;
    }
    // The ringing tail sounds at the start: the loop does not start from silence.
    EXPECT_GT(std::fabs(once[10]), 1e-3);
    const double seam = std::fabs(once.front() - once.back());
    double largestStep = 0.0;
    for (std::size_t i = 1; i < once.size(); ++i)
        largestStep = std::max(largestStep, std::fabs(once[i] - once[i - 1]));
    EXPECT_LE(seam, largestStep);
}

TEST(WavFile, RoundTripsSixteenBitSamples) {
    WavData wav;
    wav.sampleRate = 22050;
    wav.channels = 2;
    wav.samples = {0, 1, -1, 32767, -32768, 1234};
    const std::vector<std::uint8_t> bytes = EncodeWav(wav);
    ASSERT_EQ(bytes.size(), 44u + 12u);
    WavData back;
    std::string error;
    ASSERT_TRUE(DecodeWav(bytes, back, error)) << error;
    EXPECT_EQ(back.sampleRate, 22050);
    EXPECT_EQ(back.channels, 2);
    EXPECT_EQ(back.samples, wav.samples);
    EXPECT_EQ(back.FrameCount(), 3u);
}

TEST(WavFile, RefusesWhatIsNotSixteenBitPcm) {
    WavData wav;
    wav.samples = {1, 2, 3};
    std::vector<std::uint8_t> bytes = EncodeWav(wav);
    WavData out;
    std::string error;
    std::vector<std::uint8_t> eightBit = bytes;
    eightBit[34] = 8;  // bits per sample
    EXPECT_FALSE(DecodeWav(eightBit, out, error));
    std::vector<std::uint8_t> truncated(bytes.begin(), bytes.begin() + 30);
    EXPECT_FALSE(DecodeWav(truncated, out, error));
    std::vector<std::uint8_t> notRiff = bytes;
    notRiff[0] = 'X';
    EXPECT_FALSE(DecodeWav(notRiff, out, error));
    std::vector<std::uint8_t> longChunk = bytes;
    longChunk[40] = 0xff;  // data size past the end
    EXPECT_FALSE(DecodeWav(longChunk, out, error));
}

TEST(WavFile, RoundingKeepsFullScaleInRange) {
    const WavData wav = ToWav({0.0, 1.0, -1.0, 2.0, -2.0, 0.5}, 44100);
    EXPECT_EQ(wav.samples, (std::vector<std::int16_t>{0, 32767, -32767, 32767, -32767, 16384}));
}

}  // namespace
