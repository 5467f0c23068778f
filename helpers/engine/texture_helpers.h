#pragma once
// Texture helpers: a texture or render texture made anew at another size with the old one's
// settings, a one-colour block write, a one-pixel texture and a vertical flip of a pixel rectangle.
//
// The reallocations return at once when the size is unchanged, so callers may ask every frame. The
// old texture goes through the engine's deferred destroy; its content is not copied. A size that the
// engine refuses (not positive, or too large) leaves the texture as it was, with one log line.
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/handle.h"

namespace QORHelpers::TextureHelpers {

// A missing render texture becomes one with no depth buffer, ARGB32, clamped, bilinear.
void ReAllocate(engine::Handle<engine::RenderTexture>& rt, int width, int height);
// A missing texture becomes an ARGB32 (Copy) or RGBA32 (CPU) one; an existing one keeps its format.
void ReAllocateCopy(engine::Handle<engine::Texture2D>& rt, int width, int height);
void ReAllocateCPU(engine::Handle<engine::Texture2D>& rt, int width, int height);
void reAllocate(engine::Handle<engine::Texture2D>& rt, int width, int height, engine::TextureFormat format);
// Columns x .. x2 - 1 and rows y .. y2 - 1 in one colour (not applied). Ends before their starts are
// refused with a log line; a block reaching outside the texture is clipped.
void SetPixelBlock(engine::Texture2D& me, int x, int y, int x2, int y2, const engine::Color& color);
// A 1 x 1 texture of the colour, applied without mip levels and no longer readable.
engine::Handle<engine::Texture2D> CreatePixelColor(const engine::Color& color);
// The rectangle flipped vertically inside an image of `height` rows.
engine::Rect SwapY(const engine::Rect& me, int height);

}  // namespace QORHelpers::TextureHelpers
