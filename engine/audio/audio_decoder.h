#pragma once
// Decoding whole sound files into 16-bit samples.
//   WAV: RIFF/WAVE with PCM 8-bit (unsigned) or 16-bit, or 32-bit IEEE float (also in the extensible
//        format); one or two channels. Float samples are clamped to -1..1 and rounded. A data chunk
//        that claims more bytes than the file holds is read as far as it goes, and said so.
//   Ogg Vorbis: through the reference decoder (libvorbisfile), reading from memory, in a child process
//        (decoder_process.h: the library faults on some forged files). Its float samples
//        become 16-bit as libvorbisfile's own ov_read makes them (× 32768, rounded, clamped). More than
//        two channels are mixed down to two in Vorbis's channel order. A chained stream is read
//        through its links while they keep the first link's rate.
// Every length and offset is checked against the bytes given; nothing reads past them, and no
// buffer is sized from a declared length that the bytes cannot back.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Whole-clip decoding keeps everything in memory: sounds longer than this many frames (20 minutes
// at 48 kHz) are refused rather than letting a damaged length field ask for gigabytes.
inline constexpr std::int64_t kMaxAudioFrames = 48000LL * 60 * 20;
// How many of a file's first bytes AudioFileRefusal needs to see.
inline constexpr std::size_t kAudioFileHeadBytes = 4096;

struct DecodedAudio {
    std::vector<std::int16_t> samples;  // interleaved
    int channels = 0;
    int frequency = 0;
    // Empty when the bytes decoded; otherwise why they did not.
    std::string error;
    // A note about bytes that decoded only in part (a truncated data chunk, a damaged page); empty
    // otherwise.
    std::string warning;
    bool ok() const { return error.empty(); }
};

// By the file's first bytes: "OggS" for Ogg (decoded in a child process), "RIFF....WAVE" for WAV.
DecodedAudio DecodeAudio(std::span<const std::uint8_t> bytes);
DecodedAudio DecodeWav(std::span<const std::uint8_t> bytes);
// In the calling process: for a child process to run, and for bytes known to be sound.
DecodedAudio DecodeOggVorbis(std::span<const std::uint8_t> bytes);

// Why a sound file of `fileBytes` bytes that begins with `head` (its first kAudioFileHeadBytes, or
// all of it when shorter) is refused before it is read whole: its first bytes name no kind that
// DecodeAudio reads (DecodeAudio's own reason), or it holds more bytes than a file of its kind can
// need for kMaxAudioFrames at the format its header declares (the largest format the kind may
// hold when the head does not say). Empty when the file may be read and decoded.
std::string AudioFileRefusal(std::span<const std::uint8_t> head, std::uint64_t fileBytes);

}  // namespace engine
