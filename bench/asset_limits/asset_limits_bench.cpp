// What refusing an oversized or forged asset costs: a 1.5 GB sparse sound file (a WAV header, an
// Ogg Vorbis header, or none) refused from its size, and a 66-byte PNG declaring 16384 x 16384
// refused from its header, each with the peak memory it adds (the process's high-water mark, reset
// before each refusal) and its operator-new calls. And what the decoder's child process costs a
// clip: one of the game's clips as Ogg Vorbis decoded in a child and in this process, interleaved,
// from a process holding 0 or 300 MB (a fork costs what the process holds).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_decoder.h"
#include "engine/audio/ogg_vorbis_encoder.h"
#include "engine/render/png_file.h"
#include "engine/scene/log.h"
#include "tests/engine/png_test_files.h"
#include "tests/support/allocation_counter.h"

namespace {

namespace fs = std::filesystem;

fs::path Scratch() {
    static const fs::path folder = [] {
        const fs::path f = fs::temp_directory_path() / ("helixor-asset-limits-" + std::to_string(::getpid()));
        fs::create_directories(f);
        engine::Log::SetSink([](engine::LogLevel, engine::LogChannel, std::string_view) {});
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(fs::temp_directory_path() / ("helixor-asset-limits-" + std::to_string(::getpid())),
                           ignored);
        });
        return f;
    }();
    return folder;
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The high-water mark of resident memory, in bytes, after forgetting the earlier one.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }
double PeakMemoryBytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024.0;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}
double ResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024.0;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

std::vector<std::uint8_t> WavHeader() {
    // RIFF, a 16-bit stereo 48 kHz format chunk, and a data chunk claiming the rest.
    const std::uint8_t header[44] = {'R', 'I', 'F',  'F',  0xFF, 0xFF, 0xFF, 0x7F, 'W',  'A',  'V',
                                     'E', 'f', 'm',  't',  ' ',  16,   0,    0,    0,    1,    0,
                                     2,   0,   0x80, 0xBB, 0,    0,    0x00, 0xEE, 0x02, 0,    4,
                                     0,   16,  0,    'd',  'a',  't',  'a',  0xFF, 0xFF, 0xFF, 0x7F};
    return {header, header + sizeof header};
}

void RefuseSparseSound(benchmark::State& state, std::vector<std::uint8_t> head) {
    const fs::path path = Scratch() / "sparse.wav";
    WriteFile(path, head);
    fs::resize_file(path, 1'500'000'000);
    double peak = 0.0;
    std::uint64_t allocations = 0;
    bool refused = true;
    for (auto _ : state) {
        state.PauseTiming();
        ResetPeakMemory();
        const double before = ResidentBytes();
        helixor::testing::AllocationScope scope;
        state.ResumeTiming();
        const auto clip = engine::AudioClip::Load(path.string());
        state.PauseTiming();
        allocations += scope.Count();
        peak = std::max(peak, PeakMemoryBytes() - before);
        refused = refused && !clip->playable();
        state.ResumeTiming();
    }
    fs::remove(path);
    if (!refused) state.SkipWithError("a 1.5 GB sound file was read");
    state.counters["peak_extra_MB"] = peak / (1024.0 * 1024.0);
    state.counters["allocs_per_refusal"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_RefuseSparseWav(benchmark::State& state) { RefuseSparseSound(state, WavHeader()); }
BENCHMARK(BM_RefuseSparseWav)->Unit(benchmark::kMillisecond);

void BM_RefuseSparseOgg(benchmark::State& state) {
    const std::vector<float> tone(2 * 4410, 0.25f);
    std::vector<std::uint8_t> ogg = engine::EncodeOggVorbis(tone, 2, 44100);
    ogg.resize(4096);  // its first page (the stereo header), then whatever
    RefuseSparseSound(state, ogg);
}
BENCHMARK(BM_RefuseSparseOgg)->Unit(benchmark::kMillisecond);

void BM_RefuseSparseHeaderless(benchmark::State& state) { RefuseSparseSound(state, {}); }
BENCHMARK(BM_RefuseSparseHeaderless)->Unit(benchmark::kMillisecond);

void BM_RefuseForgedPngHeader(benchmark::State& state) {
    const fs::path path = Scratch() / "forged.png";
    const std::vector<std::uint8_t> bytes = png_test::ForgedHeader({16384, 16384, 8, 6});
    WriteFile(path, bytes);
    double peak = 0.0;
    std::uint64_t allocations = 0;
    bool refused = true;
    for (auto _ : state) {
        state.PauseTiming();
        ResetPeakMemory();
        const double before = ResidentBytes();
        helixor::testing::AllocationScope scope;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
        state.ResumeTiming();
        const bool read = engine::PngFile::Read(path.string(), width, height, rgba);
        state.PauseTiming();
        allocations += scope.Count();
        peak = std::max(peak, PeakMemoryBytes() - before);
        refused = refused && !read;
        state.ResumeTiming();
    }
    if (!refused) state.SkipWithError("the forged PNG was read");
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    state.counters["peak_extra_KB"] = peak / 1024.0;
    state.counters["allocs_per_refusal"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RefuseForgedPngHeader)->Unit(benchmark::kMicrosecond);

// One second of a 440 Hz tone at 44.1 kHz, mono, as the game's clips are.
std::vector<std::uint8_t> ClipAsOgg() {
    std::vector<float> samples(44100);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            0.5f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / 44100.0));
    return engine::EncodeOggVorbis(samples, 1, 44100);
}

void BM_OggClipInChildProcessAndHere(benchmark::State& state) {
    const std::vector<std::uint8_t> ogg = ClipAsOgg();
    std::vector<char> held(static_cast<std::size_t>(state.range(0)) << 20, 1);  // touched: resident
    benchmark::DoNotOptimize(held.data());
    using Clock = std::chrono::steady_clock;
    double child = 0.0;
    double here = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const engine::DecodedAudio a = engine::DecodeAudio(ogg);
        const auto middle = Clock::now();
        const engine::DecodedAudio b = engine::DecodeOggVorbis(ogg);
        const auto end = Clock::now();
        if (a.samples != b.samples) state.SkipWithError("the child decoded another clip");
        child += std::chrono::duration<double, std::milli>(middle - start).count();
        here += std::chrono::duration<double, std::milli>(end - middle).count();
    }
    state.counters["child_ms"] = benchmark::Counter(child, benchmark::Counter::kAvgIterations);
    state.counters["in_process_ms"] = benchmark::Counter(here, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OggClipInChildProcessAndHere)
    ->ArgName("held_MB")
    ->Arg(0)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
