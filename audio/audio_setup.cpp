#include "audio/audio_setup.h"

#include "audio/audio_manager.h"
#include "audio/audio_store.h"
#include "core/game_hooks.h"

namespace QORAudio {

void AudioSetup::Install() {
    QORCore::GameHooks::AudioManagerExists = [] { return AudioManager::instance() != nullptr; };
    Helixor::AudioStore::RegisterTemplate();
}

void AudioSetup::Uninstall() {
    QORCore::GameHooks::AudioManagerExists = [] { return false; };
}

}  // namespace QORAudio
