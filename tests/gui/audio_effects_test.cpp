// Sound effects by id through the audio manager's pool: one start per sound per frame, melodies that
// do not overlap themselves, a full pool, unknown ids and empty clips, and what a start is played with.
#include <gtest/gtest.h>

#include "tests/gui/audio_fixture.h"

namespace gui_test {
namespace {

using ClipConf = AudioManager::ClipConf;

// Creating the manager is enough to get the whole pool, before any sound is registered. The music
// source exists too, already looping but at volume 0.
TEST_F(AudioTest, StartingBuildsAPoolOfSixteenQuietSourcesUnderTheManager) {
    MakeManager();
    ASSERT_EQ(AudioManager::sfxSourceCount(), 16);
    for (int i = 0; i < 16; ++i) {
        const engine::AudioSource* source = AudioManager::sfxSource(i);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->gameObject().name(), "sfx_" + std::to_string(i));
        // The sources hang under the manager's object, so destroying that object takes the pool
        // with it, which the last test relies on.
        EXPECT_EQ(source->transform().parent(), &managers_->transform());
        EXPECT_TRUE(source->bypassEffects && source->bypassListenerEffects && source->bypassReverbZones);
        EXPECT_EQ(source->dopplerLevel, 0.0f);
        EXPECT_EQ(source->rolloffMode, engine::AudioRolloffMode::Linear);
        EXPECT_FALSE(source->isPlaying());
    }
    ASSERT_NE(AudioManager::music(), nullptr);
    EXPECT_TRUE(AudioManager::music()->loop());
    EXPECT_EQ(AudioManager::music()->volume(), 0.0f);
    EXPECT_EQ(AudioManager::instance(), managers_->GetComponent<AudioManager>());
}

// The limit holds per id and per frame. The clip lasts a second, so its first voice is still
// playing when the next frame adds another.
TEST_F(AudioTest, TwoRequestsOfOneSoundInAFrameStartOneAndTheNextFrameStartsAnother) {
    MakeManager();
    auto point = Clip("point", 1.0);
    Register(3, point);
    AudioManager::PlaySound(3);
    AudioManager::PlaySound(3);
    EXPECT_EQ(PlayingVoices(point.Get()).size(), 1u);
    Frames(1);
    AudioManager::PlaySound(3);
    EXPECT_EQ(PlayingVoices(point.Get()).size(), 2u);
    EXPECT_EQ(PlayingSources(), 2);
}

// Starting one id does not use up the frame for other ids.
TEST_F(AudioTest, DifferentSoundsOfOneFrameAllStart) {
    MakeManager();
    Register(3, Clip("point", 1.0));
    Register(4, Clip("damage", 1.0));
    AudioManager::PlaySound(3);
    AudioManager::PlaySound(4);
    EXPECT_EQ(PlayingSources(), 2);
}

// Two separate rules can refuse a melody: it is still playing, or its id was already asked for in
// this frame. The steps below pull them apart.
TEST_F(AudioTest, AMelodyIsRefusedWhileItPlaysAndTheRefusalStillCountsForItsFrame) {
    MakeManager();
    auto gameOver = Clip("game_over", 1.0);
    Register(2, gameOver, /*allowMultiple=*/false);
    AudioManager::PlaySound(2);
    Frames(1);
    AudioManager::PlaySound(2);  // still playing: refused
    EXPECT_EQ(PlayingVoices(gameOver.Get()).size(), 1u);
    // Moving the clock without running a frame ends the one-second clip but keeps the frame, so
    // only the per-frame rule is left to refuse the next request.
    clockOffset = 5.0;  // the melody has ended, within the same frame
    ASSERT_TRUE(PlayingVoices(gameOver.Get()).empty());
    AudioManager::PlaySound(2);  // the refused request of this frame counts as its start
    EXPECT_TRUE(PlayingVoices(gameOver.Get()).empty());
    // A new frame lifts the per-frame rule, and with no voice left the melody starts.
    Frames(1);
    AudioManager::PlaySound(2);
    EXPECT_EQ(PlayingVoices(gameOver.Get()).size(), 1u);
}

// One start per frame, five in all; the one-second clip outlasts the loop, so all five voices
// still sound together.
TEST_F(AudioTest, AnOverlappingSoundStartsAgainWhileItsEarlierStartsPlay) {
    MakeManager();
    auto point = Clip("point", 1.0);
    Register(3, point);
    for (int i = 0; i < 5; ++i) {
        AudioManager::PlaySound(3);
        Frames(1);
    }
    EXPECT_EQ(PlayingVoices(point.Get()).size(), 5u);
}

TEST_F(AudioTest, WithAllSixteenSourcesPlayingTheSeventeenthIsDroppedEvenWhenImportant) {
    MakeManager();
    // Seventeen different ids, since one id could start only once in this frame. Ids 100 to 115
    // fill the pool and 116, the only important one, is left over.
    for (std::uint16_t id = 100; id < 117; ++id) {
        ClipConf* conf = Register(id, Clip("long" + std::to_string(id), 10.0));
        ASSERT_NE(conf, nullptr);
        conf->priority =
            id == 116 ? AudioManager::AudioPriority::Important : AudioManager::AudioPriority::Normal;
    }
    for (std::uint16_t id = 100; id < 116; ++id) AudioManager::PlaySound(id);
    EXPECT_EQ(PlayingSources(), 16);
    // Priority does not free a busy source: with none idle the answer is null.
    EXPECT_EQ(AudioManager::getFreeAudioSource(AudioManager::AudioPriority::Important), nullptr);
    AudioManager::PlaySound(116);
    EXPECT_EQ(PlayingVoices().size(), 16u);
    // Counting voices alone would miss a swap, so each source is checked for still holding its own
    // clip.
    for (int i = 0; i < 16; ++i) EXPECT_NE(AudioManager::sfxSource(i)->clip()->name(), "long116");

    // Twenty seconds is past the end of the ten-second clips, and the frame gives a queued request
    // its chance to start.
    clockOffset = 20.0;  // all have ended: the dropped request was not queued
    Frames(1);
    EXPECT_TRUE(PlayingVoices().empty());
    AudioManager::PlaySound(116);
    EXPECT_EQ(AudioManager::sfxSource(0)->clip()->name(), "long116");
}

// At offset 1.0 the 0.1 s clip on source 0 is over and the 10 s clip on source 1 is not. Sources 2
// to 15 are idle as well, yet the lowest index wins.
TEST_F(AudioTest, TheFirstIdleSourceInIndexOrderPlays) {
    MakeManager();
    Register(1, Clip("long", 10.0));
    Register(2, Clip("short", 0.1));
    Register(3, Clip("other", 10.0));
    AudioManager::PlaySound(2);
    AudioManager::PlaySound(1);
    clockOffset = 1.0;  // source 0 has finished its short clip
    AudioManager::PlaySound(3);
    EXPECT_EQ(AudioManager::sfxSource(0)->clip()->name(), "other");
    EXPECT_EQ(AudioManager::sfxSource(1)->clip()->name(), "long");
}

TEST_F(AudioTest, UnknownIdsEmptyClipsAndAManagerNotYetCreatedPlayNothingAndSayNothing) {
    auto point = Clip("point", 1.0);
    EXPECT_EQ(Register(3, point), nullptr);  // no manager created yet: nothing can be registered
    AudioManager::PlaySound(3);
    MakeManager();
    // A registration made before the manager exists is lost, not kept for later.
    EXPECT_FALSE(AudioManager::IsRegistered(3));
    AudioManager::PlaySound(3);
    AudioManager::PlaySound(999);
    EXPECT_EQ(PlayingSources(), 0);

    ASSERT_NE(Register(3, point), nullptr);
    // Null here means only that this call registered nothing; id 3 keeps its clip and still plays
    // below.
    EXPECT_EQ(Register(3, {}), nullptr);  // an empty clip keeps the earlier entry
    EXPECT_TRUE(AudioManager::IsRegistered(3));
    EXPECT_EQ(Register(5, {}), nullptr);
    EXPECT_FALSE(AudioManager::IsRegistered(5));
    AudioManager::PlaySound(3);
    AudioManager::PlaySound(5);
    EXPECT_EQ(PlayingVoices(point.Get()).size(), 1u);
    EXPECT_EQ(PlayingSources(), 1);
    EXPECT_EQ(Mentions("Audio"), 0);
}

// The latest clip wins, and the single playing source shows that the first one does not sound
// beside it.
TEST_F(AudioTest, ARegistrationReplacesTheEarlierOneOfItsId) {
    MakeManager();
    Register(3, Clip("first", 1.0));
    auto second = Clip("second", 1.0);
    Register(3, second);
    AudioManager::PlaySound(3);
    EXPECT_EQ(PlayingVoices(second.Get()).size(), 1u);
    EXPECT_EQ(PlayingSources(), 1);
}

// Gain is the setting times the sound's own volume, 0.5 * 0.4 = 0.2. The pitch of 0.5 is passed on
// unscaled.
TEST_F(AudioTest, ASoundPlaysAtTheEffectsSettingTimesItsVolumeAndAtItsBasePitch) {
    MakeManager();
    QORPersistent::ConfigPersistent::saved().sfxVolume(0.5f);
    auto point = Clip("point", 1.0);
    Register(3, point, true, 0.4f, 0.5f);
    AudioManager::PlaySound(3);
    const auto voices = PlayingVoices(point.Get());
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_FLOAT_EQ(voices[0].gain, 0.2f);
    EXPECT_FLOAT_EQ(voices[0].pitch, 0.5f);
}

// The modifier sees the conf, the base pitch and the volume, and what it leaves is what plays.
ClipConf* seenConf = nullptr;
float seenPitch = 0.0f;
float seenVolume = 0.0f;
// Pitch and volume come by reference, so writing to them changes the start that follows; the
// globals keep the values as they arrived.
void HalveAndRaise(ClipConf& conf, float& pitch, float& volume) {
    seenConf = &conf;
    seenPitch = pitch;
    seenVolume = volume;
    pitch *= 2.0f;
    volume *= 0.5f;
}

TEST_F(AudioTest, AModifierChangesPitchAndVolumeOfEachStart) {
    MakeManager();
    auto shot = Clip("shot", 1.0);
    ClipConf* conf = Register(6, shot, true, 0.6f, 0.9f);
    ASSERT_NE(conf, nullptr);
    // The setter returns the same conf, so calls can be chained on a registration.
    EXPECT_EQ(&conf->SetAudioCallback(&HalveAndRaise), conf);
    AudioManager::PlaySound(6);
    // The modifier receives the very entry that Register returned, not a copy.
    EXPECT_EQ(seenConf, conf);
    EXPECT_FLOAT_EQ(seenPitch, 0.9f);
    EXPECT_FLOAT_EQ(seenVolume, 0.6f);
    const auto voices = PlayingVoices(shot.Get());
    ASSERT_EQ(voices.size(), 1u);
    // 0.9 * 2 = 1.8 for the pitch and 0.6 * 0.5 = 0.3 for the gain.
    EXPECT_FLOAT_EQ(voices[0].pitch, 1.8f);
    EXPECT_FLOAT_EQ(voices[0].gain, 0.3f);
}

TEST_F(AudioTest, TheUiClickIsId65500AndADelayedSoundStartsAtOnce) {
    MakeManager();
    auto click = Clip("click", 0.05);
    auto gameOver = Clip("game_over", 1.0);
    Register(AudioManager::HARDCodedUIClickSound, click);
    Register(2, gameOver, false);
    AudioManager::PlayUIClick();
    // The delay of 1.0 has no effect: no frame runs and the clock does not move before the voice
    // is counted.
    AudioManager::PlaySoundDelayed(2, 1.0f);
    EXPECT_EQ(PlayingVoices(click.Get()).size(), 1u);
    EXPECT_EQ(PlayingVoices(gameOver.Get()).size(), 1u);
}

// Pool and registrations are reached through static calls, so they must survive their objects
// being destroyed and a second manager being made.
TEST_F(AudioTest, APoolWhoseObjectsWereDestroyedIsBuiltAgainByTheNextManager) {
    MakeManager();
    engine::World::Instance().DestroyImmediate(*managers_);
    Register(3, Clip("point", 1.0));
    MakeManager();
    // Registered again under the new manager, so the result does not hang on what became of the
    // call made between the two.
    Register(3, Clip("point", 1.0));
    // Sixteen, not thirty-two: the new sources take the place of the destroyed ones.
    ASSERT_EQ(AudioManager::sfxSourceCount(), 16);
    AudioManager::PlaySound(3);
    EXPECT_EQ(PlayingSources(), 1);
}

}  // namespace
}  // namespace gui_test
