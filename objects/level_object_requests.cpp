/*
 * Turns a request into a level object and holds the calls that triggers run when they are touched.
 * Create picks the colours, makes the object, then sets its position, cursor offset and
 * behaviours, and last stores the trigger's call in a table shared by the whole program. The
 * collision callback carries only the object, so fireTrigger finds the call by searching that
 * table. Slots are not cleaned up when an object dies: Free recognises stale ones, and
 * storeTrigger overwrites them.
 */
#include "objects/level_object_requests.h"

#include <array>
#include <functional>
#include <string>

#include "engine/scene/log.h"
#include "game/world/lerper.h"
#include "objects/behaviours/ai_setups.h"
#include "objects/enemy_setups.h"
#include "objects/level_object.h"

namespace Helixor {

namespace {

struct TriggerSlot {
    LevelObjectBase* object = nullptr;
    // Tells two lives of one pooled object apart: if the slot was stored with ID 7 and the object
    // now carries 8, the call belongs to the earlier life and must not run.
    int creationID = 0;
    std::function<void()> call;

    // A slot is free once its object fired, died or went back to the pool and was taken again.
    bool Free() const {
        return object == nullptr || object->liveStatus == LevelObjectBase::ObjectLiveStatus::Recycled ||
               object->myCreationID != creationID;
    }
};

std::array<TriggerSlot, LevelObjectRequests::TRIGGER_SLOTS>& slots() {
    static std::array<TriggerSlot, LevelObjectRequests::TRIGGER_SLOTS> table;
    return table;
}

void fireTrigger(LevelObjectBase::CallbackData data) {
    for (TriggerSlot& s : slots()) {
        // The second test keeps a reused object from running a call stored for its earlier life.
        if (s.object != data.eventObject || s.Free()) continue;
        // Cleared before the call: the call may create objects that take this slot.
        std::function<void()> call = std::move(s.call);
        s = TriggerSlot{};
        if (call) call();
        return;
    }
}

// Takes the first free slot. On false nothing was stored, and Create then leaves the collision
// callback unset.
bool storeTrigger(LevelObject* o, const std::function<void()>& call) {
    for (TriggerSlot& s : slots()) {
        if (!s.Free()) continue;
        s.object = o;
        s.creationID = o->myCreationID;
        s.call = call;
        return true;
    }
    engine::Log::Error(engine::LogChannel::Objects,
                       "every trigger slot is taken by a live trigger; the new trigger runs nothing");
    return false;
}

}  // namespace

LevelObjectRequests::StarColours LevelObjectRequests::StarColoursFor(int starColor) {
    switch (starColor) {
        case 1:
            return {ColorSet::Metallic, ColorSet::Gray};
        case 2:
            return {ColorSet::Yellow, ColorSet::Brown};
        default:
            return {ColorSet::Brown, ColorSet::Metallic};
    }
}

LevelObject* LevelObjectRequests::Create(const LevelObjectRequest& r) {
    MeshSettings mesh = MeshSettings::emptyDim(r.dims);
    const std::string kind(r.kind);
    // Coins and stars carry their own colours; the course's walls are grey walls.
    VisualSettings vis = VisualSettings::DefaultWall(ColorSet::Gray);
    // Only a star with an index takes its colours from the star colour number; one without falls
    // through to the colours in the request, as coins do.
    if (kind == EnemySetups::ItemName_Star && r.starIndex >= 0) {
        const StarColours colours = StarColoursFor(r.starColor);
        vis = VisualSettings::DefaultItem(true, colours.main, true, colours.edge);
    } else if (kind == EnemySetups::ItemName_Coin || kind == EnemySetups::ItemName_Star) {
        vis = VisualSettings::DefaultItem(true, r.mainColor, true, r.edgeColor);
    } else if (kind == "event") {
        vis = VisualSettings::empty();
    }
    LevelObject* o = LevelObjectBase::CreateRootItem(kind, const_cast<Logic_Base*>(r.logic), mesh, vis);
    if (o == nullptr) return nullptr;
    o->SetPosUV(r.uv);
    if (r.zRollDegrees != 0.0f) o->SetRotation_Roll(r.zRollDegrees);
    if (r.starIndex >= 0) o->customValue_StarIndex = r.starIndex;
    Locators::Locator* loc = o->GetMover() != nullptr ? o->GetMover()->locs[0] : nullptr;
    // A cursor offset needs an object that runs on a cursor; for others it is skipped.
    if (r.cursorOffsetMeters != 0.0f && loc != nullptr && loc->lerper != nullptr) {
        bool lost = false;
        loc->lerper->StepInGameArea(r.cursorOffsetMeters, lost);
    }
    if (r.spinAndAlign) {
        // The spin runs at a fixed speed for every difficulty; it comes before the alignment so the
        // spin about y is applied before the radial roll.
        AISetups::init_Rotator_VorH(o, r.lerper,
                                    AISetups::init_Rotator_VorH_S(0, true, ITEM_SPIN_SPEED, 0.0f));
        AISetups::init_AngleAlign_Free(o, r.lerper, AISetups::init_AngleAlign_S(0.0f));
    }
    if (r.wallRollSpeed != 0.0f)
        AISetups::init_RotateWallZ(o, r.lerper, AISetups::init_RotateWallZ_S(r.wallRollSpeed));
    // The call is stored before the callback is hooked up. If the table is full, the object is
    // still created and returned, but its touch runs no call.
    if (r.onTriggered && storeTrigger(o, r.onTriggered)) {
        o->collisionCallbackData.onCollisionCallback = &fireTrigger;
        o->collisionCallbackData.logic = const_cast<Logic_Base*>(r.logic);
        o->collisionCallbackData.eventObject = o;
    }
    return o;
}

int LevelObjectRequests::PendingTriggers() {
    int n = 0;
    for (const TriggerSlot& s : slots())
        if (!s.Free()) ++n;
    return n;
}

// Objects keep their collision callback after this, but fireTrigger then finds no slot for them
// and does nothing.
void LevelObjectRequests::Reset() {
    for (TriggerSlot& s : slots()) s = TriggerSlot{};
}

}  // namespace Helixor
