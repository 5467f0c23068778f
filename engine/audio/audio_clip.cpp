/*
 * Turns encoded bytes, a file or ready samples into a clip, all ending in the one constructor,
 * which settles the format and frame count. Load checks the head of the file before reading the
 * rest, then joins Decode in DecodeClip. When reading or decoding reports a failure, SilentClip
 * builds an empty clip, so callers still get an object. Destroying a clip tells the audio system
 * by instance id.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_decoder.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency)
    : samples_(std::move(samples)) {
    SetName(std::move(name));
    // The constructor is public, so it checks the format itself. A bad one becomes one channel at
    // 0 Hz with no samples: the channel count stays a usable divisor below, and playable() answers
    // false.
    if (channels < 1 || channels > 2 || frequency <= 0) {
        samples_.clear();
        channels = 1;
        frequency = 0;
    }
    channels_ = channels;
    frequency_ = frequency;
    frames_ = static_cast<std::int64_t>(samples_.size()) / channels_;
    // Seven stereo samples give 7 / 2 = 3 frames, so the seventh sample is dropped and data()
    // holds 6.
    samples_.resize(static_cast<std::size_t>(frames_ * channels_));  // whole frames only
}

AudioClip::~AudioClip() { AudioSystem::ForgetClip(instanceId()); }

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int frequency) {
    // Only the log line is made here; the constructor empties the clip by the same test.
    if (channels < 1 || channels > 2 || frequency <= 0) {
        Log::Warning(LogChannel::Audio, "AudioClip '" + name + "': " + std::to_string(channels) +
                                            " channels at " + std::to_string(frequency) +
                                            " Hz cannot be played; the clip is silent");
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

namespace {

// A clip with no samples, after one line saying why; `who` names the clip (and its file).
std::shared_ptr<AudioClip> SilentClip(std::string name, const std::string& who, const std::string& why) {
    Log::Warning(LogChannel::Audio, "AudioClip " + who + ": " + why + "; the clip is silent");
    return std::make_shared<AudioClip>(std::move(name), std::vector<std::int16_t>{}, 1, 0);
}

std::shared_ptr<AudioClip> DecodeClip(std::string name, const std::string& who,
                                      std::span<const std::uint8_t> bytes) {
    DecodedAudio decoded = DecodeAudio(bytes);
    if (!decoded.ok()) return SilentClip(std::move(name), who, "cannot decode (" + decoded.error + ")");
    // A warning comes with usable samples, for example from a WAV whose data chunk is cut short,
    // so the clip is still made from them.
    if (!decoded.warning.empty())
        Log::Warning(LogChannel::Audio, "AudioClip " + who + ": " + decoded.warning);
    return std::make_shared<AudioClip>(std::move(name), std::move(decoded.samples), decoded.channels,
                                       decoded.frequency);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::span<const std::uint8_t> bytes) {
    const std::string who = "'" + name + "'";
    return DecodeClip(std::move(name), who, bytes);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::string name = std::filesystem::path(path).stem().string();
    const std::string who = "'" + name + "' (" + path + ")";
    // Regular files only: a FIFO or a device would block or never end.
    std::error_code error;
    std::uintmax_t size = 0;
    std::ifstream file;
    if (std::filesystem::is_regular_file(path, error)) size = std::filesystem::file_size(path, error);
    if (!error) file.open(path, std::ios::binary);
    if (!file.is_open()) return SilentClip(std::move(name), who, "cannot read the file");

    // The first bytes tell the kind and the format, and with the size whether the file can be a
    // clip at all; only then is the rest read, into a buffer of exactly the file's size.
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(std::min<std::uintmax_t>(size, kAudioFileHeadBytes)));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    // This covers an unknown kind as well as an excessive size, and it comes before the resize to
    // the full size, so a file over the limit never gets a buffer of its whole length.
    if (const std::string refusal = AudioFileRefusal(bytes, size); !refusal.empty())
        return SilentClip(std::move(name), who, "refused unread (" + refusal + ")");
    if (size > bytes.size()) {
        const std::size_t head = bytes.size();
        bytes.resize(static_cast<std::size_t>(size));
        // The stream already stands after the head, so this appends the remainder behind the bytes
        // kept from the first read.
        file.read(reinterpret_cast<char*>(bytes.data() + head), static_cast<std::streamsize>(size - head));
        bytes.resize(head + static_cast<std::size_t>(file.gcount()));  // a file that shrank meanwhile
    }
    return DecodeClip(std::move(name), who, bytes);
}

void AudioClip::LoadAudioData() const {
    // A clip without frames or a rate has nothing to upload and does not reach the backend.
    if (playable()) AudioSystem::backend().PrepareClip(*this);
}

}  // namespace engine
