#pragma once
// A texture that cameras draw into: an RGBA colour buffer with a depth buffer of 0, 16, 24 or 32
// bits. It is made on the GPU when first drawn into or sampled (Create makes it at once when a device
// runs); its contents live on the GPU only. Texture2D::ReadPixels copies from the active one.
#include <cstdint>

#include "engine/render/gpu_name.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"

namespace engine {

enum class RenderTextureFormat : std::int32_t { ARGB32 = 0, Default = 7 };

class RenderTexture final : public Texture {
public:
    // A new render texture owned by the World; none, with one log line, for a size that is not
    // accepted or a depth other than 0, 16, 24 or 32.
    static Handle<RenderTexture> Create(int width, int height, int depth,
                                        RenderTextureFormat format = RenderTextureFormat::ARGB32);

    RenderTexture(int width, int height, int depth, RenderTextureFormat format);
    ~RenderTexture() override;

    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    int mipmapCount() const override { return 1; }
    // Multisampling is not offered: kept for callers that set it.
    int antiAliasing = 1;

    // Makes the GPU buffers now (a running device is needed); true when they exist.
    bool Create();
    bool IsCreated() const { return colour_.current(); }
    void Release();

    // The target that ReadPixels reads from and that draws go to outside a camera; null is the screen.
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);

    // The renderer's side: binds the framebuffer for drawing (false when it cannot be made).
    bool BindAsTarget();
    std::uint32_t framebuffer();
    std::uint32_t BindForSampling() override;

private:
    int depth_;
    RenderTextureFormat format_;
    GpuName colour_;
    GpuName depthBuffer_;
    GpuName framebuffer_;
};

}  // namespace engine
