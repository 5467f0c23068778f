/*
 * Simulates playback by arithmetic on a clock. Each voice keeps a position in clip seconds and the
 * clock reading it belongs to, and Advance brings both up to the present when a voice is queried
 * or stopped, or when its pitch or loop changes. Nothing runs between calls, so a sound that has
 * run out is marked as ended only at the next such call. Ids index voices_, and destroyed slots
 * are reused through free_.
 */
#include "engine/audio/simulated_audio_backend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/scene/time.h"

namespace engine {

SimulatedAudioBackend::SimulatedAudioBackend(Clock clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return Time::realtimeSinceStartupAsDouble(); };
    voices_.reserve(256);
    free_.reserve(256);
    prepared_.reserve(128);
}

SimulatedAudioBackend::VoiceState* SimulatedAudioBackend::Find(VoiceId id) {
    if (id < 0 || static_cast<std::size_t>(id) >= voices_.size() || !voices_[id].alive) return nullptr;
    return &voices_[id];
}

void SimulatedAudioBackend::Advance(VoiceState& state) {
    const double now = clock_();
    if (state.playing) {
        // Pitch scales elapsed time: 1.5 seconds at pitch 2 add 3 seconds of clip. From the start
        // of a 2 second clip, a looping voice wraps to position 1, while any other stops at 2.
        state.position += (now - state.lastClock) * state.pitch;
        if (state.position >= state.clipLength) {
            // A clip of length 0 cannot wrap, as fmod by zero gives NaN, so it ends even when
            // looping.
            if (state.loop && state.clipLength > 0.0) {
                state.position = std::fmod(state.position, state.clipLength);
            } else {
                state.position = state.clipLength;
                state.playing = false;
            }
        }
    }
    state.lastClock = now;
}

VoiceId SimulatedAudioBackend::CreateVoice() {
    VoiceId id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<VoiceId>(voices_.size());
        voices_.emplace_back();
    }
    // Wipes what the slot's previous voice left, including its count of starts.
    voices_[id] = VoiceState{};
    voices_[id].alive = true;
    voices_[id].lastClock = clock_();
    return id;
}

void SimulatedAudioBackend::DestroyVoice(VoiceId voice) {
    VoiceState* state = Find(voice);
    if (state == nullptr) return;
    *state = VoiceState{};
    free_.push_back(voice);
}

void SimulatedAudioBackend::Start(VoiceId voice, const AudioClip& clip, bool loop, float gain, float pitch) {
    VoiceState* state = Find(voice);
    if (state == nullptr) return;
    state->clipId = clip.instanceId();
    state->clipLength = clip.length();
    state->loop = loop;
    state->gain = gain;
    state->pitch = pitch;
    state->position = 0.0;
    // Time before this moment belongs to the previous play and is dropped, so no Advance is
    // needed.
    state->lastClock = clock_();
    state->playing = clip.playable();
    // Counts even when the clip is not playable.
    ++state->starts;
}

void SimulatedAudioBackend::Stop(VoiceId voice) {
    VoiceState* state = Find(voice);
    if (state == nullptr) return;
    Advance(*state);
    state->playing = false;
    // A stopped voice returns to 0, whereas one that ran out stays at its clip's length.
    state->position = 0.0;
}

bool SimulatedAudioBackend::IsPlaying(VoiceId voice) {
    VoiceState* state = Find(voice);
    if (state == nullptr) return false;
    Advance(*state);
    return state->playing;
}

void SimulatedAudioBackend::SetGain(VoiceId voice, float gain) {
    if (VoiceState* state = Find(voice)) state->gain = gain;
}

void SimulatedAudioBackend::SetPitch(VoiceId voice, float pitch) {
    VoiceState* state = Find(voice);
    if (state == nullptr) return;
    Advance(*state);  // the part played so far ran at the old pitch
    state->pitch = pitch;
}

void SimulatedAudioBackend::SetLoop(VoiceId voice, bool loop) {
    VoiceState* state = Find(voice);
    if (state == nullptr) return;
    // Time up to now is settled under the old flag: a clip that has already run out stays ended
    // even if looping is turned on here.
    Advance(*state);
    state->loop = loop;
}

void SimulatedAudioBackend::PrepareClip(const AudioClip& clip) {
    // Each id is kept once, so preparedClipCount counts distinct clips.
    if (std::find(prepared_.begin(), prepared_.end(), clip.instanceId()) == prepared_.end())
        prepared_.push_back(clip.instanceId());
}

void SimulatedAudioBackend::ReleaseClip(std::int64_t clipId) {
    std::erase(prepared_, clipId);
    for (VoiceState& state : voices_) {
        if (state.alive && state.clipId == clipId) {
            state.playing = false;
            state.clipId = 0;
        }
    }
}

// Returns a copy, which later calls do not change.
SimulatedAudioBackend::VoiceState SimulatedAudioBackend::voice(VoiceId id) {
    VoiceState* state = Find(id);
    if (state == nullptr) return VoiceState{};
    Advance(*state);
    return *state;
}

int SimulatedAudioBackend::liveVoiceCount() const {
    // Destroyed slots stay in voices_, so its size would count too many.
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const VoiceState& s) { return s.alive; }));
}

}  // namespace engine
