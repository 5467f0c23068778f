#pragma once
// The menus' screens (main_menu_fixture.h) with the audio manager on the simulated audio backend and a
// clip for the coin sound, so a test counts the coin sounds that play; the menu shown, one frame on.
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
#include "gui/panels/page_elements.h"
#include "main_menu_fixture.h"

namespace gui_test {

class ScreensTest : public MainMenuTest {
protected:
    using AudioManager = QORAudio::AudioManager;

    void SetUp() override {
        AudioManager::ResetForTests();
        engine::AudioSystem::Use(std::make_unique<engine::SimulatedAudioBackend>(
            [] { return engine::Time::realtimeSinceStartupAsDouble(); }));
        QORCore::RegisterAudioListenerTemplate();
        MainMenuTest::SetUp();
        managers_ = engine::GameObject::Create("CommonManagers");
        AudioManager::AddTo(*managers_);
        Frames(1);
        std::vector<std::int16_t> samples(8000 * 5, 1000);
        coinClip_ = engine::World::Instance().AdoptAsset(
            engine::AudioClip::FromSamples("insert coin", std::move(samples), 1, 8000));
        AudioManager::ClipConf conf;
        conf.clip = coinClip_;
        ASSERT_NE(
            AudioManager::RegisterAudio(Helixor::AudioStore::AudioID(Helixor::AudioTypes::insertCoin), conf),
            nullptr);
        BuildScreens();
        ShowMenu();
    }
    void TearDown() override {
        MainMenuTest::TearDown();
        AudioManager::ResetForTests();
        engine::AudioSystem::Shutdown();
    }
    // Effect sources playing the coin sound now.
    int CoinSoundsPlaying() const {
        int playing = 0;
        for (int i = 0; i < AudioManager::sfxSourceCount(); ++i) {
            const engine::AudioSource* source = AudioManager::sfxSource(i);
            if (source != nullptr && source->isPlaying() && source->clip().Get() == coinClip_.Get())
                ++playing;
        }
        return playing;
    }
    // Opens a panel and waits until its switch is over and its fades have run.
    void Open(const std::string& panel) {
        PanelManager::ShowView_Stacked(panel, PanelManager::TransitionType::Continuing);
        ASSERT_TRUE(FramesUntil([&] { return Shown(panel); }, 400));
        Frames(40);
    }
    static bool Visible(const Helixor::PageAnimator* animator) {
        return animator != nullptr && animator->IsVisible();
    }

private:
    engine::Handle<engine::GameObject> managers_;
    engine::Handle<engine::AudioClip> coinClip_;
};

}  // namespace gui_test
