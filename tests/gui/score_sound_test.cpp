// The score screen's sound on the simulated audio backend: the game-over melody plays when the screen
// shows a death, and not after an exit from the run.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/audio_manager.h"
#include "audio/audio_store.h"
#include "core/game_hooks.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/simulated_audio_backend.h"
#include "score_screen_fixture.h"

namespace gui_test {
namespace {

using QORAudio::AudioManager;

class ScoreSound : public ScoreScreenTest {
protected:
    void SetUp() override {
        AudioManager::ResetForTests();
        // The backend takes its time from the engine's clock through this lambda, so how far a
        // clip has played is measured on the engine's time.
        engine::AudioSystem::Use(std::make_unique<engine::SimulatedAudioBackend>(
            [] { return engine::Time::realtimeSinceStartupAsDouble(); }));
        QORCore::RegisterAudioListenerTemplate();
        ScoreScreenTest::SetUp();
        managers = engine::GameObject::Create("CommonManagers");
        AudioManager::AddTo(*managers);
        Frames(1);
        // 8000 * 5 samples in one channel at 8000 per second make a clip five seconds long, and
        // the constant 1000 keeps it from being silence.
        std::vector<std::int16_t> samples(8000 * 5, 1000);
        melody = engine::World::Instance().AdoptAsset(
            engine::AudioClip::FromSamples("game over", std::move(samples), 1, 8000));
        AudioManager::ClipConf conf;
        conf.clip = melody;
        conf.allowMultiplePlaying = false;
        ASSERT_NE(AudioManager::RegisterAudio(
                      Helixor::AudioStore::AudioID(Helixor::AudioTypes::melodyGameOver), conf),
                  nullptr);
    }
    // Undoes SetUp from the top down: the screen goes first, then the manager's state, and the
    // audio system last, after everything that was set up over it.
    void TearDown() override {
        ScoreScreenTest::TearDown();
        AudioManager::ResetForTests();
        engine::AudioSystem::Shutdown();
    }
    // Pool sources that play the melody now.
    int MelodiesPlaying() const {
        int playing = 0;
        for (int i = 0; i < AudioManager::sfxSourceCount(); ++i) {
            const engine::AudioSource* source = AudioManager::sfxSource(i);
            // Compares the clip object itself, so another sound in the pool isn't counted, and a
            // slot without a source is skipped.
            if (source != nullptr && source->isPlaying() && source->clip().Get() == melody.Get()) ++playing;
        }
        return playing;
    }

    engine::Handle<engine::GameObject> managers;
    engine::Handle<engine::AudioClip> melody;
};

TEST_F(ScoreSound, ADeathPlaysTheGameOverMelody) {
    PlayStage(1, 0, {}, 0);
    ShowResult(LR::Died);
    // Exactly one: a melody started twice on two sources would fail here as well.
    EXPECT_EQ(MelodiesPlaying(), 1);
}

TEST_F(ScoreSound, AnExitPlaysNoMelody) {
    PlayStage(1, 0, {}, 0);
    ShowResult(LR::Exit);
    // SetUp registers the melody for this test too, so the zero comes from the exit and not from a
    // missing clip.
    EXPECT_EQ(MelodiesPlaying(), 0);
}

}  // namespace
}  // namespace gui_test
