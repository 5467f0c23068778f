#pragma once
// One input of the audio-decoder fuzzer, shared by the libFuzzer target and the test that replays
// its corpus. The bytes are a sound file: they go through the decoder the game's clips use
// (engine::DecodeAudio: WAV, or Ogg Vorbis through libvorbisfile in a child process) and through
// the check that refuses a file from its first bytes and its size before it is read whole. What
// each answers is checked against its promise; a broken promise is a fault the caller reports.
// An Ogg file the child decoded is decoded again in this process, where the sanitizers and the
// fuzzer's coverage see the decoder's own code, and must give the very same clip. The corpus replay
// leaves that second decoding out for its "regression-" inputs, the ones that broke a decoder: on some
// of them libvorbis reads memory it never wrote and writes past its buffers (valgrind shows it), so its
// answer in this process depends on what the heap held, and the write could damage the test itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "engine/audio/audio_decoder.h"

namespace helixor::fuzzing {

struct AudioDecoderOutcome {
    bool consistent = true;  // every answer kept its promise
    bool decoded = false;    // the bytes gave a clip with samples
};

inline AudioDecoderOutcome RunAudioDecoderInput(const std::uint8_t* data, std::size_t size,
                                                bool decodeHereToo = true) {
    const std::span<const std::uint8_t> bytes(data, size);
    AudioDecoderOutcome outcome;
    const engine::DecodedAudio decoded = engine::DecodeAudio(bytes);
    if (decoded.ok()) {
        // Whole frames of one or two channels at a rate a clip plays, within the length cap.
        outcome.consistent = (decoded.channels == 1 || decoded.channels == 2) && decoded.frequency > 0 &&
                             decoded.frequency <= 384000 &&
                             decoded.samples.size() % static_cast<std::size_t>(decoded.channels) == 0 &&
                             decoded.samples.size() / static_cast<std::size_t>(decoded.channels) <=
                                 static_cast<std::size_t>(engine::kMaxAudioFrames);
        outcome.decoded = !decoded.samples.empty();
        if (decodeHereToo && size >= 4 && std::memcmp(data, "OggS", 4) == 0) {
            const engine::DecodedAudio here = engine::DecodeOggVorbis(bytes);
            outcome.consistent = outcome.consistent && here.ok() && here.channels == decoded.channels &&
                                 here.frequency == decoded.frequency && here.warning == decoded.warning &&
                                 here.samples == decoded.samples;
        }
    } else {
        outcome.consistent = decoded.samples.empty() && decoded.warning.empty();
    }

    // A file is refused from its first bytes alone exactly when they name no kind the decoder reads,
    // and then for the decoder's own reason; no file this small is too large for the length cap,
    // while a terabyte is too large for any format.
    const std::span<const std::uint8_t> head = bytes.first(std::min(size, engine::kAudioFileHeadBytes));
    const bool knownKind =
        (size >= 4 && std::memcmp(data, "OggS", 4) == 0) ||
        (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0);
    const std::string refusal = engine::AudioFileRefusal(head, size);
    outcome.consistent = outcome.consistent && refusal.empty() == knownKind &&
                         (knownKind || refusal == decoded.error) &&
                         !engine::AudioFileRefusal(head, std::uint64_t{1} << 40).empty();
    return outcome;
}

}  // namespace helixor::fuzzing
