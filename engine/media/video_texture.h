#pragma once
// VideoTexture: the picture a video player draws into, as CPU pixels (RGBA, 8 bits per channel, rows
// from the top), with the texture a UI raw image shows it through (gpuTexture). The buffer is sized
// when a clip is prepared and reused for every frame after that; the texture is made once per size and
// refreshed from the newest picture when it is asked for, so a picture nobody shows is never copied.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/handle.h"

namespace engine {

class VideoTexture {
public:
    VideoTexture() = default;
    // A copy takes the pictures, not the texture: each VideoTexture shows its own.
    VideoTexture(const VideoTexture& other);
    VideoTexture& operator=(const VideoTexture& other);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::uint8_t* pixels() const { return pixels_.data(); }
    std::size_t byteCount() const { return pixels_.size(); }
    // Counts the pictures put in.
    std::uint64_t revision() const { return revision_; }
    Color32 Pixel(int x, int y) const;

    // Sizes the buffer (allocates only when it grows), filled with opaque black.
    void Resize(int width, int height);
    void Fill(Color32 colour);
    // Copies a whole picture of the texture's size (RGBA rows of width * 4 bytes).
    void CopyFrom(const std::uint8_t* rgba);

    // The newest picture as a texture (rows bottom-up, as textures hold them), uploaded when a graphics
    // device runs; none while the buffer is empty. The same texture comes back until the size changes.
    Texture* gpuTexture();

private:
    void Changed() { ++revision_; }

    int width_ = 0;
    int height_ = 0;
    std::uint64_t revision_ = 0;
    std::vector<std::uint8_t> pixels_;
    Handle<Texture2D> gpu_;
    std::uint64_t gpuRevision_ = 0;
    std::vector<Color32> bottomUp_;  // the picture flipped for the texture, reused
};

}  // namespace engine
