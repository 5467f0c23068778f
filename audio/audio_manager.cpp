#include "audio/audio_manager.h"

#include <algorithm>
#include <string>

#include "app/persistent/config_persistent.h"
#include "audio/audio_store.h"
#include "core/game_hooks.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace QORAudio {

using engine::AudioClip;
using engine::AudioSource;
using engine::Handle;

AudioManager::AudioManager(Handle<AudioSource> source) : musicSource(std::move(source)) {}

AudioManager& AudioManager::AddTo(engine::GameObject& object) {
    AudioSource& music = object.AddComponent<AudioSource>();
    return object.AddComponent<AudioManager>(engine::HandleOf(music));
}

AudioManager* AudioManager::instance() {
    if (AudioManager* kept = _instance.Get()) return kept;
    AudioManager* found = engine::World::Instance().FindObjectOfType<AudioManager>();
    if (found != nullptr) _instance = engine::HandleOf(found);
    return found;
}

bool AudioManager::IsInitialized() { return static_cast<bool>(_instance); }

engine::AudioListener* AudioManager::audioListener() {
    QORCore::game_hooks_defaults::EnsureAudioListener();
    return engine::AudioListener::current();
}

std::shared_ptr<engine::Component> AudioManager::Clone() const {
    auto copy = std::make_shared<AudioManager>(*this);
    copy->musicSource.Reset();
    return copy;
}

void AudioManager::Awake() {
    _instance = engine::HandleOf(this);
    if (!musicSource) {
        if (AudioSource* beside = gameObject().GetComponent<AudioSource>())
            musicSource = engine::HandleOf(beside);
    }
    playedThisFrame.clear();
    playedThisFrame.reserve(40);
    _musicSource = musicSource;
    if (AudioSource* source = _musicSource.Get()) {
        source->SetLoop(true);
        source->SetVolume(0.0f);
    } else {
        engine::Log::WarningOnce(engine::LogChannel::Ui,
                                 "AudioManager: no music source is set; music is not played");
    }
    allEngineGameClips.clear();
    allEngineGameClips.reserve(100);
    registryCreated_ = true;
}

void AudioManager::Start() {
    if (AudioSource* source = _musicSource.Get()) source->SetClip({});
    if (!effectPoolIntact()) buildEffectPool(transform());
    // A fade killed here will never complete: nothing heads anywhere any more.
    killFade();
    _nextClip.Reset();
    Helixor::AudioStore::GetGameAudio();
}

void AudioManager::OnLastUpdate() { playedThisFrame.clear(); }

// The pool is built once for the whole run; only a pool whose objects were destroyed with their scene
// is built again, else every sound would be dropped from then on.
bool AudioManager::effectPoolIntact() {
    if (sfxSources.empty()) return false;
    return std::all_of(sfxSources.begin(), sfxSources.end(),
                       [](const Handle<AudioSource>& source) { return static_cast<bool>(source); });
}

void AudioManager::buildEffectPool(engine::Transform& parent) {
    const int count = std::max(sfxAudioSourceCount, 0);
    sfxSources.clear();
    sfxSources.reserve(static_cast<std::size_t>(count));
    parent.SetHierarchyCapacity(2 * count);
    for (int i = 0; i < count; ++i) {
        Handle<engine::GameObject> object = engine::GameObject::Create("sfx_" + std::to_string(i));
        object->transform().SetParent(&parent, false);
        AudioSource& source = object->AddComponent<AudioSource>();
        source.bypassEffects = true;
        source.bypassListenerEffects = true;
        source.bypassReverbZones = true;
        source.dopplerLevel = 0.0f;
        source.rolloffMode = engine::AudioRolloffMode::Linear;
        sfxSources.push_back(engine::HandleOf(source));
    }
}

bool AudioManager::IsRegistered(std::uint16_t id) {
    return registryCreated_ && allEngineGameClips.contains(id);
}

