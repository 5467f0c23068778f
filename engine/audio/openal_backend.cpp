/*
 * Plays clips through one OpenAL device and context. A voice id is an index into voices_, where a
 * live slot owns one source; destroyed slots wait in free_ for reuse. Start gets the clip's
 * samples from BufferFor, which uploads them once and caches the buffer by clip id, so several
 * voices can share it until ReleaseClip detaches and deletes it. Open makes the context current,
 * and the voice and clip methods rely on that, since OpenAL calls act on the current context.
 */
#include "engine/audio/openal_backend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/log.h"

namespace engine {

// Defined here so that the header needs no OpenAL types. It does not release its handles itself;
// the backend's destructor does.
struct OpenAlBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(std::string_view deviceName) {
    // A string_view need not end in a null character, so the name is copied to get a C string.
    // OpenAL takes a null name as the default device.
    const std::string name(deviceName);
    ALCdevice* device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
    if (device == nullptr) {
        Log::WarningOnce(LogChannel::Audio,
                         "Audio: OpenAL cannot open " + (name.empty() ? std::string("the default device")
                                                                      : "the device '" + name + "'"));
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        Log::WarningOnce(LogChannel::Audio, "Audio: OpenAL opened a device but cannot make a context on it");
        // Two failures meet here: no context was made, or one was made but could not become
        // current. Only the second leaves a context to destroy, and that must happen before the
        // device closes.
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    auto handles = std::make_unique<Device>();
    handles->device = device;
    handles->context = context;
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend(std::move(handles)));
    const ALCchar* reported = alcGetString(device, ALC_DEVICE_SPECIFIER);
    backend->deviceName_ = reported != nullptr ? reported : "";
    Log::Info(LogChannel::Audio, "Audio: OpenAL on '" + backend->deviceName_ + "'");
    return backend;
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {
    voices_.reserve(256);
    free_.reserve(256);
    buffers_.reserve(128);
    // The listener starts silent: nothing is heard until SetListenerGain raises the gain.
    alListenerf(AL_GAIN, 0.0f);
}

OpenAlBackend::~OpenAlBackend() {
    // Names of sources and buffers belong to a context: clean up in ours, then give back whatever
    // context was current (a backend opened after this one may already be in use).
    ALCcontext* previous = alcGetCurrentContext();
    alcMakeContextCurrent(device_->context);
    for (Voice& voice : voices_) {
        // Dead slots own no source; theirs was deleted in DestroyVoice.
        if (!voice.alive) continue;
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
        alDeleteSources(1, &voice.source);
    }
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    // If our own context was the current one, none is left current, because it is destroyed next.
    alcMakeContextCurrent(previous == device_->context ? nullptr : previous);
    alcDestroyContext(device_->context);
    alcCloseDevice(device_->device);
}

// Gives null for ids out of range and for destroyed voices, which is how the other methods ignore
// them. The pointer goes into voices_, so it must not be kept across CreateVoice, which may grow
// the vector. Ids are reused, so a caller must forget an id once its voice is destroyed.
OpenAlBackend::Voice* OpenAlBackend::Find(VoiceId id) {
    if (id < 0 || static_cast<std::size_t>(id) >= voices_.size() || !voices_[id].alive) return nullptr;
    return &voices_[id];
}

VoiceId OpenAlBackend::CreateVoice() {
    // Clears any error left by an earlier call, so that the check below sees only what
    // alGenSources reports.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        Log::WarningOnce(LogChannel::Audio,
                         "Audio: OpenAL has no more sources; further sounds are not played");
        return kNoVoice;
    }
    // Two-dimensional: at the listener, never attenuated.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    VoiceId id;
    if (!free_.empty()) {
        // The id freed last is reused first: after destroying 1 and then 0, the next voices get 0
        // and then 1.
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<VoiceId>(voices_.size());
        voices_.emplace_back();
    }
    voices_[id] = Voice{source, 0, true};
    return id;
}

