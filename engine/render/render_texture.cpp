/*
 * A texture that can be drawn into: a colour texture and an optional depth buffer joined by a
 * framebuffer. The GL objects are made on demand, because binding as target, binding for sampling
 * and asking for the framebuffer all go through the member Create, which does nothing when they
 * already exist. The active target is a separate shared setting that binds nothing by itself.
 */
#include "engine/render/render_texture.h"

#include <string>

#include "engine/render/gl.h"
#include "engine/render/render_target.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
Handle<RenderTexture>& ActiveTarget() {
    static Handle<RenderTexture> active;
    return active;
}
}  // namespace

Handle<RenderTexture> RenderTexture::Create(int width, int height, int depth, RenderTextureFormat format) {
    if (!SizeAccepted(width, height, "RenderTexture")) return {};
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32) {
        Log::Error(LogChannel::Render, "RenderTexture: refused a depth buffer of " + std::to_string(depth) +
                                           " bits (0, 16, 24 or 32)");
        return {};
    }
    Handle<RenderTexture> made =
        World::Instance().AdoptAsset(std::make_shared<RenderTexture>(width, height, depth, format));
    // Without a running device the asset is still returned, and its GL objects are made at first
    // use. The result is not checked here, so a valid handle does not prove that the framebuffer
    // exists.
    if (GraphicsDevice::isRunning()) made->Create();
    return made;
}

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(width, height), depth_(depth), format_(format) {}

RenderTexture::~RenderTexture() { Release(); }

// Deletes only names that are still current and merely forgets the rest. Clearing all three makes
// a second call harmless and lets a later Create start afresh.
void RenderTexture::Release() {
    if (framebuffer_.current()) {
        const GLuint name = framebuffer_.name;
        glDeleteFramebuffers(1, &name);
    }
    if (depthBuffer_.current()) {
        const GLuint name = depthBuffer_.name;
        glDeleteRenderbuffers(1, &name);
    }
    if (colour_.current()) {
        const GLuint name = colour_.name;
        glDeleteTextures(1, &name);
    }
    framebuffer_ = {};
    depthBuffer_ = {};
    colour_ = {};
}

// Making the objects leaves the screen bound, so a caller that wants to draw here binds the
// framebuffer afterwards, as BindAsTarget does.
bool RenderTexture::Create() {
    if (colour_.current() && framebuffer_.current()) return true;
    if (!GraphicsDevice::isRunning()) return false;
    colour_ = {};
    depthBuffer_ = {};
    framebuffer_ = {};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    colour_.Adopt(texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 has storage; without this limit a mipmapping filter would find the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    WriteSamplerState(false, true);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    framebuffer_.Adopt(framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (depth_ > 0) {
        GLuint renderbuffer = 0;
        glGenRenderbuffers(1, &renderbuffer);
        depthBuffer_.Adopt(renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        // A depth of 32 means 24 bits of depth plus 8 of stencil, which is why it also needs the
        // combined attachment point below.
        const GLenum storage = depth_ == 16   ? GL_DEPTH_COMPONENT16
                               : depth_ == 24 ? GL_DEPTH_COMPONENT24
                                              : GL_DEPTH24_STENCIL8;
        glRenderbufferStorage(GL_RENDERBUFFER, storage, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER,
                                  depth_ == 32 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                                  GL_RENDERBUFFER, renderbuffer);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    RenderTarget::NoteBound(0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error(LogChannel::Render, "RenderTexture '" + name() +
                                           "': the driver refused its framebuffer (status " +
                                           std::to_string(status) + ")");
        // Names left in place would pass the test at the top and be taken for a usable target.
        // Once they are cleared, the next use tries again, and logs again if it fails.
        Release();
        return false;
    }
    return true;
}

RenderTexture* RenderTexture::active() { return ActiveTarget().Get(); }

void RenderTexture::SetActive(RenderTexture* target) {
    ActiveTarget() = target != nullptr ? HandleOf(target) : Handle<RenderTexture>();
}

bool RenderTexture::BindAsTarget() {
    if (!Create()) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name);
    // The added 1 keeps a target without depth (kind 1) apart from the screen (kind 0); 24 bits
    // give 25.
    RenderTarget::NoteBound(1 + static_cast<std::uint32_t>(depth_));
    return true;
}

// Returns 0 on failure, which GL also uses for the screen, so test it before binding.
std::uint32_t RenderTexture::framebuffer() { return Create() ? framebuffer_.name : 0; }

// Binds to whichever texture unit is selected; on failure that unit is left with no texture.
std::uint32_t RenderTexture::BindForSampling() {
    if (!Create()) {
        glBindTexture(GL_TEXTURE_2D, 0);
        return 0;
    }
    glBindTexture(GL_TEXTURE_2D, colour_.name);
    WriteSamplerState(false, false);
    return colour_.name;
}

}  // namespace engine
