#pragma once
// VideoClip: what a video player plays: a file decoded with FFmpeg, or a generated test card that
// needs no file and no decoder. Clips are shared, immutable assets (VideoClipRef).
//
// The test card: `frames` = round(seconds x frameRate) pictures; in picture k every pixel's red is
// round(255 k / (frames - 1)), and green and blue form a checkerboard of 8-pixel squares (40 and
// 200). It is ready one frame after it is prepared.
#include <memory>
#include <string>

namespace engine {

struct VideoClip {
    enum class Kind { File, TestCard };
    Kind kind = Kind::File;
    std::string path;  // File: the clip's file
    int width = 64;    // TestCard only
    int height = 64;
    double frameRate = 25.0;
    double seconds = 2.0;

    std::string name() const;
    int testCardFrames() const;
};

using VideoClipRef = std::shared_ptr<const VideoClip>;

VideoClipRef VideoFile(std::string path);
VideoClipRef VideoTestCard(int width, int height, double frameRate, double seconds);

}  // namespace engine
