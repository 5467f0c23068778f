/*
 * Keeps a texture's sampling modes on the CPU and writes them to GL lazily. The setters only raise
 * a dirty flag, which WriteSamplerState clears when it sends the modes to the bound texture;
 * SizeAccepted separately checks dimensions against the current limit.
 */
#include "engine/render/texture.h"

#include <string>

#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/log.h"

namespace engine {

void Texture::SetFilterMode(FilterMode mode) {
    // Setting the same mode again costs no GL writes at the next bind.
    if (mode == filterMode_) return;
    filterMode_ = mode;
    samplerDirty_ = true;
}

void Texture::SetWrapMode(TextureWrapMode mode) {
    if (mode == wrapMode_) return;
    wrapMode_ = mode;
    samplerDirty_ = true;
}

// The limit is the smaller of kMaxSize and the driver's: with a driver limit of 8192, 10000 x 100
// is refused. Without a running device only kMaxSize applies.
bool Texture::SizeAccepted(int width, int height, const char* what) {
    int limit = kMaxSize;
    if (GraphicsDevice::isRunning() && GraphicsDevice::maxTextureSize() > 0 &&
        GraphicsDevice::maxTextureSize() < limit) {
        limit = GraphicsDevice::maxTextureSize();
    }
    if (width > 0 && height > 0 && width <= limit && height <= limit) return true;
    Log::Error(LogChannel::Render, std::string(what) + ": refused a texture of " + std::to_string(width) +
                                       " x " + std::to_string(height) + " (sides 1.." +
                                       std::to_string(limit) + ")");
    return false;
}

void Texture::WriteSamplerState(bool hasMips, bool force, bool cube) {
    // The flag belongs to this object, not to the GL texture, so a newly made GL texture needs
    // force or MarkSamplerDirty to receive the modes.
    if (!samplerDirty_ && !force) return;
    samplerDirty_ = false;
    GLint minFilter = GL_LINEAR;
    GLint magFilter = GL_LINEAR;
    switch (filterMode_) {
        case FilterMode::Point:
            // Mipmap filters are chosen only when levels exist; GL treats a texture lacking them
            // as incomplete under such a filter. Magnification has no mipmap variants.
            minFilter = hasMips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
            magFilter = GL_NEAREST;
            break;
        case FilterMode::Bilinear:
            minFilter = hasMips ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
            break;
        case FilterMode::Trilinear:
            minFilter = hasMips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
            break;
    }
    const GLint wrap = wrapMode_ == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLenum target = cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magFilter);
    // A cube's faces meet at its edges: sampling never wraps onto the opposite side.
    glTexParameteri(target, GL_TEXTURE_WRAP_S, cube ? GL_CLAMP_TO_EDGE : wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, cube ? GL_CLAMP_TO_EDGE : wrap);
    if (cube) glTexParameteri(target, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
}

}  // namespace engine
