#pragma once
// The device-wide settings record and its owner. The record is saved under the settings name
// of the runtime settings; it is loaded once at start-up, created with defaults (and saved at
// once) when no readable file exists, and saved again on focus loss or at the game's save
// points when it changed. Setters compare first: only a real change marks the record dirty.
#include <cstdint>
#include <memory>
#include <string>

#include "app/persistent/record_keys.h"
#include "core/signal.h"

namespace QORPersistent {

class ConfigPersistent {
public:
    class ConfigPersistentData {
    public:
        bool _dirty = false;  // differs from the file; not stored
        void Dirty() { _dirty = true; }

        std::int32_t batterySave() const { return _OBF_batterySave; }
        void batterySave(std::int32_t value) { SetCompared(_OBF_batterySave, value); }
        // Always "eng", whatever the file holds; the stored code is written back unchanged.
        std::string language() const { return "eng"; }
        std::int32_t hasLoggedInOnce() const { return _OBF_hasLoggedInOnce; }
        void hasLoggedInOnce(std::int32_t value) { SetCompared(_OBF_hasLoggedInOnce, value); }
        // Volumes are kept and read clamped to 0..1 (a file may hold anything).
        float musicVolume() const;
        void musicVolume(float value);
        float sfxVolume() const;
        void sfxVolume(float value);
        std::int32_t notificationsAsked() const { return _OBF_notificationsAsked; }
        void notificationsAsked(std::int32_t value) { SetCompared(_OBF_notificationsAsked, value); }
        std::int32_t isNotificationsDisabled() const { return _OBF_notificationsDisabled; }
        void isNotificationsDisabled(std::int32_t value) { SetCompared(_OBF_notificationsDisabled, value); }
        std::int32_t gyroEffects() const { return _OBF_gyroEffects; }
        void gyroEffects(std::int32_t value) { SetCompared(_OBF_gyroEffects, value); }
        std::int32_t vibratonMode() const { return _OBF_vibrationMode; }
        void vibratonMode(std::int32_t value) { SetCompared(_OBF_vibrationMode, value); }
        std::int32_t isSocialDisabled() const { return _OBF_socialLoginDisable; }
        void isSocialDisabled(std::int32_t value) { SetCompared(_OBF_socialLoginDisable, value); }
        std::int32_t localPlayerCount() const { return _OBF_localPlayerCount; }
        void localPlayerCount(std::int32_t value) { SetCompared(_OBF_localPlayerCount, value); }

        // The stored language code, as read (only the file layer and tests look at it).
        const std::string& storedLanguage() const { return _OBF_language; }

        void WriteKeys(Json& document) const;
        // Reads what the document holds; what looks damaged is noted in damage.
        void ReadKeys(const Json& document, std::string& damage);

    private:
        void SetCompared(std::int32_t& field, std::int32_t value) {
            if (field == value) return;
            field = value;
            _dirty = true;
        }

        // Declared in the order the keys are written.
        std::int32_t _OBF_batterySave = 0;
        std::string _OBF_language = "eng";
        std::int32_t _OBF_hasLoggedInOnce = 0;
        float _OBF_musicVolume = 0.75f;
        float _OBF_sfxVolume = 1.0f;
        std::int32_t _OBF_notificationsAsked = 0;
        std::int32_t _OBF_notificationsDisabled = 0;
        std::int32_t _OBF_gyroEffects = 0;
        std::int32_t _OBF_vibrationMode = 0;
        std::int32_t _OBF_socialLoginDisable = 0;
        std::int32_t _OBF_localPlayerCount = 1;
    };

    // The one settings record; a default record exists before the first load.
    static ConfigPersistentData& saved();
    static bool isInitialized() { return initialized_; }
    static inline QORCore::Signal<> listenOnConfigLoaded{engine::LogChannel::Persistence,
                                                         "a record listener"};

    // Loads the record (does nothing before the game is initialised); on failure uses defaults
    // and saves them at once, unless the file could not be read at all (then it is kept, and the
    // record is not saved in this run). The loaded listeners are called either way.
    static void LoadGameConfig();
    static void DoSaveNOWIfNeeded() { OnSave(); }
    static void onFocusEvent(bool hasFocus) {
        if (!hasFocus) OnSave();
    }
    // Saves when the game is initialised and the record is dirty.
    static void OnSave();
    // Saves unconditionally; the dirty flag is cleared only by a successful save.
    static bool saveNOW();

    static void ResetForTests();

private:
    static std::unique_ptr<ConfigPersistentData>& slot();
    static inline bool initialized_ = false;
};

}  // namespace QORPersistent
