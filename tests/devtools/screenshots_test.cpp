// The screenshot grabbers: a frame grab made once at its first size, the movie capture's fresh folders,
// its file names, its capture rate, and its files equal to the frames grabbed, GUI included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "devtools/screenshot_grabbers.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/devtools/dev_fixture.h"
#include "tests/engine/ui_test_scene.h"

namespace {

using QORDebug::GrabScreenshot;
using QORDebug::GrabScreenshot2;
using QORDebug::GrabScreenshot3;

// Two fixtures split the work: this one runs without a graphics device and checks folder names,
// file names and the capture clock, while Grabs starts a small device with a known GUI square and
// checks pixels. The movie capture is driven by StartScreenshotter and Stop with frames stepped
// between them, and a picture is attempted in each of those frames. In the last test a
// GrabScreenshot3 grab of the same frame serves as the measure for the written file.
class MovieFolders : public devtools_test::DevToolsTest {
protected:
    void SetUp() override {
        DevToolsTest::SetUp();
        // The scratch folder becomes the working directory, so the relative names used by the
        // tests and the capture land in it. It has to come before anything is created on disk.
        folder = UseScratchFolder();
        object = engine::GameObject::Create("Grabber");
        movie = &object->AddComponent<GrabScreenshot2>();
    }
    std::filesystem::path folder;
    engine::Handle<engine::GameObject> object;
    GrabScreenshot2* movie = nullptr;
};

TEST_F(MovieFolders, AStartTakesTheFirstFolderNameNotTakenAndEveryStartAFreshOne) {
    // The plain name and the one ending in 1 are both taken, so the search must go on to 2. The
    // second start then finds 2 on disk as well and moves to 3.
    std::filesystem::create_directory("ScreenshotMovieOutput");
    std::filesystem::create_directory("ScreenshotMovieOutput1");
    movie->StartScreenshotter();
    EXPECT_EQ(movie->realFolder, "ScreenshotMovieOutput2");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "ScreenshotMovieOutput2"))
        << "made in the working directory";
    EXPECT_TRUE(movie->running);
    movie->Stop();
    movie->StartScreenshotter();
    EXPECT_EQ(movie->realFolder, "ScreenshotMovieOutput3");
}

TEST_F(MovieFolders, FramesAreNamedByTheirCountWithoutPaddingAndZeroByNothing) {
    // ShotPath builds on realFolder, so setting it by hand tests the names without a start or a
    // folder on disk.
    movie->realFolder = "Out";
    struct Case {
        std::int64_t frame;
        const char* name;
    };
    for (const Case& c : {Case{7, "shot_7.png"}, Case{12345, "shot_12345.png"}, Case{0, "shot_.png"}}) {
        EXPECT_EQ(std::filesystem::path(movie->ShotPath(c.frame)), std::filesystem::path("Out") / c.name);
    }
}

TEST_F(MovieFolders, TheCaptureRateGivesEachFrameAFortiethAndStaysAfterTheStop) {
    Frames(1);
    movie->StartScreenshotter();
    // 25 frames a second make each frame 1 / 25 = 0.04 s of game time, so the three frames below
    // advance the clock by 0.12 s.
    EXPECT_EQ(engine::Time::captureFramerate(), 25);
    const float before = engine::Time::time();
    Frames(3);
    EXPECT_NEAR(engine::Time::time() - before, 0.12f, 1e-5f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.04f);
    movie->Stop();
    EXPECT_FALSE(movie->running);
    Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.04f) << "the rate is not reset";
    // Three is the number of frames between the start and the stop. The start itself, the frame
    // before it and the frame after the stop add no attempt.
    EXPECT_EQ(Mentions("could not write"), 3) << "no device here: each frame's write fails, named";
}

TEST_F(MovieFolders, AFolderThatCannotBeMadeIsLoggedWithItsName) {
    // A regular file standing where a parent folder is needed makes creation fail without touching
    // permissions. The temporary stream closes at the end of this statement, so the file exists
    // before the start.
    std::ofstream("blocker") << "a file, not a folder";
    movie->folder = (std::filesystem::path("blocker") / "Movie").string();
    movie->StartScreenshotter();
    EXPECT_EQ(Mentions("could not make the folder '" + movie->folder + "'"), 1);
}

