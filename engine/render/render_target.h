#pragma once
// Where draws and read-backs go: the screen (the window's default framebuffer) or a render texture.
// Read-backs come in GL's row order, bottom row first.
#include <cstdint>
#include <vector>

#include "engine/math/color.h"

namespace engine {

class RenderTexture;

class RenderTarget {
public:
    // Binds the target's framebuffer (null: the screen) and gives its size; false when a render
    // texture cannot be made (the screen is bound then).
    static bool Bind(RenderTexture* target, int& width, int& height);
    // Binds RenderTexture::active() (or the screen) and gives its size.
    static void BindActiveForReading(int& width, int& height);
    // The RGBA bytes of a rectangle of the target, bottom row first; false when nothing was read.
    static bool ReadRGBA(RenderTexture* target, int x, int y, int width, int height,
                         std::vector<std::uint8_t>& out);
    // The texels of a GL texture of that size, bottom row first (through a temporary framebuffer).
    static void ReadTexture(std::uint32_t texture, int width, int height, std::vector<Color32>& out);
    // The framebuffer bound for drawing, as draw variants tell targets apart (DrawVariant::target): 0 the
    // screen, 1 + its depth bits a render texture. Whatever binds a framebuffer says so (NoteBound).
    static std::uint32_t boundKind();
    static void NoteBound(std::uint32_t kind);
};

}  // namespace engine
