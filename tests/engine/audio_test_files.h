#pragma once
// Sound files made by the tests: WAV written byte by byte from the RIFF layout (Ogg Vorbis comes from
// engine::EncodeOggVorbis, the reference encoder, independent of the decoder), and tones to fill them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace audio_test {

// A sine tone of `frames` frames, interleaved, amplitude 0.5; the second channel at twice the pitch.
inline std::vector<float> Tone(int frames, int channels, int frequency = 22050) {
    std::vector<float> samples;
    samples.reserve(static_cast<std::size_t>(frames * channels));
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            samples.push_back(0.5f *
                              static_cast<float>(std::sin(2.0 * M_PI * 440.0 * (c + 1) * i / frequency)));
        }
    }
    return samples;
}

struct WavLayout {
    std::uint16_t format = 1;  // 1 PCM, 3 float
    std::uint16_t bits = 16;
    int channels = 1;
    int frequency = 22050;
    bool extensible = false;         // the format chunk in its 40-byte extensible form
    bool chunkBeforeFormat = false;  // an odd-sized "LIST" chunk first, with its pad byte
    int dataBytesClaimedExtra = 0;   // the data chunk claims this many bytes more than follow
};

inline void PutU16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}
inline void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

inline std::vector<std::uint8_t> MakeWav(const WavLayout& layout, const std::vector<float>& samples) {
    std::vector<std::uint8_t> data;
    for (float v : samples) {
        if (layout.format == 3) {
            std::uint32_t word;
            std::memcpy(&word, &v, 4);
            PutU32(data, word);
        } else if (layout.bits == 8) {
            data.push_back(static_cast<std::uint8_t>(std::lround(v * 127.0f) + 128));
        } else {
            PutU16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767.0f))));
        }
    }
    const unsigned blockAlign = static_cast<unsigned>(layout.channels * layout.bits / 8);
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    PutU32(out, 0);  // patched below
    PutTag(out, "WAVE");
    if (layout.chunkBeforeFormat) {
        PutTag(out, "LIST");
        PutU32(out, 3);
        for (char c : {'a', 'b', 'c', '\0'}) out.push_back(static_cast<std::uint8_t>(c));
    }
    PutTag(out, "fmt ");
    PutU32(out, layout.extensible ? 40 : 16);
    PutU16(out, layout.extensible ? 0xFFFE : layout.format);
    PutU16(out, static_cast<unsigned>(layout.channels));
    PutU32(out, static_cast<std::uint32_t>(layout.frequency));
    PutU32(out, static_cast<std::uint32_t>(layout.frequency) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, layout.bits);
    if (layout.extensible) {
        PutU16(out, 22);
        PutU16(out, layout.bits);
        PutU32(out, layout.channels == 2 ? 3u : 4u);
        // Sub-format GUID: the format code, then the fixed tail.
        PutU16(out, layout.format);
        const std::uint8_t tail[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                     0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        out.insert(out.end(), tail, tail + sizeof tail);
    }
    PutTag(out, "data");
    PutU32(out, static_cast<std::uint32_t>(data.size() + layout.dataBytesClaimedExtra));
    out.insert(out.end(), data.begin(), data.end());
    const std::uint32_t riff = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
    return out;
}

// A mono clip of silence-free samples lasting frames / frequency seconds.
inline std::shared_ptr<engine::AudioClip> ClipOfFrames(const std::string& name, int frames,
                                                       int frequency = 22050) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames), 1000);
    return engine::AudioClip::FromSamples(name, std::move(samples), 1, frequency);
}

}  // namespace audio_test
