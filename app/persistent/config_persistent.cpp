/*
 * Owns the settings record in memory and moves it to and from its file. LoadGameConfig either
 * fills the record from the file or puts defaults in its place, then tells the listeners. Setters
 * that change a value mark the record dirty, OnSave turns that mark into a write, and saveNOW
 * clears it once the write has succeeded. WriteKeys and ReadKeys must name the same keys in the
 * same order, so a new setting has to be added to both.
 */
#include "app/persistent/config_persistent.h"

#include <algorithm>

#include "app/persistent/decoy_numbers.h"
#include "app/persistent/file_io.h"
#include "app/startup/game_runtime_setup.h"
#include "core/execution_order_pre.h"

namespace QORPersistent {

using QORCore::QORIO::FileIO;

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
}  // namespace

// Only the returned value is clamped: a field of 3 reads as 1 here, while WriteKeys still writes 3
// until the setter replaces it.
float ConfigPersistent::ConfigPersistentData::musicVolume() const { return Clamp01(_OBF_musicVolume); }

void ConfigPersistent::ConfigPersistentData::musicVolume(float value) {
    // Clamped before the comparison, so setting 1.7 on a field that is already 1 leaves the record
    // clean.
    value = Clamp01(value);
    if (value == _OBF_musicVolume) return;
    _OBF_musicVolume = value;
    _dirty = true;
}

float ConfigPersistent::ConfigPersistentData::sfxVolume() const { return Clamp01(_OBF_sfxVolume); }

void ConfigPersistent::ConfigPersistentData::sfxVolume(float value) {
    value = Clamp01(value);
    // Compares with the raw field, not with what the getter returns: a field of 3 reads as 1, yet
    // setting 1 still stores it and marks the record dirty.
    if (value == _OBF_sfxVolume) return;
    _OBF_sfxVolume = value;
    _dirty = true;
}

void ConfigPersistent::ConfigPersistentData::WriteKeys(Json& document) const {
    // File order; the "RandomSeed..." keys are decoys with fresh values at every save.
    document["_OBF_batterySave"] = _OBF_batterySave;
    // Each decoy key takes its own draw, so files saved from equal settings normally still differ.
    document["RandomSeeder"] = DecoyNumbers::Next();
    document["_OBF_language"] = _OBF_language;
    document["_OBF_hasLoggedInOnce"] = _OBF_hasLoggedInOnce;
    // BSON has no single-precision number; widening a float to double is exact, so 0.75 stays
    // 0.75.
    document["_OBF_musicVolume"] = static_cast<double>(_OBF_musicVolume);
    document["_OBF_sfxVolume"] = static_cast<double>(_OBF_sfxVolume);
    document["_OBF_notificationsAsked"] = _OBF_notificationsAsked;
    document["_OBF_notificationsDisabled"] = _OBF_notificationsDisabled;
    document["RandomSeedRotator"] = DecoyNumbers::Next();
    document["RandomSeedTwists"] = DecoyNumbers::Next();
    document["_OBF_gyroEffects"] = _OBF_gyroEffects;
    document["RandomSeedControls"] = DecoyNumbers::Next();
    document["_OBF_vibrationMode"] = _OBF_vibrationMode;
    document["_OBF_socialLoginDisable"] = _OBF_socialLoginDisable;
    document["RandomSeedTurns"] = DecoyNumbers::Next();
    document["_OBF_localPlayerCount"] = _OBF_localPlayerCount;
    document["RandomSeedFlights"] = DecoyNumbers::Next();
    document["RandomSeedShaky"] = DecoyNumbers::Next();
}

