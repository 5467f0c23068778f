#pragma once
// A clean world, frame loop, settings record and audio manager for each sound test, on the simulated
// audio backend. The backend's clock is the engine's real time (a manual clock that follows the
// frames) plus `clockOffset`, so a test can let sounds end between two requests of one frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/persistent/config_persistent.h"
#include "audio/audio_manager.h"
#include "audio/audio_store.h"
#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/game_hooks.h"
#include "core/jobs/update_dispatcher.h"
#include "core/tick.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/simulated_audio_backend.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace gui_test {

using QORAudio::AudioManager;

class AudioTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        ResetAll();
        engine::Log::ResetOnce();
        previousSink_ = engine::Log::SetSink([this](engine::LogLevel, engine::LogChannel,
                                                    std::string_view line) { logLines.emplace_back(line); });
        auto backend = std::make_unique<engine::SimulatedAudioBackend>(
            [this] { return engine::Time::realtimeSinceStartupAsDouble() + clockOffset; });
        backend_ = backend.get();
        engine::AudioSystem::Use(std::move(backend));
        QORCore::RegisterAudioListenerTemplate();
    }
    void TearDown() override {
        ResetAll();
        engine::AudioSystem::Shutdown();
        engine::Log::SetSink(std::move(previousSink_));
        engine::Time::UseManualClock(false);
        QORCore::QORThreading2::UpdateDispatcher::Shutdown();
    }
    static void ResetAll() {
        engine::World::Instance().Reset();
        QORCore::QORThreading2::ExecutionManager::Reset();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        QORCore::Tick::Reset();
        engine::Time::Reset();
        engine::Time::UseManualClock(true);
        AudioManager::ResetForTests();
        Helixor::AudioStore::ResetForTests();
        QORPersistent::ConfigPersistent::ResetForTests();
    }

    // The common-managers object with the manager, started (its pool is built in the start pass).
    AudioManager& MakeManager() {
        managers_ = engine::GameObject::Create("CommonManagers");
        AudioManager& manager = AudioManager::AddTo(*managers_);
        Frames(1);
        return manager;
    }
    // A clip of the given length made in code (the World keeps it).
    static engine::Handle<engine::AudioClip> Clip(const std::string& name, double seconds) {
        constexpr int kRate = 8000;
        std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate), 1000);
        return engine::World::Instance().AdoptAsset(
            engine::AudioClip::FromSamples(name, std::move(samples), 1, kRate));
    }
    // Registers a sound under the id and returns the stored conf.
    static AudioManager::ClipConf* Register(std::uint16_t id, const engine::Handle<engine::AudioClip>& clip,
                                            bool allowMultiple = true, float volume = 1.0f,
                                            float pitch = 1.0f) {
        AudioManager::ClipConf conf;
        conf.clip = clip;
        conf.allowMultiplePlaying = allowMultiple;
        conf.volume = volume;
        conf.basePitch = pitch;
        return AudioManager::RegisterAudio(id, conf);
    }
    static void Frames(int count, double step = kFrame) {
        for (int i = 0; i < count; ++i) engine::World::Instance().RunFrame(step);
    }
    // Pool sources that play now.
    static int PlayingSources() {
        int playing = 0;
        for (int i = 0; i < AudioManager::sfxSourceCount(); ++i) {
            const engine::AudioSource* source = AudioManager::sfxSource(i);
            if (source != nullptr && source->isPlaying()) ++playing;
        }
        return playing;
    }
    // The backend's voices that play now, and those of one clip.
    std::vector<engine::SimulatedAudioBackend::VoiceState> PlayingVoices(
        const engine::AudioClip* clip = nullptr) {
        std::vector<engine::SimulatedAudioBackend::VoiceState> voices;
        for (engine::VoiceId id = 0; id < 512; ++id) {
            const auto state = backend_->voice(id);
            if (!state.alive || !state.playing) continue;
            if (clip != nullptr && state.clipId != clip->instanceId()) continue;
            voices.push_back(state);
        }
        return voices;
    }
    int Mentions(const std::string& text) const {
        int count = 0;
        for (const std::string& line : logLines) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    double clockOffset = 0.0;
    std::vector<std::string> logLines;
    engine::SimulatedAudioBackend* backend_ = nullptr;
    engine::Handle<engine::GameObject> managers_;

private:
    engine::Log::Sink previousSink_;
};

}  // namespace gui_test
