/*
 * Chooses the framebuffer that draws and reads use, and copies pixels back from it. The kind of
 * the bound framebuffer is kept in one shared value, which has to be updated with every
 * glBindFramebuffer or it would describe the wrong target. The reads change the binding and do not
 * restore it, so a caller in the middle of drawing must bind its target again.
 */
#include "engine/render/render_target.h"

#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {
std::uint32_t& Bound() {
    static std::uint32_t kind = 0;
    return kind;
}
}  // namespace

std::uint32_t RenderTarget::boundKind() { return Bound(); }
void RenderTarget::NoteBound(std::uint32_t kind) { Bound() = kind; }

bool RenderTarget::Bind(RenderTexture* target, int& width, int& height) {
    if (target != nullptr && target->BindAsTarget()) {
        width = target->width();
        height = target->height();
        return true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    NoteBound(0);
    width = GraphicsDevice::screenWidth();
    height = GraphicsDevice::screenHeight();
    // Screen sizes were given in both cases; only a render texture that could not be bound counts
    // as failure.
    return target == nullptr;
}

void RenderTarget::BindActiveForReading(int& width, int& height) {
    Bind(RenderTexture::active(), width, height);
}

bool RenderTarget::ReadRGBA(RenderTexture* target, int x, int y, int width, int height,
                            std::vector<std::uint8_t>& out) {
    out.clear();
    if (!GraphicsDevice::isRunning() || width <= 0 || height <= 0) return false;
    int targetWidth = 0;
    int targetHeight = 0;
    if (!Bind(target, targetWidth, targetHeight)) return false;
    // The rectangle must lie wholly inside: in a target 64 wide, x 60 with width 4 is read, x 61
    // is refused and out stays empty.
    if (x < 0 || y < 0 || x + width > targetWidth || y + height > targetHeight) return false;
    out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return true;
}

// Needs a running device and the texture's real size. The pixels land directly in the Color32
// elements, so that type must stay four bytes in red, green, blue, alpha order. If the framebuffer
// is incomplete, out is left empty.
void RenderTarget::ReadTexture(std::uint32_t texture, int width, int height, std::vector<Color32>& out) {
    out.clear();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    NoteBound(0);
    glDeleteFramebuffers(1, &framebuffer);
}

}  // namespace engine
