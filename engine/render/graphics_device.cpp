#include "engine/render/graphics_device.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_variants.h"
#include "engine/render/gl.h"
#include "engine/render/gl_mesh_backend.h"
#include "engine/render/gl_state.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_target.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct DeviceState {
    bool running = false;
    GraphicsApi api = GraphicsApi::OpenGL33Core;
    SDL_Window* window = nullptr;
    bool ownWindow = false;
    bool ownVideo = false;
    SDL_GLContext context = nullptr;
    std::uint32_t generation = 0;
    std::string description;
    int maxTextureSize = 0;
    int maxDrawableSide = 0;
    bool refusedSize = false;
    // One fence per presented frame still in flight, oldest first (GraphicsDevice::kMaxFramesInFlight).
    // After a swap at most kMaxFramesInFlight are left; the next frame's fence makes one more.
    std::array<GLsync, GraphicsDevice::kMaxFramesInFlight + 1> fences{};
    int fenceCount = 0;
    std::int64_t framesRendered = 0;
    FrameStats current;
    FrameStats last;
    int renderHook = 0;
    int endHook = 0;
    MeshBackend* previousBackend = nullptr;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

const char* ApiName(GraphicsApi api) {
    return api == GraphicsApi::OpenGLES30 ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
}

void SetContextAttributes(GraphicsApi api) {
    SDL_GL_ResetAttributes();
    if (api == GraphicsApi::OpenGLES30) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    }
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::string GLText(GLenum what) {
    const auto* text = reinterpret_cast<const char*>(glGetString(what));
    return text != nullptr ? text : "?";
}

void DropFences(DeviceState& state) {
    for (int i = 0; i < state.fenceCount; ++i) glDeleteSync(state.fences[i]);
    state.fenceCount = 0;
}

// Blocks until the GPU has passed the oldest fence, then forgets it. The first wait flushes, so the
// fence is sure to be reached; a driver that reports a lost context ends the wait too.
void WaitForOldestFence(DeviceState& state) {
    GLsync oldest = state.fences[0];
    GLbitfield flags = GL_SYNC_FLUSH_COMMANDS_BIT;
    constexpr GLuint64 kSecond = 1000000000;
    for (;;) {
        const GLenum answer = glClientWaitSync(oldest, flags, kSecond);
        if (answer != GL_TIMEOUT_EXPIRED) break;
        flags = 0;
    }
    glDeleteSync(oldest);
    std::move(state.fences.begin() + 1, state.fences.begin() + state.fenceCount, state.fences.begin());
    --state.fenceCount;
}

int MaxDrawableSide() {
    // The frame is drawn into render targets of the window's size (textures and depth renderbuffers)
    // and through a viewport of it: the smallest of the three limits holds.
    GLint texture = 0;
    GLint renderbuffer = 0;
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    return std::min({static_cast<int>(texture), static_cast<int>(renderbuffer), static_cast<int>(viewport[0]),
                     static_cast<int>(viewport[1])});
}

void Abandon(DeviceState& state) {
    if (state.context != nullptr) {
        DropFences(state);
        SDL_GL_MakeCurrent(state.window, nullptr);
        SDL_GL_DeleteContext(state.context);
        state.context = nullptr;
    }
    if (state.ownWindow && state.window != nullptr) SDL_DestroyWindow(state.window);
    state.window = nullptr;
    state.ownWindow = false;
    if (state.ownVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    state.ownVideo = false;
}

}  // namespace

GraphicsSettings GraphicsSettings::FromEnvironment() {
    GraphicsSettings settings;
    const char* api = std::getenv("HELIXOR_GRAPHICS_API");
    if (api != nullptr && std::string(api) == "gles30") settings.api = GraphicsApi::OpenGLES30;
    return settings;
}

bool GraphicsDevice::Start(const GraphicsSettings& settings) {
    DeviceState& state = State();
    if (state.running) Stop();
    state.refusedSize = false;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(LogChannel::Render,
                       std::string("GraphicsDevice: no video to draw with (SDL: ") + SDL_GetError() + ")");
            return false;
        }
        state.ownVideo = true;
    }
    SetContextAttributes(settings.api);
    state.window = static_cast<SDL_Window*>(Application::nativeWindow());
    if (state.window == nullptr) {
        const int width = settings.width > 0 ? settings.width : Screen::width();
        const int height = settings.height > 0 ? settings.height : Screen::height();
        state.window = SDL_CreateWindow("Helixor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                        height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (state.window == nullptr) {
            Log::Error(LogChannel::Render, std::string("GraphicsDevice: no window for ") +
                                               ApiName(settings.api) + " (SDL: " + SDL_GetError() + ")");
            Abandon(state);
            return false;
        }
        state.ownWindow = true;
    }
    state.context = SDL_GL_CreateContext(state.window);
    if (state.context == nullptr) {
        Log::Error(LogChannel::Render, std::string("GraphicsDevice: the driver gives no ") +
                                           ApiName(settings.api) + " context (SDL: " + SDL_GetError() + ")");
        Abandon(state);
        return false;
    }
    SDL_GL_MakeCurrent(state.window, state.context);
    const bool desktop = epoxy_is_desktop_gl();
    const int version = epoxy_gl_version();
    const bool fits =
        settings.api == GraphicsApi::OpenGLES30 ? (!desktop && version >= 30) : (desktop && version >= 33);
    if (!fits) {
        Log::Error(LogChannel::Render, std::string("GraphicsDevice: needs ") + ApiName(settings.api) +
                                           "; the driver gives '" + GLText(GL_VERSION) + "' on '" +
                                           GLText(GL_RENDERER) + "' (SDL: " + SDL_GetError() + ")");
        Abandon(state);
        return false;
    }
    // A window beyond what the device can draw is the command line's fault, not the driver's: the
    // app shell ends such a run as it ends one with a bad option.
    state.maxDrawableSide = MaxDrawableSide();
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(state.window, &width, &height);
    if (const std::string problem = DrawableSizeProblem(width, height, state.maxDrawableSide);
        !problem.empty()) {
        Log::Error(LogChannel::Render, "GraphicsDevice: " + problem);
        state.refusedSize = true;
        Abandon(state);
        return false;
    }
    SDL_GL_SetSwapInterval(0);
    state.api = settings.api;
    ++state.generation;
    state.running = true;
    state.description = GLText(GL_VERSION) + " / " + GLText(GL_RENDERER);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &state.maxTextureSize);
    if (state.ownWindow && width > 0 && height > 0) Screen::SetSize(width, height);
    GLState::Forget();
    DrawVariants::Forget();
    RenderTarget::NoteBound(0);
    state.previousBackend = MeshBackend::Current();
    MeshBackend::SetCurrent(&GLMeshBackend::Instance());
    AttachToWorld();
    return true;
}

