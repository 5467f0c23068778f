// What the framework learns from the audio manager: whether the common managers are loaded, and the
// one audio listener, which the listener follower moves to its own object every frame.
#include <gtest/gtest.h>

#include "audio/audio_setup.h"
#include "audio/update_audio_listener.h"
#include "core/lumo_behavior.h"
#include "core/qor_engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "tests/core/game_neighbours_double.h"
#include "tests/gui/audio_fixture.h"

namespace gui_test {
namespace {

class AudioHooks : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        QORAudio::AudioSetup::Install();
        // As the program answers it: the managers count as loaded while an audio manager exists.
        neighbours_.audioManagerExists = [] { return AudioManager::instance() != nullptr; };
    }

private:
    helixor::testing::GameNeighboursDouble neighbours_;
};

TEST_F(AudioHooks, TheCommonManagersCountAsLoadedWhileAnAudioManagerExists) {
    EXPECT_FALSE(QORCore::LumoBehavior::IsGameManagersInitialized());
    MakeManager();
    EXPECT_TRUE(QORCore::LumoBehavior::IsGameManagersInitialized());
    engine::World::Instance().DestroyImmediate(*managers_);
    EXPECT_FALSE(QORCore::LumoBehavior::IsGameManagersInitialized());
    EXPECT_FALSE(AudioManager::IsInitialized());
}

TEST_F(AudioHooks, AManagerPlacedInTheSceneIsFoundAndKept) {
    auto object = engine::GameObject::Create("placed");
    object->SetActive(false);
    AudioManager& placed = AudioManager::AddTo(*object);
    EXPECT_EQ(AudioManager::instance(), nullptr);  // inactive: not found, never created
    object->SetActive(true);
    EXPECT_EQ(AudioManager::instance(), &placed);
    EXPECT_TRUE(AudioManager::IsInitialized());
}

TEST_F(AudioHooks, AManagerMadeFromATemplatePlaysMusicThroughItsOwnSource) {
    engine::Resources::RegisterTemplate("Prefabs/CommonManagers_Test",
                                        [](engine::GameObject& root) { AudioManager::AddTo(root); });
    engine::Handle<engine::GameObject> managers = QORCore::QOREngine::Inst("Prefabs/CommonManagers_Test");
    ASSERT_TRUE(managers);
    Frames(1);
    AudioManager* manager = AudioManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(&manager->gameObject(), managers.Get());
    ASSERT_NE(AudioManager::music(), nullptr);
    EXPECT_EQ(&AudioManager::music()->gameObject(), managers.Get());
    EXPECT_TRUE(AudioManager::music()->loop());
}

TEST_F(AudioHooks, TheListenerIsMadeOnceFromItsTemplateAndKept) {
    engine::AudioListener* listener = AudioManager::audioListener();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(AudioManager::audioListener(), listener);
    std::vector<engine::AudioListener*> listeners;
    engine::World::Instance().FindObjectsOfType(listeners);
    EXPECT_EQ(listeners.size(), 1u);
}

TEST_F(AudioHooks, TheFollowerMovesTheListenerToItsObjectInTheLatePhase) {
    auto follower = engine::GameObject::Create("camera");
    follower->AddComponent<QORAudio::UpdateAudioListener>();
    Frames(1);  // the frame loop's start made the listener
    ASSERT_NE(engine::AudioListener::current(), nullptr);
    engine::World::Instance().DestroyImmediate(engine::AudioListener::current()->gameObject());
    Frames(1);  // without one, the follower makes none
    EXPECT_EQ(engine::AudioListener::current(), nullptr);

    engine::AudioListener* listener = AudioManager::audioListener();
    ASSERT_NE(listener, nullptr);
    follower->transform().SetPosition({3.0f, -2.0f, 7.5f});
    Frames(1);
    EXPECT_EQ(listener->transform().position(), engine::Vector3(3.0f, -2.0f, 7.5f));
}

}  // namespace
}  // namespace gui_test
