// The audio listener the framework makes at start-up: from the registered template, holding the engine's
// listener, and still there after a single scene load.
#include <gtest/gtest.h>

#include "core/game_hooks.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "tests/core/frame_fixture.h"

namespace {

using QORCore::GameNeighbours;

class AudioListenerTemplateTest : public FrameTest {
protected:
    void TearDown() override {
        FrameTest::TearDown();
        engine::Resources::ClearRegistry();
        engine::SceneManager::ClearRegistry();
    }
};

TEST_F(AudioListenerTemplateTest, TheTemplateHoldsTheListenerThatHearsAndOutlivesASceneLoad) {
    QORCore::RegisterAudioListenerTemplate();
    ASSERT_EQ(engine::AudioListener::current(), nullptr);
    QORCore::game_hooks_defaults::EnsureAudioListener();
    QORCore::game_hooks_defaults::EnsureAudioListener();  // once only
    engine::AudioListener* listener = engine::AudioListener::current();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->gameObject().name(), "AudioListener");
    std::vector<engine::AudioListener*> all;
    engine::World::Instance().FindObjectsOfType(all);
    EXPECT_EQ(all.size(), 1u);

    engine::SceneManager::Register("Next", [](engine::Scene&) { engine::GameObject::Create("content"); });
    ASSERT_TRUE(engine::SceneManager::LoadScene("Next"));
    engine::World::Instance().RunFrame(1.0 / 60.0);
    ASSERT_NE(engine::World::Instance().Find("content"), nullptr);
    EXPECT_EQ(engine::AudioListener::current(), listener);
}

}  // namespace
