#pragma once
// What plays sound: voices that each play one clip at a time, and the listener's gain.
//
// Two implementations: OpenAlBackend (OpenAL Soft: a device, or the null driver) and
// SimulatedAudioBackend (nothing audible; each clip plays for its length divided by the pitch on a
// clock it is given, for tests and for running without any device). AudioSource and AudioListener
// are the only callers; AudioSystem holds the backend in use.
//
// Voices are numbered by the backend. Every call with a voice the backend did not make, or one it
// has destroyed, does nothing (and answers "not playing"). Values arrive already clamped: gain
// 0..1, pitch > 0. Main thread only.
#include <cstdint>
#include <string_view>

namespace engine {

class AudioClip;

using VoiceId = int;
inline constexpr VoiceId kNoVoice = -1;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;

    // kNoVoice when the backend has no more voices to give.
    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;

    // Plays the clip from its start, replacing whatever the voice played.
    virtual void Start(VoiceId voice, const AudioClip& clip, bool loop, float gain, float pitch) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;

    // The gain of everything heard (0 while no listener is enabled).
    virtual void SetListenerGain(float gain) = 0;

    // Copies the clip's samples into the backend's own storage ahead of its first play.
    virtual void PrepareClip(const AudioClip& clip) = 0;
    // The clip is going away: voices playing it stop and its storage is freed.
    virtual void ReleaseClip(std::int64_t clipId) = 0;
};

}  // namespace engine
