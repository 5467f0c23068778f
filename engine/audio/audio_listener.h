#pragma once
// The component that hears: while an audio listener is enabled on an active object, sounds are heard
// at AudioListener::volume(); while none is, nothing is heard (sources still play and still report
// playing).
//
// One listener at a time: the first one enabled hears; one enabled while another already does logs
// once and waits, and takes over when the first is disabled or destroyed. Sources are unspatialised,
// so where the listener stands changes nothing. Main thread only.
#include <memory>

#include "engine/scene/component.h"

namespace engine {

class AudioListener : public Component {
public:
    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }

    // The listener that hears now, or null.
    static AudioListener* current();
    // The gain of everything heard, 0..1 (clamped; NaN gives 0). 1 at start.
    static float volume() { return volume_; }
    static void SetVolume(float volume);

    void OnEnable() override;
    void OnDisable() override;

private:
    static void Apply();
    static inline float volume_ = 1.0f;
};

}  // namespace engine
