#pragma once
// Textures: the common base (size, filtering, wrapping) of 2D textures and render textures.
//
// Filtering and wrapping are read when the texture is sampled; anisoLevel is kept for the callers
// that set it and has no effect here. A texture is an engine asset: made by its kind's Create (the
// World owns it from then on), destroyed with World::Destroy (QOREngine::Destroy), referred to by
// Handle. Main thread only.
#include <cstdint>

#include "engine/scene/object.h"

namespace engine {

enum class FilterMode : std::int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : std::int32_t { Repeat = 0, Clamp = 1 };

class Texture : public Object {
public:
    // Sides above this (or above the driver's limit) are refused.
    static constexpr int kMaxSize = 16384;

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode);
    int anisoLevel = 1;
    virtual int mipmapCount() const = 0;
    // How the GPU stores the texels, as draws tell textures apart (DrawVariant): 0 RGBA of 8 bits a channel
    // (render textures too), 1 RGB, 2 alpha only, 3 a cube.
    virtual int formatClass() const { return 0; }

    // The renderer's side: the GL texture ready to sample on the bound unit, with this texture's
    // filter and wrap modes; 0 when it has nothing to show (the renderer then samples black).
    virtual std::uint32_t BindForSampling() = 0;

    // True for a width and height the renderer accepts; logs one line naming `what` otherwise.
    static bool SizeAccepted(int width, int height, const char* what);

protected:
    Texture(int width, int height) : width_(width), height_(height) {}
    // Writes the filter and wrap modes into the texture bound on the active unit (its 2D texture, or its
    // cube texture for `cube`) when they changed since the last write (or always when `force`).
    void WriteSamplerState(bool hasMips, bool force, bool cube = false);
    void MarkSamplerDirty() { samplerDirty_ = true; }

    int width_;
    int height_;

private:
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Clamp;
    bool samplerDirty_ = true;
};

}  // namespace engine
