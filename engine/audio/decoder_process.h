#pragma once
// Runs a decoder in a child process of its own, so that a fault inside a codec library costs one
// clip, not the game. Debian's libvorbis 1.3.7 and libogg 1.3.5 still fault on forged Ogg Vorbis
// files (a division by zero in the residue decoder, a copy of negative length in
// ogg_stream_pagein, allocations lost on failed opens): what they decode from the bytes they are
// given is theirs to get wrong, but here that ends the child. The child shares the bytes with the
// caller (copy-on-write), sends back the result through a pipe and ends; its leaks end with it.
// A child that dies, sends a result that does not add up, or runs past its deadline gives an error
// saying so. Any thread may call; each call has a child of its own.
#include <chrono>
#include <cstdint>
#include <span>

#include "engine/audio/audio_decoder.h"

namespace engine {

using DecodeFunction = DecodedAudio (*)(std::span<const std::uint8_t> bytes);

// The deadline for decoding this many bytes: two seconds, and one more for every 64 KiB (the
// reference decoder takes well under that on this machine, even under the sanitizers).
std::chrono::milliseconds DecoderProcessDeadline(std::size_t bytes);

DecodedAudio DecodeInChildProcess(std::span<const std::uint8_t> bytes, DecodeFunction decode,
                                  std::chrono::milliseconds deadline);

}  // namespace engine
