#pragma once
// One input of the save-file reader, shared by the libFuzzer target and the test that replays
// its corpus. The bytes are stored as the save file of each record kind (settings, player list,
// player) and loaded through the whole read path: file, trailer, scrambling, LZF, BSON checks,
// parsing and the record's keys. A file that loads must also save and load again; anything
// else is a fault the caller reports.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "app/persistent/config_persistent.h"
#include "app/persistent/file_io.h"
#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"

namespace helixor::fuzzing {

namespace detail {

inline void StoreAsSaveFile(const std::filesystem::path& gameData, const std::string& name,
                            const std::uint8_t* data, std::size_t size) {
    std::ofstream out(gameData / (name + ".savegame"), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline void EmptyFolder(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::filesystem::remove(entry.path(), error);
    }
}

// Loads the file as a T; when that works, the record must save and load again.
template <class T>
bool LoadAndRoundTrip(const std::filesystem::path& gameData, const std::string& name,
                      const std::uint8_t* data, std::size_t size) {
    using QORCore::QORIO::FileIO;
    StoreAsSaveFile(gameData, name, data, size);
    std::unique_ptr<T> record;
    const bool loaded = FileIO::JSONLoadFile(name, record);
    bool consistent = loaded == (record != nullptr);
    if (loaded) {
        FileIO::JSONWarmup(*record);
        std::unique_ptr<T> again;
        consistent = consistent && FileIO::JSONSaveFile(name, *record) && FileIO::JSONLoadFile(name, again);
    }
    EmptyFolder(gameData);
    return consistent;
}

}  // namespace detail

// The data folder must already point at a scratch folder. False means a fault was found.
inline bool RunSaveReaderInput(const std::uint8_t* data, std::size_t size) {
    using namespace QORPersistent;
    const std::filesystem::path gameData = QORCore::QORIO::FileIO::PersistentGameSavePath();
    bool consistent = detail::LoadAndRoundTrip<ConfigPersistent::ConfigPersistentData>(
        gameData, "mgxxpxfalryl", data, size);
    consistent =
        detail::LoadAndRoundTrip<PlayerManager::PlayerList_Wrapper>(gameData, "xuwoqaefdy", data, size) &&
        consistent;
    consistent = detail::LoadAndRoundTrip<PlayerDataPersistent::PlayerBase>(gameData, "yzsnozqnqhddefault",
                                                                            data, size) &&
                 consistent;
    return consistent;
}

}  // namespace helixor::fuzzing
