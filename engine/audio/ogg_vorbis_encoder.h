#pragma once
// Ogg Vorbis files made from samples, through the reference encoder (libvorbisenc). The game plays
// what it is given and never encodes; this is for the tests and the tools that make sound files to
// decode (the decoder's fuzzing corpus), so they need no Vorbis headers of their own.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct OggVorbisEncoding {
    float quality = 0.3f;  // libvorbisenc's VBR quality, -0.1 .. 1
    int serialNumber =
        1;  // of the logical stream; two files joined into one chained stream need different ones
};

// Interleaved samples in -1..1 (channels 1..255, frequency in frames per second). Empty when the
// encoder refuses the format.
std::vector<std::uint8_t> EncodeOggVorbis(std::span<const float> interleaved, int channels, int frequency,
                                          const OggVorbisEncoding& encoding = {});

}  // namespace engine
