// The music: a track change fades the old one out and the new one in, 2 s each on real time; requests
// for what plays or what a fade heads to change nothing; asking for the track being faded out turns the
// fade round; the music volume setting and ChangeMusicVolume scale by 0.7 x 0.8.
// Frames of 0.25 s add up exactly, so the times below hold to the frame.
#include <gtest/gtest.h>

#include "tests/gui/audio_fixture.h"

namespace gui_test {
namespace {

using Helixor::AudioStore;

constexpr double kQuarter = 0.25;
constexpr int kFramesPerFade = 8;  // 2 s

class Music : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        manager = &MakeManager();
        menu = Clip("menu", 20.0);
        slow = Clip("slow", 20.0);
        AudioStore::_musicMainmenu = menu;
        AudioStore::_musicSlows = {slow};
    }
    static engine::AudioSource& music() { return *AudioManager::music(); }
    static float volume() { return AudioManager::music()->volume(); }
    static void Quarters(int count) { Frames(count, kQuarter); }
    // From silence to the menu music at full volume.
    void StartMenuMusic() {
        AudioManager::Helixor_ChangeMusic_Mainmenu();
        Quarters(2 * kFramesPerFade);
        ASSERT_FALSE(AudioManager::IsMusicFading());
    }
    // The backend's voices of a clip that play now.
    std::size_t VoicesOf(const engine::Handle<engine::AudioClip>& clip) {
        return PlayingVoices(clip.Get()).size();
    }

    AudioManager* manager = nullptr;
    engine::Handle<engine::AudioClip> menu;
    engine::Handle<engine::AudioClip> slow;
};

TEST_F(Music, MainMenuMusicFromSilenceReaches042AtFourSecondsOfRealTime) {
    AudioManager::Helixor_ChangeMusic_Mainmenu();
    Quarters(kFramesPerFade - 1);
    EXPECT_EQ(music().clip().Get(), nullptr);  // the silent track fades out first
    Quarters(1);
    EXPECT_EQ(music().clip().Get(), menu.Get());
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(volume(), 0.0f);
    Quarters(4);
    EXPECT_NEAR(volume(), 0.21f, 1e-6f);  // a straight rise
    Quarters(3);
    EXPECT_LT(volume(), 0.42f);
    Quarters(1);
    EXPECT_FLOAT_EQ(volume(), 0.42f);  // 0.7 x 0.8 x the default setting 0.75
    EXPECT_FALSE(AudioManager::IsMusicFading());
    EXPECT_EQ(AudioManager::nextClip().Get(), nullptr);
    EXPECT_EQ(VoicesOf(menu), 1u);
    Quarters(200);  // looping: it plays on
    EXPECT_EQ(VoicesOf(menu), 1u);
}

TEST_F(Music, AtSixtyFramesASecondEachFadeEndsWithinAFrameOfItsTwoSeconds) {
    AudioManager::Helixor_ChangeMusic_Mainmenu();
    Frames(240 - 1);
    EXPECT_GT(volume(), 0.40f);
    Frames(3);
    EXPECT_FLOAT_EQ(volume(), 0.42f);
}

TEST_F(Music, TheFadesRunOnRealTimeWhileTheGameIsPausedOrSlowed) {
    engine::Time::SetTimeScale(0.0f);
    QORCore::Tick::SetPauseMode(QORCore::Tick::GamePaused);
    AudioManager::Helixor_ChangeMusic_Mainmenu();
    Quarters(2 * kFramesPerFade);
    EXPECT_FLOAT_EQ(volume(), 0.42f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(Music, TheMusicSettingScalesTheFadeIn) {
    QORPersistent::ConfigPersistent::saved().musicVolume(0.5f);
    StartMenuMusic();
    EXPECT_FLOAT_EQ(volume(), 0.28f);
}

TEST_F(Music, AskingForTheTrackThatPlaysOrThatTheFadeHeadsToChangesNothing) {
    AudioManager::Helixor_ChangeMusic_Mainmenu();
    Quarters(kFramesPerFade + 2);
    const float rising = volume();
    AudioManager::Helixor_ChangeMusic_Mainmenu();  // during its fade-in
    AudioManager::Helixor_ChangeMusic_Mainmenu();
    Quarters(1);
    EXPECT_GT(volume(), rising);
    Quarters(kFramesPerFade - 3);
    EXPECT_FLOAT_EQ(volume(), 0.42f);  // ends when it would have ended

    AudioManager::Helixor_ChangeMusic_Mainmenu();  // while it plays
    EXPECT_FALSE(AudioManager::IsMusicFading());
    Quarters(1);
    EXPECT_FLOAT_EQ(volume(), 0.42f);
    const auto voices = PlayingVoices(menu.Get());
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].starts, 1);  // never restarted
}

