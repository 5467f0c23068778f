// Video playback costs on a 640 x 360 clip (MPEG-4 Part 2, 30 pictures per second, as promotion
// clips are shipped), encoded once into a temporary folder:
//   DecodeAndConvert      one picture decoded and converted to RGBA (the decode thread's work);
//   PlaybackFrame/ffmpeg  the main thread's share of one 60 Hz frame of playback (taking the due
//                         picture from the ring and copying it into the texture), paced so the
//                         decode thread keeps up; PlaybackFrame/testcard the same with the test card.
// Each prints ms per picture or frame and the main thread's operator-new count per frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/media/ffmpeg_decoder.h"
#include "engine/media/video_clip_writer.h"
#include "engine/media/video_player.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "tests/support/allocation_counter.h"

namespace {

namespace fs = std::filesystem;
constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr int kFps = 30;
constexpr int kFrames = 60;

// The clip's folder, removed at exit.
struct ClipFolder {
    fs::path path = fs::temp_directory_path() / ("helixor-video-bench-" + std::to_string(::getpid()));
    ClipFolder() { fs::create_directories(path); }
    ~ClipFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// A moving gradient, so the encoder has real work and the decoder real pictures.
const fs::path& Clip() {
    static const ClipFolder folder;
    static const fs::path path = [] {
        const fs::path file = folder.path / "promo.mp4";
        engine::VideoClipWriter writer;
        writer.Open(file.string(), kWidth, kHeight, kFps, engine::VideoClipWriter::Codec::Compressed);
        std::vector<std::uint8_t> picture(static_cast<std::size_t>(kWidth) * kHeight * 4);
        for (int k = 0; k < kFrames; ++k) {
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    std::uint8_t* p = &picture[(static_cast<std::size_t>(y) * kWidth + x) * 4];
                    p[0] = static_cast<std::uint8_t>(x + 4 * k);
                    p[1] = static_cast<std::uint8_t>(y * 2 - k);
                    p[2] = static_cast<std::uint8_t>((x ^ y) + 8 * k);
                    p[3] = 255;
                }
            }
            writer.WriteFrame(picture.data());
        }
        writer.Close();
        return file;
    }();
    return path;
}

void BM_DecodeAndConvert(benchmark::State& state) {
    engine::FfmpegDecoder decoder;
    if (!decoder.Open(Clip().string())) {
        state.SkipWithError(decoder.error().c_str());
        return;
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(decoder.width()) * decoder.height() * 4);
    double seconds = 0.0;
    for (auto _ : state) {
        if (!decoder.DecodeNext(rgba.data(), seconds)) {
            state.PauseTiming();
            decoder.Rewind();
            state.ResumeTiming();
            decoder.DecodeNext(rgba.data(), seconds);
        }
        benchmark::DoNotOptimize(rgba.data());
    }
    state.SetLabel(std::to_string(decoder.width()) + "x" + std::to_string(decoder.height()) + " to RGBA");
}
BENCHMARK(BM_DecodeAndConvert)->Unit(benchmark::kMillisecond)->Iterations(600);

void PlaybackFrame(benchmark::State& state, engine::VideoClipRef clip) {
    engine::World& world = engine::World::Instance();
    world.Reset();
    engine::Time::Reset();
    engine::Time::UseManualClock(true);
    {
        auto object = engine::GameObject::Create("video");
        engine::VideoPlayer& player = object->AddComponent<engine::VideoPlayer>();
        player.isLooping = true;
        player.SetClip(std::move(clip));
        player.Play();
        for (int i = 0; i < 5000 && !player.isPrepared(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            world.RunFrame(0.0);
        }
        for (int i = 0; i < 30; ++i) world.RunFrame(1.0 / 60.0);
        const std::uint64_t revisions = player.texture().revision();
        std::uint64_t allocations = 0;
        for (auto _ : state) {
            // Give the decode thread the real time a 60 Hz frame would, outside the measurement.
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
            const helixor::testing::AllocationScope scope;
            const auto start = std::chrono::steady_clock::now();
            world.RunFrame(1.0 / 60.0);
            const auto took = std::chrono::steady_clock::now() - start;
            allocations += scope.Count();
            state.SetIterationTime(std::chrono::duration<double>(took).count());
        }
        state.counters["allocs/frame"] =
            static_cast<double>(allocations) / static_cast<double>(state.iterations());
        state.counters["pictures/frame"] = static_cast<double>(player.texture().revision() - revisions) /
                                           static_cast<double>(state.iterations());
    }
    world.Reset();
    engine::Time::UseManualClock(false);
}

void BM_PlaybackFrame_ffmpeg(benchmark::State& state) {
    PlaybackFrame(state, engine::VideoFile(Clip().string()));
}
void BM_PlaybackFrame_testcard(benchmark::State& state) {
    PlaybackFrame(state, engine::VideoTestCard(kWidth, kHeight, kFps, 2.0));
}
BENCHMARK(BM_PlaybackFrame_ffmpeg)
    ->Name("PlaybackFrame/ffmpeg")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK(BM_PlaybackFrame_testcard)
    ->Name("PlaybackFrame/testcard")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace
