#pragma once
// AIServices: what behaviours need from outside the level object, installed at start-up by the
// layers that own it (the level objects, the player, the flares). Each hook may stay empty: without
// a structure source every action carries structure 0, without a player no sight sees anything,
// without flares a flare id is only cleared. Plain function pointers: nothing is captured or
// allocated when they are called.
#include "effects/flares/flare_update_settings.h"
#include "engine/math/vector3.h"

namespace Helixor {

struct AIServices {
    // LevelObjectBase::CurrentStructureCreationID.
    static inline int (*currentStructureCreationID)() = nullptr;
    // Player::Position.
    static inline engine::Vector3 (*playerPosition)() = nullptr;
    // FlareGroups::GetIDOrUpdate / FlareGroups::ReleaseID (the program installs them).
    static inline bool (*flareGetIDOrUpdate)(int& id, const Flares::FlareUpdateSettings& settings) = nullptr;
    static inline void (*flareReleaseID)(int& id, bool killImmediately) = nullptr;

    static int CurrentStructureID() { return currentStructureCreationID ? currentStructureCreationID() : 0; }
    // False when no player is installed.
    static bool TryPlayerPosition(engine::Vector3& out) {
        if (playerPosition == nullptr) return false;
        out = playerPosition();
        return true;
    }
};

}  // namespace Helixor
