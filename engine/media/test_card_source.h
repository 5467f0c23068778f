#pragma once
// TestCardSource: the generated clip of VideoClip::Kind::TestCard (see video_clip.h for the
// picture). No thread and no decoder: each picture is drawn when it is due. Ready one frame after
// it was created.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/media/video_frame_source.h"

namespace engine {

class TestCardSource : public VideoFrameSource {
public:
    TestCardSource(const VideoClip& clip, bool looping);

    bool PollPrepared() override;
    bool failed() const override { return false; }
    const std::string& error() const override { return error_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool Present(double time, bool skipOnDrop, VideoTexture& texture) override;
    bool Ended(double time) const override;

    // The red level of picture k of n.
    static std::uint8_t TintOf(int k, int frames);

private:
    void Draw(int picture, VideoTexture& texture);

    int width_;
    int height_;
    double frameRate_;
    int frames_;
    bool looping_;
    std::int64_t createdInFrame_;
    std::int64_t shown_ = -1;            // the last picture put in, counted over loops
    std::vector<std::uint8_t> picture_;  // drawn here, then copied into the texture
    std::string error_;
};

}  // namespace engine
