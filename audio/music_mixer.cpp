/*
 * Fades one audio source in or out. StartPlaying and StopPlaying record a direction and speed, and
 * OnLastUpdate moves the volume until it reaches an end. The source's clip doubles as the busy
 * flag that MusicSetups reads through IsPlaying.
 */
#include "audio/music_mixer.h"

#include <algorithm>

#include "core/tick.h"
#include "engine/scene/log.h"

void MusicMixer::StartPlaying(const engine::Handle<engine::AudioClip>& clip, float speed) {
    fadeSpeed = speed;
    fadeDirection = 1.0f;
    engine::AudioSource* source = asource.Get();
    if (source == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Ui,
                                 "MusicMixer: a channel has no audio source; it plays nothing");
        return;
    }
    source->SetClip(clip);
    source->SetVolume(0.0f);
    source->Play();
}

void MusicMixer::StopPlaying(float speed) {
    fadeSpeed = speed;
    fadeDirection = -1.0f;
}

bool MusicMixer::IsPlaying() const {
    const engine::AudioSource* source = asource.Get();
    return source != nullptr && source->clip().IsSet();
}

void MusicMixer::OnLastUpdate() {
    if (fadeDirection == 0.0f) return;
    engine::AudioSource* source = asource.Get();
    if (source == nullptr) return;
    // At speed 0.2, a frame of 0.02 s moves the volume by 0.004; the clamp stops a long frame from
    // overshooting.
    const float v = std::clamp(
        source->volume() + fadeDirection * fadeSpeed * QORCore::Tick::fDeltaUnpausedTick(), 0.0f, 1.0f);
    if (v <= 0.0f) {
        fadeDirection = 0.0f;
        source->Stop();
        // Without this the channel would count as busy for good.
        source->SetClip(engine::Handle<engine::AudioClip>());
        return;
    }
    source->SetVolume(v);
    if (v >= 1.0f) fadeDirection = 0.0f;
}
