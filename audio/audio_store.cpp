/*
 * Reads the sound catalogue from a JSON text asset into a template's store, then publishes its
 * clips through static tables. Instantiating the template runs Awake, where init copies the clip
 * handles into those tables and regAll turns them into registered confs. _storeSet guards the
 * tables: the first store fills them, and later stores leave them alone. Store and audio manager
 * may come up in either order, because Awake registers when a manager exists and GetGameAudio
 * registers when the tables do. The shots also get callbacks that vary pitch and volume at play
 * time.
 */
#include "audio/audio_store.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/json_text.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"

namespace Helixor {

using QORAudio::AudioManager;

namespace {

using Clip = AudioStore::Clip;

// A clip from its file path, kept by the World; empty (one line) when the file does not exist.
Clip LoadClip(const std::string& path, const char* field) {
    // An empty path counts as "no sound chosen" and stays out of the log, unlike a path that names
    // no file.
    if (path.empty()) return {};
    const std::optional<std::string> file = engine::Resources::ResolveFile(path);
    if (!file) {
        engine::Log::WarningOnce(engine::LogChannel::Ui, std::string("AudioStore: no sound file '") + path +
                                                             "' for " + field + "; that sound stays silent");
        return {};
    }
    return engine::World::Instance().AdoptAsset(engine::AudioClip::Load(*file));
}

// A missing key gives an empty clip without a log line; a key of the wrong type gives one too, but
// warns. The field name doubles as the JSON key and as the label in the warnings.
Clip ReadClip(const nlohmann::json& data, const char* field) {
    const auto it = data.find(field);
    if (it == data.end()) return {};
    if (!it->is_string()) {
        engine::Log::WarningOnce(engine::LogChannel::Ui, std::string("AudioStore: ") + field +
                                                             " is not a file path; it stays silent");
        return {};
    }
    return LoadClip(it->get<std::string>(), field);
}

// The result is compact: entries that are not strings or give no clip are dropped, so positions
// can differ from the asset. With ["a", 5, "b"], where both files load, "b" ends up at index 1,
// not 2.
std::vector<Clip> ReadClips(const nlohmann::json& data, const char* field) {
    std::vector<Clip> clips;
    const auto it = data.find(field);
    if (it == data.end()) return clips;
    if (!it->is_array()) {
        engine::Log::WarningOnce(engine::LogChannel::Ui,
                                 std::string("AudioStore: ") + field + " is not a list of file paths");
        return clips;
    }
    for (const nlohmann::json& entry : *it) {
        if (!entry.is_string()) continue;
        // Testing the handle here keeps empty clips out of the list, so code that picks from the
        // music lists need not expect a gap left by a missing file.
        if (Clip clip = LoadClip(entry.get<std::string>(), field)) clips.push_back(clip);
    }
    return clips;
}

// Every clip field is assigned, so a key absent from the data leaves its clip empty. singletonMode
// keeps its earlier value unless the data holds a usable one, and musicFilenames is appended to,
// not replaced.
void ReadInto(AudioStore& store, const nlohmann::json& data) {
    if (const auto mode = data.find("singletonMode"); mode != data.end() && mode->is_number_integer()) {
        const int value = mode->get<int>();
        // The range is checked before the cast so that no number outside 0 to 4 becomes an enum
        // value; 7, for instance, leaves the default DestroyGameObject in place.
        if (value >= 0 && value <= 4) store.singletonMode = static_cast<QORCore::SingletonInitMode>(value);
    }
    store.clipUIClick = ReadClip(data, "clipUIClick");
    store.clipUICancel = ReadClip(data, "clipUICancel");
    store.clipUISuccess = ReadClip(data, "clipUISuccess");
    store.clipUIOk = ReadClip(data, "clipUIOk");
    store.clipAchievement = ReadClip(data, "clipAchievement");
    store.clipLaserShoot1 = ReadClip(data, "clipLaserShoot1");
    store.clipLaserShoot2 = ReadClip(data, "clipLaserShoot2");
    store.clipLaserShoot3 = ReadClip(data, "clipLaserShoot3");
    store.clipLevelStart = ReadClip(data, "clipLevelStart");
    store.clipDeath = ReadClip(data, "clipDeath");
    store.clipGameOver = ReadClip(data, "clipGameOver");
    store.clipPoint = ReadClip(data, "clipPoint");
    store.clipDamage = ReadClip(data, "clipDamage");
    store.clipRicoche = ReadClip(data, "clipRicoche");
    store.clipTookDamage = ReadClip(data, "clipTookDamage");
    store.clipBlockReflect1 = ReadClip(data, "clipBlockReflect1");
    store.clipInsertCoin = ReadClip(data, "clipInsertCoin");
    store.clipDestroyed = ReadClip(data, "clipDestroyed");
    store.clipLockTarget = ReadClip(data, "clipLockTarget");
    store.clipShieldPowerUp = ReadClip(data, "clipShieldPowerUp");
    store.musicMainmenu = ReadClip(data, "musicMainmenu");
    if (const auto names = data.find("musicFilenames"); names != data.end() && names->is_array()) {
        for (const nlohmann::json& name : *names) {
            if (name.is_string()) store.musicFilenames.push_back(name.get<std::string>());
        }
    }
    store.musicSlows = ReadClips(data, "musicSlows");
    store.musicMediums = ReadClips(data, "musicMediums");
    store.musicFasts = ReadClips(data, "musicFasts");
}

}  // namespace

// The lambda captures nothing and reads the asset by the same path that names the template. The
// store is added before the text is read, so missing or invalid text still yields a template with
// a store, only with empty clips.
void AudioStore::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        AudioStore& store = root.AddComponent<AudioStore>();
        const std::optional<std::string> text = engine::Resources::LoadText(kTemplatePath);
        if (!text) return;  // the engine has logged the missing asset
        std::string invalid;
        // On a parse failure the optional is empty and the reason in `invalid` goes into the log
        // line; valid JSON that is not an object, such as a list, gets the other wording.
        const std::optional<nlohmann::json> data = engine::ParseJsonText(*text, invalid);
        if (!data || !data->is_object()) {
            engine::Log::Error(engine::LogChannel::Ui, "AudioStore: \"Helixor/AudioStore\" is " +
                                                           (data ? std::string("not a JSON object")
                                                                 : "not valid JSON (" + invalid + ")") +
                                                           "; no sound is loaded");
            return;
        }
        ReadInto(store, *data);
    });
}

