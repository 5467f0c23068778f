#pragma once
// A 2D texture with a CPU copy of its pixels: written texel by texel or in blocks, sent to the GPU by
// Apply. Row 0 is the bottom row (v = 0), column 0 the left one (u = 0).
//
// Formats: RGBA32 and ARGB32 keep four channels (they differ only in the byte order the platform
// would store, which nothing here exposes), RGB24 keeps colour with alpha 1, Alpha8 keeps alpha only
// and reads and samples as (0, 0, 0, a).
//
// Pixel reads and writes outside the texture follow the wrap mode (clamped to the edge, or wrapped
// round). A block write that reaches outside is clipped to the texture with one log line. After
// Apply(..., true) the CPU copy is gone: reads and writes are refused with a log line, and the GPU
// copy is all there is. The CPU copy is kept (and the upload delayed) while no device runs.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/gpu_name.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"

namespace engine {

enum class TextureFormat : std::int32_t { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

class Texture2D final : public Texture {
public:
    // A new texture, owned by the World, filled with transparent black (alpha 1 for RGB24); none,
    // with one log line, for a size that is not accepted.
    static Handle<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                    bool mipChain = true);
    // An independent copy with the same settings and pixels (a GPU-only texture is read back).
    static Handle<Texture2D> CreateCopy(const Texture2D& source);

    Texture2D(int width, int height, TextureFormat format, bool mipChain);
    ~Texture2D() override;

    TextureFormat format() const { return format_; }
    int formatClass() const override {
        return format_ == TextureFormat::RGB24 ? 1 : format_ == TextureFormat::Alpha8 ? 2 : 0;
    }
    bool isReadable() const { return readable_; }
    int mipmapCount() const override { return mipCount_; }

    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Filtered read at texture coordinates (texel centres at (i + 0.5) / size), with the wrap mode.
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, const Color& color);
    // Writes a block of blockWidth x blockHeight colours, row by row from the bottom, at (x, y).
    // Refused when the list is shorter than the block or the block is negative; clipped when it
    // reaches outside the texture.
    bool SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    // The whole texture at once (width x height colours, rows from the bottom).
    bool SetPixels32(std::span<const Color32> colors);
    // The whole texture, rows from the bottom; empty for an unreadable texture.
    bool GetPixels32(std::vector<Color32>& out) const;

    // Sends the CPU copy to the GPU (with its mip levels when updateMipmaps and the texture has a
    // mip chain); with makeNoLongerReadable the CPU copy is dropped afterwards.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

    // Copies the source rectangle of the frame being drawn into (the active render texture, or the
    // screen) into this texture's CPU copy at (destX, destY); the part outside either is clipped.
    // Apply uploads it. False (with a log line) without a running device or a CPU copy.
    bool ReadPixels(const Rect& source, int destX, int destY);

    // The pixels as the GPU holds them (for a texture whose CPU copy is gone); false when it holds none.
    bool ReadBackFromGpu(std::vector<Color32>& out) const;

    std::uint32_t BindForSampling() override;

private:
    int Wrap(int value, int size) const;
    Color32 Stored(const Color32& color) const;
    bool Upload(bool updateMipmaps);

    TextureFormat format_;
    bool mipChain_;
    int mipCount_;
    bool readable_ = true;
    bool dropCopyAfterUpload_ = false;
    bool uploaded_ = false;
    bool lostLogged_ = false;
    std::vector<Color32> pixels_;
    GpuName gpu_;
};

}  // namespace engine
