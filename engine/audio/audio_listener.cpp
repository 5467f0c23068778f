/*
 * Turns the list of enabled listeners and one shared volume into a single gain for AudioSystem.
 * OnEnable, OnDisable and SetVolume each change their part and then call Apply, which works the
 * gain out afresh, so list and gain stay in step.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

// Enabled listeners in the order they were enabled; the first one hears.
std::vector<AudioListener*>& Enabled() {
    static auto* listeners = new std::vector<AudioListener*>();  // never destroyed: see AudioSystem
    return *listeners;
}

}  // namespace

AudioListener* AudioListener::current() { return Enabled().empty() ? nullptr : Enabled().front(); }

void AudioListener::SetVolume(float volume) {
    if (!(volume > 0.0f)) volume = 0.0f;
    volume_ = volume < 1.0f ? volume : 1.0f;
    Apply();
}

// With two listeners enabled at volume 0.5, disabling one still sends 0.5; disabling the last
// sends 0.
void AudioListener::Apply() { AudioSystem::SetListenerGain(current() != nullptr ? volume_ : 0.0f); }

void AudioListener::OnEnable() {
    auto& listeners = Enabled();
    listeners.push_back(this);
    if (listeners.size() > 1) {
        Log::WarningOnce(LogChannel::Audio, "AudioListener: more than one listener is enabled; '" +
                                                listeners.front()->name() + "' hears, the others wait");
    }
    Apply();
}

void AudioListener::OnDisable() {
    std::erase(Enabled(), this);
    Apply();
}

}  // namespace engine
