// The video player on real FFmpeg clips made by the test (2 s, 64 x 64, 25 pictures per second,
// picture k tinted by k) and on the test card: preparing in the background, pictures that follow
// playback time and loop, stopping at the end without looping, clips that cannot be played, and
// allocation-free playback.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/media/ffmpeg_decoder.h"
#include "engine/media/test_card_source.h"
#include "engine/media/video_player.h"
#include "engine/scene/game_object.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/tinted_clip.h"
#include "tests/support/allocation_counter.h"

namespace {

namespace fs = std::filesystem;
using helixor::testing::GreyTint;
using helixor::testing::PictureOfGrey;

constexpr int kFps = 25;
constexpr int kFrames = 50;  // 2 s

// Gives every test a freshly written clip and a player on a new game object. The folder name holds
// the process id, so test processes running side by side do not overwrite each other's clips.
// player_ does not own the component.
class VideoPlayerTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        folder_ = fs::temp_directory_path() / ("helixor-video-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        clipPath_ = folder_ / "tinted.mkv";
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with player_
        // still null.
        ASSERT_TRUE(helixor::testing::WriteTintedClip(clipPath_, 64, 64, kFps, kFrames, GreyTint));
        auto object = engine::GameObject::Create("video");
        player_ = &object->AddComponent<engine::VideoPlayer>();
    }
    // The base teardown runs before the clip folder is deleted. The error code overload keeps a
    // failed removal from throwing out of the teardown.
    void TearDown() override {
        SceneTest::TearDown();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    // Runs frames without advancing time until the condition holds (the decoder works in real time).
    bool WaitFor(const std::function<bool()>& condition) {
        // Each round sleeps at least 1 ms, so the condition gets three seconds or more before the
        // wait gives up. The zero-length frame lets the player take up what has been decoded, and
        // the check after the loop covers the last of these frames.
        for (int i = 0; i < 3000; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1, 0.0);
        }
        return condition();
    }
    // Turns the red of the centre pixel back into a picture number, which tests compare with the
    // one due at the playback time.
    int Shown() const { return PictureOfGrey(player_->texture().Pixel(32, 32).r); }

    fs::path folder_;
    fs::path clipPath_;
    engine::VideoPlayer* player_ = nullptr;
};

// Drives the decoder directly, without a player, so a decoding fault shows up here apart from any
// timing fault.
TEST_F(VideoPlayerTest, DecodedPicturesAreTheEncodedOnesAtTheirTimes) {
    engine::FfmpegDecoder decoder;
    ASSERT_TRUE(decoder.Open(clipPath_.string())) << decoder.error();
    EXPECT_EQ(decoder.width(), 64);
    EXPECT_EQ(decoder.height(), 64);
    EXPECT_DOUBLE_EQ(decoder.frameRate(), 25.0);
    std::vector<std::uint8_t> rgba(64 * 64 * 4);
    for (int k = 0; k < kFrames; ++k) {
        double seconds = -1.0;
        ASSERT_TRUE(decoder.DecodeNext(rgba.data(), seconds)) << "picture " << k;
        EXPECT_NEAR(seconds, k / 25.0, 1e-3);
        EXPECT_EQ(rgba[0], helixor::testing::GreyOf(k));
        // Byte 16382 is the blue of the last pixel, whose four bytes start at 16380. Together with
        // the first byte it shows that the whole buffer was filled.
        EXPECT_EQ(rgba[64 * 64 * 4 - 2], helixor::testing::GreyOf(k));
    }
    double seconds = 0.0;
    EXPECT_FALSE(decoder.DecodeNext(rgba.data(), seconds)) << "the stream ends after its last picture";
    ASSERT_TRUE(decoder.Rewind());
    ASSERT_TRUE(decoder.DecodeNext(rgba.data(), seconds));
    EXPECT_EQ(rgba[0], helixor::testing::GreyOf(0));
}

