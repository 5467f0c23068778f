// Writes the seed corpus of the save reader: real save files of every record kind, as the game
// writes them (first run, a player with progress and pending reports, a long list), plus the same
// payloads without trailer. Usage: make_save_corpus <output folder>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/persistent/config_persistent.h"
#include "app/persistent/file_io.h"
#include "app/persistent/player_manager.h"
#include "app/persistent/save_scrambler.h"
#include "app/startup/game_runtime_setup.h"
#include "engine/platform/application.h"

namespace fs = std::filesystem;
using namespace QORPersistent;

// Exits with 2 on a wrong argument count, 1 when no save file was found to copy, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_save_corpus <output folder>\n";
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path scratch = fs::temp_directory_path() / "helixor-make-save-corpus";
    // A scratch folder left by an interrupted run would add its old records to the corpus, so it
    // goes before anything is loaded.
    fs::remove_all(scratch);
    engine::Application::SetPersistentDataPath(scratch.string());
    GameRuntimeSetup::currentGameName("helixor");
    GameRuntimeSetup::IsGameInitialized(true);

    ConfigPersistent::LoadGameConfig();
    ConfigPersistent::saved().musicVolume(0.3f);
    ConfigPersistent::saved().isSocialDisabled(1);
    ConfigPersistent::saveNOW();
    PlayerManager::Init();
    PlayerManager::CreatePlayer("Arcade_0");
    auto* player = PlayerManager::Default();
    player->Coins(1234);
    player->AchieveNow_Put2UnreportedQueue("first_flight");
    player->ScoreBoard_SetNewValue(900, "survival_score");
    player->SubCounterLocalAd("promo_video");
    player->PersistentEnemyData("wall_square", {3, 2});
    auto& game = player->Games().Helixor();
    game.LastPlayedLevelRefName("level_stage");
    auto level = game.GetPersistentLevelData("level_stage");
    level.HiScore(4000);
    level.MaxStageCleared(7);
    level.SetStarMask4Stage(3, 1, true);
    level.SetStarMask4Stage(55, 2, true);
    // level is a local object, so the score, stage and star changes made on it are handed back to
    // the game record before the save.
    game.SetPersistentLevelData("level_stage", level);
    for (auto& p : *PlayerManager::Players()) p->Dirty();
    PlayerManager::OnSaveNow();

    fs::create_directories(out);
    int written = 0;
    for (const auto& entry : fs::directory_iterator(QORCore::QORIO::FileIO::PersistentGameSavePath())) {
        if (entry.path().extension() != ".savegame") continue;
        const std::string stem = entry.path().stem().string();
        // Overwriting lets the tool run again into the same output folder; without it copy_file
        // fails on a file that exists.
        fs::copy_file(entry.path(), out / ("real-" + stem), fs::copy_options::overwrite_existing);
        // The same payload without trailer, unscrambled.
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // The trailer is the last 8 bytes: a save of 100 bytes leaves a payload of 92. It is cut
        // first so that only payload bytes go through the scrambler.
        bytes.resize(bytes.size() - 8);
        // The stored payload is already scrambled, and the same call applied once more turns it
        // back into plain bytes.
        QORCore::QORIO::SaveScrambler::Scramble(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
        std::ofstream(out / ("plain-" + stem), std::ios::binary) << bytes;
        // Each save file gives a "real-" and a "plain-" seed, so three saves count as 6.
        written += 2;
    }
    // Only now, because the loop above still reads from this folder.
    fs::remove_all(scratch);
    std::cout << "make_save_corpus: " << written << " files in " << out << "\n";
    return written > 0 ? 0 : 1;
}
