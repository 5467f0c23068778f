#pragma once
// AudioManager: plays every sound of the game. Effects are asked for by 16-bit id (the sound store
// registers one ClipConf per id) and start as one-shots on a pool of sfxAudioSourceCount sources, built
// once as children of the manager's object; the music is one looping track on the music source that
// changes with a fade out and then a fade in of globalMusicFadeSeconds each, on real time (the engine's
// tween runner), so pauses and time scaling never stretch them.
//
// Sound never fails loudly. Dropped without a word: an id nobody registered, a second request of the
// same sound within one frame (a refused one counts too; the manager's Last phase starts a new frame),
// a sound that may not overlap while any pool source still plays its clip, and a request that finds all
// pool sources busy. Nothing is queued or retried.
//
// Music requests: a request for the track that plays, or the one a fade already heads to, changes
// nothing; any other starts a fade out from the present volume towards it (no clip: silence). A request
// for the track that is being faded out turns the fade round, back up to the music volume.
//
// All state that other code reaches is static; the component carries only the music source. One
// manager lives on the common-managers object for the whole run. Main thread only. Playing a sound
// allocates nothing once the frame's list has reached its high-water mark (it is cleared, not remade).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "engine/scene/tween_runner.h"

namespace engine {
class GameObject;
}

namespace QORAudio {

class AudioManager : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_LastSingle {
public:
    enum class AudioPriority : int { Important = 0, Normal = 1, Background = 2 };
    enum class MusicType : int { Slow = 0, Medium = 1, Fast = 2 };

    // One registered sound. The priority is kept but never consulted: the first idle source plays.
    class ClipConf {
    public:
        // Called before each start with the conf, the pitch and the volume, which it may change.
        using delegateOnModifyAudio = void (*)(ClipConf& conf, float& pitch, float& volume);

        AudioPriority priority = AudioPriority::Normal;
        engine::Handle<engine::AudioClip> clip;
        float volume = 1.0f;  // times the effects volume setting
        float basePitch = 1.0f;
        // False: refused while any pool source still plays this clip (melodies).
        bool allowMultiplePlaying = true;
        delegateOnModifyAudio callbackModifyAudio = nullptr;

        ClipConf& SetAudioCallback(delegateOnModifyAudio callback) {
            callbackModifyAudio = callback;
            return *this;
        }
    };

    static constexpr std::uint16_t HARDCodedUIClickSound = 65500;
    // The effect pool's size when it is built (the device profile may set it before that).
    static inline int sfxAudioSourceCount = 16;
    // Each music fade lasts this long; a track fades in to globalMusicMaxVolume x kMusicVolumeFactor x
    // the music volume setting (0.7 x 0.8 = 0.56 of the setting).
    static constexpr float globalMusicFadeSeconds = 2.0f;
    static constexpr float globalMusicMaxVolume = 0.7f;
    static constexpr float kMusicVolumeFactor = 0.8f;
    // ChangeMusicVolume silences the music below this value.
    static constexpr float kMusicVolumeSilence = 0.05f;

    explicit AudioManager(engine::Handle<engine::AudioSource> musicSource = {});

    // The source that plays the music (any source of the scene; AddTo puts one beside the manager).
    engine::Handle<engine::AudioSource> musicSource;

    // Builds a manager on the object: a looping music source, then the manager playing through it. The
    // common-managers template calls this.
    static AudioManager& AddTo(engine::GameObject& object);

    // The manager; while none is kept, the first one among the loaded scenes' active objects (kept from
    // then on), or null.
    static AudioManager* instance();
    static bool IsInitialized();
    // Called by the warm-up; there is nothing to prepare.
    static void Warmup() {}
    // The one audio listener, made from "Prefabs/AudioListener" on first use (by the framework's hook,
    // which the frame loop also uses), or null when that template makes none.
    static engine::AudioListener* audioListener();

    static bool IsRegistered(std::uint16_t id);
    // The conf registered under the id, or null.
    static const ClipConf* RegisteredConf(std::uint16_t id);
    // Stores a copy of the conf under the id, replacing an earlier one, and returns the stored entry.
    // A conf without a clip is ignored (an earlier entry stays) and so is any registration before the
    // first manager was created: null then.
    static ClipConf* RegisterAudio(std::uint16_t id, const ClipConf& conf);
    static void PlaySound(std::uint16_t id);
    static void PlayUIClick() { PlaySound(HARDCodedUIClickSound); }
    // Plays at once: the delay is not applied.
    static void PlaySoundDelayed(std::uint16_t id, float seconds);
    // The first pool source, in index order, that is not playing; null when all are. The priority is
    // not looked at.
    static engine::AudioSource* getFreeAudioSource(AudioPriority priority);

    static void Helixor_ChangeMusic_Mainmenu();
    // The music fades out and stays silent.
    static void Helixor_RemoveMusic();
    // A track picked at random from the sound store's list of that kind; another value removes the
    // music.
    static void Helixor_ChangeMusic_Level(MusicType type);
    // Fades to another track; an empty handle fades to silence.
    void changeMusic(const engine::Handle<engine::AudioClip>& clip);
    static void StopMusic();
    // Sets the music source to the given volume at once (below kMusicVolumeSilence: silent), without
    // the factor of a fade in: 1 is full volume, until the next music change fades in to the scaled
    // value again. Does nothing before the first music change. A track change that was fading out
    // completes at once at the new volume.
    static void ChangeMusicVolume(float newVolume);

    // What plays now (tests, diagnostics).
    static engine::AudioSource* music();
    // The track the running fade heads to (empty: silence, or no fade).
    static const engine::Handle<engine::AudioClip>& nextClip() { return _nextClip; }
    static bool IsMusicFading();
    static int sfxSourceCount() { return static_cast<int>(sfxSources.size()); }
    static engine::AudioSource* sfxSource(int index);

    // Forgets every static: registry, pool, music and the instance (tests).
    static void ResetForTests();

    // A copy (a template's instance) plays through the source beside it, not the original's.
    std::shared_ptr<engine::Component> Clone() const override;
    void Awake() override;
    void Start() override;
    void OnLastUpdate() override;

private:
    enum class MusicFade { None, Out, In };

    static float musicTargetVolume();
    static void startFade(float to, void (*onComplete)());
    static void killFade();
    static void OnFadedOut();
    static void OnFadedIn();
    static void buildEffectPool(engine::Transform& parent);
    static bool effectPoolIntact();

    static inline engine::Handle<AudioManager> _instance;
    static inline engine::Handle<engine::AudioSource> _musicSource;
    static inline std::vector<engine::Handle<engine::AudioSource>> sfxSources;
    static inline engine::TweenHandle tweenFade;
    static inline MusicFade fade_ = MusicFade::None;
    static inline engine::Handle<engine::AudioClip> _nextClip;
    // The confs started (or refused) in this frame. A handful per frame: a flat list beats a map here.
    static inline std::vector<const ClipConf*> playedThisFrame;
    static inline bool registryCreated_ = false;
    static inline std::unordered_map<std::uint16_t, ClipConf> allEngineGameClips;
};

}  // namespace QORAudio
