#pragma once
// A sound decoded whole into memory: 16-bit samples, interleaved when there are two channels.
//
// Clips come from Ogg Vorbis or WAV bytes (Decode, Load) or from samples made in code (FromSamples).
// A clip whose bytes cannot be decoded is still made, with no samples, after one log line naming it:
// sources play nothing for it, and callers that hold it go on as with any other clip.
//
// A clip is an asset: the World or a template owns it (AdoptAsset), sources keep Handle<AudioClip>.
// The audio backend keeps its own copy of the samples (an OpenAL buffer) from the first play or
// LoadAudioData on, and frees it when the clip goes.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class AudioClip : public Object {
public:
    // Decodes Ogg Vorbis or WAV (told apart by their first bytes).
    static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const std::uint8_t> bytes);
    // Reads and decodes a file; the clip is named after the file without its folder and extension,
    // and its log line names the file too. A file whose size is more than its kind and declared
    // format can need for the length cap is refused from its first bytes, before it is read whole.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // A clip of samples made in code (channels 1 or 2; frequency in frames per second).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int frequency);

    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency);
    ~AudioClip() override;

    // Frames (samples per channel).
    std::int64_t samples() const { return frames_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Seconds at pitch 1.
    double length() const { return frequency_ > 0 ? static_cast<double>(frames_) / frequency_ : 0.0; }
    // False for a clip that could not be decoded, or one without a single frame: it plays nothing.
    bool playable() const { return frames_ > 0 && frequency_ > 0; }
    std::span<const std::int16_t> data() const { return samples_; }

    // Hands the samples to the audio backend now, so that the first play of a long clip does not
    // upload them inside a frame (warm-up).
    void LoadAudioData() const;

private:
    std::vector<std::int16_t> samples_;
    std::int64_t frames_ = 0;
    int channels_ = 1;
    int frequency_ = 0;
};

}  // namespace engine
