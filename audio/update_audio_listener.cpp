/*
 * Copies its own object's position to the current listener in the Late phase, and skips frames
 * without one.
 */
#include "audio/update_audio_listener.h"

#include "engine/audio/audio_listener.h"
#include "engine/scene/transform.h"

namespace QORAudio {

void UpdateAudioListener::OnLateUpdate() {
    engine::AudioListener* listener = engine::AudioListener::current();
    if (listener != nullptr) listener->transform().SetPosition(transform().position());
}

}  // namespace QORAudio