// The copy's Awake sets _storeSet, so a second call returns at the first line. The template check
// lets this work whether or not AudioSetup::Install ran before.
void AudioStore::Warmup() {
    if (_storeSet) return;
    if (!engine::Resources::HasTemplate(kTemplatePath)) RegisterTemplate();
    engine::Resources::Instantiate(kTemplatePath);
}

// Called before any store exists, this does nothing, and the registration is then left to Awake,
// which finds the manager already there.
void AudioStore::GetGameAudio() {
    if (_storeSet) regAll();
}

AudioStore::Clip AudioStore::ClipOf(AudioTypes type) {
    // A lookup with find, not operator[], so asking for an unknown id does not add an empty entry
    // to the table.
    const auto found = _store.find(AudioID(type));
    return found != _store.end() ? found->second : Clip();
}

// init must come before regAll, because reg takes its clips from the static table through ClipOf
// and not from this object's fields.
void AudioStore::Awake() {
    PlainBehavior::Awake();
    init();
    if (AudioManager::instance() != nullptr) regAll();
}

// Removing itself waits for the start pass: the copy is still being made while it is created.
void AudioStore::Start() { QORCore::singleton_detail::ApplyMode(singletonMode, *this); }

void AudioStore::init() {
    if (_storeSet) return;
    _musicMainmenu = musicMainmenu;
    _musicSlows = musicSlows;
    _musicMediums = musicMediums;
    _musicFasts = musicFasts;
    _store.clear();
    _store.reserve(50);
    using T = AudioTypes;
    // Lists all 20 ids with pointers to this store's fields; the pointers are used only within
    // this call. The seven shot ids share clipLaserShoot1, but each keeps its own entry, so each
    // can have its own conf and callback. A new AudioTypes value needs a row here and a reg call
    // in regAll.
    const std::pair<T, const Clip*> entries[] = {
        {T::UIClick, &clipUIClick},
        {T::melodyStart, &clipLevelStart},
        {T::melodyDeath, &clipDeath},
        {T::melodyGameOver, &clipGameOver},
        {T::getPoint, &clipPoint},
        {T::getDamage, &clipDamage},
        {T::lockTarget, &clipLockTarget},
        {T::insertCoin, &clipInsertCoin},
        {T::destroyed, &clipDestroyed},
        {T::ricoche, &clipRicoche},
        {T::tookdamage, &clipTookDamage},
        {T::blockReflect1, &clipBlockReflect1},
        {T::laserShoot, &clipLaserShoot1},
        {T::rocketShoot, &clipLaserShoot1},
        {T::particlesShoot, &clipLaserShoot1},
        {T::missileShoot, &clipLaserShoot1},
        {T::bombShoot, &clipLaserShoot1},
        {T::blastShoot, &clipLaserShoot1},
        {T::pulserShoot, &clipLaserShoot1},
        {T::shieldPowerUp, &clipShieldPowerUp},
    };
    // Copies the handle, not the pointer, so the table does not depend on this object, which may
    // remove itself in Start.
    for (const auto& [type, clip] : entries) _store[AudioID(type)] = *clip;
    // Set even when the clips are empty, so "loaded" says that the table was built, not that
    // sounds were found.
    _storeSet = true;
}