TEST_F(VideoPlayerTest, PicturesFollowPlaybackTimeAndLoop) {
    player_->isLooping = true;
    player_->SetClip(engine::VideoFile(clipPath_.string()));
    player_->Play();
    EXPECT_FALSE(player_->isPrepared()) << "preparing happens in the background";
    ASSERT_TRUE(WaitFor([&] { return player_->isPrepared(); }));
    EXPECT_TRUE(player_->isPlaying());
    EXPECT_EQ(player_->texture().width(), 64);
    EXPECT_EQ(Shown(), 0) << "the first picture is in the texture once prepared";

    // Sample half-way between picture times: 0.02 s, then steps of 0.04 s up to 4.5 s (two loops).
    Frames(1, 0.02);
    for (int step = 0; step < 112; ++step) {
        // time() keeps counting across loops, so the modulo brings it back into the clip: 2.02 /
        // 0.04 = 50.5 is cut to 50, which is picture 0 of the second pass.
        const int due = static_cast<int>(player_->time() / 0.04) % kFrames;
        ASSERT_TRUE(WaitFor([&] { return Shown() == due; }))
            << "at " << player_->time() << " s picture " << Shown() << " instead of " << due;
        Frames(1, 0.04);
    }
    EXPECT_GT(player_->time(), 4.0);
    EXPECT_TRUE(player_->isPlaying());
}

