#pragma once
// The audio backend on OpenAL Soft: one device and context, one OpenAL source per voice, one buffer per
// clip (made at the clip's first play or LoadAudioData, kept until the clip goes).
//
// Every source plays unspatialised: relative to the listener, at its position, without distance
// attenuation. The game's sounds are all two-dimensional, so the listener's placement changes nothing.
// With ALSOFT_DRIVERS=null OpenAL plays on its null device: in real time, silently.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class OpenAlBackend : public AudioBackend {
public:
    // The device by name (empty: the system's default); null, with one log line, when it cannot open.
    static std::unique_ptr<OpenAlBackend> Open(std::string_view deviceName = {});
    ~OpenAlBackend() override;

    std::string_view name() const override { return "OpenAL"; }
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Start(VoiceId voice, const AudioClip& clip, bool loop, float gain, float pitch) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void SetListenerGain(float gain) override;
    void PrepareClip(const AudioClip& clip) override;
    void ReleaseClip(std::int64_t clipId) override;

    // The name the device reports.
    std::string_view deviceName() const { return deviceName_; }

private:
    struct Device;
    struct Voice {
        std::uint32_t source = 0;
        std::uint32_t buffer = 0;  // the buffer attached now (0: none)
        bool alive = false;
    };
    explicit OpenAlBackend(std::unique_ptr<Device> device);
    Voice* Find(VoiceId id);
    std::uint32_t BufferFor(const AudioClip& clip);

    std::unique_ptr<Device> device_;
    std::string deviceName_;
    std::vector<Voice> voices_;
    std::vector<VoiceId> free_;
    std::unordered_map<std::int64_t, std::uint32_t> buffers_;  // clip id -> buffer
};

}  // namespace engine
