#pragma once
// VideoFrameSource: the backend of a video player: one opened clip that yields pictures by
// presentation time. Playback time counts from the start and keeps growing across loops; a looping
// source stamps the pictures of every pass with that growing time. Created on Prepare, used and
// destroyed on the main thread; a source may decode on a thread of its own.
#include <memory>
#include <string>

#include "engine/media/video_clip.h"
#include "engine/media/video_texture.h"

namespace engine {

class VideoFrameSource {
public:
    virtual ~VideoFrameSource() = default;

    // Asked once per frame while preparing: true once the first picture can be shown.
    virtual bool PollPrepared() = 0;
    // True when the clip cannot be played; error() says why.
    virtual bool failed() const = 0;
    virtual const std::string& error() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;

    // Puts the picture due at `time` into the texture: with skipOnDrop the newest one whose time has
    // come (older ones are dropped unseen), otherwise the next one in order. False when there is no
    // newer picture to show. Never allocates.
    virtual bool Present(double time, bool skipOnDrop, VideoTexture& texture) = 0;
    // A source that does not loop: true once its last picture has been shown and its time is over.
    virtual bool Ended(double time) const = 0;

    // The source for a clip (a file through FFmpeg, or the test card).
    static std::unique_ptr<VideoFrameSource> Open(const VideoClip& clip, bool looping);
};

}  // namespace engine
