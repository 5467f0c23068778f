#pragma once
// AudioStore: the game's catalogue of sounds. The object template "Helixor/AudioStore" holds one of
// these with every effect clip and the music; its data is the text asset of the same path (each field
// names a sound file, found through the resource registry's folders). The store maps the game's sound
// ids (AudioTypes) to those clips and registers one ClipConf per id with the audio manager: volume,
// pitch, priority, whether it may overlap itself, and the random variation of the shots.
//
// Life: Warmup instantiates the template once; the copy makes the static copy of its clips at creation
// (the first store to do so wins: _store set means "loaded"), registers the sounds when an audio manager
// exists, and then removes itself as singletonMode says. An audio manager that starts later registers
// them from the static copy (GetGameAudio). The clips belong to the template and outlive the copy.
//
// Bad data: a field naming a file that does not exist leaves that clip empty after one log line; an
// empty clip is not registered, so its id plays nothing. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/audio_manager.h"
#include "core/plain_behavior.h"
#include "core/singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/handle.h"

namespace Helixor {

// The game's sound ids.
enum class AudioTypes : std::uint16_t {
    melodyStart = 0,
    melodyDeath = 1,
    melodyGameOver = 2,
    getPoint = 3,
    getDamage = 4,
    blockReflect1 = 5,
    laserShoot = 6,
    rocketShoot = 7,
    particlesShoot = 8,
    missileShoot = 9,
    bombShoot = 10,
    blastShoot = 11,
    pulserShoot = 12,
    insertCoin = 13,
    destroyed = 14,
    lockTarget = 15,
    ricoche = 16,
    tookdamage = 17,
    shieldPowerUp = 18,
    UIClick = 65500,
};

class AudioStore : public QORCore::PlainBehavior {
public:
    using Clip = engine::Handle<engine::AudioClip>;
    using ClipConf = QORAudio::AudioManager::ClipConf;
    using AudioPriority = QORAudio::AudioManager::AudioPriority;

    static constexpr const char* kTemplatePath = "Helixor/AudioStore";

    QORCore::SingletonInitMode singletonMode = QORCore::SingletonInitMode::DestroyGameObject;
    Clip clipUIClick;
    Clip clipUICancel;  // the five marked "kept" are carried by the template but play under no id
    Clip clipUISuccess;
    Clip clipUIOk;
    Clip clipAchievement;
    Clip clipLaserShoot1;
    Clip clipLaserShoot2;  // kept
    Clip clipLaserShoot3;  // kept
    Clip clipLevelStart;
    Clip clipDeath;
    Clip clipGameOver;
    Clip clipPoint;
    Clip clipDamage;
    Clip clipRicoche;
    Clip clipTookDamage;
    Clip clipBlockReflect1;
    Clip clipInsertCoin;
    Clip clipDestroyed;
    Clip clipLockTarget;
    Clip clipShieldPowerUp;
    Clip musicMainmenu;
    std::vector<std::string> musicFilenames;  // kept
    std::vector<Clip> musicSlows;
    std::vector<Clip> musicMediums;
    std::vector<Clip> musicFasts;

    // The static copy, made by the first store that is created.
    static inline Clip _musicMainmenu;
    static inline std::vector<Clip> _musicSlows;
    static inline std::vector<Clip> _musicMediums;
    static inline std::vector<Clip> _musicFasts;

    // Registers the object template (a root with a store whose clips are read from the text asset).
    // Warmup registers it itself when nobody has.
    static void RegisterTemplate();
    // Instantiates the template unless the store is loaded already.
    static void Warmup();
    // Registers the sounds when the store is loaded (the audio manager calls it when it starts).
    static void GetGameAudio();
    static bool IsLoaded() { return _storeSet; }
    static std::uint16_t AudioID(AudioTypes type) { return static_cast<std::uint16_t>(type); }
    // The clip of an id in the static copy; empty when there is none.
    static Clip ClipOf(AudioTypes type);

    // Builds the static copy from this store's fields, unless one exists.
    void init();
    // Registers all 20 sounds unless the manager already holds id 13 (registered before).
    static void regAll();
    // Makes and registers one conf; null when it was not stored (no clip, or no manager created yet).
    static ClipConf* reg(AudioTypes type, float volume, float pitch, AudioPriority priority,
                         bool allowMultiple);
    // The random variations of the shots, from the engine's global generator.
    static void onPlay_Laser(ClipConf& conf, float& pitch, float& volume);
    static void onPlay_Rocket(ClipConf& conf, float& pitch, float& volume);

    // Forgets the static copy (tests).
    static void ResetForTests();

    void Awake() override;
    void Start() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    static inline bool _storeSet = false;
    static inline std::unordered_map<std::uint16_t, Clip> _store;
};

}  // namespace Helixor
