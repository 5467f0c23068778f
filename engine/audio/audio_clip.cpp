#include "engine/audio/audio_clip.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/audio_decoder.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency)
    : samples_(std::move(samples)) {
    SetName(std::move(name));
    if (channels < 1 || channels > 2 || frequency <= 0) {
        samples_.clear();
        channels = 1;
        frequency = 0;
    }
    channels_ = channels;
    frequency_ = frequency;
    frames_ = static_cast<std::int64_t>(samples_.size()) / channels_;
    samples_.resize(static_cast<std::size_t>(frames_ * channels_));  // whole frames only
}

AudioClip::~AudioClip() { AudioSystem::ForgetClip(instanceId()); }

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int frequency) {
    if (channels < 1 || channels > 2 || frequency <= 0) {
        Log::Warning(LogChannel::Audio, "AudioClip '" + name + "': " + std::to_string(channels) +
                                            " channels at " + std::to_string(frequency) +
                                            " Hz cannot be played; the clip is silent");
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::span<const std::uint8_t> bytes) {
    DecodedAudio decoded = DecodeAudio(bytes);
    if (!decoded.ok()) {
        Log::Warning(LogChannel::Audio,
                     "AudioClip '" + name + "': cannot decode (" + decoded.error + "); the clip is silent");
        return std::make_shared<AudioClip>(std::move(name), std::vector<std::int16_t>{}, 1, 0);
    }
    if (!decoded.warning.empty())
        Log::Warning(LogChannel::Audio, "AudioClip '" + name + "': " + decoded.warning);
    return std::make_shared<AudioClip>(std::move(name), std::move(decoded.samples), decoded.channels,
                                       decoded.frequency);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::string name = std::filesystem::path(path).stem().string();
    std::error_code error;
    // Regular files only: a FIFO or a device would block or never end.
    std::ifstream file;
    if (std::filesystem::is_regular_file(path, error)) file.open(path, std::ios::binary);
    if (!file.is_open()) {
        Log::Warning(LogChannel::Audio,
                     "AudioClip '" + name + "': cannot read " + path + "; the clip is silent");
        return std::make_shared<AudioClip>(std::move(name), std::vector<std::int16_t>{}, 1, 0);
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    return Decode(std::move(name), bytes);
}

void AudioClip::LoadAudioData() const {
    if (playable()) AudioSystem::backend().PrepareClip(*this);
}

}  // namespace engine