void OpenAlBackend::DestroyVoice(VoiceId id) {
    Voice* voice = Find(id);
    if (voice == nullptr) return;
    alSourceStop(voice->source);
    alSourcei(voice->source, AL_BUFFER, 0);
    alDeleteSources(1, &voice->source);
    *voice = Voice{};
    // Find rejects a voice already destroyed, so a second DestroyVoice cannot put the same id in
    // the list twice.
    free_.push_back(id);
}

// Returns 0, OpenAL's name for no buffer, when the clip cannot be played or uploaded. Failures are
// not cached, so the next call for that clip tries again.
std::uint32_t OpenAlBackend::BufferFor(const AudioClip& clip) {
    if (auto found = buffers_.find(clip.instanceId()); found != buffers_.end()) return found->second;
    if (!clip.playable()) return 0;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        Log::WarningOnce(LogChannel::Audio, "Audio: OpenAL cannot make a buffer for '" + clip.name() + "'");
        return 0;
    }
    const auto data = clip.data();
    // OpenAL copies the samples during this call. The size is in bytes, not in samples.
    alBufferData(buffer, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                 static_cast<ALsizei>(data.size_bytes()), clip.frequency());
    if (alGetError() != AL_NO_ERROR) {
        Log::WarningOnce(LogChannel::Audio, "Audio: OpenAL refused the samples of '" + clip.name() + "'");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_.emplace(clip.instanceId(), buffer);
    return buffer;
}

void OpenAlBackend::Start(VoiceId id, const AudioClip& clip, bool loop, float gain, float pitch) {
    Voice* voice = Find(id);
    if (voice == nullptr) return;
    // OpenAL refuses to change the buffer of a source that is playing, so the source is stopped
    // first.
    alSourceStop(voice->source);
    const std::uint32_t buffer = BufferFor(clip);
    // A buffer of 0 detaches the previous clip, so a failed start leaves the voice silent and
    // still usable.
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
    voice->buffer = buffer;
    if (buffer == 0) return;
    alSourcei(voice->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(voice->source, AL_GAIN, gain);
    alSourcef(voice->source, AL_PITCH, pitch);
    alSourcePlay(voice->source);
}

void OpenAlBackend::Stop(VoiceId id) {
    if (Voice* voice = Find(id)) alSourceStop(voice->source);
}

bool OpenAlBackend::IsPlaying(VoiceId id) {
    Voice* voice = Find(id);
    if (voice == nullptr) return false;
    // Stays at this value if the query fails, which then reads as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(voice->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlBackend::SetGain(VoiceId id, float gain) {
    if (Voice* voice = Find(id)) alSourcef(voice->source, AL_GAIN, gain);
}

void OpenAlBackend::SetPitch(VoiceId id, float pitch) {
    if (Voice* voice = Find(id)) alSourcef(voice->source, AL_PITCH, pitch);
}

void OpenAlBackend::SetLoop(VoiceId id, bool loop) {
    if (Voice* voice = Find(id)) alSourcei(voice->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::SetListenerGain(float gain) { alListenerf(AL_GAIN, gain); }

// Uploads ahead of the first Start; the returned name can be dropped because the buffer stays in
// the cache.
void OpenAlBackend::PrepareClip(const AudioClip& clip) { BufferFor(clip); }

void OpenAlBackend::ReleaseClip(std::int64_t clipId) {
    auto found = buffers_.find(clipId);
    if (found == buffers_.end()) return;
    // A buffer still attached to a source cannot be deleted: detach it everywhere first.
    for (Voice& voice : voices_) {
        // voice.buffer mirrors what Start attached, so the affected sources are found without
        // asking OpenAL. Those voices stay alive and can start another clip.
        if (!voice.alive || voice.buffer != found->second) continue;
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
        voice.buffer = 0;
    }
    alDeleteBuffers(1, &found->second);
    buffers_.erase(found);
}

}  // namespace engine
