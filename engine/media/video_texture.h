#pragma once
// VideoTexture: the picture a video player draws into, as CPU pixels (RGBA, 8 bits per channel, rows
// from the top). The renderer makes the GPU copy: it installs an Uploader, which is handed every
// new picture on the main thread; until one is installed the pixels are only kept here. The buffer
// is sized when a clip is prepared and reused for every frame after that.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/color.h"

namespace engine {

class VideoTexture {
public:
    class Uploader {
    public:
        virtual ~Uploader() = default;
        virtual void Upload(const VideoTexture& texture) = 0;
    };
    // Not owned; null (the default) keeps the pixels on the CPU only.
    static void SetUploader(Uploader* uploader) { uploader_ = uploader; }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::uint8_t* pixels() const { return pixels_.data(); }
    std::size_t byteCount() const { return pixels_.size(); }
    // Counts the pictures put in; the renderer uploads again when it changes.
    std::uint64_t revision() const { return revision_; }
    Color32 Pixel(int x, int y) const;

    // Sizes the buffer (allocates only when it grows), filled with opaque black.
    void Resize(int width, int height);
    void Fill(Color32 colour);
    // Copies a whole picture of the texture's size (RGBA rows of width * 4 bytes).
    void CopyFrom(const std::uint8_t* rgba);

private:
    void Changed();

    static inline Uploader* uploader_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t revision_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