const AudioManager::ClipConf* AudioManager::RegisteredConf(std::uint16_t id) {
    if (!registryCreated_) return nullptr;
    const auto found = allEngineGameClips.find(id);
    return found != allEngineGameClips.end() ? &found->second : nullptr;
}

AudioManager::ClipConf* AudioManager::RegisterAudio(std::uint16_t id, const ClipConf& conf) {
    if (!registryCreated_ || conf.clip.Get() == nullptr) return nullptr;
    // Assignment keeps the entry's node, so a conf already counted in this frame stays counted.
    ClipConf& stored = allEngineGameClips[id];
    stored = conf;
    // The samples go to the backend now: a sound's first play in a run then uploads (and allocates)
    // nothing inside a frame.
    conf.clip->LoadAudioData();
    return &stored;
}

AudioSource* AudioManager::getFreeAudioSource(AudioPriority /*priority*/) {
    for (const Handle<AudioSource>& handle : sfxSources) {
        AudioSource* source = handle.Get();
        if (source != nullptr && !source->isPlaying()) return source;
    }
    return nullptr;
}

void AudioManager::PlaySound(std::uint16_t id) {
    if (!registryCreated_) return;
    const auto found = allEngineGameClips.find(id);
    if (found == allEngineGameClips.end()) return;
    ClipConf& conf = found->second;
    if (std::find(playedThisFrame.begin(), playedThisFrame.end(), &conf) != playedThisFrame.end()) return;
    // Counted before the tests below: a refused request still blocks a second one in this frame.
    playedThisFrame.push_back(&conf);

    const AudioClip* clip = conf.clip.Get();
    if (clip == nullptr) return;
    if (!conf.allowMultiplePlaying) {
        for (const Handle<AudioSource>& handle : sfxSources) {
            const AudioSource* source = handle.Get();
            if (source != nullptr && source->clip().Get() == clip && source->isPlaying()) return;
        }
    }
    AudioSource* source = getFreeAudioSource(conf.priority);
    if (source == nullptr) return;

    float pitch = conf.basePitch;
    float volume = QORPersistent::ConfigPersistent::saved().sfxVolume() * conf.volume;
    if (conf.callbackModifyAudio != nullptr) conf.callbackModifyAudio(conf, pitch, volume);
    source->SetPitch(pitch);
    source->SetVolume(volume);
    // The source keeps the clip, which is how a non-overlapping sound finds it still playing.
    source->SetClip(conf.clip);
    source->PlayOneShot(conf.clip);
}

void AudioManager::PlaySoundDelayed(std::uint16_t id, float /*seconds*/) { PlaySound(id); }

AudioSource* AudioManager::music() { return _musicSource.Get(); }

AudioSource* AudioManager::sfxSource(int index) {
    if (index < 0 || index >= sfxSourceCount()) return nullptr;
    return sfxSources[static_cast<std::size_t>(index)].Get();
}

bool AudioManager::IsMusicFading() { return fade_ != MusicFade::None; }

// --- music ---

float AudioManager::musicTargetVolume() {
    return globalMusicMaxVolume * kMusicVolumeFactor * QORPersistent::ConfigPersistent::saved().musicVolume();
}

void AudioManager::killFade() {
    if (tweenFade) engine::World::Instance().tweens().Kill(tweenFade, false);
    fade_ = MusicFade::None;
}

void AudioManager::startFade(float to, void (*onComplete)()) {
    AudioSource* source = _musicSource.Get();
    const float from = source != nullptr ? source->volume() : 0.0f;
    tweenFade = engine::World::Instance().tweens().To(
        from, to, globalMusicFadeSeconds, engine::TweenClock::Realtime,
        [](float volume) {
            if (AudioSource* music = _musicSource.Get()) music->SetVolume(volume);
        },
        onComplete);
}

void AudioManager::Helixor_ChangeMusic_Mainmenu() {
    if (AudioManager* manager = instance()) manager->changeMusic(Helixor::AudioStore::_musicMainmenu);
}

void AudioManager::Helixor_RemoveMusic() {
    if (AudioManager* manager = instance()) manager->changeMusic({});
}

