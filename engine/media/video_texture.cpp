/*
 * Holds the current picture as CPU pixels and mirrors it into a GPU texture on request. Every
 * change of the pixels raises revision_, and gpuTexture compares that with the revision it last
 * uploaded, so several pictures between two requests cost one upload and an unchanged picture
 * costs none.
 */
#include "engine/media/video_texture.h"

#include <cstring>

#include "engine/scene/world.h"

namespace engine {

VideoTexture::VideoTexture(const VideoTexture& other)
    : width_(other.width_), height_(other.height_), revision_(other.revision_), pixels_(other.pixels_) {}

VideoTexture& VideoTexture::operator=(const VideoTexture& other) {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
    // Raises this object's own counter instead of taking the other's, which could equal
    // gpuRevision_ and leave the old picture on an existing texture.
    Changed();
    return *this;
}

Color32 VideoTexture::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void VideoTexture::Resize(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    // A zero side gives an empty buffer, for which gpuTexture returns null.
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
    // The source must hold at least width * height * 4 bytes, as the length comes from this buffer
    // alone.
    if (!pixels_.empty()) std::memcpy(pixels_.data(), rgba, pixels_.size());
    Changed();
}

Texture* VideoTexture::gpuTexture() {
    if (pixels_.empty()) return nullptr;
    if (!gpu_ || gpu_->width() != width_ || gpu_->height() != height_) {
        if (gpu_) World::Instance().Destroy(gpu_.Get());  // a picture of another size
        gpu_ = Texture2D::Create(width_, height_, TextureFormat::RGBA32, false);
        if (!gpu_) return nullptr;
        gpu_->SetName("VideoTexture");
        gpu_->SetWrapMode(TextureWrapMode::Clamp);
        // Any value other than revision_ forces the upload below; at revision 0 the unsigned
        // subtraction wraps and still differs.
        gpuRevision_ = revision_ - 1;  // a new texture takes the picture
    }
    if (gpuRevision_ != revision_) {
        gpuRevision_ = revision_;
        bottomUp_.resize(static_cast<std::size_t>(width_) * height_);
        for (int y = 0; y < height_; ++y) {
            // Reads the rows in reverse: with a height of 4, output row 0 comes from picture row
            // 3.
            const std::uint8_t* row = pixels_.data() + static_cast<std::size_t>(height_ - 1 - y) * width_ * 4;
            Color32* out = bottomUp_.data() + static_cast<std::size_t>(y) * width_;
            for (int x = 0; x < width_; ++x, row += 4) out[x] = Color32(row[0], row[1], row[2], row[3]);
        }
        gpu_->SetPixels32(bottomUp_);
        gpu_->Apply(false);
    }
    return gpu_.Get();
}

}  // namespace engine
