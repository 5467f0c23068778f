/*
 * Holds an image as a CPU array of texels and mirrors it into an OpenGL texture. Pixel writes
 * change only the array; Upload sends it, called by Apply or by BindForSampling when no current
 * GPU name exists. ReadPixels copies from the frame into the array, and ReadBackFromGpu recovers
 * texels once the array is closed. Writes pass through Stored, so the array holds only values its
 * format can represent. readable_ closes the array to callers at once, while the memory stays
 * until Upload has used it.
 */
#include "engine/render/texture_2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/gl.h"
#include "engine/render/gpu_scratch.h"
#include "engine/render/render_target.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Halves the larger side, rounding down, until it reaches 1, and counts the base level too: 256 x
// 64 gives 9 levels, 5 x 3 gives 3 (5, 2, 1).
int MipLevels(int width, int height) {
    int levels = 1;
    for (int side = std::max(width, height); side > 1; side >>= 1) ++levels;
    return levels;
}

// Matches what Stored would return for transparent black, so untouched texels and written ones
// follow the same alpha rule.
Color32 Blank(TextureFormat format) {
    return format == TextureFormat::RGB24 ? Color32(0, 0, 0, 255) : Color32(0, 0, 0, 0);
}

}  // namespace

Handle<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipChain) {
    if (!SizeAccepted(width, height, "Texture2D")) return {};
    return World::Instance().AdoptAsset(std::make_shared<Texture2D>(width, height, format, mipChain));
}

// The copy has its own CPU array and is readable even when the source is not. Its pixels reach the
// GPU only at a later Apply or first bind.
Handle<Texture2D> Texture2D::CreateCopy(const Texture2D& source) {
    Handle<Texture2D> copy = Create(source.width(), source.height(), source.format(), source.mipChain_);
    if (!copy) return copy;
    copy->SetName(source.name());
    copy->SetFilterMode(source.filterMode());
    copy->SetWrapMode(source.wrapMode());
    copy->anisoLevel = source.anisoLevel;
    std::vector<Color32> pixels;
    // The order matters: the CPU array is tried first, and the GPU read-back runs only when that
    // array is closed. If both fail, the copy keeps its blank fill.
    if (source.GetPixels32(pixels) || source.ReadBackFromGpu(pixels)) copy->SetPixels32(pixels);
    return copy;
}

// Sides below 1 are raised to 1, so 0 x 5 becomes 1 x 5 with five texels. The array therefore
// never starts empty, and Upload can take an empty one to mean that it was dropped.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(std::max(width, 1), std::max(height, 1)),
      format_(format),
      mipChain_(mipChain),
      mipCount_(mipChain ? MipLevels(width_, height_) : 1),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Blank(format)) {}

Texture2D::~Texture2D() {
    // OpenGL may reuse texture names, so a name that is no longer current must not be deleted: it
    // could denote another texture by now.
    if (gpu_.current()) {
        const GLuint name = gpu_.name;
        glDeleteTextures(1, &name);
    }
}

// Maps any coordinate into 0..size-1; size must be at least 1. In C++ the remainder keeps the sign
// of the dividend, hence the added size: with size 4, -1 gives -1, then 3, and 5 gives 1. Every
// mode other than Repeat clamps, giving 0 and 3 for the same inputs.
int Texture2D::Wrap(int value, int size) const {
    if (wrapMode() == TextureWrapMode::Repeat) return ((value % size) + size) % size;
    return std::clamp(value, 0, size - 1);
}

// Reduces a colour to what the format keeps: (10, 20, 30, 40) becomes (10, 20, 30, 255) for RGB24
// and (0, 0, 0, 40) for Alpha8.
Color32 Texture2D::Stored(const Color32& color) const {
    switch (format_) {
        case TextureFormat::RGB24:
            return {color.r, color.g, color.b, 255};
        case TextureFormat::Alpha8:
            return {0, 0, 0, color.a};
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
            break;
    }
    return color;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (!readable_) {
        Log::Error(LogChannel::Render,
                   "Texture2D '" + name() + "': GetPixel on a texture that is no longer readable");
        return {};
    }
    // Rows lie end to end from the bottom. In a 4 x 4 texture, (5, -1) reads index 3 when clamped
    // and index 13 (row 3, column 1) when repeated.
    const std::size_t index =
        static_cast<std::size_t>(Wrap(y, height_)) * static_cast<std::size_t>(width_) + Wrap(x, width_);
    return pixels_[index];
}

