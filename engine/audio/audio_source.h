#pragma once
// A component that plays clips: its own clip (Play, Stop, loop) and any number of one-shots on top.
//
//   Play        plays the clip from its start (again from the start when it already plays).
//   PlayOneShot plays another clip once, over whatever the source plays, at volume x volumeScale;
//               isPlaying stays true until the last one-shot has ended. Up to kOneShotVoices play at
//               once on one source; a further one replaces the one started earliest.
//   Stop        ends the clip and every one-shot.
//   isPlaying   true while the clip or any one-shot still plays.
// Volume is clamped to 0..1, pitch to kMinPitch..kMaxPitch (zero, negative and NaN give kMinPitch);
// a pitch of p plays a clip in its length divided by p. Mute silences without stopping: the clip
// runs on and is heard again when unmuted. Changing volume, pitch, loop or mute acts on what plays.
// Setting a different clip stops the clip that plays (one-shots go on).
//
// A source plays only while it is enabled and its object is active: disabling it stops it, and Play
// on a disabled source does nothing but log once. An empty, destroyed or undecodable clip plays
// nothing (isPlaying stays false). Every source plays unspatialised.
//
// Voices come from the audio backend in use (AudioSystem) on the first play and are reused; a
// steady stream of plays allocates nothing. Main thread only.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

class AudioSource : public Component {
public:
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 3.0f;
    static constexpr int kOneShotVoices = 4;

    AudioSource() = default;
    ~AudioSource() override;
    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }

    const Handle<AudioClip>& clip() const { return clip_; }
    void SetClip(Handle<AudioClip> clip);

    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);

    void Play();
    void Stop();
    void PlayOneShot(const Handle<AudioClip>& clip, float volumeScale = 1.0f);
    bool isPlaying() const;

    // Mixing settings the game sets on its sources. Sources here are unspatialised and no effects
    // exist, so these are kept for the settings' sake and change nothing that is heard.
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    float dopplerLevel = 1.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    void OnDisable() override;
    void OnDestroy() override;

    // Copies settings and clip, never voices: a clone starts silent.
    AudioSource(const AudioSource& other);

private:
    struct Voice {
        VoiceId id = kNoVoice;
        std::uint64_t generation = 0;  // the backend generation the id belongs to
        float scale = 1.0f;            // one-shot volume scale
        std::uint64_t started = 0;     // order of the last start, for replacing the oldest one-shot
    };
    static bool Live(const Voice& voice);
    // The voice's id in the backend in use, made there if it has none yet (kNoVoice when none can be).
    static VoiceId Acquire(Voice& voice);
    static void Release(Voice& voice);
    float GainOf(const Voice& voice) const;
    bool CanPlay(const char* what) const;

    Handle<AudioClip> clip_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;

    Voice main_;
    std::array<Voice, kOneShotVoices> oneShots_{};
    int oneShotsMade_ = 0;
    std::uint64_t starts_ = 0;
};

}  // namespace engine
