/*
 * Chooses the playback backend by clip kind, so that callers deal with the VideoFrameSource
 * interface alone.
 */
#include "engine/media/video_frame_source.h"

#include "engine/media/ffmpeg_frame_source.h"
#include "engine/media/test_card_source.h"

namespace engine {

std::unique_ptr<VideoFrameSource> VideoFrameSource::Open(const VideoClip& clip, bool looping) {
    if (clip.kind == VideoClip::Kind::TestCard) return std::make_unique<TestCardSource>(clip, looping);
    return std::make_unique<FfmpegFrameSource>(clip.path, looping);
}

}  // namespace engine