Color Texture2D::GetPixel(int x, int y) const { return Color(GetPixel32(x, y)); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (!readable_) {
        Log::Error(LogChannel::Render,
                   "Texture2D '" + name() + "': GetPixelBilinear on a texture that is no longer readable");
        return {};
    }
    // Subtracting half a texel puts whole numbers on texel centres. With width 4, u = 0.5 gives x
    // = 1.5, an equal mix of columns 1 and 2.
    const float x = u * static_cast<float>(width_) - 0.5f;
    const float y = v * static_cast<float>(height_) - 0.5f;
    // Floor rather than a plain cast, which truncates towards zero: u = 0 gives x = -0.5, which
    // must become column -1 with weight 0.5, not column 0 with weight -0.5.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const float tx = x - fx;
    const float ty = y - fy;
    // Blends along x in both rows, then along y. Neighbours may lie outside the texture; GetPixel
    // wraps each one separately, so Repeat mixes the last column with the first.
    const Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (!readable_) {
        Log::Error(LogChannel::Render,
                   "Texture2D '" + name() + "': SetPixel on a texture that is no longer readable");
        return;
    }
    const std::size_t index =
        static_cast<std::size_t>(Wrap(y, height_)) * static_cast<std::size_t>(width_) + Wrap(x, width_);
    pixels_[index] = Stored(Color32(color));
}

bool Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
    if (!readable_) {
        Log::Error(LogChannel::Render,
                   "Texture2D '" + name() + "': SetPixels on a texture that is no longer readable");
        return false;
    }
    // Negative sides are tested first, because the casts would turn them into huge unsigned
    // values. A longer list is accepted and its surplus ignored.
    if (blockWidth < 0 || blockHeight < 0 ||
        colors.size() < static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight)) {
        Log::Error(LogChannel::Render, "Texture2D '" + name() + "': SetPixels refused a block of " +
                                           std::to_string(blockWidth) + " x " + std::to_string(blockHeight) +
                                           " with " + std::to_string(colors.size()) + " colours");
        return false;
    }
    // The written range is half open. A block 4 wide at x = -1 on a texture 8 wide gives x0 = 0
    // and x1 = 3, so three columns are written. A block wholly outside runs no iterations and
    // still returns true.
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = std::min(x + blockWidth, width_);
    const int y1 = std::min(y + blockHeight, height_);
    if (x0 != x || y0 != y || x1 != x + blockWidth || y1 != y + blockHeight) {
        Log::Warning(LogChannel::Render, "Texture2D '" + name() + "': SetPixels block at (" +
                                             std::to_string(x) + ", " + std::to_string(y) + ") of " +
                                             std::to_string(blockWidth) + " x " +
                                             std::to_string(blockHeight) + " clipped to the texture's " +
                                             std::to_string(width_) + " x " + std::to_string(height_));
    }
    for (int row = y0; row < y1; ++row) {
        for (int column = x0; column < x1; ++column) {
            // The source index uses the unclipped x, y and blockWidth, so the remaining texels
            // keep their own colours: in a block at x = -1, texture column 0 takes block column 1.
            const std::size_t from =
                static_cast<std::size_t>(row - y) * static_cast<std::size_t>(blockWidth) +
                static_cast<std::size_t>(column - x);
            pixels_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + column] =
                Stored(Color32(colors[from]));
        }
    }
    return true;
}

bool Texture2D::SetPixels32(std::span<const Color32> colors) {
    if (!readable_) {
        Log::Error(LogChannel::Render,
                   "Texture2D '" + name() + "': SetPixels32 on a texture that is no longer readable");
        return false;
    }
    // The count must match exactly, unlike in SetPixels, because there is no block size to say
    // which colours belong where.
    if (colors.size() != pixels_.size()) {
        Log::Error(LogChannel::Render, "Texture2D '" + name() + "': SetPixels32 refused " +
                                           std::to_string(colors.size()) + " colours for " +
                                           std::to_string(pixels_.size()) + " texels");
        return false;
    }
    for (std::size_t i = 0; i < colors.size(); ++i) pixels_[i] = Stored(colors[i]);
    return true;
}