TEST_F(Music, AskingAgainWhileTheTrackFadesOutTurnsTheFadeBackUp) {
    StartMenuMusic();
    AudioManager::Helixor_RemoveMusic();
    Quarters(kFramesPerFade / 2);
    EXPECT_NEAR(volume(), 0.21f, 1e-6f);
    AudioManager::Helixor_ChangeMusic_Mainmenu();
    EXPECT_EQ(AudioManager::nextClip().Get(), menu.Get());
    Quarters(kFramesPerFade / 2);
    EXPECT_GT(volume(), 0.21f);
    Quarters(kFramesPerFade);
    EXPECT_FLOAT_EQ(volume(), 0.42f);
    EXPECT_FALSE(AudioManager::IsMusicFading());
    EXPECT_EQ(music().clip().Get(), menu.Get());
    const auto voices = PlayingVoices(menu.Get());
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].starts, 1);  // it played on through the turn
    Quarters(3 * kFramesPerFade);    // and it stays
    EXPECT_FLOAT_EQ(volume(), 0.42f);
    EXPECT_EQ(music().clip().Get(), menu.Get());
}

TEST_F(Music, AskingForTheOldTrackWhileItFadesOutTowardsAnotherKeepsTheOldOne) {
    StartMenuMusic();
    AudioManager::Helixor_ChangeMusic_Level(AudioManager::MusicType::Slow);
    Quarters(kFramesPerFade / 2);
    AudioManager::Helixor_ChangeMusic_Mainmenu();
    Quarters(3 * kFramesPerFade);
    EXPECT_EQ(music().clip().Get(), menu.Get());
    EXPECT_FLOAT_EQ(volume(), 0.42f);
    EXPECT_EQ(VoicesOf(slow), 0u);
}

TEST_F(Music, ATrackChangeFadesTheOldOutThenPlaysTheNewFromItsStart) {
    StartMenuMusic();
    AudioManager::Helixor_ChangeMusic_Level(AudioManager::MusicType::Slow);
    Quarters(kFramesPerFade / 2);
    EXPECT_NEAR(volume(), 0.21f, 1e-6f);
    EXPECT_EQ(music().clip().Get(), menu.Get());
    Quarters(kFramesPerFade / 2);
    EXPECT_EQ(music().clip().Get(), slow.Get());
    EXPECT_EQ(VoicesOf(menu), 0u);
    const auto voices = PlayingVoices(slow.Get());
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].position, 0.0);
    EXPECT_TRUE(voices[0].loop);
    Quarters(kFramesPerFade);
    EXPECT_FLOAT_EQ(volume(), 0.42f);
}

TEST_F(Music, ANewRequestDuringAFadeOutFadesOnFromTheVolumeReached) {
    StartMenuMusic();
    AudioManager::Helixor_RemoveMusic();
    Quarters(kFramesPerFade / 2);
    AudioManager::Helixor_ChangeMusic_Level(AudioManager::MusicType::Slow);
    Quarters(1);
    EXPECT_LT(volume(), 0.21f);
    EXPECT_GT(volume(), 0.15f);  // a new 2 s fade from 0.21, not a jump
    Quarters(kFramesPerFade - 1);
    EXPECT_EQ(music().clip().Get(), slow.Get());
}

TEST_F(Music, RemovingTheMusicFadesItOutAndLeavesTheSourceSilent) {
    StartMenuMusic();
    AudioManager::Helixor_RemoveMusic();
    Quarters(kFramesPerFade);
    EXPECT_EQ(music().clip().Get(), nullptr);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(volume(), 0.0f);
    EXPECT_FALSE(AudioManager::IsMusicFading());
    EXPECT_TRUE(PlayingVoices().empty());

    AudioManager::Helixor_RemoveMusic();  // silence asked of silence
    EXPECT_FALSE(AudioManager::IsMusicFading());
    AudioManager::StopMusic();
    EXPECT_FALSE(AudioManager::IsMusicFading());
}