class Grabs : public devtools_test::DevRenderTest {
protected:
    static constexpr int kW = 96;
    static constexpr int kH = 64;
    void SetUp() override {
        DevRenderTest::SetUp();
        StartDevice(kW, kH);
        // A GUI with a red square at the bottom left.
        engine::Camera& gui = ui_test::MakeGuiCamera();
        engine::Canvas& canvas = ui_test::MakeCanvas(&gui, "GUI");
        // The canvas is 1080 units high whatever the screen, so one of the 64 pixel rows is 16.875
        // units.
        const float unitsPerPixel = 1080.0f / kH;
        // Positions count from the centre of the canvas: -48 + 16 = -32 pixels across and -32 + 16
        // = -16 up. With a side of 16 pixels the square covers 8 to 24 from the bottom left
        // corner, so pixel (16, 16) lies in its middle and (60, 40) well outside.
        engine::Image& square = ui_test::AddGraphic<engine::Image>(
            "Square", canvas.transform(),
            {(-kW * 0.5f + 16.0f) * unitsPerPixel, (-kH * 0.5f + 16.0f) * unitsPerPixel},
            {16.0f * unitsPerPixel, 16.0f * unitsPerPixel});
        square.SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        grabbers = engine::GameObject::Create("Grabbers");
    }
    engine::Handle<engine::GameObject> grabbers;
};

TEST_F(Grabs, AGrabCopiesTheFinishedFrameAndReportsBack) {
    auto& grab = grabbers->AddComponent<GrabScreenshot>();
    Frames(2);
    int calls = 0;
    // The callback holds a reference to the local counter and runs during the next frame, so that
    // frame must be stepped before the test returns. Only a report of true is counted.
    grab.myScreenShot([&](bool done) { calls += done ? 1 : 0; });
    EXPECT_EQ(calls, 0) << "at the end of the frame, not now";
    Frames(1);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(grab.screenShot);
    EXPECT_EQ(grab.screenShot->width(), kW);
    EXPECT_EQ(grab.screenShot->format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(grab.screenShot->mipmapCount(), 1);
    EXPECT_EQ(grab.screenShot->GetPixel32(16, 16), engine::Color32(255, 0, 0, 255)) << "the GUI is in it";
    EXPECT_EQ(grab.screenShot->GetPixel32(60, 40).r, 0) << "away from the square";
}

TEST_F(Grabs, TheTextureIsMadeOnceAndALargerScreenLaterCopiesOnlyWhatFits) {
    auto& grab = grabbers->AddComponent<GrabScreenshot3>();
    grab.myScreenShot();
    Frames(1);
    ASSERT_TRUE(grab.screenShot);
    // The raw pointer is kept for identity alone: the second grab must fill this same texture,
    // which stays 96 x 64 although the screen is then 192 x 128.
    engine::Texture2D* first = grab.screenShot.Get();
    engine::Screen::SetSize(kW * 2, kH * 2);
    grab.myScreenShot();
    Frames(1);
    EXPECT_EQ(grab.screenShot.Get(), first);
    EXPECT_EQ(grab.screenShot->width(), kW);
    EXPECT_EQ(grab.screenShot->height(), kH);
}

TEST_F(Grabs, EachMovieFileEqualsItsFrameGuiIncluded) {
    UseScratchFolder();
    auto& movie = grabbers->AddComponent<GrabScreenshot2>();
    auto& grab = grabbers->AddComponent<GrabScreenshot3>();
    Frames(1);
    movie.StartScreenshotter();
    Frames(1);  // the first frame written is the one after the start
    // The number is read before the step, so plus one names the frame that the next Frames(1)
    // runs. The movie and the grab both take that frame, which makes their pixels comparable.
    const std::int64_t frame = Frame() + 1;
    grab.myScreenShot();
    Frames(1);
    movie.Stop();
    engine::Handle<engine::Texture2D> written = engine::RenderAssets::TextureFromPng(movie.ShotPath(frame));
    ASSERT_TRUE(written) << movie.ShotPath(frame);
    ASSERT_TRUE(grab.screenShot);
    ASSERT_EQ(written->width(), kW);
    int differing = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const engine::Color32 a = written->GetPixel32(x, y);
            const engine::Color32 b = grab.screenShot->GetPixel32(x, y);
            // Alpha is left out, so only the visible colour decides.
            differing += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    // Two equally black pictures would also show no difference; the red square proves that
    // something was drawn.
    EXPECT_EQ(written->GetPixel32(16, 16).r, 255) << "the GUI's square";
    EXPECT_TRUE(std::filesystem::is_regular_file(movie.ShotPath(frame - 1)));
    EXPECT_FALSE(std::filesystem::exists(movie.ShotPath(frame + 1))) << "none after the stop";
}

}  // namespace
