/*
 * Plays clips through backend voices: one main voice for the source's own clip and a small pool of
 * slots for one-shots. Play and PlayOneShot take a voice through Acquire, which creates it when
 * there is no live one, and hand clip, gain and pitch to the backend. The loop, mute, volume and
 * pitch setters store the value first, then pass it to the voices that Live accepts. Stop leaves
 * voices in place for reuse; Release gives them back, from OnDestroy and the destructor.
 */
#include "engine/audio/audio_source.h"

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

float ClampVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;  // NaN too
    return volume < 1.0f ? volume : 1.0f;
}

float ClampPitch(float pitch) {
    if (!(pitch >= AudioSource::kMinPitch)) return AudioSource::kMinPitch;  // zero, negative, NaN
    return pitch < AudioSource::kMaxPitch ? pitch : AudioSource::kMaxPitch;
}

}  // namespace

// Voices and their counters keep their defaults: with copied ids, two sources would destroy the
// same voice. A setting added to the class must be listed here too, or clones lose it.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      bypassEffects(other.bypassEffects),
      bypassListenerEffects(other.bypassListenerEffects),
      bypassReverbZones(other.bypassReverbZones),
      dopplerLevel(other.dopplerLevel),
      rolloffMode(other.rolloffMode),
      clip_(other.clip_),
      loop_(other.loop_),
      mute_(other.mute_),
      volume_(other.volume_),
      pitch_(other.pitch_) {}

AudioSource::~AudioSource() {
    Release(main_);
    for (Voice& voice : oneShots_) Release(voice);
}

// An id means something only to the backend that made it, so its generation must match too. True
// also promises that current() is not null, which lets callers use it unchecked.
bool AudioSource::Live(const Voice& voice) {
    return voice.id != kNoVoice && voice.generation == AudioSystem::generation() &&
           AudioSystem::current() != nullptr;
}

VoiceId AudioSource::Acquire(Voice& voice) {
    if (Live(voice)) return voice.id;
    AudioBackend& backend = AudioSystem::backend();
    voice.id = backend.CreateVoice();
    // Read after backend(), which may open the default device and raise the generation. Taken
    // earlier, say 1 before an opening that makes it 2, the new voice would not count as live.
    voice.generation = AudioSystem::generation();
    return voice.id;
}

void AudioSource::Release(Voice& voice) {
    // A voice of a backend that has since been closed or replaced is already gone.
    if (Live(voice)) AudioSystem::current()->DestroyVoice(voice.id);
    voice.id = kNoVoice;
}

// The main voice's scale stays 1. A one-shot scaled by 0.5 on a source at volume 0.5 gets 0.25.
float AudioSource::GainOf(const Voice& voice) const { return mute_ ? 0.0f : volume_ * voice.scale; }

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::WarningOnce(LogChannel::Audio, std::string("AudioSource '") + name() + "': " + what +
                                            " on a disabled source or an inactive object plays nothing");
    return false;
}

void AudioSource::SetClip(Handle<AudioClip> clip) {
    if (clip == clip_) return;
    if (Live(main_)) AudioSystem::current()->Stop(main_.id);
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (Live(main_)) AudioSystem::current()->SetLoop(main_.id, loop);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    SetVolume(volume_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    AudioBackend* backend = AudioSystem::current();
    if (Live(main_)) backend->SetGain(main_.id, GainOf(main_));
    for (int i = 0; i < oneShotsMade_; ++i) {
        if (Live(oneShots_[i])) backend->SetGain(oneShots_[i].id, GainOf(oneShots_[i]));
    }
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = ClampPitch(pitch);
    AudioBackend* backend = AudioSystem::current();
    if (Live(main_)) backend->SetPitch(main_.id, pitch_);
    for (int i = 0; i < oneShotsMade_; ++i) {
        if (Live(oneShots_[i])) backend->SetPitch(oneShots_[i].id, pitch_);
    }
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    const AudioClip* clip = clip_.Get();
    if (clip == nullptr || !clip->playable()) {
        if (Live(main_)) AudioSystem::current()->Stop(main_.id);
        return;
    }
    const VoiceId voice = Acquire(main_);
    if (voice == kNoVoice) return;
    AudioSystem::current()->Start(voice, *clip, loop_, GainOf(main_), pitch_);
}

void AudioSource::PlayOneShot(const Handle<AudioClip>& clip, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    const AudioClip* shot = clip.Get();
    if (shot == nullptr || !shot->playable()) return;
    // A voice that has ended, else a new one, else the one started earliest.
    Voice* chosen = nullptr;
    for (int i = 0; i < oneShotsMade_ && chosen == nullptr; ++i) {
        // A slot whose voice went with an old backend counts as free; Acquire makes it a new
        // voice.
        if (!Live(oneShots_[i]) || !AudioSystem::current()->IsPlaying(oneShots_[i].id))
            chosen = &oneShots_[i];
    }
    if (chosen == nullptr && oneShotsMade_ < kOneShotVoices) chosen = &oneShots_[oneShotsMade_++];
    if (chosen == nullptr) {
        // With start numbers 5, 3, 6, 4 the second slot is taken, cutting off its sound, and gets
        // number 7.
        chosen = &oneShots_[0];
        for (Voice& voice : oneShots_) {
            if (voice.started < chosen->started) chosen = &voice;
        }
    }
    const VoiceId voice = Acquire(*chosen);
    if (voice == kNoVoice) return;
    // Set before GainOf reads it, and kept so that later volume changes apply the same scale.
    chosen->scale = ClampVolume(volumeScale);
    chosen->started = ++starts_;
    AudioSystem::current()->Start(voice, *shot, false, GainOf(*chosen), pitch_);
}

void AudioSource::Stop() {
    AudioBackend* backend = AudioSystem::current();
    if (Live(main_)) backend->Stop(main_.id);
    for (int i = 0; i < oneShotsMade_; ++i) {
        if (Live(oneShots_[i])) backend->Stop(oneShots_[i].id);
    }
}

bool AudioSource::isPlaying() const {
    AudioBackend* backend = AudioSystem::current();
    if (Live(main_) && backend->IsPlaying(main_.id)) return true;
    for (int i = 0; i < oneShotsMade_; ++i) {
        if (Live(oneShots_[i]) && backend->IsPlaying(oneShots_[i].id)) return true;
    }
    return false;
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    // The voices go back now, not when the engine frees the component later.
    Release(main_);
    // The destructor goes through the same voices again, which does nothing, since Release has
    // cleared the ids.
    for (Voice& voice : oneShots_) Release(voice);
}

}  // namespace engine