TEST_F(Music, ChangeMusicVolumeSetsTheValueItselfAndSilencesBelowTheThreshold) {
    struct Case {
        float setting;
        float volume;
    };
    // Not the fade-in's 0.56 of the setting: the music toggle's 1 is full volume.
    const Case cases[] = {{1.0f, 1.0f}, {0.5f, 0.5f}, {0.05f, 0.05f}, {0.04f, 0.0f}, {0.0f, 0.0f}};
    StartMenuMusic();
    for (const Case& c : cases) {
        AudioManager::ChangeMusicVolume(c.setting);
        EXPECT_FLOAT_EQ(volume(), c.volume) << c.setting;
        EXPECT_EQ(music().clip().Get(), menu.Get());
    }
}

TEST_F(Music, ChangeMusicVolumeBeforeAnyMusicChangeDoesNothing) {
    AudioManager::ChangeMusicVolume(1.0f);
    EXPECT_EQ(volume(), 0.0f);
    EXPECT_EQ(music().clip().Get(), nullptr);
}

TEST_F(Music, ChangeMusicVolumeDuringAFadeInStopsTheFadeAtTheNewVolume) {
    AudioManager::Helixor_ChangeMusic_Mainmenu();
    Quarters(kFramesPerFade + 2);
    AudioManager::ChangeMusicVolume(1.0f);
    EXPECT_FLOAT_EQ(volume(), 1.0f);
    Quarters(kFramesPerFade);
    EXPECT_FLOAT_EQ(volume(), 1.0f) << "the fade in was stopped";
    EXPECT_EQ(music().clip().Get(), menu.Get());
}

TEST_F(Music, ChangeMusicVolumeDuringAFadeOutMakesTheChangeAtOnce) {
    StartMenuMusic();
    AudioManager::Helixor_ChangeMusic_Level(AudioManager::MusicType::Slow);
    Quarters(2);
    AudioManager::ChangeMusicVolume(1.0f);
    EXPECT_EQ(music().clip().Get(), slow.Get());
    EXPECT_FLOAT_EQ(volume(), 1.0f);
    EXPECT_EQ(VoicesOf(slow), 1u);
    EXPECT_EQ(VoicesOf(menu), 0u);
    EXPECT_FALSE(AudioManager::IsMusicFading());

    // The menu can be asked for again at once: no change is left pending, and its fade in goes to the
    // scaled setting again (0.56 x 0.75).
    AudioManager::Helixor_ChangeMusic_Mainmenu();
    Quarters(2 * kFramesPerFade);
    EXPECT_EQ(music().clip().Get(), menu.Get());
    EXPECT_FLOAT_EQ(volume(), 0.42f);

    AudioManager::Helixor_RemoveMusic();
    Quarters(2);
    AudioManager::ChangeMusicVolume(1.0f);  // towards silence: silent now
    EXPECT_EQ(music().clip().Get(), nullptr);
    EXPECT_TRUE(PlayingVoices().empty());
}

TEST_F(Music, LevelMusicOfAnUnknownKindOrAnEmptyListRemovesTheMusic) {
    StartMenuMusic();
    AudioManager::Helixor_ChangeMusic_Level(static_cast<AudioManager::MusicType>(7));
    Quarters(kFramesPerFade);
    EXPECT_EQ(music().clip().Get(), nullptr);
    EXPECT_EQ(Mentions("Audio"), 0);

    StartMenuMusic();
    AudioManager::Helixor_ChangeMusic_Level(AudioManager::MusicType::Fast);  // the store has none
    AudioManager::Helixor_ChangeMusic_Level(AudioManager::MusicType::Fast);
    Quarters(kFramesPerFade);
    EXPECT_EQ(music().clip().Get(), nullptr);
    EXPECT_EQ(Mentions("no level music"), 1);
}

TEST_F(Music, LevelMusicIsPickedFromTheListOfItsKind) {
    auto other = Clip("slow2", 20.0);
    AudioStore::_musicSlows = {slow, other};
    bool heard[2] = {false, false};
    for (int i = 0; i < 40 && !(heard[0] && heard[1]); ++i) {
        AudioManager::Helixor_ChangeMusic_Level(AudioManager::MusicType::Slow);
        Quarters(2 * kFramesPerFade);
        heard[0] = heard[0] || music().clip().Get() == slow.Get();
        heard[1] = heard[1] || music().clip().Get() == other.Get();
        AudioManager::Helixor_RemoveMusic();
        Quarters(kFramesPerFade);
    }
    EXPECT_TRUE(heard[0] && heard[1]);
}

}  // namespace
}  // namespace gui_test
