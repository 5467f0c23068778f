// libFuzzer target: every input is a PNG file (see png_reader_input.h). Its mutator repairs the
// chunks' checksums after half of the mutations (see png_chunk_checksums.h).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/scene/log.h"
#include "fuzz/png_chunk_checksums.h"
#include "fuzz/png_reader_input.h"

namespace {
std::filesystem::path ScratchFolder() {
    // A private scratch folder, in memory when the machine has one.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / ("helixor-fuzz-png-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Millions of bad files: their log lines are dropped.
    engine::Log::SetSink([](engine::LogLevel, engine::LogChannel, std::string_view) {});
    static const std::filesystem::path kept = folder;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(kept, ignored);
    });
    return folder;
}
}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 2 == 0) helixor::fuzzing::RepairPngChunkChecksums(data, size);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = ScratchFolder();
    if (!helixor::fuzzing::RunPngReaderInput(data, size, folder).consistent) std::abort();
    return 0;
}
