#include "engine/audio/audio_decoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The library is compiled separately (libstb); only its declarations are wanted here.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

// Whole-clip decoding keeps everything in memory: longer sounds than this are refused rather than
// letting a damaged length field ask for gigabytes.
constexpr std::int64_t kMaxFrames = 48000LL * 60 * 20;

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
bool Tag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

DecodedAudio Fail(std::string why) {
    DecodedAudio result;
    result.error = std::move(why);
    return result;
}

std::int16_t FromFloat(float value) {
    if (!(value > -1.0f)) value = -1.0f;  // NaN counts as silence's lower bound, not as garbage
    if (value > 1.0f) value = 1.0f;
    return static_cast<std::int16_t>(std::lround(value * 32767.0f));
}

}  // namespace

DecodedAudio DecodeAudio(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= 4 && Tag(bytes.data(), "OggS")) return DecodeOggVorbis(bytes);
    if (bytes.size() >= 12 && Tag(bytes.data(), "RIFF") && Tag(bytes.data() + 8, "WAVE"))
        return DecodeWav(bytes);
    if (bytes.empty()) return Fail("no data");
    return Fail("neither Ogg Vorbis nor WAV");
}

DecodedAudio DecodeWav(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE"))
        return Fail("not a RIFF/WAVE file");
    const std::uint8_t* base = bytes.data();
    const std::size_t size = bytes.size();

    bool haveFormat = false;
    std::uint16_t format = 0;
    int channels = 0;
    std::uint32_t frequency = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataBytes = 0;
    bool truncated = false;

    std::size_t at = 12;
    while (at + 8 <= size && data == nullptr) {
        const std::uint8_t* chunk = base + at;
        const std::uint32_t claimed = ReadU32(chunk + 4);
        const std::size_t available = size - (at + 8);
        if (Tag(chunk, "fmt ")) {
            if (claimed < 16 || claimed > available) return Fail("damaged format chunk");
            format = ReadU16(chunk + 8);
            channels = ReadU16(chunk + 10);
            frequency = ReadU32(chunk + 12);
            blockAlign = ReadU16(chunk + 20);
            bits = ReadU16(chunk + 22);
            if (format == kFormatExtensible) {
                // The real format is the first two bytes of the sub-format GUID.
                if (claimed < 40) return Fail("damaged extensible format chunk");
                format = ReadU16(chunk + 8 + 24);
            }
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            if (!haveFormat) return Fail("data before the format chunk");
            data = chunk + 8;
            dataBytes = claimed;
            if (claimed > available) {
                dataBytes = available;
                truncated = true;
            }
            break;
        }
        // Chunks are padded to an even length.
        const std::uint64_t next = static_cast<std::uint64_t>(at) + 8 + claimed + (claimed & 1u);
        if (next > size) break;
        at = static_cast<std::size_t>(next);
    }
    if (!haveFormat) return Fail("no format chunk");
    if (data == nullptr) return Fail("no data chunk");
    if (channels < 1 || channels > 2) return Fail(std::to_string(channels) + " channels (1 or 2 are played)");
    if (frequency == 0 || frequency > 384000) return Fail("sample rate " + std::to_string(frequency));
    const bool pcm8 = format == kFormatPcm && bits == 8;
    const bool pcm16 = format == kFormatPcm && bits == 16;
    const bool float32 = format == kFormatFloat && bits == 32;
    if (!pcm8 && !pcm16 && !float32) {
        return Fail("sample format " + std::to_string(format) + " with " + std::to_string(bits) +
                    " bits (8- or 16-bit PCM or 32-bit float are read)");
    }
    const int bytesPerSample = bits / 8;
    if (blockAlign != bytesPerSample * channels) return Fail("block size does not match the format");

    const std::int64_t frames = static_cast<std::int64_t>(dataBytes / blockAlign);
    if (frames > kMaxFrames)
        return Fail("longer than " + std::to_string(kMaxFrames / 48000 / 60) + " minutes");
    DecodedAudio result;
    result.channels = channels;
    result.frequency = static_cast<int>(frequency);
    const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
    result.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = data + i * static_cast<std::size_t>(bytesPerSample);
        if (pcm8) {
            result.samples[i] = static_cast<std::int16_t>((static_cast<int>(p[0]) - 128) * 256);
        } else if (pcm16) {
            result.samples[i] = static_cast<std::int16_t>(ReadU16(p));
        } else {
            const std::uint32_t word = ReadU32(p);
            float value = 0.0f;
            std::memcpy(&value, &word, sizeof value);
            result.samples[i] = FromFloat(value);
        }
    }
    if (truncated) {
        result.warning = "the data chunk is cut short; " + std::to_string(frames) + " frames are read";
    }
    return result;
}

DecodedAudio DecodeOggVorbis(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(0x7FFFFFFF)) return Fail("file too large");
    int error = 0;
    stb_vorbis* vorbis =
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
    if (vorbis == nullptr)
        return Fail("not a readable Ogg Vorbis stream (stb_vorbis error " + std::to_string(error) + ")");
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    if (info.channels < 1 || info.sample_rate == 0 || info.sample_rate > 384000) {
        stb_vorbis_close(vorbis);
        return Fail("bad stream header");
    }
    DecodedAudio result;
    result.channels = std::min(info.channels, 2);
    result.frequency = static_cast<int>(info.sample_rate);
    const std::int64_t expected = stb_vorbis_stream_length_in_samples(vorbis);
    if (expected > kMaxFrames) {
        stb_vorbis_close(vorbis);
        return Fail("longer than " + std::to_string(kMaxFrames / 48000 / 60) + " minutes");
    }
    result.samples.reserve(static_cast<std::size_t>(expected) * static_cast<std::size_t>(result.channels));
    constexpr int kChunkFrames = 4096;
    std::vector<short> chunk(static_cast<std::size_t>(kChunkFrames * result.channels));
    std::int64_t frames = 0;
    for (;;) {
        const int got = stb_vorbis_get_samples_short_interleaved(vorbis, result.channels, chunk.data(),
                                                                 static_cast<int>(chunk.size()));
        if (got <= 0) break;
        frames += got;
        if (frames > kMaxFrames) {
            stb_vorbis_close(vorbis);
            return Fail("longer than " + std::to_string(kMaxFrames / 48000 / 60) + " minutes");
        }
        result.samples.insert(result.samples.end(), chunk.begin(), chunk.begin() + got * result.channels);
    }
    stb_vorbis_close(vorbis);
    if (frames == 0) return Fail("the stream holds no audio");
    return result;
}

}  // namespace engine
