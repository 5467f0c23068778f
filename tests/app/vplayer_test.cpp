// The promotion screen's video player on clips the test encodes (2 s, 64 x 64, picture k tinted by
// k) and on the test card: the start delay, only the last clip asked for playing, the fade from
// black, pictures that follow time and loop, the screen's image showing the picture through its
// texture, stopping during the delay, a clip that cannot be played, and allocation-free playback.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "app/services/vplayer.h"
#include "engine/media/test_card_source.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/app/services_test_fixture.h"
#include "tests/engine/tinted_clip.h"
#include "tests/support/allocation_counter.h"

namespace helixor::testing {
namespace {

namespace fs = std::filesystem;
using QORCore::QORVideoPlayer::VPlayer;

// The kind decides which pair of clips SetUp makes and how ShownPicture turns a pixel back into a
// picture number, so each TEST_P below runs once over encoded files and once over generated cards.
enum class ClipKind { Encoded, TestCard };

class VPlayerTest : public ServicesTestFixture, public ::testing::WithParamInterface<ClipKind> {
protected:
    // A failed ASSERT in here makes gtest skip the test body, so the tests use the clips without
    // checking them again.
    void SetUp() override {
        ServicesTestFixture::SetUp();
        fs::create_directories(folder_);
        if (GetParam() == ClipKind::Encoded) {
            // Clip A is tinted in blue only, clip B in grey: the texture tells which one plays.
            ASSERT_TRUE(WriteTintedClip(folder_ / "a.mkv", 64, 64, 25, 50, [](int k) {
                return engine::Color32{0, 0, GreyOf(k), 255};
            }));
            // 50 pictures at 25 per second: picture k is due from k * 0.04 s on. The test cards
            // keep the same rate and length.
            ASSERT_TRUE(WriteTintedClip(folder_ / "b.mkv", 64, 64, 25, 50, GreyTint));
            clipA_ = engine::VideoFile((folder_ / "a.mkv").string());
            clipB_ = engine::VideoFile((folder_ / "b.mkv").string());
        } else {
            // The widths differ because ShowsClipB tells the cards apart by them. The encoded
            // clips are both 64 wide, so there the colour test in ShownPicture has to do that
            // work.
            clipA_ = engine::VideoTestCard(16, 16, 25.0, 2.0);
            clipB_ = engine::VideoTestCard(64, 64, 25.0, 2.0);
        }
        // The image is a UI graphic: its object has a rectangle.
        auto object = engine::GameObject::CreateWith<engine::RectTransform>("promotion");
        vplayer_ = &object->AddComponent<VPlayer>();
        image_ = &object->AddComponent<engine::RawImage>();
        // Linked before the first frame, which starts the player: after it the image is expected
        // to carry the black texture.
        vplayer_->image = engine::HandleOf(*image_);
        Frames(1);
    }
    // Runs frames that do not move time until the condition holds (the decoder works in real time).
    bool WaitFor(const std::function<bool()>& condition) {
        // 3000 tries of at least 1 ms each bound the wait, so a condition that stays false ends in
        // a failure and not in a hang. A frame of zero length still lets the player take up
        // decoded pictures.
        for (int i = 0; i < 3000; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1, 0.0);
        }
        return condition();
    }
    // Compares which picture object is shown, not its pixels: a dark picture of a clip does not
    // count as black.
    bool Black() const { return vplayer_->shownPicture() == vplayer_->blackImageWhenInactive; }
    const engine::VideoPlayer& Player() const { return *vplayer_->videoPlayer; }
    bool ShowsClipB() const { return !Black() && vplayer_->shownPicture()->width() == 64; }
    // The picture of clip B shown now; -1 when it is not one of B's.
    int ShownPicture() const {
        const engine::Color32 c = vplayer_->shownPicture()->Pixel(4, 4);
        // Clip B is grey, so its red equals its blue; clip A keeps red at 0 and gives -1 wherever
        // its blue is above 0.
        if (GetParam() == ClipKind::Encoded) return c.r == c.b ? PictureOfGrey(c.r) : -1;
        for (int k = 0; k < 50; ++k)
            if (engine::TestCardSource::TintOf(k, 50) == c.r) return k;
        return -1;
    }
    // Plays to the moment the player is prepared; the frames run before it, or -1.
    int StartAndPrepare() {
        vplayer_->StartVideo(clipA_);
        vplayer_->StartVideo(clipB_);
        int frames = 0;
        while (frames < 200 && !Player().isPrepared()) {
            Frames(1);
            // The clip is handed over when the delay ends. WaitFor must not be entered earlier,
            // since its frames of zero length would bring that end no nearer.
            ++frames;
            // Once the delay is over only real time is missing: let the decoder work.
            if (Player().clip() && !WaitFor([&] { return Player().isPrepared(); })) return -1;
        }
        return frames;
    }

