#pragma once
// MusicMixer: one channel of looped music, apart from the audio manager's music source: an audio source
// whose volume it ramps up (StartPlaying, from 0) or down (StopPlaying) by its fade speed per second of
// unpaused time, once a frame in the Last phase. A fade in stops at volume 1; a fade out that reaches 0
// stops the source and clears its clip (the volume stays where the last step left it), so a channel
// counts as busy until its fade out has ended. A channel without a source does nothing. Main thread only.
#include <memory>

#include "core/lumo_behavior.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"

class MusicMixer : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_LastSingle {
public:
    // The channel's source.
    engine::Handle<engine::AudioSource> asource;
    // Volume change per second during a fade.
    float fadeSpeed = 0.4f;
    // +1 fading in, -1 fading out, 0 still.
    float fadeDirection = 0.0f;

    // Plays the clip from volume 0, fading in at speed.
    void StartPlaying(const engine::Handle<engine::AudioClip>& clip, float speed);
    // Fades out at speed.
    void StopPlaying(float speed);
    // The source has a clip (it plays, or still fades out).
    bool IsPlaying() const;

    void OnLastUpdate() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};
