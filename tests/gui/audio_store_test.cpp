// The game's sound store on the shipped data: what each id is registered with, the two orders of
// loading (store before or after the manager), the shots' random pitch bands, the music lists, and
// bad data (a missing file, text that is not a store).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "engine/math/random.h"
#include "engine/scene/resources.h"
#include "tests/gui/audio_fixture.h"

namespace gui_test {
namespace {

using Helixor::AudioStore;
using Helixor::AudioTypes;
using Priority = AudioManager::AudioPriority;
namespace fs = std::filesystem;

// Checks the sound store through its static calls: Warmup loads the data, and the tests then read
// back the confs held by the audio manager, the voices of the simulated backend and the captured
// log lines. Tests that call UseStoreText must do so before Warmup, because a store that counts as
// loaded is not loaded again. Store, manager and settings are static state, which the base fixture
// resets around each test, so every test warms up the store for itself.
class Store : public AudioTest {
protected:
    // Only a test that called UseStoreText has a folder to undo. The resources are pointed away
    // from it before it is deleted, and the base teardown, which resets the world and shuts the
    // audio down, runs last.
    void TearDown() override {
        if (!assetsFolder_.empty()) {
            engine::Resources::SetAssetsFolder("");
            fs::remove_all(assetsFolder_);
        }
        AudioTest::TearDown();
    }
    // Serves the store's data from a folder of the test's own.
    void UseStoreText(const std::string& text) {
        // The process id keeps test programs that run at the same time out of each other's
        // folders. Tests within one process get the same path, so each must remove it in TearDown.
        assetsFolder_ = fs::temp_directory_path() / ("helixor_audio_store_" + std::to_string(::getpid()));
        fs::create_directories(assetsFolder_ / "Helixor");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before anything can read the file.
        std::ofstream(assetsFolder_ / "Helixor" / "AudioStore.json") << text;
        engine::Resources::SetAssetsFolder(assetsFolder_.string());
    }
    // Returns a reference in every case: an unregistered id records a failure and yields a static
    // default conf. An ASSERT is not possible here, since it needs a function that returns void,
    // so callers that go on to use the clip check it themselves.
    static const AudioManager::ClipConf& Conf(AudioTypes type) {
        const AudioManager::ClipConf* conf = AudioManager::RegisteredConf(AudioStore::AudioID(type));
        EXPECT_NE(conf, nullptr) << AudioStore::AudioID(type);
        static const AudioManager::ClipConf none;
        return conf != nullptr ? *conf : none;
    }
    // Counts the store objects now in the world, which shows whether the loaded copy has removed
    // itself yet.
    static int StoreObjects() {
        std::vector<AudioStore*> stores;
        engine::World::Instance().FindObjectsOfType(stores);
        return static_cast<int>(stores.size());
    }

private:
    fs::path assetsFolder_;
};

TEST_F(Store, EveryIdIsRegisteredWithItsClipVolumePitchPriorityAndOverlap) {
    MakeManager();
    AudioStore::Warmup();
    enum Modifier { None, Laser, Rocket };
    struct Case {
        AudioTypes type;
        std::uint16_t id;
        const char* clip;
        float volume;
        float pitch;
        Priority priority;
        bool many;
        Modifier modifier;
    };
    constexpr Priority I = Priority::Important;
    constexpr Priority N = Priority::Normal;
    using T = AudioTypes;
    // One row per id, 20 in all: 0 to 18 without a gap, and 65500 for the click. The numbers are
    // compared exactly, so a value in the data must give the same float as the literal here.
    const Case cases[] = {
        {T::melodyStart, 0, "level_start", 1.0f, 1.0f, I, false, None},
        {T::melodyDeath, 1, "death", 0.2f, 1.0f, I, false, None},
        {T::melodyGameOver, 2, "game_over", 0.15f, 1.0f, I, false, None},
        {T::getPoint, 3, "point", 0.4f, 0.5f, I, true, None},
        {T::getDamage, 4, "damage", 1.0f, 1.0f, N, true, None},
        {T::blockReflect1, 5, "block_reflect", 1.0f, 1.0f, N, true, None},
        {T::laserShoot, 6, "laser_shoot1", 0.6f, 1.0f, N, true, Laser},
        {T::rocketShoot, 7, "laser_shoot1", 0.6f, 1.0f, N, true, Rocket},
        {T::particlesShoot, 8, "laser_shoot1", 0.6f, 1.0f, N, true, None},
        {T::missileShoot, 9, "laser_shoot1", 0.6f, 1.0f, N, true, Rocket},
        {T::bombShoot, 10, "laser_shoot1", 0.6f, 1.0f, N, true, None},
        {T::blastShoot, 11, "laser_shoot1", 0.6f, 1.0f, N, true, Rocket},
        {T::pulserShoot, 12, "laser_shoot1", 0.6f, 1.0f, N, true, Rocket},
        {T::insertCoin, 13, "insert_coin", 1.0f, 1.0f, I, true, None},
        {T::destroyed, 14, "destroyed", 0.8f, 1.0f, I, true, None},
        {T::lockTarget, 15, "lock_target", 0.8f, 1.0f, I, true, None},
        {T::ricoche, 16, "ricochet", 0.4f, 1.1f, I, true, None},
        {T::tookdamage, 17, "took_damage", 0.4f, 0.97f, I, true, None},
        {T::shieldPowerUp, 18, "shield_power_up", 0.6f, 1.0f, I, true, None},
        {T::UIClick, 65500, "ui_click", 0.3f, 1.0f, I, true, None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AudioStore::AudioID(c.type), c.id);
        const AudioManager::ClipConf& conf = Conf(c.type);
        // Fatal, because the next lines dereference the clip.
        ASSERT_NE(conf.clip.Get(), nullptr) << c.id;
        EXPECT_EQ(conf.clip->name(), c.clip) << c.id;
        EXPECT_TRUE(conf.clip->playable()) << c.id;
        EXPECT_EQ(conf.volume, c.volume) << c.id;
        EXPECT_EQ(conf.basePitch, c.pitch) << c.id;
        EXPECT_EQ(conf.priority, c.priority) << c.id;
        EXPECT_EQ(conf.allowMultiplePlaying, c.many) << c.id;
        const auto expected = c.modifier == Laser    ? &AudioStore::onPlay_Laser
                              : c.modifier == Rocket ? &AudioStore::onPlay_Rocket
                                                     : nullptr;
        EXPECT_EQ(conf.callbackModifyAudio, expected) << c.id;
    }
    // The shots share one clip; nothing else is registered.
    EXPECT_EQ(Conf(T::laserShoot).clip.Get(), Conf(T::pulserShoot).clip.Get());
    int registered = 0;
    // The counter is an int because a 16-bit one would wrap to 0 after 65535 and the loop would
    // never end.
    for (int id = 0; id < 65536; ++id)
        registered += AudioManager::IsRegistered(static_cast<std::uint16_t>(id));
    // Equals the number of rows above, so a sound added to the store fails here until it gets a
    // row.
    EXPECT_EQ(registered, 20);
    EXPECT_EQ(Mentions("AudioStore"), 0);
}

TEST_F(Store, TheClickAndTheGameOverMelodyPlayAtTheirShareOfTheEffectsVolume) {
    MakeManager();
    AudioStore::Warmup();
    // Set before the plays, as the gain is the conf's volume times this setting: 0.3 x 0.5 = 0.15
    // for the click and 0.15 x 0.5 = 0.075 for the melody.
    QORPersistent::ConfigPersistent::saved().sfxVolume(0.5f);
    AudioManager::PlayUIClick();
    AudioManager::PlaySound(AudioStore::AudioID(AudioTypes::melodyGameOver));
    const auto clicks = PlayingVoices(Conf(AudioTypes::UIClick).clip.Get());
    const auto melodies = PlayingVoices(Conf(AudioTypes::melodyGameOver).clip.Get());
    ASSERT_EQ(clicks.size(), 1u);
    ASSERT_EQ(melodies.size(), 1u);
    EXPECT_FLOAT_EQ(clicks[0].gain, 0.15f);
    EXPECT_FLOAT_EQ(melodies[0].gain, 0.075f);
}

TEST_F(Store, LoadedBeforeTheManagerItRegistersNothingUntilTheManagerStarts) {
    AudioStore::Warmup();
    EXPECT_TRUE(AudioStore::IsLoaded());
    EXPECT_FALSE(AudioManager::IsRegistered(3));
    Frames(1);
    EXPECT_EQ(StoreObjects(), 0);  // the copy has removed itself
    MakeManager();
    EXPECT_TRUE(AudioManager::IsRegistered(3));
    EXPECT_TRUE(AudioManager::IsRegistered(65500));
    AudioManager::PlaySound(3);  // the clips outlive the store's copy
    EXPECT_EQ(PlayingSources(), 1);
}

TEST_F(Store, LoadedWhileTheManagerExistsItRegistersAtOnceAndOnlyOnce) {
    MakeManager();
    AudioStore::Warmup();
    EXPECT_TRUE(AudioManager::IsRegistered(13));
    const auto other = Clip("other", 1.0);
    // A marker: if the store registered its sounds a second time, id 3 would have its own clip
    // back.
    Register(3, other);
    AudioStore::GetGameAudio();  // id 13 is there: nothing is registered again
    AudioStore::Warmup();        // loaded: nothing is made
    EXPECT_EQ(AudioManager::RegisteredConf(3)->clip.Get(), other.Get());
    // The copy is still there in the frame that loaded it and is gone after the next one.
    EXPECT_EQ(StoreObjects(), 1);
    Frames(1);
    EXPECT_EQ(StoreObjects(), 0);
}

TEST_F(Store, EveryRegisteredSoundIsInTheBackendBeforeItsFirstPlay) {
    MakeManager();
    AudioStore::Warmup();
    // A set, because ids can share a clip: the seven shots use one, so the 20 ids come to 14
    // clips.
    std::set<const engine::AudioClip*> clips;
    for (int id = 0; id <= 0xFFFF; ++id) {
        if (const AudioManager::ClipConf* conf = AudioManager::RegisteredConf(static_cast<std::uint16_t>(id)))
            clips.insert(conf->clip.Get());
    }
    // Guards the comparison below, which would also hold with 0 clips on both sides.
    ASSERT_GT(clips.size(), 10u);
    // Nothing has played yet: the first play in a run uploads nothing inside a frame.
    EXPECT_EQ(backend_->preparedClipCount(), static_cast<int>(clips.size()));
}

TEST_F(Store, TheRushShotIsHeardInOneOfTwoPitchBandsAndTheRocketsInTheirOwn) {
    MakeManager();
    AudioStore::Warmup();
    // A fixed seed makes the draws, and so the counts below, the same in every run.
    engine::Random::InitState(1234);
    // Plays the sound 400 times and collects the pitch of each voice heard. The shots share one
    // clip, so voices can't be told apart by type; each must end before the next starts, or it
    // would be collected twice.
    const auto pitchesOf = [&](AudioTypes type) {
        std::vector<float> pitches;
        const engine::AudioClip* clip = Conf(type).clip.Get();
        for (int i = 0; i < 400; ++i) {
            AudioManager::PlaySound(AudioStore::AudioID(type));
            for (const auto& voice : PlayingVoices(clip)) pitches.push_back(voice.pitch);
            clockOffset += 10.0;  // every shot has ended before the next
            Frames(1);
        }
        return pitches;
    };
    const std::vector<float> laser = pitchesOf(AudioTypes::laserShoot);
    // Exactly one voice per play: none was refused and none was still sounding from the play
    // before.
    ASSERT_EQ(laser.size(), 400u);
    int wide = 0;
    for (float p : laser) {
        EXPECT_GE(p, 0.83f);
        EXPECT_LE(p, 1.1f);
        wide += p < 0.93f || p > 1.05f;
    }
    EXPECT_GT(wide, 0);   // the wide band is drawn about 9 times in 99,
    // Of 400 shots about 36 draw the wide band. Were they spread evenly over 0.83 to 1.1, 0.15 of
    // that 0.27 would lie outside 0.93 to 1.05, which gives about 20.
    EXPECT_LT(wide, 30);  // and only a part of it lies outside the narrow one
    for (AudioTypes rocket : {AudioTypes::rocketShoot, AudioTypes::missileShoot, AudioTypes::blastShoot,
                              AudioTypes::pulserShoot}) {
        for (float p : pitchesOf(rocket)) {
            EXPECT_GE(p, 0.94f);
            EXPECT_LE(p, 1.02f);
        }
    }
    for (AudioTypes plain : {AudioTypes::particlesShoot, AudioTypes::bombShoot}) {
        // No modifier and a base pitch of 1, so the pitch is exact.
        for (float p : pitchesOf(plain)) EXPECT_EQ(p, 1.0f);
    }
}

TEST_F(Store, TheShotModifiersVaryTheVolumeWithinTheirRanges) {
    engine::Random::InitState(99);
    AudioManager::ClipConf conf;
    for (int i = 0; i < 500; ++i) {
        // Both values are changed in place, so they are set anew before each call; otherwise the
        // variations would multiply up and leave the range. From 0.6 the laser stays within 0.54
        // to 0.66 and the rocket within 0.57 to 0.6246, with a little slack for rounding.
        float pitch = 1.0f;
        float volume = 0.6f;
        AudioStore::onPlay_Laser(conf, pitch, volume);
        EXPECT_GE(volume, 0.6f * 0.9f - 1e-6f);
        EXPECT_LE(volume, 0.6f * 1.1f + 1e-6f);
        pitch = 1.0f;
        volume = 0.6f;
        AudioStore::onPlay_Rocket(conf, pitch, volume);
        EXPECT_GE(volume, 0.6f * 0.95f - 1e-6f);
        EXPECT_LE(volume, 0.6f * 1.041f + 1e-6f);
    }
}

TEST_F(Store, TheMusicIsTheMenuTrackAndOneTrackOfEachLevelKind) {
    MakeManager();
    AudioStore::Warmup();
    ASSERT_NE(AudioStore::_musicMainmenu.Get(), nullptr);
    EXPECT_EQ(AudioStore::_musicMainmenu->name(), "menu");
    ASSERT_EQ(AudioStore::_musicSlows.size(), 1u);
    ASSERT_EQ(AudioStore::_musicMediums.size(), 1u);
    ASSERT_EQ(AudioStore::_musicFasts.size(), 1u);
    EXPECT_EQ(AudioStore::_musicSlows[0]->name(), "slow1");
    EXPECT_EQ(AudioStore::_musicMediums[0]->name(), "medium1");
    EXPECT_EQ(AudioStore::_musicFasts[0]->name(), "fast1");
    AudioManager::Helixor_ChangeMusic_Level(AudioManager::MusicType::Fast);
    // 5 s, longer than the 2 s fade-out of the silence and the 2 s fade-in together. With one
    // track in the list, the random pick can only be that one.
    Frames(20, 0.25);
    EXPECT_EQ(AudioManager::music()->clip().Get(), AudioStore::_musicFasts[0].Get());
}

TEST_F(Store, AFileThatDoesNotExistLeavesItsSoundSilentAfterOneLine) {
    // Three kinds of bad entry beside a good one: a path without a file, a number where a path
    // belongs, and a list in which only the first track is missing.
    UseStoreText(R"({"clipPoint": "Sounds/no_such_sound.wav", "clipInsertCoin": "Sounds/insert_coin.wav",
                     "clipDeath": 12, "musicSlows": ["Music/none.wav", "Music/slow1.wav"]})");
    MakeManager();
    AudioStore::Warmup();
    EXPECT_FALSE(AudioManager::IsRegistered(3));
    EXPECT_FALSE(AudioManager::IsRegistered(1));
    EXPECT_TRUE(AudioManager::IsRegistered(13));
    AudioManager::PlaySound(3);
    AudioManager::PlaySound(13);
    // Only id 13 sounds; playing the unregistered id 3 takes no source.
    EXPECT_EQ(PlayingSources(), 1);
    EXPECT_EQ(Mentions("no_such_sound.wav"), 1);
    EXPECT_EQ(Mentions("clipDeath"), 1);
    ASSERT_EQ(AudioStore::_musicSlows.size(), 1u);  // the missing track is left out of the list
    EXPECT_EQ(Mentions("none.wav"), 1);
}

TEST_F(Store, TextThatIsNotAStoreLoadsNoSoundWithOneLine) {
    UseStoreText("[1, 2");
    MakeManager();
    AudioStore::Warmup();
    // A failed load still counts as loaded, so a later Warmup does not try again.
    EXPECT_TRUE(AudioStore::IsLoaded());
    EXPECT_FALSE(AudioManager::IsRegistered(13));
    AudioManager::PlayUIClick();
    EXPECT_EQ(PlayingSources(), 0);
    // The text breaks off after its fifth character, the column reported.
    EXPECT_EQ(Mentions("is not valid JSON (line 1, column 5: "), 1);
    // The parse error is the only complaint; the check for an object adds no second line.
    EXPECT_EQ(Mentions("not a JSON object"), 0);
}

TEST_F(Store, AJsonDocumentThatIsNotAnObjectLoadsNoSoundWithOneLine) {
    // Valid JSON this time, so it passes the parser and is turned down for being an array.
    UseStoreText("[1, 2]");
    MakeManager();
    AudioStore::Warmup();
    EXPECT_FALSE(AudioManager::IsRegistered(13));
    EXPECT_EQ(Mentions("is not a JSON object"), 1);
}

TEST_F(Store, ASingletonModeOfZeroKeepsTheStoresObject) {
    UseStoreText(R"({"singletonMode": 0, "clipInsertCoin": "Sounds/insert_coin.wav"})");
    AudioStore::Warmup();
    // One frame is enough for the shipped store's copy to disappear, so an object still there
    // after two was kept.
    Frames(2);
    EXPECT_EQ(StoreObjects(), 1);
}

}  // namespace
}  // namespace gui_test
