/*
 * Computes a clip's pictures by arithmetic when playback time asks for them. Present turns the
 * time into a picture number, moves shown_ forward and has Draw fill a private RGBA buffer that is
 * then copied into the texture. The number keeps growing across loops, and only the drawing wraps
 * it by the frame count.
 */
#include "engine/media/test_card_source.h"

#include <cmath>

#include "engine/scene/time.h"

namespace engine {

TestCardSource::TestCardSource(const VideoClip& clip, bool looping)
    : width_(clip.width),
      height_(clip.height),
      frameRate_(clip.frameRate),
      frames_(clip.testCardFrames()),
      looping_(looping),
      createdInFrame_(Time::frameCount()),
      picture_(static_cast<std::size_t>(width_) * height_ * 4) {}

bool TestCardSource::PollPrepared() { return Time::frameCount() > createdInFrame_; }

std::uint8_t TestCardSource::TintOf(int k, int frames) {
    if (frames <= 1) return 0;
    // At least two frames here, so the divisor is not zero: picture 2 of 5 gives lround(127.5) =
    // 128.
    return static_cast<std::uint8_t>(std::lround(255.0 * k / (frames - 1)));
}

bool TestCardSource::Present(double time, bool skipOnDrop, VideoTexture& texture) {
    // Picture n (counted over loops) is due from n / frameRate on.
    std::int64_t due = static_cast<std::int64_t>(std::floor(time * frameRate_ + 1e-9));
    if (due < 0) due = 0;
    if (!looping_ && due >= frames_) due = frames_ - 1;
    if (due <= shown_) return false;
    // With picture 3 shown and 7 due, skipping jumps to 7, while playing in order gives 4 and
    // catches up one picture per call.
    const std::int64_t next = skipOnDrop ? due : shown_ + 1;
    shown_ = next;
    Draw(static_cast<int>(next % frames_), texture);
    return true;
}

bool TestCardSource::Ended(double time) const { return !looping_ && time * frameRate_ >= frames_; }

void TestCardSource::Draw(int picture, VideoTexture& texture) {
    // CopyFrom reads as many bytes as the texture holds, so the sizes must match before picture_
    // is handed over.
    if (texture.width() != width_ || texture.height() != height_) return;
    const std::uint8_t red = TintOf(picture, frames_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const bool light = ((x / 8) + (y / 8)) % 2 == 0;
            std::uint8_t* p = picture_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
            p[0] = red;
            p[1] = light ? 200 : 40;
            p[2] = light ? 200 : 40;
            p[3] = 255;
        }
    }
    texture.CopyFrom(picture_.data());
}

}  // namespace engine