void GraphicsDevice::Stop() {
    DeviceState& state = State();
    if (!state.running) return;
    World::Instance().RemoveFrameHook(state.renderHook);
    World::Instance().RemoveFrameHook(state.endHook);
    state.renderHook = state.endHook = 0;
    if (MeshBackend::Current() == &GLMeshBackend::Instance()) MeshBackend::SetCurrent(state.previousBackend);
    RenderPipeline::ReleaseContextObjects();
    // GPU objects still alive keep names of this context: they are never used again (see GpuName).
    state.running = false;
    state.description.clear();
    Abandon(state);
}

void GraphicsDevice::InstallInApplication(const GraphicsSettings& settings) {
    Application::GraphicsHooks hooks;
    hooks.beforeWindow = [api = settings.api] { SetContextAttributes(api); };
    hooks.windowReady = [settings] {
        if (Start(settings)) return Application::RendererStart::Started;
        return State().refusedSize ? Application::RendererStart::Refused : Application::RendererStart::Failed;
    };
    hooks.beforeClose = [] { Stop(); };
    Application::SetGraphicsHooks(std::move(hooks));
}

void GraphicsDevice::AttachToWorld() {
    DeviceState& state = State();
    if (!state.running) return;
    World& world = World::Instance();
    // Removing ids the World no longer knows (after a Reset) does nothing.
    world.RemoveFrameHook(state.renderHook);
    world.RemoveFrameHook(state.endHook);
    state.renderHook = world.AddFrameHook(FramePhase::Render, [] { RenderFrame(); });
    state.endHook = world.AddFrameHook(FramePhase::EndOfFrame, [] { Present(); });
}

bool GraphicsDevice::isRunning() { return State().running; }
GraphicsApi GraphicsDevice::api() { return State().api; }
const std::string& GraphicsDevice::driverDescription() { return State().description; }
std::uint32_t GraphicsDevice::contextGeneration() { return State().running ? State().generation : 0; }
int GraphicsDevice::maxTextureSize() { return State().maxTextureSize; }
int GraphicsDevice::maxDrawableSide() { return State().running ? State().maxDrawableSide : 0; }

std::string GraphicsDevice::DrawableSizeProblem(int width, int height, int maxSide) {
    if (maxSide <= 0 || (width <= maxSide && height <= maxSide)) return {};
    return "a window of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels is more than this device draws (at most " + std::to_string(maxSide) +
           " a side); ask for a smaller --width and --height";
}
std::int64_t GraphicsDevice::renderedFrameCount() { return State().framesRendered; }
const FrameStats& GraphicsDevice::lastFrameStats() { return State().last; }
void GraphicsDevice::CountUpload(std::int64_t bytes) { State().current.uploadBytes += bytes; }
void GraphicsDevice::CountDraw() { ++State().current.draws; }

int GraphicsDevice::screenWidth() {
    DeviceState& state = State();
    int width = 0;
    int height = 0;
    if (state.window != nullptr) SDL_GL_GetDrawableSize(state.window, &width, &height);
    return width > 0 ? width : Screen::width();
}

int GraphicsDevice::screenHeight() {
    DeviceState& state = State();
    int width = 0;
    int height = 0;
    if (state.window != nullptr) SDL_GL_GetDrawableSize(state.window, &width, &height);
    return height > 0 ? height : Screen::height();
}

void GraphicsDevice::RenderFrame() {
    DeviceState& state = State();
    if (!state.running) return;
    ++state.framesRendered;
    RenderPipeline::RenderAllCameras();
    state.last = state.current;
    state.current = FrameStats();
}

void GraphicsDevice::WaitForGpu() {
    if (State().running) glFinish();
}

int GraphicsDevice::framesInFlight() { return State().fenceCount; }

void GraphicsDevice::Present() {
    DeviceState& state = State();
    if (!state.running || state.window == nullptr) return;
    // Nothing in GL bounds how far the CPU runs ahead: an unpaced run queued thousands of frames in
    // the driver (2.5 GB after 6000 on the software GPU). A fence after each frame's draws, and a
    // wait for the one maxQueuedFrames back before the swap, keep the queue short in every mode.
    const int allowed = std::clamp(Application::maxQueuedFrames(), 0, kMaxFramesInFlight);
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (fence != nullptr) state.fences[state.fenceCount++] = fence;
    // Hands this frame to the GPU now: a driver may hold the fence back until the next flush, and the
    // wait for it would then flush, and wait for, the frames after it too.
    glFlush();
    while (state.fenceCount > allowed) WaitForOldestFence(state);
    SDL_GL_SwapWindow(state.window);
}

}  // namespace engine
