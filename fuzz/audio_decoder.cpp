// libFuzzer target: every input is a sound file (see audio_decoder_input.h). Its mutator repairs
// the Ogg pages' checksums after half of the mutations (see ogg_page_checksums.h).
#include <cstdlib>

#include "fuzz/audio_decoder_input.h"
#include "fuzz/ogg_page_checksums.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 2 == 0) helixor::fuzzing::RepairOggPageChecksums(data, size);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!helixor::fuzzing::RunAudioDecoderInput(data, size).consistent) std::abort();
    return 0;
}
