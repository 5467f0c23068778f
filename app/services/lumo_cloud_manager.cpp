/*
 * Builds the file name of a cloud save slot and answers every save or load request with false.
 * SaveBytes and LoadBytes use the name only in their warning and leave the busy flag and the
 * listener alone; onDataSaved and onDataLoaded are what touch those two.
 */
#include "app/services/lumo_cloud_manager.h"

#include <algorithm>

#include "app/startup/game_runtime_setup.h"
#include "engine/scene/log.h"

namespace QORCore::QORCloud {

std::string LumoCloudManager::cloudStorePath() {
    if (!QORPersistent::GameRuntimeSetup::IsGameInitialized()) return "Pomquist_";
    return QORPersistent::GameRuntimeSetup::currentGameName() + "_";
}

std::string LumoCloudManager::getCloudFileName(int entryIndex) {
    // The clamp keeps the index inside the three names: before the game is initialised, 7 becomes
    // 2 and gives "Pomquist_cloudSave3.dat".
    return cloudStorePath() + saveGamesNames[std::clamp(entryIndex, 0, 2)];
}

bool LumoCloudManager::SaveBytes(std::int32_t num, const std::vector<std::uint8_t>&) {
    engine::Log::WarningOnce(engine::LogChannel::Services,
                             "cloud: saving is not supported here (" + getCloudFileName(num) + ")");
    return false;
}

bool LumoCloudManager::LoadBytes(std::int32_t num) {
    engine::Log::WarningOnce(engine::LogChannel::Services,
                             "cloud: loading is not supported here (" + getCloudFileName(num) + ")");
    return false;
}

void LumoCloudManager::onDataSaved(bool success) {
    // Cleared before the listener runs, so a listener that checks the flag from its callback finds
    // the manager idle.
    isProcessing = false;
    if (cloudEventListener != nullptr) cloudEventListener->OnDataSaved(success);
}

void LumoCloudManager::onDataLoaded(bool success, const std::vector<std::uint8_t>& bytes) {
    isProcessing = false;
    if (cloudEventListener != nullptr) cloudEventListener->OnDataLoaded(success, bytes);
}

void LumoCloudManager::ResetForTests() {
    cloudEventListener = nullptr;
    isProcessing = false;
    initCalledForCloud = false;
}

}  // namespace QORCore::QORCloud
