/*
 * Creates single level objects and places them in the tunnel section, either against a border,
 * within the object's own valid range, or on a ring around the centre. The shared helpers take the
 * owning logic and the cursor from the stepper and accept a missing stepper. Creation comes first
 * in each function and a null result ends it there, so placement and behaviours only run on an
 * existing object.
 */
#include "objects/setpieces/level_creator_objects.h"

#include "engine/math/mathf.h"
#include "engine/scene/log.h"
#include "game/world/lerper.h"
#include "game/world/world_creator.h"
#include "helpers/text/extensions_number.h"
#include "maths/vectors/qor_vectors.h"
#include "objects/behaviours/ai_setups.h"
#include "objects/level_object.h"

namespace Helixor {

// --- objects on the stepper's tunnel ---

void LevelCreator_Objects::SetupTunnelFacePosBySpacing(const LevelCreator::Creator& me, LevelObject* turret,
                                                       QORMaths::Direction parentFace, int creationIndex,
                                                       int maxIndex) {
    if (turret == nullptr) return;
    // With maxIndex 4 the indices 0 to 3 give 0.125, 0.375, 0.625 and 0.875; on a side face with
    // Height() 4 these become v = -3, -1, 1 and 3.
    const float f = QORHelpers::ExtensionsIntFloatDouble::InvLerp_LoopIterator_Centered_Safe(creationIndex,
                                                                                             maxIndex, 0.5f);
    const TunnelSize size =
        me.myStepper != nullptr ? me.myStepper->CurTunnelSize() : WorldCreator::TunnelDim();
    // Only the coordinate along the face is written. The one that holds the object against the
    // face stays as it was, so the caller has to set that separately.
    if (parentFace == QORMaths::Direction::ToLeft || parentFace == QORMaths::Direction::ToRight)
        turret->SetPosV(engine::Mathf::Lerp(-size.Height(), size.Height(), f));
    else
        turret->SetPosU(engine::Mathf::Lerp(-size.Width(), size.Width(), f));
}

LevelObject* LevelCreator_Objects::createObject(const LevelCreator::Creator& me,
                                                const std::string& enemyRefName,
                                                QORMaths::Direction parentFace, MeshSettings meshSettings,
                                                VisualSettings visSettings, LevelObject* attachTo,
                                                engine::Vector3 xyOffset) {
    // An attached object takes its place from the parent, so none of the border steps below apply
    // to it. In the other case xyOffset is not read.
    if (attachTo != nullptr)
        return LevelObjectBase::CreateAttachedItem(enemyRefName, me.myLogic, meshSettings, visSettings,
                                                   attachTo, parentFace, xyOffset);
    LevelObject* o = LevelObjectBase::CreateRootItem(enemyRefName, me.myLogic, meshSettings, visSettings);
    if (o == nullptr) return nullptr;
    o->IsClampedToTunnel_BROKEN4NonWalls = false;
    // The up axis points away from the border: an object on the ToLeft border is turned ToRight.
    o->SetOrientationForYAlignedMesh(QORMaths::Direction_Extensions::Opposide(parentFace));
    o->SetPaddedPosUVAlignedToBorder(parentFace, -0.2f, LevelObjectBase::PositionReference::MeshOOBB);
    return o;
}

namespace {

// Without a stepper the object is created with no owner. Bonus items, targets and triggers get
// their logic this way, whereas createObject passes the creator's own myLogic.
Logic_Base* ownerOf(const LevelCreator::LevelStepper* stepper) {
    return stepper != nullptr ? stepper->creatorSettings.myLogic : nullptr;
}

Lerper* cursorOf(const LevelCreator::LevelStepper* stepper) {
    return stepper != nullptr ? stepper->myLerper_recycled : nullptr;
}

// Places o at lerps (x, y), each clamped to 0..1, of its valid position range on the stepper's cursor.
void placeInValidRange(LevelObject& o, const LevelCreator::LevelStepper* stepper, float x, float y) {
    const Lerper* cursor = cursorOf(stepper);
    // The valid range depends on the section at the cursor, so without one there is nothing to
    // interpolate in. The object is kept and only the placement is skipped.
    if (cursor == nullptr) {
        engine::Log::Error(engine::LogChannel::Objects,
                           "a bonus item without its stepper's cursor keeps the section centre");
        return;
    }
    // The range is packed as lowest u, lowest v, highest u, highest v. For (-3, -2, 3, 2), lerps
    // of 0.5 and 1 give the position (0, 2).
    const engine::Vector4 r = o.GetValidPositionRange(*cursor);
    o.SetPosUV(engine::Mathf::Lerp(r.x, r.z, x), engine::Mathf::Lerp(r.y, r.w, y));
}

LevelObject* newBonusItem(const LevelCreator::Creator& me, const std::string& refName) {
    const VisualSettings vis = VisualSettings::DefaultItem(true, ColorSet::Green, true, ColorSet::Green);
    return LevelObjectBase::CreateRootItem(refName, ownerOf(me.myStepper), MeshSettings::empty(), vis);
}

// Bonus items are only aligned to the tunnel's up. The spin settings the course's coins get are not
// given to them: the set-piece items stand still.
void alignBonusItem(LevelObject& o, const LevelCreator::Creator& me) {
    AISetups::init_AngleAlign_Free(&o, cursorOf(me.myStepper), AISetups::init_AngleAlign_S(0.0f));
}

}  // namespace

// The target is placed first and then given its rotator. A missing cursor costs it the placement
// but not its existence, so the caller still receives an object.
LevelObject* LevelCreator_Objects::createTarget_Practice(LevelCreator::LevelStepper* me, float randomX,
                                                         float randomY) {
    const VisualSettings vis = VisualSettings::DefaultEnemy(false, ColorSet::Gray, true, ColorSet::Red);
    LevelObject* o = LevelObjectBase::CreateRootItem("practice", ownerOf(me), MeshSettings::empty(), vis);
    if (o == nullptr) return nullptr;
    placeInValidRange(*o, me, randomX, randomY);
    AISetups::init_Rotator_VorH(o, cursorOf(me), AISetups::init_Rotator_VorH_S(0, true, 200.0f, 0.0f));
    return o;
}

LevelObject* LevelCreator_Objects::createBonus_Item(const LevelCreator::Creator& me,
                                                    const std::string& refName, float posXLerp01,
                                                    float posYLerp01) {
    LevelObject* o = newBonusItem(me, refName);
    if (o == nullptr) return nullptr;
    placeInValidRange(*o, me.myStepper, posXLerp01, posYLerp01);
    alignBonusItem(*o, me);
    return o;
}

// Uses the section radius instead of the item's valid range, so it can place the item without a
// cursor. For a radius of (5, 4), angle01 = 0.25 points right and gives (4, 0).
LevelObject* LevelCreator_Objects::createBonus_Item(const LevelCreator::Creator& me,
                                                    const std::string& refName, float angle01) {
    LevelObject* o = newBonusItem(me, refName);
    if (o == nullptr) return nullptr;
    const engine::Vector2 r =
        me.myStepper != nullptr ? me.myStepper->CurTunnelRadius() : WorldCreator::TunnelDim().RawRadius();
    const engine::Vector2 dir = QORMaths::QORVectors::AngleToVectorXY(angle01 * 360.0f);
    o->SetPosUV(r.x * 0.8f * dir.x, r.y * 0.8f * dir.y);
    alignBonusItem(*o, me);
    return o;
}

LevelObject* LevelCreator_Objects::createEvent_Laser(const LevelCreator::Creator& me, bool /*imVertical*/,
                                                     float width) {
    MeshSettings mesh = MeshSettings::empty();
    mesh.dim = {width, 1.0f};
    mesh.extrusionDepth = 1.0f;
    // The result is passed on unchecked, so a caller must test for null before it places the
    // trigger or adds a behaviour.
    return LevelObjectBase::CreateStaticItem("laserwall", ownerOf(me.myStepper), mesh, VisualSettings::red());
}

}  // namespace Helixor
