/*
 * Holds the process's one backend along with a generation number and a listener gain that outlive
 * it. A new backend goes in through Install, which raises the generation, as Shutdown does when it
 * closes one, so voice ids taken before no longer match. Asking backend() when none is open leads
 * through OpenDefault, while current() only looks.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/openal_backend.h"
#include "engine/audio/simulated_audio_backend.h"
#include "engine/platform/application.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

struct State {
    std::unique_ptr<AudioBackend> backend;
    std::uint64_t generation = 1;
    float listenerGain = 0.0f;
    bool shutdownHookAdded = false;
};

State& TheState() {
    // Never destroyed: sources and clips torn down at process exit still find it.
    static State* state = new State();
    return *state;
}

void Install(std::unique_ptr<AudioBackend> backend) {
    State& state = TheState();
    state.backend.reset();  // the old device closes before a new one opens
    state.backend = std::move(backend);
    ++state.generation;
    // The gain set so far, even while no backend was open, carries over to the new one.
    if (state.backend) state.backend->SetListenerGain(state.listenerGain);
    if (!state.shutdownHookAdded) {
        state.shutdownHookAdded = true;
        Application::AddShutdownHook([] { AudioSystem::Shutdown(); });
    }
}

}  // namespace

AudioBackend& AudioSystem::backend() {
    State& state = TheState();
    if (!state.backend) return OpenDefault();
    return *state.backend;
}

AudioBackend* AudioSystem::current() { return TheState().backend.get(); }

std::uint64_t AudioSystem::generation() { return TheState().generation; }

AudioBackend& AudioSystem::OpenDefault(std::string_view deviceName) {
    // Install also closes the old backend, but it runs only after Open, so the old device has to
    // be closed here to be gone before the new one opens.
    TheState().backend.reset();
    std::unique_ptr<AudioBackend> backend = OpenAlBackend::Open(deviceName);
    if (!backend) {
        Log::WarningOnce(LogChannel::Audio, "Audio: no audio device; sounds play silently");
        backend = std::make_unique<SimulatedAudioBackend>();
    }
    Install(std::move(backend));
    return *TheState().backend;
}

void AudioSystem::Use(std::unique_ptr<AudioBackend> backend) { Install(std::move(backend)); }

void AudioSystem::Shutdown() {
    State& state = TheState();
    // A repeated call changes nothing, not even the generation.
    if (!state.backend) return;
    state.backend.reset();
    ++state.generation;
}

void AudioSystem::SetListenerGain(float gain) {
    State& state = TheState();
    state.listenerGain = gain;
    if (state.backend) state.backend->SetListenerGain(gain);
}

void AudioSystem::ForgetClip(std::int64_t clipId) {
    // With no backend open, none is opened just to drop a clip.
    if (AudioBackend* backend = TheState().backend.get()) backend->ReleaseClip(clipId);
}

}  // namespace engine
