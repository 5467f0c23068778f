/*
 * Replaces textures when their size changes, and writes or creates areas of a single colour. Both
 * reallocations follow one order: read the old settings, return if the size matches, check the new
 * size, destroy, create, then restore filter and wrap. The caller's handle is overwritten in
 * place, so a raw pointer taken from it earlier must be fetched again. The Copy and CPU forms
 * differ only in the format used when no texture exists yet.
 */
#include "helpers/engine/texture_helpers.h"

#include <string>
#include <vector>

#include "core/qor_engine.h"
#include "engine/scene/log.h"

namespace QORHelpers::TextureHelpers {

void ReAllocate(engine::Handle<engine::RenderTexture>& rt, int width, int height) {
    // Defaults for an empty handle; a live texture replaces all four below.
    int depth = 0;
    engine::RenderTextureFormat format = engine::RenderTextureFormat::ARGB32;
    engine::TextureWrapMode wrap = engine::TextureWrapMode::Clamp;
    engine::FilterMode filter = engine::FilterMode::Bilinear;
    if (engine::RenderTexture* old = rt.Get()) {
        depth = old->depth();
        format = old->format();
        wrap = old->wrapMode();
        filter = old->filterMode();
        if (old->width() == width && old->height() == height) return;
    }
    // Must stay ahead of the destroy: a refused size returns here with the old texture still in
    // the handle.
    if (!engine::Texture::SizeAccepted(width, height, "TextureHelpers.ReAllocate")) return;
    QORCore::QOREngine::Destroy(rt.Get());
    rt = engine::RenderTexture::Create(width, height, depth, format);
    if (!rt) return;
    // Create is given neither filter nor wrap, so both are put back from the locals saved before
    // the old texture was destroyed.
    rt->SetFilterMode(filter);
    rt->SetWrapMode(wrap);
}

void reAllocate(engine::Handle<engine::Texture2D>& rt, int width, int height, engine::TextureFormat format) {
    bool mipChain = false;
    engine::TextureWrapMode wrap = engine::TextureWrapMode::Clamp;
    engine::FilterMode filter = engine::FilterMode::Bilinear;
    if (engine::Texture2D* old = rt.Get()) {
        format = old->format();
        // More than one level means the old texture had a mip chain, so the new one is created
        // with a chain too.
        mipChain = old->mipmapCount() > 1;
        wrap = old->wrapMode();
        filter = old->filterMode();
        if (old->width() == width && old->height() == height) return;
    }
    if (!engine::Texture::SizeAccepted(width, height, "TextureHelpers.reAllocate")) return;
    QORCore::QOREngine::Destroy(rt.Get());
    rt = engine::Texture2D::Create(width, height, format, mipChain);
    if (!rt) return;
    rt->SetFilterMode(filter);
    rt->SetWrapMode(wrap);
}

void ReAllocateCopy(engine::Handle<engine::Texture2D>& rt, int width, int height) {
    reAllocate(rt, width, height, engine::TextureFormat::ARGB32);
}

void ReAllocateCPU(engine::Handle<engine::Texture2D>& rt, int width, int height) {
    reAllocate(rt, width, height, engine::TextureFormat::RGBA32);
}

void SetPixelBlock(engine::Texture2D& me, int x, int y, int x2, int y2, const engine::Color& color) {
    // The ends are exclusive: (2, 1) to (5, 3) gives w = 3, h = 2 and six colours. Equal ends pass
    // the check below and give an empty block.
    const int w = x2 - x;
    const int h = y2 - y;
    if (w < 0 || h < 0) {
        engine::Log::Warning(engine::LogChannel::Helpers,
                             "TextureHelpers.SetPixelBlock: refused the block (" + std::to_string(x) + ", " +
                                 std::to_string(y) + ") to (" + std::to_string(x2) + ", " +
                                 std::to_string(y2) + "): its ends lie before its starts");
        return;
    }
    // One reused block of colours: filling lookup textures block by block allocates once.
    static std::vector<engine::Color> block;
    // Resets both length and contents, so no colour from an earlier call remains. The buffer is
    // shared by all calls, which therefore must not overlap.
    block.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), color);
    me.SetPixels(x, y, w, h, block);
}

engine::Handle<engine::Texture2D> CreatePixelColor(const engine::Color& color) {
    engine::Handle<engine::Texture2D> texture = engine::Texture2D::Create(1, 1);
    texture->SetPixel(0, 0, color);
    texture->Apply(false, true);
    return texture;
}

engine::Rect SwapY(const engine::Rect& me, int height) {
    const float lower = static_cast<float>(height) - me.yMax() - 1.0f;
    const float upper = static_cast<float>(height) - me.yMin() - 1.0f;
    return engine::Rect(me.x, lower, me.width, upper - lower);
}

}  // namespace QORHelpers::TextureHelpers
