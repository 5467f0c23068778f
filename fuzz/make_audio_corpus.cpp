// Writes the seed corpus of the audio decoder: an Ogg Vorbis copy of every sound the build renders
// ("game-<sound>.ogg": the game's clips through the reference encoder), and short files in each
// format and layout the decoder reads: WAV in every sample format, Ogg Vorbis mono, stereo, at a
// low rate, with six channels (mixed down) and chained. The shipped WAV clips themselves are seeded
// from the build. The committed copies are what the decoder tests compare with; rewriting them
// with another libvorbisenc may change their bytes.
// Usage: make_audio_corpus <rendered sounds folder> <output folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/audio/audio_decoder.h"
#include "engine/audio/ogg_vorbis_encoder.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A chord that differs per channel, so a mix-down or a swapped channel shows.
std::vector<float> Tone(int frames, int channels, int frequency) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const double t = static_cast<double>(i) / frequency;
            samples.push_back(static_cast<float>(0.4 * std::sin(2.0 * M_PI * 220.0 * (c + 1) * t)));
        }
    }
    return samples;
}

void PutU16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// format 1 (PCM, 8 or 16 bits) or 3 (float, 32 bits); the extensible form of the format chunk on request.
std::vector<std::uint8_t> Wav(int format, int bits, int channels, int frequency, bool extensible,
                              const std::vector<float>& samples) {
    std::vector<std::uint8_t> data;
    for (const float v : samples) {
        if (format == 3) {
            std::uint32_t word = 0;
            std::memcpy(&word, &v, sizeof word);
            PutU32(data, word);
        } else if (bits == 8) {
            data.push_back(static_cast<std::uint8_t>(std::lround(v * 127.0f) + 128));
        } else {
            PutU16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767.0f))));
        }
    }
    const unsigned blockAlign = static_cast<unsigned>(channels * bits / 8);
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    PutU32(out, 0);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, extensible ? 40 : 16);
    PutU16(out, extensible ? 0xFFFE : static_cast<unsigned>(format));
    PutU16(out, static_cast<unsigned>(channels));
    PutU32(out, static_cast<std::uint32_t>(frequency));
    PutU32(out, static_cast<std::uint32_t>(frequency) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, static_cast<unsigned>(bits));
    if (extensible) {
        PutU16(out, 22);
        PutU16(out, static_cast<unsigned>(bits));
        PutU32(out, channels == 2 ? 3u : 4u);
        PutU16(out, static_cast<unsigned>(format));
        const std::uint8_t tail[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                     0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        out.insert(out.end(), tail, tail + sizeof tail);
    }
    PutTag(out, "data");
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    const std::uint32_t riff = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(riff >> (8 * i));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_audio_corpus <rendered sounds folder> <output folder>\n";
        return 2;
    }
    const fs::path sounds = argv[1];
    const fs::path out = argv[2];
    fs::create_directories(out);
    int written = 0;

    std::vector<fs::path> clips;
    for (const auto& entry : fs::directory_iterator(sounds))
        if (entry.path().extension() == ".wav") clips.push_back(entry.path());
    std::sort(clips.begin(), clips.end());
    for (const fs::path& clip : clips) {
        const engine::DecodedAudio wav = engine::DecodeWav(ReadFile(clip));
        if (!wav.ok()) {
            std::cerr << clip << ": " << wav.error << "\n";
            return 1;
        }
        std::vector<float> samples(wav.samples.size());
        std::transform(wav.samples.begin(), wav.samples.end(), samples.begin(),
                       [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
        WriteFile(out / ("game-" + clip.stem().string() + ".ogg"),
                  engine::EncodeOggVorbis(samples, wav.channels, wav.frequency));
        ++written;
    }

    struct WavSeed {
        const char* name;
        int format, bits, channels, frequency;
        bool extensible;
    };
    for (const WavSeed& s :
         {WavSeed{"wav-pcm8-mono", 1, 8, 1, 8000, false}, WavSeed{"wav-pcm16-stereo", 1, 16, 2, 22050, false},
          WavSeed{"wav-float-mono", 3, 32, 1, 48000, false},
          WavSeed{"wav-extensible-pcm16-stereo", 1, 16, 2, 44100, true}}) {
        WriteFile(out / (std::string(s.name) + ".wav"), Wav(s.format, s.bits, s.channels, s.frequency,
                                                            s.extensible, Tone(64, s.channels, s.frequency)));
        ++written;
    }

    struct OggSeed {
        const char* name;
        int channels, frequency, frames;
    };
    for (const OggSeed& s :
         {OggSeed{"ogg-short-mono", 1, 44100, 300}, OggSeed{"ogg-stereo", 2, 22050, 2000},
          OggSeed{"ogg-8khz", 1, 8000, 1000}, OggSeed{"ogg-six-channels", 6, 22050, 1500}}) {
        WriteFile(out / (std::string(s.name) + ".ogg"),
                  engine::EncodeOggVorbis(Tone(s.frames, s.channels, s.frequency), s.channels, s.frequency));
        ++written;
    }
    // A chained stream: a mono link, then a stereo one (a logical stream of its own).
    std::vector<std::uint8_t> chained = engine::EncodeOggVorbis(Tone(800, 1, 22050), 1, 22050, {0.3f, 1});
    const std::vector<std::uint8_t> second =
        engine::EncodeOggVorbis(Tone(800, 2, 22050), 2, 22050, {0.3f, 2});
    chained.insert(chained.end(), second.begin(), second.end());
    WriteFile(out / "ogg-chained-mono-then-stereo.ogg", chained);
    ++written;

    std::cout << "make_audio_corpus: " << written << " files in " << out << "\n";
    return 0;
}
