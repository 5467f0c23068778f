#pragma once
// LumoBehavior: the base of every component that takes part in the phased frame loop. While enabled it
// is registered with ExecutionManager, so a subclass only implements the phase interfaces it needs
// (ILumoUpdate_UpdateSingle, ILumoUpdate_LastSingle, ...). Enabling takes effect at the next frame step;
// disabling (or destroying) removes it at once. Subclasses overriding OnEnable/OnDisable call the base.
#include "core/lumo_update_interfaces.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace QORCore {

class LumoBehavior : public engine::Component, public virtual ILumoUpdateBaseInterface {
public:
    ~LumoBehavior() override;
    void OnEnable() override;
    void OnDisable() override;

    // True once the common managers are loaded (the audio manager exists).
    static bool IsGameManagersInitialized();
    // A routine that ends once delay seconds of real time have passed (not slowed by pauses or the
    // time scale). A delay of 0 or less ends at its first step.
    static engine::Routine WaitForRealSeconds(float delay);
};

}  // namespace QORCore
