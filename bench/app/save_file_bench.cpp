// Cost of saving and loading a player record (BSON, LZF, scrambling, atomic replace with backup)
// and of the in-memory part alone, with the operator-new count per operation.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "app/persistent/bson_validator.h"
#include "app/persistent/file_io.h"
#include "app/persistent/player_base.h"
#include "app/startup/game_runtime_setup.h"
#include "engine/platform/application.h"
#include "engine/scene/log.h"
#include "tests/support/allocation_counter.h"

namespace {

using QORCore::QORIO::FileIO;
using QORCore::QORIO::Json;
using QORPersistent::PlayerDataPersistent::PlayerBase;

// A player with some progress: a few achievements, scores and two levels of stars.
void FillPlayer(PlayerBase& player) {
    player.userName.emplace("default");
    player.Coins(5400);
    player.Validate();
    for (int i = 0; i < 8; ++i) player.AchieveNow_Put2UnreportedQueue("achievement_" + std::to_string(i));
    player.ScoreBoard_SetNewValue(123456, "survival_score");
    player.ScoreBoard_SetNewValue(77, "star_score");
    for (const char* level : {"level_rush", "level_stage"}) {
        auto data = player.Games().Helixor().GetPersistentLevelData(level);
        data.HiScore(9000);
        // The second argument cycles through 0, 1 and 2, so stage 4 passes 1.
        for (int stage = 0; stage < 40; ++stage) data.SetStarMask4Stage(stage, stage % 3, true);
        // The edits were made on a local object; this call hands them back to the player.
        player.Games().Helixor().SetPersistentLevelData(level, data);
    }
}

// Gives a benchmark its own save directory and undoes most of the setup on leaving scope. It must
// be created before the first save or load, because it sets the data path, game name and
// initialized flag.
class SaveFolder {
public:
    SaveFolder() {
        folder_ =
            std::filesystem::temp_directory_path() / ("helixor-save-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        engine::Application::SetPersistentDataPath(folder_.string());
        QORPersistent::GameRuntimeSetup::currentGameName("helixor");
        QORPersistent::GameRuntimeSetup::IsGameInitialized(true);
        // Discards log lines, so writing them adds nothing to the output or the timings.
        engine::Log::SetSink([](engine::LogLevel, engine::LogChannel, std::string_view) {});
    }
    ~SaveFolder() {
        std::error_code ignored;
        // The error_code form reports a failed removal through `ignored`, which suits a
        // destructor.
        std::filesystem::remove_all(folder_, ignored);
        engine::Application::SetPersistentDataPath("");
        engine::Log::SetSink(nullptr);
    }

private:
    std::filesystem::path folder_;
};

void BM_SavePlayerFile(benchmark::State& state) {
    SaveFolder folder;
    PlayerBase player;
    FillPlayer(player);
    // Starts after FillPlayer, so only allocations from the loop onwards count.
    helixor::testing::AllocationScope scope;
    for (auto _ : state) {
        if (!FileIO::JSONSaveFile("bench", player)) {
            state.SkipWithError("save failed");
            break;
        }
    }
    // Divided by hand into a plain average: 500 allocations over 10 iterations show as 50.
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(scope.Count()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SavePlayerFile)->Unit(benchmark::kMicrosecond);

void BM_LoadPlayerFile(benchmark::State& state) {
    SaveFolder folder;
    PlayerBase player;
    FillPlayer(player);
    // Written once before the loop, so each iteration loads the same file and the save is not
    // timed.
    if (!FileIO::JSONSaveFile("bench", player)) state.SkipWithError("save failed");
    helixor::testing::AllocationScope scope;
    for (auto _ : state) {
        // A fresh slot per iteration makes each load start from an empty pointer; destroying the
        // loaded player is part of the measured time.
        std::unique_ptr<PlayerBase> slot;
        if (!FileIO::JSONLoadFile("bench", slot)) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(slot);
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(scope.Count()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LoadPlayerFile)->Unit(benchmark::kMicrosecond);

// Needs no SaveFolder, since nothing here saves or loads a file. The document is serialised before
// the loop, leaving only the validation to be timed.
void BM_ValidateBson(benchmark::State& state) {
    PlayerBase player;
    FillPlayer(player);
    Json document = Json::object();
    player.WriteKeys(document);
    const std::vector<std::uint8_t> bson = Json::to_bson(document);
    for (auto _ : state) {
        benchmark::DoNotOptimize(QORCore::QORIO::BsonValidator::IsValidDocument(bson.data(), bson.size()));
    }
    // Lets the library report throughput: 1000 iterations over 2000 bytes count as 2,000,000
    // bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bson.size()));
}
BENCHMARK(BM_ValidateBson);

}  // namespace
