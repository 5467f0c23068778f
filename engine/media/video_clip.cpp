/*
 * Builds the shared clip descriptions and derives a test card's picture count and display name
 * from them.
 */
#include "engine/media/video_clip.h"

#include <cmath>

namespace engine {

std::string VideoClip::name() const {
    if (kind == Kind::File) return path;
    return "test card " + std::to_string(width) + "x" + std::to_string(height);
}

int VideoClip::testCardFrames() const {
    const long frames = std::lround(seconds * frameRate);
    // The count is at least 1, so taking a picture number modulo it is defined: 0.01 s at 25
    // pictures a second rounds to 0 and becomes 1.
    return frames < 1 ? 1 : static_cast<int>(frames);
}

VideoClipRef VideoFile(std::string path) {
    auto clip = std::make_shared<VideoClip>();
    clip->kind = VideoClip::Kind::File;
    clip->path = std::move(path);
    return clip;
}

VideoClipRef VideoTestCard(int width, int height, double frameRate, double seconds) {
    auto clip = std::make_shared<VideoClip>();
    clip->kind = VideoClip::Kind::TestCard;
    clip->width = width > 0 ? width : 1;
    clip->height = height > 0 ? height : 1;
    clip->frameRate = frameRate > 0.0 ? frameRate : 25.0;
    clip->seconds = seconds > 0.0 ? seconds : 1.0;
    return clip;
}

}  // namespace engine
