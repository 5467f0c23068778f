#pragma once
// The GL device: one context on the app shell's window, or on a hidden window of its own when there
// is no shell (tests, benchmarks, tools). OpenGL 3.3 core by default, OpenGL ES 3.0 by a setting;
// the renderer uses only what both share, so every frame looks the same under either (the ES path
// may differ by one step in a few pixels).
//
// Start installs the GL mesh backend (MeshBackend::SetCurrent) and adds two World hooks: the Render
// hook draws every enabled camera, the EndOfFrame hook hands the frame to the window. World::Reset
// drops hooks; AttachToWorld adds them again (idempotent). Stop removes everything it added.
//
// GPU objects made under one context remember it; after Stop (or a new Start) they upload again from
// their CPU copies on first use, and an object without a CPU copy draws nothing (logged once).
// Main thread only.
#include <cstdint>
#include <string>

namespace engine {

enum class GraphicsApi { OpenGL33Core, OpenGLES30 };

struct GraphicsSettings {
    GraphicsApi api = GraphicsApi::OpenGL33Core;
    // Size of the device's own window when the app shell has none; 0 takes the Screen's size.
    int width = 0;
    int height = 0;
    // The API named by HELIXOR_GRAPHICS_API ("gl33" or "gles30"); the default otherwise.
    static GraphicsSettings FromEnvironment();
};

// Counters of the last drawn frame (the benchmark and tests read them).
struct FrameStats {
    int draws = 0;
    std::int64_t uploadBytes = 0;
};

class GraphicsDevice {
public:
    // Depth runs reversed on the GPU: near is 1, far is 0, the buffer clears to 0 and "nearer"
    // passes as greater-or-equal. Shaders that flatten depth (objects shown in the UI) rely on it.
    static constexpr bool kReversedDepth = true;

    // The most frames the device lets the GPU lag behind (Application::maxQueuedFrames is clamped to it).
    static constexpr int kMaxFramesInFlight = 3;

    // Creates the context. A driver that offers neither GL 3.3 core nor ES 3.0 (as asked) makes it
    // fail with one line that names what was asked for, what the driver reported and SDL's error. So
    // does a window larger than the device draws (DrawableSizeProblem); the app shell then ends the
    // run as for a bad option (exit 2).
    static bool Start(const GraphicsSettings& settings = GraphicsSettings::FromEnvironment());
    static void Stop();
    // Hooks the device into the app shell's run: the context attributes before the window, Start
    // once the window exists (a failure ends the run), Stop before the window goes.
    static void InstallInApplication(const GraphicsSettings& settings = GraphicsSettings::FromEnvironment());
    static void AttachToWorld();

    static bool isRunning();
    static GraphicsApi api();
    static bool isES() { return api() == GraphicsApi::OpenGLES30; }
    // "GL_VERSION / GL_RENDERER" of the running context; empty when stopped.
    static const std::string& driverDescription();
    // Changes with every Start: GPU objects made under another context are stale.
    static std::uint32_t contextGeneration();
    static int maxTextureSize();
    // The longest side the running device draws a frame at: the least of its texture, renderbuffer
    // and viewport limits. 0 when stopped.
    static int maxDrawableSide();
    // Why a frame of width x height cannot be drawn by a device of that limit, as a sentence; empty
    // when it can (or when the limit is unknown, 0).
    static std::string DrawableSizeProblem(int width, int height, int maxSide);

    // Frames drawn by the Render hook since the process started (the shaders' frame sign).
    static std::int64_t renderedFrameCount();
    static const FrameStats& lastFrameStats();
    // Counted by the meshes and textures as they upload; the Render hook moves them into the stats.
    static void CountUpload(std::int64_t bytes);
    static void CountDraw();

    // The window's size in pixels (the default framebuffer).
    static int screenWidth();
    static int screenHeight();
    // Shows the drawn frame (the EndOfFrame hook does this). Before the swap it waits until at most
    // Application::maxQueuedFrames() frames, this one included, are left for the GPU to finish
    // (a fence after each frame's draws): the CPU never runs further ahead than that, paced or not,
    // and the driver's queue stays short. 0 waits for the frame itself.
    static void Present();
    // Frames presented whose GPU work may still be unfinished (their fences are still held).
    static int framesInFlight();
    // Draws every enabled camera now, as the Render hook does.
    static void RenderFrame();
    // Waits until the GPU has finished every draw given so far (measurements of whole frames).
    static void WaitForGpu();
};

}  // namespace engine
