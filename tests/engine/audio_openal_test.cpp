// OpenAL Soft on its null driver (the test binary sets ALSOFT_DRIVERS=null): a one-shot plays and is
// stopped, a clip ends by itself after its length, and without any device the system falls back to
// silent play that still answers.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/openal_backend.h"
#include "tests/engine/audio_test_files.h"
#include "tests/engine/scene_test_world.h"

namespace {

using engine::AudioSource;
using engine::AudioSystem;
using Clock = std::chrono::steady_clock;

// Plays clips through AudioSource on an OpenAL backend in the first three tests, and on the
// simulated one in the last, where the requested device cannot be opened. There is no common
// backend: each test installs its own before it makes a source, and TearDown shuts it down after
// the scene. Playing time on OpenAL is real time, so the test of a clip's end polls against a
// steady clock, while the fallback test counts frames.
class AudioOpenAlTest : public scene_test::SceneTest {
protected:
    void TearDown() override {
        scene_test::SceneTest::TearDown();
        AudioSystem::Shutdown();
    }
    // Waits, at most `limit` seconds, until the source stops; the seconds it took.
    static double SecondsUntilStopped(const AudioSource& source, double limit) {
        const auto start = Clock::now();
        while (source.isPlaying()) {
            // At the limit the loop gives up and the result is slightly above it, so a caller must
            // ask isPlaying to tell a stop from a timeout.
            if (std::chrono::duration<double>(Clock::now() - start).count() > limit) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
};

TEST_F(AudioOpenAlTest, TheNullDriverPlaysAOneShotAndStopsIt) {
    auto backend = engine::OpenAlBackend::Open();
    // Ends the test before a null backend could be handed to AudioSystem.
    ASSERT_NE(backend, nullptr) << "OpenAL Soft's null driver did not open";
    AudioSystem::Use(std::move(backend));
    EXPECT_EQ(AudioSystem::backend().name(), "OpenAL");
    auto clip = world().AdoptAsset(audio_test::ClipOfFrames("half", 11025));
    auto& source = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    source.SetVolume(0.8f);
    source.PlayOneShot(clip);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioOpenAlTest, AClipEndsByItselfAfterItsLengthAndALoopPlaysOn) {
    AudioSystem::Use(engine::OpenAlBackend::Open());
    // Stops here unless OpenAL answers, as the timing below is meant for it.
    ASSERT_EQ(AudioSystem::backend().name(), "OpenAL");
    auto shortClip = world().AdoptAsset(audio_test::ClipOfFrames("short", 4410));  // 0.2 s
    auto& once = engine::GameObject::Create("once")->AddComponent<AudioSource>();
    auto& looped = engine::GameObject::Create("looped")->AddComponent<AudioSource>();
    looped.SetClip(shortClip);
    looped.SetLoop(true);
    looped.Play();
    once.SetClip(shortClip);
    once.SetPitch(2.0f);
    once.Play();
    // Timing starts after Play, so a little of the clip may already be gone: 4410 / 22050 / 2 =
    // 0.1 s, and the check at 0.09 leaves 10 ms for that. No upper bound is checked beyond the 5 s
    // limit, so a slow machine does not fail the test.
    const double took = SecondsUntilStopped(once, 5.0);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_GE(took, 0.09);  // 0.2 s at pitch 2; it cannot end sooner
    EXPECT_TRUE(looped.isPlaying());
    looped.Stop();
    EXPECT_FALSE(looped.isPlaying());
}

TEST_F(AudioOpenAlTest, AClipDestroyedWhilePlayingStopsAndFreesItsBuffer) {
    AudioSystem::Use(engine::OpenAlBackend::Open());
    // Five seconds long, so it cannot run out by itself before the checks below.
    auto clip = world().AdoptAsset(audio_test::ClipOfFrames("gone", 22050 * 5));
    auto& source = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    source.SetClip(clip);
    source.Play();
    ASSERT_TRUE(source.isPlaying());
    // No frame runs between this and the check, so the voice has to stop within the destruction
    // itself.
    engine::DestroyImmediate(clip.Get());
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioOpenAlTest, WithoutADeviceSoundsPlaySilentlyAndStillAnswer) {
    // Lets the frames run below decide the playing time, not the real time the test takes.
    engine::Time::UseManualClock(true);
    AudioSystem::OpenDefault("no such device here");
    EXPECT_EQ(AudioSystem::backend().name(), "simulated");
    int lines = 0;
    // Looks for the message by its text, so other log lines do not change the count.
    for (const auto& line : logLines) lines += line.find("no audio device") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    auto clip = world().AdoptAsset(audio_test::ClipOfFrames("half", 11025));
    auto& source = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    source.PlayOneShot(clip);
    // The clip lasts 11025 / 22050 = 0.5 s. It must still play after 29 frames and be over after
    // 31, which brackets the end at 60 frames a second: 29 / 60 = 0.483 and 31 / 60 = 0.517.
    Frames(29);
    EXPECT_TRUE(source.isPlaying());
    Frames(2);
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
