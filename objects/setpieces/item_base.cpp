/*
 * Takes a pooled item apart when its pool releases it, and gives the item factories one shared
 * test that a world exists.
 */
#include "objects/setpieces/item_base.h"

#include <string>

#include "engine/scene/log.h"
#include "game/world/world.h"
#include "game/world/world_creator.h"
#include "objects/behaviours/ai_setup.h"

namespace Helixor {

void ItemBase::recycle() {
    LevelObjectBase::recycle();
    liveStatus = ObjectLiveStatus::Recycled;
    canCollide2Player_OrCauseTrigger = false;
    // Each pointer is nulled after its hand-back, so a reused item cannot return the same
    // behaviour or mover twice.
    if (AI_recycle != nullptr) {
        AI_recycle->Recycle();
        AI_recycle = nullptr;
    }
    if (myMoveController != nullptr) {
        myMoveController->Recycle();
        myMoveController = nullptr;
    }
    // Runs last, when the behaviour and mover are already gone, so an override must not reach for
    // locators.
    clean();
}

World* ItemBase::worldFor(const char* factory) {
    World* world = WorldCreator::world;
    if (world == nullptr || world->PlayerLerper() == nullptr || world->FarLerper() == nullptr) {
        engine::Log::Error(engine::LogChannel::Objects,
                           std::string(factory) + ": no world with its cursors; no item made");
        return nullptr;
    }
    return world;
}

}  // namespace Helixor
