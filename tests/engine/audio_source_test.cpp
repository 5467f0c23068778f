// Audio sources on the simulated backend and an injected clock: how long clips play at a pitch,
// one-shots, loop, mute, volume fades, clamping, disabled sources, clones, backend changes, and
// allocation-free steady play.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/simulated_audio_backend.h"
#include "engine/scene/tween_runner.h"
#include "tests/engine/audio_test_files.h"
#include "tests/engine/scene_test_world.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Handle;

// Plays clips on a source over a simulated backend and checks the voices that result, with no
// sound and no waiting. The backend reads its time from the fixture's clock value, so a test moves
// playback on by assigning a new time and then asking whether the source still plays. Settings go
// in through AudioSource and are read back both from it and from the backend's voices, found by
// id. Running a world frame does not move that clock, so tests that need both advance both.
class AudioSourceTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        scene_test::SceneTest::SetUp();
        // The lambda reads the member through this at each call, so the backend must not outlive
        // the fixture; Shutdown in TearDown sees to that.
        auto backend = std::make_unique<engine::SimulatedAudioBackend>([this] { return now; });
        simulated = backend.get();
        engine::AudioSystem::Use(std::move(backend));
        source = &engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
        halfSecond = world().AdoptAsset(audio_test::ClipOfFrames("half", 11025));  // 0.5 s at 22050 Hz
    }
    void TearDown() override {
        scene_test::SceneTest::TearDown();
        engine::AudioSystem::Shutdown();
    }
    // The gains the backend holds for the source's voices that play now.
    std::vector<float> PlayingGains() {
        std::vector<float> gains;
        // Gains come out in order of voice id, which the mute test relies on. Sixteen ids are
        // enough here, as no test that calls this has more than four voices playing.
        for (int id = 0; id < 16; ++id) {
            const auto voice = simulated->voice(id);
            if (voice.alive && voice.playing) gains.push_back(voice.gain);
        }
        return gains;
    }

    double now = 0.0;
    engine::SimulatedAudioBackend* simulated = nullptr;
    AudioSource* source = nullptr;
    Handle<AudioClip> halfSecond;
};

TEST_F(AudioSourceTest, AHalfSecondOneShotPlaysForHalfASecondOfClockTime) {
    source->PlayOneShot(halfSecond);
    EXPECT_TRUE(source->isPlaying());
    now = 0.25;
    EXPECT_TRUE(source->isPlaying());
    now = 0.4999;
    EXPECT_TRUE(source->isPlaying());
    // The end itself counts as over: at exactly 0.5 s the clip no longer plays.
    now = 0.5;
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->clip().IsSet());  // a one-shot leaves the source's own clip alone
}

TEST_F(AudioSourceTest, AClipPlaysForItsLengthDividedByThePitch) {
    struct Case {
        float pitch;
        double seconds;
    };
    const Case cases[] = {{1.0f, 0.5}, {2.0f, 0.25}, {0.5f, 1.0}, {2.5f, 0.2}};
    source->SetClip(halfSecond);
    for (const Case& c : cases) {
        // The clock goes back to the same start for each case. At pitch 2.5 the clip lasts 0.5 /
        // 2.5 = 0.2 s, so it is checked at 10.198 and 10.2002. The small margins keep rounding in
        // the division from deciding the result.
        now = 10.0;
        source->SetPitch(c.pitch);
        source->Play();
        now = 10.0 + c.seconds * 0.99;
        EXPECT_TRUE(source->isPlaying()) << c.pitch;
        now = 10.0 + c.seconds * 1.001;
        EXPECT_FALSE(source->isPlaying()) << c.pitch;
    }
}

