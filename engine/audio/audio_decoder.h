#pragma once
// Decoding whole sound files into 16-bit samples.
//   WAV: RIFF/WAVE with PCM 8-bit (unsigned) or 16-bit, or 32-bit IEEE float (also in the extensible
//        format); one or two channels. Float samples are clamped to -1..1 and rounded. A data chunk
//        that claims more bytes than the file holds is read as far as it goes, and said so.
//   Ogg Vorbis: through stb_vorbis; more than two channels are mixed down to two.
// Every length and offset is checked against the bytes given; nothing reads past them.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct DecodedAudio {
    std::vector<std::int16_t> samples;  // interleaved
    int channels = 0;
    int frequency = 0;
    // Empty when the bytes decoded; otherwise why they did not.
    std::string error;
    // A note about bytes that decoded only in part (a truncated data chunk); empty otherwise.
    std::string warning;
    bool ok() const { return error.empty(); }
};

// By the file's first bytes: "OggS" for Ogg, "RIFF....WAVE" for WAV.
DecodedAudio DecodeAudio(std::span<const std::uint8_t> bytes);
DecodedAudio DecodeWav(std::span<const std::uint8_t> bytes);
DecodedAudio DecodeOggVorbis(std::span<const std::uint8_t> bytes);

}  // namespace engine
