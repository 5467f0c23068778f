#pragma once
// TunnelLogicSystem: what the tunnel asks of the logic registry. At the tunnel's start the boot logic
// becomes current and appends the first section; whenever a cursor runs past the last section the
// current logic answers with the next section's request (a pooled BitSetup with no reference taken for
// the caller). The game's logic registry installs itself; without one the tunnel gets no sections (in a
// product run that is reported once). Not owned. Main thread.
#include "core/game_hooks.h"

namespace Helixor {

class BitSetup;

class TunnelLogicSystem {
public:
    virtual ~TunnelLogicSystem() = default;

    static TunnelLogicSystem* Current() {
        if (_installed == nullptr) QORCore::DefaultReached<"TunnelLogicSystem (the logic registry)">();
        return _installed;
    }
    static void Install(TunnelLogicSystem* system) { _installed = system; }

    // The boot logic becomes current and its first section is appended to the world.
    virtual void InitLogicSystem() = 0;
    // The current logic's next section; null when it has none.
    virtual BitSetup* GetNextBit_Shared() = 0;
    // The current logic's settings take effect (after the permanent cursors exist).
    virtual void ActivateSettings() {}

private:
    static inline TunnelLogicSystem* _installed = nullptr;
};

}  // namespace Helixor