TEST_F(AudioSourceTest, APitchChangeMidPlayRunsTheRestAtTheNewPitch) {
    source->SetClip(halfSecond);
    source->Play();
    now = 0.25;  // half of the clip played at pitch 1
    // Only what is left may be stretched: 0.25 + 0.25 / 0.5 = 0.75. Applying the new pitch to the
    // whole clip would end it at 1.0, and ignoring the change would end it at 0.5.
    source->SetPitch(0.5f);
    now = 0.7499;  // the other half needs 0.5 s at pitch 0.5
    EXPECT_TRUE(source->isPlaying());
    now = 0.7501;
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PitchAndVolumeAreClampedToTheirRanges) {
    struct PitchCase {
        float given, kept;
    };
    // Playing time is length divided by pitch, so zero or a negative pitch would give no usable
    // end. NaN compares false with everything and can slip through a simple range check, so it has
    // its own case and must land on the minimum.
    const PitchCase pitches[] = {{1.0f, 1.0f},
                                 {0.0f, AudioSource::kMinPitch},
                                 {-2.0f, AudioSource::kMinPitch},
                                 {NAN, AudioSource::kMinPitch},
                                 {2.9f, 2.9f},
                                 {7.0f, AudioSource::kMaxPitch}};
    for (const PitchCase& c : pitches) {
        source->SetPitch(c.given);
        EXPECT_FLOAT_EQ(source->pitch(), c.kept) << c.given;
    }
    struct VolumeCase {
        float given, kept;
    };
    // NaN must become 0 here, so a bad volume is silent and not loud.
    const VolumeCase volumes[] = {{0.3f, 0.3f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
    for (const VolumeCase& c : volumes) {
        source->SetVolume(c.given);
        EXPECT_FLOAT_EQ(source->volume(), c.kept) << c.given;
    }
    // What reaches the backend is the clamped value too.
    source->SetPitch(-1.0f);
    source->SetVolume(4.0f);
    source->SetClip(halfSecond);
    source->Play();
    // The backend is new in each test, so the first voice the source makes has id 0.
    const auto voice = simulated->voice(0);
    EXPECT_FLOAT_EQ(voice.pitch, AudioSource::kMinPitch);
    EXPECT_FLOAT_EQ(voice.gain, 1.0f);
    // Just before the end at the clamped pitch, which shows that the playing time uses the clamped
    // value as well.
    now = 0.5 / AudioSource::kMinPitch - 0.01;
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipPlaysUntilStopped) {
    source->SetClip(halfSecond);
    source->SetLoop(true);
    source->Play();
    // 3.7 / 0.5 = 7.4, so the eighth pass is running, from 3.5 to 4.0. Turning the loop off lets
    // that pass finish, hence the checks at 3.95 and 4.01.
    now = 3.7;
    EXPECT_TRUE(source->isPlaying());
    source->SetLoop(false);  // the loop that runs now is the last
    now = 3.95;
    EXPECT_TRUE(source->isPlaying());
    now = 4.01;
    EXPECT_FALSE(source->isPlaying());
    source->SetLoop(true);
    source->Play();
    now = 9.0;
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStopping) {
    source->SetClip(halfSecond);
    source->SetVolume(0.6f);
    source->Play();
    // The scale multiplies the source's volume: 0.6 * 0.5 = 0.3. Halving a float is exact, so the
    // vectors below can be compared with ==.
    source->PlayOneShot(halfSecond, 0.5f);
    source->SetMute(true);
    EXPECT_TRUE(source->mute());
    EXPECT_EQ(PlayingGains(), (std::vector<float>{0.0f, 0.0f}));
    // Muted voices keep their place in time: at 0.2 s of 0.5 s both are still running.
    now = 0.2;
    EXPECT_TRUE(source->isPlaying());
    source->SetMute(false);
    EXPECT_EQ(PlayingGains(), (std::vector<float>{0.6f, 0.3f}));
    // A clip started while muted starts silent.
    source->SetMute(true);
    source->Play();
    EXPECT_FLOAT_EQ(simulated->voice(0).gain, 0.0f);
}

TEST_F(AudioSourceTest, AVolumeFadeByATweenReachesWhatPlaysEachFrame) {
    source->SetClip(halfSecond);
    source->SetLoop(true);
    source->SetVolume(0.0f);
    source->Play();
    std::vector<float> gains;
    bool done = false;
    // The fade takes 2 s, or 120 frames of 1/60 s, so 130 frames carry it past its end. The
    // backend's clock stays at 0 meanwhile; the frames move only the tween.
    world().tweens().To(
        0.0f, 0.56f, 2.0f, engine::TweenClock::Realtime, [&](float v) { source->SetVolume(v); },
        [&] { done = true; });
    for (int frame = 0; frame < 130; ++frame) {
        world().RunFrame(1.0 / 60.0);
        gains.push_back(simulated->voice(0).gain);
    }
    EXPECT_TRUE(done);
    // Index 59 is the gain after 60 frames, half of the fade: 0.56 / 2 = 0.28. A frame adds about
    // 0.0047, so the tolerance allows roughly two frames of shift.
    EXPECT_NEAR(gains[59], 0.28f, 0.01f);
    EXPECT_FLOAT_EQ(gains.back(), 0.56f);
    // Equal neighbours are allowed because the gain rests at 0.56 once the fade is done.
    for (std::size_t i = 1; i < gains.size(); ++i) EXPECT_GE(gains[i], gains[i - 1]);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
    source->SetClip(halfSecond);
    source->Play();
    source->PlayOneShot(halfSecond);
    source->PlayOneShot(halfSecond);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(PlayingGains().empty());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAFifthReplacesTheOldest) {
    auto longClip = world().AdoptAsset(audio_test::ClipOfFrames("long", 22050 * 10));
    for (int i = 0; i < AudioSource::kOneShotVoices; ++i) {
        // The one-shots start at 0, 1, 2 and 3, so each has a different age when the oldest must
        // be picked.
        now = i;
        source->PlayOneShot(i == 0 ? halfSecond : longClip);
    }
    now = 3.0;  // the first (0.5 s) ended: its voice is reused before any other is replaced
    source->PlayOneShot(halfSecond);
    EXPECT_EQ(PlayingGains().size(), 4u);
    now = 3.1;
    source->PlayOneShot(halfSecond);  // all four busy: the one started earliest (at 1.0) goes
    EXPECT_EQ(PlayingGains().size(), 4u);
    // Six one-shots have been started by now, yet four voices exist: they are reused, not added.
    EXPECT_EQ(simulated->liveVoiceCount(), 4);
    // The short ones ended at 3.0 + 0.5 = 3.5 and 3.1 + 0.5 = 3.6. The long ones last 10 s and end
    // at 12 and 13, so 13.1 is past both.
    now = 3.7;  // both short ones ended; the two long ones (started at 2.0 and 3.0) play on
    EXPECT_EQ(PlayingGains().size(), 2u);
    EXPECT_TRUE(source->isPlaying());
    now = 13.1;
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ADifferentClipStopsThePlayingOneAndTheSameClipChangesNothing) {
    auto other = world().AdoptAsset(audio_test::ClipOfFrames("other", 22050));
    source->SetClip(halfSecond);
    source->Play();
    source->PlayOneShot(halfSecond);
    // Setting the clip it already has must not cut it off, so both voices are still there.
    source->SetClip(halfSecond);
    EXPECT_EQ(PlayingGains().size(), 2u);
    source->SetClip(other);
    EXPECT_EQ(PlayingGains().size(), 1u);  // the one-shot goes on
    EXPECT_TRUE(source->clip() == other);
}

TEST_F(AudioSourceTest, AnEmptyUndecodableOrDestroyedClipPlaysNothing) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    const std::vector<std::uint8_t> junk(64, 7);
    // Decode returns a clip object even for bytes it cannot read, so the source can hold it and
    // has to refuse it when asked to play.
    auto broken = world().AdoptAsset(AudioClip::Decode("broken", junk));
    source->SetClip(broken);
    source->Play();
    source->PlayOneShot(broken);
    EXPECT_FALSE(source->isPlaying());
    source->SetClip(halfSecond);
    source->Play();
    engine::DestroyImmediate(halfSecond.Get());
    EXPECT_FALSE(source->isPlaying());  // the clip's voices stop with it
    // The source was never given another clip, so this plays through a handle whose clip is
    // destroyed.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // Counts all lines of the test, so playing with no clip, a broken clip or a destroyed one must
    // add none.
    EXPECT_EQ(logLines.size(), 1u);  // the decode failure, once
}

TEST_F(AudioSourceTest, ADisabledSourceStopsAndRefusesToPlayWithOneLine) {
    source->SetClip(halfSecond);
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->PlayOneShot(halfSecond);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    // An inactive game object has to count as disabled too, although the component itself is
    // enabled again.
    source->gameObject().SetActive(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    int lines = 0;
    for (const auto& line : logLines) lines += line.find("disabled source") != std::string::npos ? 1 : 0;
    // Play was refused twice, first for the component and then for the object, but logs its line a
    // single time.
    EXPECT_EQ(lines, 2);  // once for Play, once for PlayOneShot
}

TEST_F(AudioSourceTest, AClonedSourceKeepsItsSettingsAndStartsSilent) {
    source->SetClip(halfSecond);
    source->SetLoop(true);
    source->SetVolume(0.4f);
    source->SetPitch(1.5f);
    source->SetMute(true);
    source->bypassEffects = true;
    source->dopplerLevel = 0.0f;
    source->rolloffMode = engine::AudioRolloffMode::Linear;
    source->Play();
    // Cloned while the original plays, so the checks tell copied settings from playing state,
    // which must stay behind.
    auto copy = world().Instantiate(source->gameObject());
    auto* cloned = copy->GetComponent<AudioSource>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_FALSE(cloned->isPlaying());
    EXPECT_TRUE(cloned->clip() == halfSecond);
    EXPECT_TRUE(cloned->loop());
    EXPECT_FLOAT_EQ(cloned->volume(), 0.4f);
    EXPECT_FLOAT_EQ(cloned->pitch(), 1.5f);
    EXPECT_TRUE(cloned->mute());
    EXPECT_TRUE(cloned->bypassEffects);
    EXPECT_EQ(cloned->rolloffMode, engine::AudioRolloffMode::Linear);
    cloned->Play();
    EXPECT_EQ(simulated->liveVoiceCount(), 2);  // its own voice, not the original's
    engine::DestroyImmediate(copy.Get());
    // The copy's voice is freed with it, and the original's voice goes on.
    EXPECT_EQ(simulated->liveVoiceCount(), 1);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, AfterABackendChangeSourcesPlayOnTheNewOne) {
    source->SetClip(halfSecond);
    source->Play();
    double later = 100.0;
    // The new backend has its own clock, far from the old one's, so a start time kept from the old
    // backend would be wrong here. The lambda refers to a local, which is fine because Shutdown
    // below ends the backend's use before the test returns.
    auto replacement = std::make_unique<engine::SimulatedAudioBackend>([&] { return later; });
    auto* second = replacement.get();
    engine::AudioSystem::Use(std::move(replacement));
    EXPECT_FALSE(source->isPlaying());  // the old backend's voices are gone
    source->SetVolume(0.5f);            // nothing to act on, and no crash
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(second->liveVoiceCount(), 1);
    engine::AudioSystem::Shutdown();
    EXPECT_FALSE(source->isPlaying());
    // With no backend left, Stop has nothing to act on and must simply return.
    source->Stop();
}

TEST_F(AudioSourceTest, SteadyPlayAllocatesNothing) {
    std::vector<AudioSource*> pool;
    for (int i = 0; i < 16; ++i)
        pool.push_back(&engine::GameObject::Create("sfx")->AddComponent<AudioSource>());
    source->SetClip(halfSecond);
    source->SetLoop(true);
    source->Play();
    float volume = 0.0f;
    // 100 s is far longer than the 1120 frames run here, about 18.7 s, so the tween stays active
    // throughout and its updates are part of what is measured.
    world().tweens().To(0.0f, 1.0f, 100.0f, engine::TweenClock::Realtime, [&](float v) { volume = v; });
    auto frame = [&](int i) {
        // Moves the backend's clock by the same step as the world's frame below, so clips end
        // while the frames run.
        now += 1.0 / 60.0;
        source->SetVolume(volume);
        for (AudioSource* sfx : pool) {
            // Starts at most one idle source a frame. Each plays one one-shot at a time, so it
            // needs a single voice. At the lowest pitch a clip lasts 0.5 / 0.9 = 0.56 s, about 33
            // frames, after which its source is free again.
            if (!sfx->isPlaying()) {
                sfx->SetPitch(0.9f + 0.01f * static_cast<float>(i % 20));
                sfx->PlayOneShot(halfSecond, 0.5f);
                break;
            }
        }
        world().RunFrame(1.0 / 60.0);
    };
    // These 120 frames are 2 s, long enough for the whole pool to have played, so first-time
    // allocations fall before the count begins.
    for (int i = 0; i < 120; ++i) frame(i);  // warm-up: every voice made once
    // Counting starts here, after the pool, the tween and the lambda are built.
    helixor::testing::AllocationScope scope;
    for (int i = 0; i < 1000; ++i) frame(i);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
