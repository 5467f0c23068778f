/*
 * Install only registers a builder; Warmup or GetGameAudio does the rest.
 */
#include "audio/audio_setup.h"

#include "audio/audio_manager.h"
#include "audio/audio_store.h"

namespace QORAudio {

void AudioSetup::Install() { Helixor::AudioStore::RegisterTemplate(); }

}  // namespace QORAudio