bool Texture2D::GetPixels32(std::vector<Color32>& out) const {
    // Cleared before the test, so a refused call leaves no old pixels behind. Refusal is silent;
    // CreateCopy uses the false result to turn to the GPU.
    out.clear();
    if (!readable_) return false;
    out.assign(pixels_.begin(), pixels_.end());
    return true;
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    if (!readable_) {
        Log::Error(LogChannel::Render,
                   "Texture2D '" + name() + "': Apply on a texture that is no longer readable");
        return;
    }
    // Only flags change here. The array must survive until Upload has read it, which may happen
    // much later, from BindForSampling.
    if (makeNoLongerReadable) {
        readable_ = false;
        dropCopyAfterUpload_ = true;
    }
    // Without a device the copy waits for the first time the texture is drawn.
    if (GraphicsDevice::isRunning()) Upload(updateMipmaps);
}

bool Texture2D::Upload(bool updateMipmaps) {
    if (pixels_.empty()) return false;
    GLuint name = gpu_.name;
    const bool fresh = !gpu_.Refresh();
    if (fresh) {
        glGenTextures(1, &name);
        gpu_.Adopt(name);
        // uploaded_ describes the current name only. A new name has no storage or parameters, so
        // clearing the flag sends it through the full setup below.
        uploaded_ = false;
    }
    glBindTexture(GL_TEXTURE_2D, name);
    GLint internalFormat = GL_RGBA8;
    GLenum layout = GL_RGBA;
    int bytesPerTexel = 4;
    // Four-channel formats are sent straight from the array, which relies on Color32 being four
    // bytes in r, g, b, a order.
    const std::uint8_t* data = reinterpret_cast<const std::uint8_t*>(pixels_.data());
    if (format_ == TextureFormat::RGB24 || format_ == TextureFormat::Alpha8) {
        bytesPerTexel = format_ == TextureFormat::RGB24 ? 3 : 1;
        internalFormat = format_ == TextureFormat::RGB24 ? GL_RGB8 : GL_R8;
        layout = format_ == TextureFormat::RGB24 ? GL_RGB : GL_RED;
        // Narrower formats are packed first: a 2 x 2 texture takes 12 bytes as RGB24 and 4 as
        // Alpha8.
        std::vector<std::uint8_t>& packed = GpuScratch::Bytes(pixels_.size() * bytesPerTexel);
        for (std::size_t i = 0; i < pixels_.size(); ++i) {
            if (bytesPerTexel == 1) {
                packed[i] = pixels_[i].a;
            } else {
                packed[i * 3] = pixels_[i].r;
                packed[i * 3 + 1] = pixels_[i].g;
                packed[i * 3 + 2] = pixels_[i].b;
            }
        }
        data = packed.data();
    }
    // Packed rows have no padding. With OpenGL's default alignment of 4, a 3-texel RGB24 row of 9
    // bytes would be read as 12, skewing the rows after it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!uploaded_) {
        glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width_, height_, 0, layout, GL_UNSIGNED_BYTE, data);
        if (format_ == TextureFormat::Alpha8) {
            // Alpha only: the one stored channel samples as alpha over black.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ZERO);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ZERO);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ZERO);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
        // Limits sampling to level 0; otherwise a mipmapping filter would treat the single-level
        // texture as incomplete.
        if (!mipChain_) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, layout, GL_UNSIGNED_BYTE, data);
    }
    // A mip chain is built at the first upload (an incomplete chain would sample black) and then
    // only when asked for.
    if (mipChain_ && (updateMipmaps || !uploaded_)) glGenerateMipmap(GL_TEXTURE_2D);
    WriteSamplerState(mipChain_, !uploaded_);
    // Set only now, because the storage, mipmap and sampler steps above all read the old value to
    // recognise a first upload.
    uploaded_ = true;
    // Counts level 0 only, and must run before the array is released below, since it reads its
    // size.
    GraphicsDevice::CountUpload(static_cast<std::int64_t>(pixels_.size()) * bytesPerTexel);
    if (dropCopyAfterUpload_) {
        dropCopyAfterUpload_ = false;
        // Swapping with an empty vector releases the memory, whereas clear() would keep the
        // capacity.
        std::vector<Color32>().swap(pixels_);
    }
    return true;
}

