#pragma once
// AINeighbours: what the behaviours ask of the parts around their level object: the structure id in
// force, where the player is for their sight, and the flare groups for their power-up flare. The
// program installs one object at start-up (Install); until then each call reaches a default that
// answers as if the part were missing (structure 0, no player, no flare: the id is only cleared by the
// caller) and says so once in the log. Calls allocate nothing.
#include "core/game_hooks.h"
#include "engine/math/vector3.h"
#include "objects/behaviours/flare_update_settings.h"

namespace Helixor {

class AINeighbours {
public:
    virtual ~AINeighbours() = default;

    // The structure id every new behaviour record carries.
    virtual int CurrentStructureCreationID() {
        QORCore::DefaultReached<"AINeighbours::CurrentStructureCreationID">();
        return 0;
    }
    // False when there is no player to see.
    virtual bool TryPlayerPosition(engine::Vector3& /*out*/) {
        QORCore::DefaultReached<"AINeighbours::TryPlayerPosition">();
        return false;
    }
    // Shows the flare group of the record this frame, registering it first when id is unset.
    virtual bool FlareGetIDOrUpdate(int& /*id*/, const Flares::FlareUpdateSettings& /*settings*/) {
        QORCore::DefaultReached<"AINeighbours::FlareGetIDOrUpdate">();
        return false;
    }
    virtual void FlareReleaseID(int& /*id*/, bool /*killImmediately*/) {
        QORCore::DefaultReached<"AINeighbours::FlareReleaseID">();
    }

    static AINeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(AINeighbours* neighbours) { installed_ = neighbours; }

private:
    static AINeighbours& defaults() {
        static AINeighbours none;
        return none;
    }
    static inline AINeighbours* installed_ = nullptr;
};

}  // namespace Helixor