void ConfigPersistent::ConfigPersistentData::ReadKeys(const Json& document, std::string& damage) {
    // File order; the decoys' stored values are discarded.
    RecordKeys::KeyReader keys(document, damage);
    keys.Read("_OBF_batterySave", _OBF_batterySave);
    keys.Decoy("RandomSeeder");
    keys.Read("_OBF_language", _OBF_language);
    keys.Read("_OBF_hasLoggedInOnce", _OBF_hasLoggedInOnce);
    keys.Read("_OBF_musicVolume", _OBF_musicVolume);
    keys.Read("_OBF_sfxVolume", _OBF_sfxVolume);
    keys.Read("_OBF_notificationsAsked", _OBF_notificationsAsked);
    keys.Read("_OBF_notificationsDisabled", _OBF_notificationsDisabled);
    keys.Decoy("RandomSeedRotator");
    keys.Decoy("RandomSeedTwists");
    keys.Read("_OBF_gyroEffects", _OBF_gyroEffects);
    keys.Decoy("RandomSeedControls");
    keys.Read("_OBF_vibrationMode", _OBF_vibrationMode);
    keys.Read("_OBF_socialLoginDisable", _OBF_socialLoginDisable);
    keys.Decoy("RandomSeedTurns");
    keys.Read("_OBF_localPlayerCount", _OBF_localPlayerCount);
    keys.Decoy("RandomSeedFlights");
    keys.Decoy("RandomSeedShaky");
    keys.Finish();
}

// Returns the owning pointer by reference, so that a load or a reset can put another record in its
// place.
std::unique_ptr<ConfigPersistent::ConfigPersistentData>& ConfigPersistent::slot() {
    static std::unique_ptr<ConfigPersistentData> record = std::make_unique<ConfigPersistentData>();
    return record;
}

// Do not keep the returned reference across LoadGameConfig or ResetForTests: both can destroy the
// record it refers to.
ConfigPersistent::ConfigPersistentData& ConfigPersistent::saved() { return *slot(); }

void ConfigPersistent::LoadGameConfig() {
    // Leaves initialized_ false, so a later call still does the one-time set-up below.
    if (!GameRuntimeSetup::IsGameInitialized()) return;
    const std::string& name = GameRuntimeSetup::gameConfigFilename;
    if (!initialized_) {
        // Set once, so that a repeated load does not register the focus listener a second time.
        initialized_ = true;
        // The file layer's listener (it closes open files) must come first: warm it up now in
        // case the start-up chain has not.
        FileIO::WarmupFilenameCache(name);
        QORCore::QORThreading2::ExecutionOrderPre::AddFocusListener(&ConfigPersistent::onFocusEvent);
        FileIO::JSONWarmup(saved());
    }
    if (FileIO::JSONLoadFile(name, slot())) {
        // The record now matches its file, so the next OnSave has nothing to write.
        saved()._dirty = false;
        GameRuntimeSetup::Battery_UserMode();
    } else {
        // Drops whatever the slot held, unsaved changes included. The new record starts clean,
        // which is why saveNOW is called below: OnSave would write nothing.
        slot() = std::make_unique<ConfigPersistentData>();
        // A settings file that could not be read stays for the next start: the defaults live in
        // memory only, and the file layer skips this record's saves for the rest of the run.
        if (!FileIO::IsSaveHeld(name)) saveNOW();
    }
    // Comes last, so listeners see the final record, whether loaded or default.
    listenOnConfigLoaded.Call();
}

void ConfigPersistent::OnSave() {
    if (GameRuntimeSetup::IsGameInitialized() && saved()._dirty) saveNOW();
}

bool ConfigPersistent::saveNOW() {
    const bool ok = FileIO::JSONSaveFile(GameRuntimeSetup::gameConfigFilename, saved());
    // After a failed write a dirty record stays dirty, so the next focus loss or save point tries
    // again.
    if (ok) saved()._dirty = false;
    return ok;
}

void ConfigPersistent::ResetForTests() {
    slot() = std::make_unique<ConfigPersistentData>();
    // The next LoadGameConfig will register onFocusEvent again; the focus listeners themselves are
    // not cleared here.
    initialized_ = false;
    listenOnConfigLoaded.Clear();
}

}  // namespace QORPersistent
