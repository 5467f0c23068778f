#pragma once
// VideoPlayer: a component that plays a clip into its texture, silently. SetClip, then Prepare (or
// Play, which prepares first): preparing happens in the background and isPrepared turns true in a
// later frame; the first picture is then in the texture. While playing, each Update advances the
// playback time by the frame's real (unscaled) delta and shows the picture due, skipping pictures
// the frame rate cannot keep up with when skipOnDrop is on. A looping clip starts over at its end
// until Stop; one that does not loop stops by itself. Stop releases the clip's decoder and leaves
// the texture as it was. A clip that cannot be opened is logged once per Prepare and never becomes
// prepared. Steady playback allocates nothing. Main thread.
#include <memory>

#include "engine/media/video_clip.h"
#include "engine/media/video_frame_source.h"
#include "engine/media/video_texture.h"
#include "engine/scene/component.h"

namespace engine {

class VideoPlayer : public Component {
public:
    // Only None exists: no audio is decoded or played.
    enum class AudioOutputMode { None, AudioSource };

    bool playOnAwake = false;
    bool isLooping = false;
    bool skipOnDrop = true;
    // Kept for callers that route or mute the sound; playback is always silent here.
    AudioOutputMode audioOutputMode = AudioOutputMode::None;
    void EnableAudioTrack(int /*track*/, bool /*enabled*/) {}

    void SetClip(VideoClipRef clip);
    const VideoClipRef& clip() const { return clip_; }

    void Prepare();
    bool isPrepared() const { return prepared_; }
    void Play();
    bool isPlaying() const { return playing_; }
    void Stop();
    // Seconds of playback since Play, counted across loops.
    double time() const { return time_; }

    VideoTexture& texture() { return texture_; }
    const VideoTexture& texture() const { return texture_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override { Stop(); }
    std::shared_ptr<Component> Clone() const override;

private:
    void Release();

    VideoClipRef clip_;
    std::unique_ptr<VideoFrameSource> source_;
    VideoTexture texture_;
    bool prepared_ = false;
    bool playing_ = false;
    bool playWhenPrepared_ = false;
    double time_ = 0.0;
};

}  // namespace engine