std::uint32_t Texture2D::BindForSampling() {
    if (!gpu_.current()) {
        if (!Upload(false)) {
            // Nothing resets this flag, so a texture drawn every frame logs the loss once.
            if (!lostLogged_) {
                lostLogged_ = true;
                Log::Error(LogChannel::Render,
                           "Texture2D '" + name() + "': its GPU copy is gone and it keeps no CPU copy");
            }
            glBindTexture(GL_TEXTURE_2D, 0);
            return 0;
        }
        // Upload has already bound the texture and written its sampler state.
        return gpu_.name;
    }
    glBindTexture(GL_TEXTURE_2D, gpu_.name);
    WriteSamplerState(mipChain_, false);
    return gpu_.name;
}

bool Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    if (!readable_) {
        Log::Error(LogChannel::Render,
                   "Texture2D '" + name() + "': ReadPixels into a texture that is no longer readable");
        return false;
    }
    if (!GraphicsDevice::isRunning()) {
        Log::Error(LogChannel::Render,
                   "Texture2D '" + name() + "': ReadPixels without a running graphics device");
        return false;
    }
    int targetWidth = 0;
    int targetHeight = 0;
    // Comes before the clipping, which needs the size of the frame being read.
    RenderTarget::BindActiveForReading(targetWidth, targetHeight);
    int sx = static_cast<int>(source.x);
    int sy = static_cast<int>(source.y);
    int w = static_cast<int>(source.width);
    int h = static_cast<int>(source.height);
    // Clip against the frame read from, then against this texture.
    if (sx < 0) {
        // Moves the destination by the amount cut off, so remaining pixels land where they would
        // have: sx = -3, w = 10, destX = 0 becomes sx = 0, w = 7, destX = 3.
        destX -= sx;
        w += sx;
        sx = 0;
    }
    if (sy < 0) {
        destY -= sy;
        h += sy;
        sy = 0;
    }
    w = std::min(w, targetWidth - sx);
    h = std::min(h, targetHeight - sy);
    if (destX < 0) {
        // The mirror case: destX = -2 with sx = 0, w = 7 becomes sx = 2, w = 5. The sum sx + w is
        // unchanged, so the limit against the frame still holds.
        sx -= destX;
        w += destX;
        destX = 0;
    }
    if (destY < 0) {
        sy -= destY;
        h += destY;
        destY = 0;
    }
    w = std::min(w, width_ - destX);
    h = std::min(h, height_ - destY);
    // Clipping can leave zero or negative sides, which must be caught before they size the buffer.
    if (w <= 0 || h <= 0) {
        Log::Warning(LogChannel::Render,
                     "Texture2D '" + name() + "': ReadPixels of a rectangle outside the frame or texture");
        return false;
    }
    std::vector<std::uint8_t>& bytes = GpuScratch::Bytes(static_cast<std::size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(sx, sy, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            const std::uint8_t* p = &bytes[(static_cast<std::size_t>(row) * w + column) * 4];
            // OpenGL returns rows from the bottom, the same order as the array, so no flip is
            // needed.
            pixels_[static_cast<std::size_t>(destY + row) * width_ + destX + column] =
                Stored(Color32(p[0], p[1], p[2], p[3]));
        }
    }
    return true;
}

bool Texture2D::ReadBackFromGpu(std::vector<Color32>& out) const {
    out.clear();
    if (!gpu_.current() || !uploaded_) return false;
    RenderTarget::ReadTexture(gpu_.name, width_, height_, out);
    // An alpha-only texture holds its one channel in red.
    for (Color32& texel : out)
        texel = format_ == TextureFormat::Alpha8 ? Color32(0, 0, 0, texel.r) : Stored(texel);
    return !out.empty();
}

}  // namespace engine
