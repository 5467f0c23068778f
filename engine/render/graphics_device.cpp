#include "engine/render/graphics_device.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/gl.h"
#include "engine/render/gl_mesh_backend.h"
#include "engine/render/gl_state.h"
#include "engine/render/render_pipeline.h"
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

void Abandon(DeviceState& state) {
    if (state.context != nullptr) {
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
    SDL_GL_SetSwapInterval(0);
    state.api = settings.api;
    ++state.generation;
    state.running = true;
    state.description = GLText(GL_VERSION) + " / " + GLText(GL_RENDERER);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &state.maxTextureSize);
    if (state.ownWindow) {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(state.window, &width, &height);
        if (width > 0 && height > 0) Screen::SetSize(width, height);
    }
    GLState::Forget();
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
    hooks.windowReady = [settings] { return Start(settings); };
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

void GraphicsDevice::Present() {
    DeviceState& state = State();
    if (state.running && state.window != nullptr) SDL_GL_SwapWindow(state.window);
}

}  // namespace engine
