#pragma once
// TunnelLogicNeighbours: what the tunnel asks of the logic registry. At the tunnel's start the boot logic
// becomes current and appends the first section; whenever a cursor runs past the last section the
// current logic answers with the next section's request (a pooled BitSetup with no reference taken for
// the caller). The game's logic registry installs itself; until then each hook reaches a default that
// does nothing (the tunnel gets no sections) and in a product run reports, once, that it was reached.
// Not owned. Main thread.
#include "core/game_hooks.h"

namespace Helixor {

class BitSetup;

class TunnelLogicNeighbours {
public:
    virtual ~TunnelLogicNeighbours() = default;

    // The boot logic becomes current and its first section is appended to the world.
    virtual void InitLogicSystem() { QORCore::DefaultReached<"TunnelLogicNeighbours::InitLogicSystem">(); }
    // The current logic's next section; null when it has none.
    virtual BitSetup* GetNextBit_Shared() {
        QORCore::DefaultReached<"TunnelLogicNeighbours::GetNextBit_Shared">();
        return nullptr;
    }
    // The current logic's settings take effect (after the permanent cursors exist).
    virtual void ActivateSettings() { QORCore::DefaultReached<"TunnelLogicNeighbours::ActivateSettings">(); }

    // The installed logic system, or the defaults when none is installed.
    static TunnelLogicNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the defaults back.
    static void Install(TunnelLogicNeighbours* system) { installed_ = system; }

private:
    static TunnelLogicNeighbours& defaults() {
        static TunnelLogicNeighbours none;
        return none;
    }
    static inline TunnelLogicNeighbours* installed_ = nullptr;
};

}  // namespace Helixor
