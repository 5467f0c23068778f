// The listener: what is heard follows whether one is enabled and its volume, one at a time, across
// backend changes.
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/simulated_audio_backend.h"
#include "tests/engine/scene_test_world.h"

namespace {

using engine::AudioListener;

// Drives AudioListener through game objects and reads the result as the gain a simulated backend
// reports, so no sound device is needed. The volume is set through static calls and outlives any
// one listener, so the fixture puts it back to 1 before and after a test. The backend's clock
// stands still at 0, as these tests check gains and not playing time. AudioSystem owns the
// backend, and the fixture keeps a plain pointer to look into it.
class AudioListenerTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        scene_test::SceneTest::SetUp();
        AudioListener::SetVolume(1.0f);
        auto backend = std::make_unique<engine::SimulatedAudioBackend>([] { return 0.0; });
        // Taken before the move, which leaves the unique_ptr empty.
        simulated = backend.get();
        engine::AudioSystem::Use(std::move(backend));
    }
    void TearDown() override {
        // The base goes first, so whatever it tears down still finds a backend in place.
        scene_test::SceneTest::TearDown();
        AudioListener::SetVolume(1.0f);
        engine::AudioSystem::Shutdown();
    }
    engine::SimulatedAudioBackend* simulated = nullptr;
};

TEST_F(AudioListenerTest, NothingIsHeardWithoutAnEnabledListener) {
    EXPECT_EQ(AudioListener::current(), nullptr);
    EXPECT_FLOAT_EQ(simulated->listenerGain(), 0.0f);
    auto& listener = engine::GameObject::Create("ears")->AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::current(), &listener);
    EXPECT_FLOAT_EQ(simulated->listenerGain(), 1.0f);
    listener.SetEnabled(false);
    EXPECT_FLOAT_EQ(simulated->listenerGain(), 0.0f);
    // Enabled again so that the destruction below takes away the listener in use, not one already
    // out of play.
    listener.SetEnabled(true);
    engine::DestroyImmediate(&listener.gameObject());
    EXPECT_EQ(AudioListener::current(), nullptr);
    EXPECT_FLOAT_EQ(simulated->listenerGain(), 0.0f);
}

TEST_F(AudioListenerTest, TheVolumeIsClampedAndHeardOnlyThroughAListener) {
    AudioListener::SetVolume(0.4f);
    // The volume is stored but no listener exists yet, so the gain stays 0; the 0.4 arrives when
    // one is added.
    EXPECT_FLOAT_EQ(simulated->listenerGain(), 0.0f);
    engine::GameObject::Create("ears")->AddComponent<AudioListener>();
    EXPECT_FLOAT_EQ(simulated->listenerGain(), 0.4f);
    AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    // The listener is still enabled here, so this 0 comes from clamping -1 and not from a missing
    // listener.
    AudioListener::SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(simulated->listenerGain(), 0.0f);
}

TEST_F(AudioListenerTest, ASecondListenerWaitsWithOneLineAndTakesOverWhenTheFirstGoes) {
    auto& first = engine::GameObject::Create("first")->AddComponent<AudioListener>();
    auto& second = engine::GameObject::Create("second")->AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::current(), &first);
    // Counts all logged lines, so the first listener must log nothing and the second exactly one.
    EXPECT_EQ(logLines.size(), 1u);
    first.gameObject().SetActive(false);
    EXPECT_EQ(AudioListener::current(), &second);
    EXPECT_FLOAT_EQ(simulated->listenerGain(), 1.0f);
}

TEST_F(AudioListenerTest, ANewBackendHearsWhatTheListenerSet) {
    engine::GameObject::Create("ears")->AddComponent<AudioListener>();
    AudioListener::SetVolume(0.7f);
    auto replacement = std::make_unique<engine::SimulatedAudioBackend>([] { return 0.0; });
    auto* second = replacement.get();
    engine::AudioSystem::Use(std::move(replacement));
    // The 0.7 was set before this backend was installed, so installing it has to pass the gain on
    // without a new SetVolume.
    EXPECT_FLOAT_EQ(second->listenerGain(), 0.7f);
}

TEST_F(AudioListenerTest, AListenerMakesNoBackendOfItsOwn) {
    // Takes away the fixture's backend. TearDown shuts down again, so Shutdown must also work when
    // there is none.
    engine::AudioSystem::Shutdown();
    engine::GameObject::Create("ears")->AddComponent<AudioListener>();
    EXPECT_EQ(engine::AudioSystem::current(), nullptr);
}

}  // namespace
