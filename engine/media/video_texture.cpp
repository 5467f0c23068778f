#include "engine/media/video_texture.h"

#include <cstring>

namespace engine {

Color32 VideoTexture::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void VideoTexture::Resize(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    Fill(Color32{0, 0, 0, 255});
}

void VideoTexture::Fill(Color32 colour) {
    for (std::size_t i = 0; i + 3 < pixels_.size(); i += 4) {
        pixels_[i] = colour.r;
        pixels_[i + 1] = colour.g;
        pixels_[i + 2] = colour.b;
        pixels_[i + 3] = colour.a;
    }
    Changed();
}

void VideoTexture::CopyFrom(const std::uint8_t* rgba) {
    if (!pixels_.empty()) std::memcpy(pixels_.data(), rgba, pixels_.size());
    Changed();
}

void VideoTexture::Changed() {
    ++revision_;
    if (uploader_ != nullptr) uploader_->Upload(*this);
}

}  // namespace engine
