#pragma once
// Screenshot grabbers: GrabScreenshot and GrabScreenshot3 copy one finished frame (every camera and the
// GUI drawn) into a texture in memory, made once at the first grab's size as 24-bit RGB without mip
// maps (a later grab of a larger screen copies only what fits); GrabScreenshot then reports through its
// callback. GrabScreenshot2 writes every frame as a numbered PNG file into a fresh folder of the working
// directory while it runs, with the engine's capture frame rate at 25 (each frame advances the engine's
// clock by exactly 0.04 s; Stop leaves the rate as it is). Main thread only.
#include <functional>
#include <string>

#include "engine/render/texture_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace QORDebug {

class GrabScreenshot : public engine::Component {
public:
    engine::Handle<engine::Texture2D> screenShot;
    std::function<void(bool)> onCallback;

    // Stores the callback and grabs the frame at its end.
    void myScreenShot(std::function<void(bool)> onGrabbed);
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    engine::Routine TakeScreenShot();
};

class GrabScreenshot3 : public engine::Component {
public:
    engine::Handle<engine::Texture2D> screenShot;

    void myScreenShot();
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    engine::Routine TakeScreenShot();
};

class GrabScreenshot2 : public engine::Component {
public:
    static constexpr int kCaptureFramerate = 25;

    std::string folder = "ScreenshotMovieOutput";
    std::string realFolder;
    bool running = false;

    // The folder is `folder`, or `folder` followed by 1, 2, ... when that exists already: made anew in
    // the working directory for each start.
    void StartScreenshotter();
    void Stop();
    // The file of a frame: realFolder / "shot_" + the frame count in the format "####" (no leading
    // zeros; frame 0 gives "shot_.png") + ".png".
    std::string ShotPath(std::int64_t frame) const;
    static std::string FrameNumberText(std::int64_t frame);

    void Update() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    engine::Routine TakeScreenShot();
    engine::Routine CoWriteFrames();
    std::string pendingShot_;
};

// A component with no behaviour, placed beside the grabbers.
class debugCameraScreenFaker : public engine::Component {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace QORDebug
