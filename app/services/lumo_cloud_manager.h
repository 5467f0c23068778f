#pragma once
// LumoCloudManager: the cloud-save facade. No cloud storage exists behind it on this platform, so
// saving and loading answer false ("not supported") at once and never mark the manager busy; a
// busy flag that only a storage answer could clear would block every later call.
#include <cstdint>
#include <string>
#include <vector>

namespace QORCore::QORCloud {

class iCloudFileSaved {
public:
    virtual ~iCloudFileSaved() = default;
    virtual void OnDataSaved(bool success) = 0;
    virtual void OnDataLoaded(bool success, const std::vector<std::uint8_t>& bytes) = 0;
};

class LumoCloudManager {
public:
    static inline iCloudFileSaved* cloudEventListener = nullptr;
    static inline bool isProcessing = false;
    static inline const char* const saveGamesNames[3] = {"cloudSave1.dat", "cloudSave2.dat",
                                                         "cloudSave3.dat"};
    static inline const char* const settingsCloudName = "settings.dat";  // not used
    static inline bool initCalledForCloud = false;

    static void InitCloud() { initCalledForCloud = true; }
    // The game's name and "_" once the game is initialised, else "Pomquist_".
    static std::string cloudStorePath();
    // cloudStorePath() and the save name of the entry (0..2; others are clamped).
    static std::string getCloudFileName(int entryIndex);
    static bool SaveBytes(std::int32_t num, const std::vector<std::uint8_t>& bytes);
    static bool LoadBytes(std::int32_t num);
    static void DeleteFile(std::int32_t num) { static_cast<void>(getCloudFileName(num)); }
    static std::vector<std::string> GetFileList() { return {}; }
    // A storage's answers (none arrive here).
    static void onDataSaved(bool success);
    static void onDataLoaded(bool success, const std::vector<std::uint8_t>& bytes);

    static void ResetForTests();
};

}  // namespace QORCore::QORCloud