void AudioManager::Helixor_ChangeMusic_Level(MusicType type) {
    AudioManager* manager = instance();
    if (manager == nullptr) return;
    const std::vector<Handle<AudioClip>>* tracks = nullptr;
    switch (type) {
        case MusicType::Slow:
            tracks = &Helixor::AudioStore::_musicSlows;
            break;
        case MusicType::Medium:
            tracks = &Helixor::AudioStore::_musicMediums;
            break;
        case MusicType::Fast:
            tracks = &Helixor::AudioStore::_musicFasts;
            break;
    }
    if (tracks == nullptr || tracks->empty()) {
        if (tracks != nullptr)
            engine::Log::WarningOnce(engine::LogChannel::Ui,
                                     "AudioManager: the sound store has no level music of that kind");
        manager->changeMusic({});
        return;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(tracks->size()));
    manager->changeMusic((*tracks)[static_cast<std::size_t>(pick)]);
}

void AudioManager::StopMusic() {
    if (AudioManager* manager = instance(); manager != nullptr && IsInitialized()) manager->changeMusic({});
}

void AudioManager::changeMusic(const Handle<AudioClip>& clip) {
    AudioSource* source = _musicSource.Get();
    if (source == nullptr) return;
    const AudioClip* wanted = clip.Get();
    if (wanted != nullptr && _nextClip.Get() == wanted) return;  // a fade already heads there
    if (source->clip().Get() == wanted) {
        if (fade_ != MusicFade::Out) return;  // it plays (or silence is asked of silence)
        // The track on the source is fading out towards another one: fade it back in instead.
        killFade();
        if (wanted == nullptr) {
            // A silent source asked for silence while heading for a track: stay silent.
            _nextClip.Reset();
            source->SetVolume(0.0f);
            return;
        }
        _nextClip = clip;
        fade_ = MusicFade::In;
        startFade(musicTargetVolume(), &OnFadedIn);
        return;
    }
    _nextClip = clip;
    killFade();
    fade_ = MusicFade::Out;
    startFade(0.0f, &OnFadedOut);
}

void AudioManager::OnFadedOut() {
    AudioSource* source = _musicSource.Get();
    if (source == nullptr) {
        OnFadedIn();
        return;
    }
    source->SetClip(_nextClip);
    if (_nextClip.Get() != nullptr) {
        source->SetVolume(0.0f);
        source->Play();
        fade_ = MusicFade::In;
        startFade(musicTargetVolume(), &OnFadedIn);
        return;
    }
    source->Stop();
    source->SetVolume(0.0f);
    OnFadedIn();
}

void AudioManager::OnFadedIn() {
    _nextClip.Reset();
    killFade();  // the handle stays: it tells that a music change has happened
}

void AudioManager::ChangeMusicVolume(float newVolume) {
    AudioSource* source = _musicSource.Get();
    if (!IsInitialized() || source == nullptr || !tweenFade) return;
    const bool switching = fade_ == MusicFade::Out;
    killFade();
    // The value itself: the fade-in factor is not applied here (1 is full volume); the next music change
    // fades in to the scaled value again.
    const float volume = newVolume < kMusicVolumeSilence ? 0.0f : newVolume;
    if (switching) {
        // The change that was fading out happens now, or it would wait for a fade that never ends.
        source->SetClip(_nextClip);
        if (_nextClip.Get() != nullptr) {
            source->SetVolume(volume);
            source->Play();
        } else {
            source->Stop();
        }
    }
    _nextClip.Reset();
    source->SetVolume(volume);
}

void AudioManager::ResetForTests() {
    if (tweenFade) engine::World::Instance().tweens().Kill(tweenFade, false);
    tweenFade = {};
    fade_ = MusicFade::None;
    _instance.Reset();
    _musicSource.Reset();
    _nextClip.Reset();
    sfxSources.clear();
    playedThisFrame.clear();
    allEngineGameClips.clear();
    registryCreated_ = false;
    sfxAudioSourceCount = 16;
}

}  // namespace QORAudio