TEST_F(VideoPlayerTest, PicturesTheFrameRateMissesAreSkipped) {
    player_->SetClip(engine::VideoFile(clipPath_.string()));
    player_->Play();
    ASSERT_TRUE(WaitFor([&] { return player_->isPrepared(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the ring fills: pictures 1 to 4
    const std::uint64_t before = player_->texture().revision();
    Frames(1, 0.5);  // 12.5 pictures due in one frame
    EXPECT_EQ(Shown(), 4) << "the newest due picture of the ring, the older ones unseen";
    // One revision step means a single texture update, although the player moved past several
    // pictures.
    EXPECT_EQ(player_->texture().revision(), before + 1);
    // 0.5 / 0.04 = 12.5, so picture 12 is due. The player catches up during zero-length frames,
    // without playback time moving on.
    EXPECT_TRUE(WaitFor([&] { return Shown() == 12; }));
}

TEST_F(VideoPlayerTest, WithoutSkippingEveryPictureIsShownInTurn) {
    player_->skipOnDrop = false;
    player_->SetClip(engine::VideoTestCard(16, 16, 25.0, 2.0));
    player_->Play();
    Frames(1, 0.0);
    ASSERT_TRUE(player_->isPrepared());
    // Twelve pictures fall due in this frame, but without skipping only the next one is shown. The
    // zero-length frame after it still moves on to picture 2, as the backlog remains.
    Frames(1, 0.5);
    EXPECT_EQ(player_->texture().Pixel(0, 0).r, engine::TestCardSource::TintOf(1, 50));
    Frames(1, 0.0);
    EXPECT_EQ(player_->texture().Pixel(0, 0).r, engine::TestCardSource::TintOf(2, 50));
    // Stopping and playing again restarts the time at zero, so the same 0.5 s jump can be compared
    // with skipping on, where it lands on picture 12 at once.
    player_->Stop();
    player_->skipOnDrop = true;
    player_->Play();
    Frames(1, 0.0);
    Frames(1, 0.5);
    EXPECT_EQ(player_->texture().Pixel(0, 0).r, engine::TestCardSource::TintOf(12, 50));
}

TEST_F(VideoPlayerTest, WithoutLoopingPlaybackStopsAfterTheLastPicture) {
    player_->isLooping = false;
    player_->SetClip(engine::VideoFile(clipPath_.string()));
    player_->Play();
    ASSERT_TRUE(WaitFor([&] { return player_->isPrepared(); }));
    Frames(1, 0.02);
    // The samples run 0.02, 0.06 and so on to 1.98 s, where picture 49 is due and the player must
    // still be playing. The next step leaves the loop at 2.02 s.
    while (player_->time() < 2.0) {
        const int due = static_cast<int>(player_->time() / 0.04);
        ASSERT_TRUE(WaitFor([&] { return Shown() == due; })) << "at " << player_->time();
        EXPECT_TRUE(player_->isPlaying());
        Frames(1, 0.04);
    }
    // The decode thread finds the end of the stream on its own time: wait for it without moving time.
    EXPECT_TRUE(WaitFor([&] { return !player_->isPlaying(); }));
    EXPECT_EQ(Shown(), kFrames - 1);
    // The time stays where the loop left it, because the wait above ran only zero-length frames.
    EXPECT_NEAR(player_->time(), 2.02, 0.001);
}

TEST_F(VideoPlayerTest, StopReleasesTheClipAndKeepsTheLastPicture) {
    player_->SetClip(engine::VideoFile(clipPath_.string()));
    player_->Play();
    ASSERT_TRUE(WaitFor([&] { return player_->isPrepared(); }));
    Frames(1, 0.1);
    ASSERT_TRUE(WaitFor([&] { return Shown() == 2; }));
    player_->Stop();
    EXPECT_FALSE(player_->isPrepared());
    EXPECT_FALSE(player_->isPlaying());
    // Had playback gone on, these frames would have reached 0.6 s and picture 15.
    Frames(5, 0.1);
    EXPECT_EQ(Shown(), 2);
    player_->Play();
    ASSERT_TRUE(WaitFor([&] { return player_->isPrepared(); }));
    EXPECT_EQ(Shown(), 0) << "played again from the start";
}

TEST_F(VideoPlayerTest, AClipThatCannotBeOpenedIsLoggedOnceAndNeverPrepared) {
    std::ofstream(folder_ / "garbage.mkv") << "this is not a video";
    const struct {
        const char* name;
        fs::path path;
    } cases[] = {{"missing", folder_ / "missing.mkv"}, {"garbage", folder_ / "garbage.mkv"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logLines.clear();
        player_->SetClip(engine::VideoFile(c.path.string()));
        player_->Play();
        // The failure is reported some time after Play, so the test waits for the log line first.
        // The twenty frames that follow would expose a message repeated on each frame.
        EXPECT_TRUE(WaitFor([&] { return !logLines.empty(); }));
        Frames(20, 0.1);
        EXPECT_FALSE(player_->isPrepared());
        EXPECT_FALSE(player_->isPlaying());
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(c.path.filename().string()), std::string::npos) << logLines[0];
        player_->Stop();
    }
}

TEST_F(VideoPlayerTest, TheTestCardIsPreparedOneFrameLaterAndFollowsTime) {
    player_->isLooping = true;
    player_->SetClip(engine::VideoTestCard(32, 16, 25.0, 2.0));
    player_->Play();
    EXPECT_FALSE(player_->isPrepared());
    Frames(1, 0.0);
    EXPECT_TRUE(player_->isPrepared());
    EXPECT_EQ(player_->texture().width(), 32);
    EXPECT_EQ(player_->texture().height(), 16);
    // Red is round(255 k / 49) for picture k; green and blue a checkerboard of 8-pixel squares.
    EXPECT_EQ(player_->texture().Pixel(0, 0).r, 0);
    EXPECT_EQ(player_->texture().Pixel(0, 0).g, 200);
    // Pixel 8 starts the next square, so the colour changes there; a step of 8 in both directions
    // comes back to the bright one.
    EXPECT_EQ(player_->texture().Pixel(8, 0).g, 40);
    EXPECT_EQ(player_->texture().Pixel(8, 8).b, 200);
    Frames(1, 0.02);
    for (int step = 0; step < 60; ++step) {
        const int due = static_cast<int>(player_->time() / 0.04) % kFrames;
        // No waiting is needed here, unlike with the file clip: the card's picture is already
        // right after the frame that moved the time. For picture 25, 255 * 25 / 49 = 130.1 gives a
        // red of 130.
        ASSERT_EQ(player_->texture().Pixel(5, 5).r, static_cast<int>(std::lround(255.0 * due / 49.0)))
            << "at " << player_->time();
        Frames(1, 0.04);
    }
}

TEST_F(VideoPlayerTest, SixHundredFramesOfPlaybackAllocateNothing) {
    const engine::VideoClipRef clips[] = {engine::VideoFile(clipPath_.string()),
                                          engine::VideoTestCard(64, 64, 25.0, 2.0)};
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip->name());
        player_->isLooping = true;
        player_->SetClip(clip);
        player_->Play();
        ASSERT_TRUE(WaitFor([&] { return player_->isPrepared(); }));
        // Warm-up frames run before counting starts, so allocations made while playback gets going
        // are left out.
        Frames(10, 1.0 / 60.0);
        const std::uint64_t revisionBefore = player_->texture().revision();
        helixor::testing::AllocationScope scope;
        for (int i = 0; i < 600; ++i) {
            Frames(1, 1.0 / 60.0);
            // Simulated time runs much faster than real time here, so the short sleep gives the
            // decode thread a chance to deliver pictures.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        EXPECT_EQ(scope.Count(), 0u);
        // 600 frames of 1/60 s make 10 s, or 250 pictures at 25 per second. Asking for more than
        // 200 leaves room for skipped ones and still proves that the allocation count covers real
        // playback.
        EXPECT_GT(player_->texture().revision(), revisionBefore + 200) << "pictures kept coming";
        player_->Stop();
    }
}

}  // namespace
