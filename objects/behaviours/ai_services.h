#pragma once
// AIServices: what behaviours need from outside the level object, installed at start-up by the
// layers that own it (the level objects, the player, the flares). Each hook may stay empty: without
// a structure source every action carries structure 0, without a player no sight sees anything,
// without flares a flare id is only cleared. Plain function pointers: nothing is captured or
// allocated when they are called.
#include <string>

#include "engine/math/vector3.h"

namespace Helixor {

// The flare record a behaviour keeps for its own flare group entry (FlareUpdateSettings fields).
struct AIFlareSettings {
    std::string groupTypeName;
    int overrideColor_maybe_not_used = 0;  // TextureGenerator::ColorSet
    float overrideTime_ZERO_Autoanim_NOT_IMPLEMENTED = 0.0f;
    float groupGlobalScale = 0.0f;
    float groupAngleOffset = 0.0f;
    float groupBrightness = 0.0f;
    engine::Vector3 wpos;
    float camDirectionDotForFading_ONE_No_Fading = 0.0f;
};

struct AIServices {
    // LevelObjectBase::CurrentStructureCreationID.
    static inline int (*currentStructureCreationID)() = nullptr;
    // Player::Position.
    static inline engine::Vector3 (*playerPosition)() = nullptr;
    // FlareGroups::GetIDOrUpdate / FlareGroups::ReleaseID.
    static inline bool (*flareGetIDOrUpdate)(int& id, const AIFlareSettings& settings) = nullptr;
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
