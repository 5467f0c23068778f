#pragma once
// An audio backend that makes no sound: each voice plays its clip for the clip's length divided by the
// pitch on a clock it is given, so tests can tell exactly when a sound ends, and a program without any
// audio device still answers "playing" for as long as a sound would last.
//
// Time is read from the clock at every call; a pitch change mid-play keeps the part already played and
// runs the rest at the new pitch. A looping voice plays until it is stopped. What each voice was told
// last (gain, pitch, loop, clip) can be read back for tests.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class SimulatedAudioBackend : public AudioBackend {
public:
    using Clock = std::function<double()>;  // seconds

    // Without a clock: the engine's real time (Time::realtimeSinceStartupAsDouble).
    explicit SimulatedAudioBackend(Clock clock = {});

    std::string_view name() const override { return "simulated"; }
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Start(VoiceId voice, const AudioClip& clip, bool loop, float gain, float pitch) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void SetListenerGain(float gain) override { listenerGain_ = gain; }
    void PrepareClip(const AudioClip& clip) override;
    void ReleaseClip(std::int64_t clipId) override;

    struct VoiceState {
        bool alive = false;
        bool playing = false;
        bool loop = false;
        float gain = 0.0f;
        float pitch = 1.0f;
        std::int64_t clipId = 0;  // the clip started last (0: none)
        double clipLength = 0.0;  // seconds at pitch 1
        double position = 0.0;    // seconds into the clip, at the last clock reading
        double lastClock = 0.0;
        int starts = 0;  // Start calls since the voice was made
    };
    // The voice's state brought up to the clock's present; a dead voice for an unknown number.
    VoiceState voice(VoiceId id);
    int liveVoiceCount() const;
    float listenerGain() const { return listenerGain_; }
    int preparedClipCount() const { return static_cast<int>(prepared_.size()); }

private:
    VoiceState* Find(VoiceId id);
    void Advance(VoiceState& state);

    Clock clock_;
    std::vector<VoiceState> voices_;
    std::vector<VoiceId> free_;
    std::vector<std::int64_t> prepared_;
    float listenerGain_ = 0.0f;
};

}  // namespace engine