AudioStore::ClipConf* AudioStore::reg(AudioTypes type, float volume, float pitch, AudioPriority priority,
                                      bool allowMultiple) {
    ClipConf conf;
    conf.clip = ClipOf(type);
    conf.volume = volume;
    conf.basePitch = pitch;
    conf.priority = priority;
    conf.allowMultiplePlaying = allowMultiple;
    // The pointer returned is to the manager's stored conf, not to the local one, which is why
    // regAll can still attach callbacks through it.
    return AudioManager::RegisterAudio(AudioID(type), conf);
}

void AudioStore::regAll() {
    // One id stands for the whole set. Both Awake and GetGameAudio can lead here, and this test
    // keeps the second from registering everything again.
    if (AudioManager::IsRegistered(AudioID(AudioTypes::insertCoin))) return;
    using T = AudioTypes;
    constexpr AudioPriority I = AudioPriority::Important;
    constexpr AudioPriority N = AudioPriority::Normal;
    constexpr bool once = false;
    constexpr bool many = true;
    // The numbers are volume, then base pitch. Only the three melodies are barred from overlapping
    // themselves; getDamage, blockReflect1 and the shots run at Normal priority, the rest at
    // Important.
    reg(T::UIClick, 0.3f, 1.0f, I, many);
    reg(T::melodyStart, 1.0f, 1.0f, I, once);
    reg(T::melodyDeath, 0.2f, 1.0f, I, once);
    reg(T::melodyGameOver, 0.15f, 1.0f, I, once);
    reg(T::getPoint, 0.4f, 0.5f, I, many);
    reg(T::getDamage, 1.0f, 1.0f, N, many);
    reg(T::shieldPowerUp, 0.6f, 1.0f, I, many);
    reg(T::insertCoin, 1.0f, 1.0f, I, many);
    reg(T::destroyed, 0.8f, 1.0f, I, many);
    reg(T::ricoche, 0.4f, 1.1f, I, many);
    reg(T::tookdamage, 0.4f, 0.97f, I, many);
    reg(T::lockTarget, 0.8f, 1.0f, I, many);
    reg(T::blockReflect1, 1.0f, 1.0f, N, many);
    // These pointers are used only after the remaining reg calls, so a conf has to stay at its
    // address while further sounds are registered. The results for particlesShoot and bombShoot
    // are not kept: those two get no callback here.
    ClipConf* laser = reg(T::laserShoot, 0.6f, 1.0f, N, many);
    ClipConf* rocket = reg(T::rocketShoot, 0.6f, 1.0f, N, many);
    reg(T::particlesShoot, 0.6f, 1.0f, N, many);
    ClipConf* missile = reg(T::missileShoot, 0.6f, 1.0f, N, many);
    reg(T::bombShoot, 0.6f, 1.0f, N, many);
    ClipConf* blast = reg(T::blastShoot, 0.6f, 1.0f, N, many);
    ClipConf* pulser = reg(T::pulserShoot, 0.6f, 1.0f, N, many);
    if (laser != nullptr) laser->SetAudioCallback(&onPlay_Laser);
    // Four ids share one variation. The null test covers a conf that was not stored, for example
    // because the shared laser clip is empty.
    for (ClipConf* conf : {rocket, missile, blast, pulser}) {
        if (conf != nullptr) conf->SetAudioCallback(&onPlay_Rocket);
    }
}

// Pitch is overwritten, so the incoming value has no effect, while volume is scaled and keeps the
// level it came with: an incoming 0.6 leaves between about 0.54 and 0.66.
void AudioStore::onPlay_Laser(ClipConf& /*conf*/, float& pitch, float& volume) {
    // Nine draws in 99 take the wide band.
    if (engine::Random::Range(1, 100) < 10) {
        // The wide band contains the narrow one, so a rare shot may still sound like a common one.
        pitch = engine::Random::Range(0.83f, 1.1f);
    } else {
        pitch = engine::Random::Range(0.93f, 1.05f);
    }
    volume *= engine::Random::Range(0.9f, 1.1f);
}

// Works like onPlay_Laser with a single, narrower pitch band. An incoming volume of 0.6 leaves
// between about 0.57 and 0.625.
void AudioStore::onPlay_Rocket(ClipConf& /*conf*/, float& pitch, float& volume) {
    pitch = engine::Random::Range(0.94f, 1.02f);
    volume *= engine::Random::Range(0.95f, 1.041f);
}

// Clears the static side only: confs already registered stay with the audio manager, and the
// template stays registered, so the next Warmup instantiates it again.
void AudioStore::ResetForTests() {
    _storeSet = false;
    _store.clear();
    _musicMainmenu.Reset();
    _musicSlows.clear();
    _musicMediums.clear();
    _musicFasts.clear();
}

}  // namespace Helixor
