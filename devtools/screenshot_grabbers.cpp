/*
 * Copies finished frames into a texture or writes them out as numbered PNG files, from routines
 * that wait for the end of the frame. The in-memory grabbers share GrabInto, which fills the
 * caller's texture. The file writer works in two halves: Update puts the frame's path in
 * pendingShot_, and CoWriteFrames takes it at the frame's end. StartScreenshotter comes first, as
 * it picks the folder and starts that loop.
 */
#include "devtools/screenshot_grabbers.h"

#include <filesystem>
#include <system_error>

#include "engine/math/rect.h"
#include "engine/platform/screen.h"
#include "engine/render/render_assets.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace QORDebug {
namespace {

// The finished frame into the texture, made at the first grab's size and kept.
void GrabInto(engine::Handle<engine::Texture2D>& screenShot) {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    if (!screenShot)
        screenShot = engine::Texture2D::Create(width, height, engine::TextureFormat::RGB24, false);
    if (!screenShot) return;
    screenShot->ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), 0,
                           0);
    screenShot->Apply();
}

}  // namespace

void GrabScreenshot::myScreenShot(std::function<void(bool)> onGrabbed) {
    onCallback = std::move(onGrabbed);
    StartRoutine(TakeScreenShot());
}

engine::Routine GrabScreenshot::TakeScreenShot() {
    co_yield engine::WaitForEndOfFrame();
    GrabInto(screenShot);
    if (onCallback) onCallback(true);
}

void GrabScreenshot3::myScreenShot() { StartRoutine(TakeScreenShot()); }

engine::Routine GrabScreenshot3::TakeScreenShot() {
    co_yield engine::WaitForEndOfFrame();
    GrabInto(screenShot);
}

std::string GrabScreenshot2::FrameNumberText(std::int64_t frame) {
    // "####": digits without padding, and none at all for 0.
    return frame == 0 ? std::string() : std::to_string(frame);
}

std::string GrabScreenshot2::ShotPath(std::int64_t frame) const {
    return (std::filesystem::path(realFolder) / ("shot_" + FrameNumberText(frame) + ".png")).string();
}

void GrabScreenshot2::StartScreenshotter() {
    running = true;
    engine::Time::SetCaptureFramerate(kCaptureFramerate);
    realFolder = folder;
    std::error_code error;
    // The number is added to the base name, not to the last try: with folder and folder1 present,
    // the result is folder2. A failed check counts as not existing, so the loop ends without
    // throwing.
    for (int i = 1; std::filesystem::exists(realFolder, error); ++i) realFolder = folder + std::to_string(i);
    // A false return without an error means the directory was already there, so both are tested. A
    // failure is logged and the routines start all the same.
    if (!std::filesystem::create_directories(realFolder, error) && error) {
        engine::Log::Error(engine::LogChannel::Game, "GrabScreenshot2: could not make the folder '" +
                                                         realFolder + "': " + error.message());
    }
    StartRoutine(TakeScreenShot());
    StartRoutine(CoWriteFrames());
}

engine::Routine GrabScreenshot2::TakeScreenShot() { co_yield engine::WaitForEndOfFrame(); }

void GrabScreenshot2::Stop() {
    running = false;
    // A path left over from Update could otherwise be written by a later start's loop.
    pendingShot_.clear();
    StopAllRoutines();
}

void GrabScreenshot2::Update() {
    if (running) pendingShot_ = ShotPath(engine::Time::frameCount());
}

// The engine's screenshot of a frame is taken when the frame is drawn: the path asked for in the update
// is written at the frame's end.
engine::Routine GrabScreenshot2::CoWriteFrames() {
    for (;;) {
        co_yield engine::WaitForEndOfFrame();
        if (pendingShot_.empty()) continue;
        const std::string file = std::move(pendingShot_);
        // A moved-from string has an unspecified value; clearing it keeps the empty test above
        // reliable.
        pendingShot_.clear();
        if (!engine::RenderAssets::WriteFramePng(file))
            engine::Log::Error(engine::LogChannel::Game, "GrabScreenshot2: could not write '" + file + "'");
    }
}

}  // namespace QORDebug