    // The process id keeps test programs that run at the same time out of each other's folder.
    fs::path folder_ = fs::temp_directory_path() / ("helixor-vplayer-" + std::to_string(::getpid()));
    engine::VideoClipRef clipA_;
    engine::VideoClipRef clipB_;
    VPlayer* vplayer_ = nullptr;
    engine::RawImage* image_ = nullptr;

    void TearDown() override {
        ServicesTestFixture::TearDown();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
};

TEST_P(VPlayerTest, StartingTwicePlaysOnlyTheSecondClipAfterOneSecond) {
    vplayer_->StartVideo(clipA_);
    vplayer_->StartVideo(clipB_);
    // 59 steps of 1/60 s come to 0.983 s, just short of the delay.
    for (int i = 0; i < 59; ++i) {
        Frames(1);
        ASSERT_TRUE(Black()) << "frame " << i;
        ASSERT_FALSE(Player().clip()) << "no clip is handed over before the delay ends";
    }
    // The 60th step completes the second; two more are allowed because the summed steps may end
    // slightly below 1.0.
    for (int i = 0; i < 3 && !Player().clip(); ++i) Frames(1);
    ASSERT_EQ(Player().clip(), clipB_) << "the second clip, after one second";
    ASSERT_TRUE(WaitFor([&] { return Player().isPrepared(); }));
    ASSERT_TRUE(WaitFor([&] { return ShowsClipB(); }));
    // WaitFor moves no time, so the clip still stands at its first picture.
    EXPECT_EQ(ShownPicture(), 0);
    EXPECT_TRUE(Player().isLooping);
}

TEST_P(VPlayerTest, TheGreyLevelRisesFromBlackToFullOverHalfASecond) {
    ASSERT_GE(StartAndPrepare(), 59);
    WaitFor([&] { return ShowsClipB(); });
    std::vector<float> grey;
    for (int i = 0; i < 40; ++i) {
        // Sample i is taken i frames into the fade, and each frame adds about 1/30. The fade
        // darkens the colour and leaves alpha at 1.
        grey.push_back(vplayer_->tint().r);
        EXPECT_EQ(vplayer_->tint().r, vplayer_->tint().g);
        EXPECT_EQ(vplayer_->tint().a, 1.0f);
        Frames(1);
    }
    EXPECT_LT(grey.front(), 0.1f);
    // The tolerance of 0.05 is one and a half frames. Samples 28 (0.467 s) and 31 (0.517 s) lie on
    // either side of the half second, clear of rounding.
    EXPECT_NEAR(grey[15], 0.5f, 0.05f) << "a quarter of a second: half way";
    EXPECT_LT(grey[28], 1.0f);
    EXPECT_EQ(grey[31], 1.0f) << "full brightness after half a second";
    for (std::size_t i = 1; i < grey.size(); ++i) EXPECT_GE(grey[i], grey[i - 1]);
}

TEST_P(VPlayerTest, PicturesFollowTimeAndLoopUntilStopped) {
    ASSERT_GE(StartAndPrepare(), 59);
    ASSERT_TRUE(WaitFor([&] { return ShowsClipB(); }));
    Frames(1, 0.02);  // then steps of 0.04 s: samples half-way between pictures
    for (int step = 0; step < 125; ++step) {
        // The player's time runs on across loops, hence the remainder: at 2.02 s the quotient 50.5
        // is cut to 50 and picture 0 is due again.
        const int due = static_cast<int>(Player().time() / 0.04) % 50;
        ASSERT_TRUE(WaitFor([&] { return ShownPicture() == due; }))
            << "at " << Player().time() << " s: " << ShownPicture() << " instead of " << due;
        Frames(1, 0.04);
    }
    EXPECT_GT(Player().time(), 4.9) << "past two loops";
    EXPECT_TRUE(Player().isPlaying());
    vplayer_->StopVideo();
    // Black has to come from the call itself, before another frame runs; the 120 frames below give
    // a late picture two seconds to show up.
    EXPECT_TRUE(Black());
    EXPECT_FALSE(Player().isPlaying());
    Frames(120);
    EXPECT_TRUE(Black());
}

TEST_P(VPlayerTest, StoppingDuringTheDelayLeavesBlack) {
    vplayer_->StartVideo(clipB_);
    // 30 frames are half the delay, so the start is still pending when it is cancelled.
    Frames(30);
    vplayer_->StopVideo();
    Frames(120);
    // Engine time alone would not expose a decoder that was started all the same; the sleeps give
    // it real time to deliver.
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    EXPECT_TRUE(Black());
    EXPECT_FALSE(Player().isPrepared());
    EXPECT_EQ(vplayer_->curAlpha(), 0.0f);
}

TEST_P(VPlayerTest, SixHundredFramesOfPlaybackAllocateNothing) {
    ASSERT_GE(StartAndPrepare(), 59);
    ASSERT_TRUE(WaitFor([&] { return ShowsClipB(); }));
    // One second lets the half-second fade end before allocations are counted.
    Frames(60);
    const std::uint64_t before = vplayer_->shownPicture()->revision();
    AllocationScope scope;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(scope.Count(), 0u);
    // 600 frames are 10 s: 250 pictures at 25 per second and five rounds of the clip, so looping
    // is covered by the count as well. The bound of 200 leaves room for skipped pictures.
    EXPECT_GT(vplayer_->shownPicture()->revision(), before + 200) << "pictures kept coming";
}

TEST_P(VPlayerTest, TheImageShowsTheShownPictureBottomUpThroughItsTextureWithTheFade) {
    EXPECT_EQ(image_->texture(), vplayer_->blackImageWhenInactive->gpuTexture()) << "black before the start";
    ASSERT_GE(StartAndPrepare(), 59);
    ASSERT_TRUE(WaitFor([&] { return ShowsClipB(); }));
    Frames(5);
    auto* picture = const_cast<engine::VideoTexture*>(vplayer_->shownPicture());
    auto* texture = dynamic_cast<engine::Texture2D*>(image_->texture());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture, picture->gpuTexture()) << "one texture per picture, refreshed in place";
    // The samples below reach column and row 63. Picture row 0 is texture row 63 and row 9 is row
    // 54; taking both edge rows would show a flip that is off by one.
    ASSERT_EQ(texture->width(), 64);
    // Texture rows count from the bottom, the picture's from the top.
    for (const int y : {0, 9, 63})
        for (const int x : {0, 31, 63})
            EXPECT_EQ(texture->GetPixel32(x, 63 - y), picture->Pixel(x, y)) << x << "," << y;
    EXPECT_EQ(image_->color(), vplayer_->tint());
    vplayer_->StopVideo();
    EXPECT_EQ(image_->texture(), vplayer_->blackImageWhenInactive->gpuTexture());
}

INSTANTIATE_TEST_SUITE_P(Clips, VPlayerTest, ::testing::Values(ClipKind::Encoded, ClipKind::TestCard),
                         [](const auto& info) {
                             return info.param == ClipKind::Encoded ? "Encoded" : "TestCard";
                         });

using VPlayerBadClip = ServicesTestFixture;

TEST_F(VPlayerBadClip, AMissingClipKeepsTheImageBlackWithOneLogLine) {
    auto object = engine::GameObject::Create("promotion");
    VPlayer& vplayer = object->AddComponent<VPlayer>();
    Frames(1);
    EXPECT_EQ(VPlayer::Instance(), &vplayer);
    vplayer.StartVideo(engine::VideoFile("/no/such/folder/promo.mkv"));
    // 200 frames run 3.3 s, well past the delay, so the clip is really tried, and a failure
    // reported in each frame would leave more than the one log line.
    for (int i = 0; i < 200; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    EXPECT_EQ(vplayer.shownPicture(), vplayer.blackImageWhenInactive);
    EXPECT_EQ(vplayer.blackImageWhenInactive->Pixel(0, 0), (engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(LogLinesContaining("promo.mkv"), 1);
}

TEST_F(VPlayerBadClip, StartingWithNoClipOnlyStopsAndShowsBlack) {
    auto object = engine::GameObject::Create("promotion");
    VPlayer& vplayer = object->AddComponent<VPlayer>();
    Frames(1);
    vplayer.StartVideo(engine::VideoTestCard(8, 8, 25.0, 1.0));
    Frames(62);
    ASSERT_FALSE(vplayer.shownPicture() == vplayer.blackImageWhenInactive);
    vplayer.StartVideo(nullptr);
    // Black is expected before the next frame, and still two seconds later, so no start is left
    // pending.
    EXPECT_EQ(vplayer.shownPicture(), vplayer.blackImageWhenInactive);
    Frames(120);
    EXPECT_EQ(vplayer.shownPicture(), vplayer.blackImageWhenInactive);
}

}  // namespace
}  // namespace helixor::testing
