// "screenshots": a frame grab into a texture, shown as a thumbnail once its callback came, and a short
// movie capture (three frames) into a fresh "ScreenshotMovieOutput" folder of the working directory.
// The scene checks the grab's size, the files written and the capture rate left at 25.
#include <cmath>
#include <filesystem>
#include <memory>

#include "devtools/dev_scene_builders.h"
#include "devtools/dev_scene_parts.h"
#include "devtools/screenshot_grabbers.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "gui/screens/layout_parts.h"

namespace QORxDebugging::DevSceneBuilders {
namespace {

using namespace DevSceneParts;
using Helixor::ScreenParts::kCentre;

// The three steps run in this order and must all lie before the check at frame 30. The caption
// spells out frame 5 and three movie frames by hand, so it has to change along with these numbers.
constexpr int kGrabFrame = 5;
constexpr int kMovieStart = 10;
// Start at 10 and stop at 14 leave frames 11, 12 and 13 as the movie.
constexpr int kMovieStop = 14;

}  // namespace

void Screenshots(engine::Scene&) {
    PrepareScene();
    MakeBackdropCamera();
    QORUI::BuildGuiCamera();
    engine::Canvas& canvas = MakeCanvas("Screenshots");
    Caption(canvas, "Screenshots: the frame grabbed at frame 5 (right), a movie of three frames");
    engine::RectTransform& panel =
        Element("Subject", canvas.transform(), {-400.0f, 0.0f}, {500.0f, 400.0f}, kCentre);
    panel.gameObject().AddComponent<engine::Image>().SetColor(engine::Color(1.0f, 0.5f, 0.1f, 1.0f));
    Label("SubjectText", panel, "the subject", {0.0f, 0.0f}, {500.0f, 100.0f}, kCentre,
          QORUI::FontSizeCode::Big);
    // 576 x 324 is 16:9, so a grab from a screen of that shape is shown undistorted. The thumbnail
    // spans x 112 to 688 and the subject -650 to -150, so they do not overlap.
    engine::RectTransform& frame =
        Element("Thumbnail", canvas.transform(), {400.0f, 0.0f}, {576.0f, 324.0f}, kCentre);
    engine::RawImage& thumbnail = frame.gameObject().AddComponent<engine::RawImage>();
    // Dark grey marks the empty thumbnail until the grab's callback gives it a texture.
    thumbnail.SetColor(engine::Color(0.2f, 0.2f, 0.2f, 1.0f));

    engine::Handle<engine::GameObject> grabbers = engine::GameObject::Create("Grabbers");
    QORDebug::GrabScreenshot& grab = grabbers->AddComponent<QORDebug::GrabScreenshot>();
    QORDebug::GrabScreenshot2& movie = grabbers->AddComponent<QORDebug::GrabScreenshot2>();
    grabbers->AddComponent<QORDebug::GrabScreenshot3>();
    grabbers->AddComponent<QORDebug::debugCameraScreenFaker>();

    engine::Handle<QORDebug::GrabScreenshot> grabHeld = engine::HandleOf(grab);
    engine::Handle<QORDebug::GrabScreenshot2> movieHeld = engine::HandleOf(movie);
    engine::Handle<engine::RawImage> thumbnailHeld = engine::HandleOf(thumbnail);
    // Shared between the frame step, whose callback counts, and the check, which reads. Each
    // lambda copies its captures, so a plain int would leave the check with its own 0.
    auto grabbed = std::make_shared<int>(0);
    AddCheck(
        30,
        [=](DevSceneCheck& check) {
            if (!check.Expect(grabHeld && movieHeld, "the grabbers")) return;
            const engine::Texture2D* shot = grabHeld->screenShot.Get();
            // Only successful calls add to the count: a failed grab leaves 0, a repeated success
            // gives 2, and both fail here.
            check.Expect(*grabbed == 1, "the grab's callback called once");
            // The null test comes first and guards the reads after it. The size is compared with
            // the screen as it is at the check, so resizing the window after the grab would fail
            // this.
            check.Expect(shot != nullptr && shot->width() == engine::Screen::width() &&
                             shot->height() == engine::Screen::height() &&
                             shot->format() == engine::TextureFormat::RGB24,
                         "a grab of the screen's size in 24-bit RGB");
            const std::filesystem::path folder(movieHeld->realFolder);
            // Runs over 11, 12 and 13: the frame that starts the movie is not expected as a file,
            // nor is the one that stops it.
            for (int f = kMovieStart + 1; f < kMovieStop; ++f) {
                check.Expect(std::filesystem::is_regular_file(movieHeld->ShotPath(f)),
                             "the movie frame " + movieHeld->ShotPath(f));
            }
            // A file left by an earlier run under this name would fail this too, which is why the
            // folder has to be fresh.
            check.Expect(!std::filesystem::exists(movieHeld->ShotPath(kMovieStop)),
                         "no frame after the stop");
            // 1 / 25 = 0.04 s. Stopping the movie is expected to leave the rate in place, so time
            // still advances by this fixed step afterwards.
            check.Expect(engine::Time::captureFramerate() == 25 &&
                             std::fabs(engine::Time::deltaTime() - 0.04f) < 1e-6f,
                         "the capture rate kept at 25 after the stop (0.04 s a frame)");
        },
        [=](int frame) {
            if (frame == kGrabFrame && grabHeld) {
                // The callback may come later than this frame, so it holds its own copies of the
                // handles and tests them again.
                grabHeld->myScreenShot([=](bool done) {
                    *grabbed += done ? 1 : 0;
                    if (thumbnailHeld && grabHeld) {
                        thumbnailHeld->SetTexture(grabHeld->screenShot.Get());
                        // White replaces the grey tint so that the picture shows in its own
                        // colours.
                        thumbnailHeld->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
                    }
                });
            }
            if (frame == kMovieStart && movieHeld) movieHeld->StartScreenshotter();
            // The stop has to take hold before frame 14 is saved, since the check wants no file
            // for it.
            if (frame == kMovieStop && movieHeld) movieHeld->Stop();
        });
}

}  // namespace QORxDebugging::DevSceneBuilders
