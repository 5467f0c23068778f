// Placement on the cross-section, the pose of each update, parents and children, the frame history.
#include "core/tick.h"
#include "engine/scene/log.h"
#include "game/world/lerper.h"
#include "game/world/world_bit.h"
#include "helpers/engine/extensions_quaternion.h"
#include "maths/random/qor_randoms.h"
#include "maths/vectors/qor_quaternions.h"
#include "objects/behaviours/ai_creation_settings.h"
#include "objects/behaviours/ai_setup.h"
#include "objects/behaviours/ai_setups.h"
#include "objects/level_object.h"

namespace Helixor {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using QORMaths::Direction;

// Null means the object has no mover yet, and the placement methods test for it. They work on slot
// 0, the one CallFinished reads too.
LevelObjectBase::Locator* LevelObjectBase::firstLocator() const {
    if (myMoveController == nullptr) return nullptr;
    return myMoveController->locs[0];
}

// Without a mover the value is dropped silently, so the mover has to be there before any of these
// setters is called. On a cursor, CallFinished adds basePositionUV to the stored value.
void LevelObjectBase::SetPosUV(Vector2 uv) {
    if (Locator* l = firstLocator()) l->currentUV = uv;
}
void LevelObjectBase::SetPosU(float u) {
    if (Locator* l = firstLocator()) l->currentUV.x = u;
}
void LevelObjectBase::SetPosV(float v) {
    if (Locator* l = firstLocator()) l->currentUV.y = v;
}
Vector2 LevelObjectBase::GetPosUV() const {
    Locator* l = firstLocator();
    return l != nullptr ? l->currentUV : Vector2(0.0f, 0.0f);
}

// Range for the object's centre that keeps its box inside the section, as left, bottom, right,
// top. An area from -5 to 5 and a half width of 1 give -4 to 4. A box wider than the section gives
// a low limit above the high one.
engine::Vector4 LevelObjectBase::GetValidPositionRange(const Lerper& lerper) const {
    engine::Vector4 a = lerper.GetTunnelSize().RawArea_LB_RT();
    const QORMaths::OOBB_3D_Thin& box = GetMeshOOBB();
    return {a.x + box.HalfWidth(), a.y + box.HalfHeight(), a.z - box.HalfWidth(), a.w - box.HalfHeight()};
}

void LevelObjectBase::ForceClampCurrentUVToTunnel(ClampMode clampMode, float paddingFromWalls) {
    Locator* l = firstLocator();
    if (l == nullptr) return;
    TunnelSize size = l->lerper != nullptr ? l->lerper->GetTunnelSize() : l->freeTunnelDim;
    engine::Vector4 r =
        GetMeshOOBB().CalcPositionMaxArea_LB_RT_OBSOLETE(size.RawArea_LB_RT(), paddingFromWalls);
    auto clampAxis = [clampMode](float v, float lo, float hi) {
        // Low above high means the object doesn't fit on this axis. The axis is then centred or
        // left as it is, depending on the mode, while the other axis is still judged on its own.
        if (lo > hi) return clampMode == ClampMode::CenterAxisWhenOverflow ? 0.0f : v;
        return engine::Mathf::Clamp(v, lo, hi);
    };
    l->currentUV.x = clampAxis(l->currentUV.x, r.x, r.z);
    l->currentUV.y = clampAxis(l->currentUV.y, r.y, r.w);
}

// Maps each axis linearly onto the area where the box fits. With a normalized range of -1 to 1 and
// an area of -4 to 4, 0.5 would land at -4 + 1.5 / 2 * 8 = 2. An input outside the range is not
// clamped.
void LevelObjectBase::SetPosUVNormalized(Vector2 n) {
    Locator* l = firstLocator();
    if (l == nullptr) return;
    TunnelSize size = l->lerper != nullptr ? l->lerper->GetTunnelSize() : l->freeTunnelDim;
    engine::Vector4 r = GetMeshOOBB().CalcPositionMaxArea_LB_RT_OBSOLETE(size.RawArea_LB_RT(), 0.0f);
    engine::Vector4 from = TunnelSize::TunnelNormalizedRange();
    float u = r.x + (n.x - from.x) / (from.z - from.x) * (r.z - r.x);
    float v = r.y + (n.y - from.y) / (from.w - from.y) * (r.w - r.y);
    l->currentUV = Vector2(u, v);
}

void LevelObjectBase::SetRotation_RandomHeading() {
    baseObjectRotation = QORMaths::QORRandoms::RandomQuaternion(0.0f, 180.0f, 0.0f);
}

void LevelObjectBase::SetRotation_RandomPitch() {
    baseObjectRotation = QORMaths::QORRandoms::RandomQuaternion(180.0f, 0.0f, 0.0f);
}

// Needs a cursor with a current section; the locator's free tunnel size is no substitute here.
// Only the axis that faces the border changes, the other keeps its value.
void LevelObjectBase::SetPaddedPosUVAlignedToBorder(Direction posAlign, float, PositionReference) {
    Locator* l = firstLocator();
    if (l == nullptr || l->lerper == nullptr || l->lerper->currentBit == nullptr) {
        engine::Log::Error(engine::LogChannel::Objects,
                           "border placement of an object without mover, cursor or section ignored");
        return;
    }
    engine::Vector4 a = l->lerper->GetTunnelSize().RawArea_LB_RT();
    switch (posAlign) {
        case Direction::ToLeft:
            l->currentUV.x = a.x;
            break;
        case Direction::ToUp:
            l->currentUV.y = a.w;
            break;
        case Direction::ToRight:
            l->currentUV.x = a.z;
            break;
        case Direction::ToDown:
            l->currentUV.y = a.y;
            break;
        default:
            break;
    }
}

// Turns the mesh's +y axis to the given direction: 90 degrees about z takes it to -x, the left,
// and 90 about x to +z. Any earlier base rotation is replaced.
void LevelObjectBase::SetOrientationForYAlignedMesh(Direction align) {
    switch (align) {
        case Direction::ToLeft:
            baseObjectRotation = Quaternion::Euler(0.0f, 0.0f, 90.0f);
            break;
        case Direction::ToRight:
            baseObjectRotation = Quaternion::Euler(0.0f, 0.0f, -90.0f);
            break;
        case Direction::ToDown:
            baseObjectRotation = Quaternion::Euler(180.0f, 0.0f, 0.0f);
            break;
        case Direction::ToForward:
            baseObjectRotation = Quaternion::Euler(90.0f, 0.0f, 0.0f);
            break;
        case Direction::ToBack:
            baseObjectRotation = Quaternion::Euler(-90.0f, 0.0f, 0.0f);
            break;
        default:
            baseObjectRotation = Quaternion::identity();
            break;
    }
}

// Base values, mesh and frame record are set together, because CallFinished doesn't move a
// free-mode object that has no cursor. If the locator has a cursor, the next update places the
// object by that cursor instead.
void LevelObjectBase::SetFreeTransform(Vector3 wpos, Quaternion rot) {
    imFreeModeObject = true;
    baseObjectRotation = rot;
    baseLocalPosition = wpos;
    if (refClonedMeshInfo != nullptr) {
        refClonedMeshInfo->SetLocalPosition(wpos);
        refClonedMeshInfo->SetLocalRotation(rot);
    }
    SetCurrentObjectLocation(wpos, rot);
}

// The list isn't searched for duplicates, so add a child only once: a second entry would be
// evaluated twice per update, and detachThisChild removes a single entry. An earlier parent's list
// is not touched.
void LevelObjectBase::AddChildren(LevelObjectBase* addChild) {
    childObjs.push_back(addChild);
    addChild->parentObj = this;
}

void LevelObjectBase::attachStacked(LevelObject* attachTo, Direction parentFace, Vector3 surfaceXYPosition) {
    attachTo->AddChildren(this);
    SetOrientationForYAlignedMesh(parentFace);
    baseLocalPosition =
        attachTo->CalcLocalStackVector(parentFace, this, Direction::ToDown) + surfaceXYPosition;
}

// The difference of the two face vectors brings the faces level with each other. (0, 2, 0) on the
// parent and (0, -1, 0) on the stacked object give an offset of (0, 3, 0).
Vector3 LevelObjectBase::CalcLocalStackVector(Direction parentFace, const LevelObjectBase* stacked,
                                              Direction fromFace) const {
    return GetMeshOOBB().GetSurfaceVectors4Face(parentFace).levelVector -
           stacked->GetMeshOOBB().GetSurfaceVectors4Face(fromFace).levelVector;
}

Vector2 LevelObjectBase::ClampUV2TunnelByOOBB(Vector2 curUV) const {
    Locator* l = firstLocator();
    if (l == nullptr || l->lerper == nullptr || l->lerper->currentBit == nullptr) return curUV;
    engine::Vector4 range = GetMeshOOBB().CalcPositionMaxArea_LB_RT(
        l->lerper->GetTunnelSize().RawArea_LB_RT(), Quaternion::Inverse(baseObjectRotation), -0.1f);
    // An axis on which the object doesn't fit has an empty or reversed range and keeps its value.
    if (range.x < range.z) curUV.x = engine::Mathf::Clamp(curUV.x, range.x, range.z);
    if (range.y < range.w) curUV.y = engine::Mathf::Clamp(curUV.y, range.y, range.w);
    return curUV;
}

// --- the pose ---

void LevelObject::CallFinished(Locator_Mover* myMover, float gameTick) {
    // With a killed mover or no mesh the children aren't posed either. Otherwise there are three
    // cases: a cursor places the object in the tunnel, a free-mode object keeps its pose, and the
    // rest move by their own spin and inertia.
    if (myMover->IsKilled() || refClonedMeshInfo == nullptr) return;
    Locator* loc = myMover->locs[0];
    ClonedMeshInfo& mesh = *refClonedMeshInfo;
    if (loc->lerper != nullptr) {
        Lerper* cursor = loc->lerper;
        Quaternion plain = cursor->Rot();
        Quaternion q = plain;
        Quaternion r = baseObjectRotation;
        Vector2 uv = basePositionUV + loc->currentUV;
        if (AI_recycle != nullptr) {
            // Runs before the behaviour's rotations and uv are read, so that the pose shows this
            // tick's values.
            AI_recycle->UpdateTick4Mover(this, gameTick);
            r = r * AI_recycle->objectRotation();
            q = q * AI_recycle->lerperRotation();
            uv = uv + AI_recycle->aiUV_ResetOnEachFrame();
        }
        if (IsClampedToTunnel_BROKEN4NonWalls) uv = ClampUV2TunnelByOOBB(uv);
        // The local offset follows the plain cursor frame, not the behaviour's turn of it.
        Vector3 offset = plain * baseLocalPosition;
        mesh.SetLocalPosition(cursor->Pos() + q * Vector3(uv.x, uv.y, 0.0f) + offset);
        mesh.SetLocalRotation(q * r);
    } else if (imFreeModeObject) {
        if (AI_recycle != nullptr) AI_recycle->UpdateTick4Mover(this, gameTick);
    } else {
        baseObjectRotation = QORHelpers::ExtensionsQuaternion::RotateByDeltaTime(
            baseObjectRotation, objectSummedRotation, gameTick);
        Quaternion rot = baseObjectRotation;
        if (AI_recycle != nullptr) {
            AI_recycle->UpdateTick4Mover(this, gameTick);
            rot = rot * AI_recycle->objectRotation();
        }
        // Keeps the mass centre still while the mesh turns. For a centre at (1, 0, 0) and a turn
        // from identity to 90 degrees about z, the origin moves by (1, 0, 0) - (0, 1, 0) = (1, -1,
        // 0). This needs the old rotation, so it must come before SetLocalRotation.
        if (doInertiaCalc) {
            Vector3 com = mesh.centerOfMass();
            mesh.SetLocalPosition(mesh.LocalPosition() + (mesh.LocalRotation() * com) - (rot * com));
        }
        mesh.SetLocalRotation(rot);
        mesh.SetLocalPosition(mesh.LocalPosition() + objectSummedInertia * gameTick);
    }
    // The mass centre below and the children both read this record. Stored any later, it would
    // give them the pose of the previous update.
    SetCurrentObjectLocation(mesh.LocalPosition(), mesh.LocalRotation());
    if (loc->lerper != nullptr) {
        Lerper* cursor = loc->lerper;
        Vector3 m = GetLastKnownPosition(PositionType::MassCenter);
        Vector3 local = cursor->RotInv() * (m - cursor->Pos());
        Vector2 uvm(local.x, local.y);
        CalcParentAmbientUV(uvm);
        lastKnownParentAmbientUV = uvm;
    }
    // Counting down keeps the index valid if a child removes itself from childObjs while it is
    // evaluated, as detachThisChild does.
    for (int i = static_cast<int>(childObjs.size()) - 1; i >= 0; --i)
        childObjs[static_cast<std::size_t>(i)]->evaluateObjectAfterParent(gameTick);
}

// Scales a cross-section position by the tunnel's radii for the renderer. With a radius of 10, x =
// 10 gives 10 / 10 * 0.5 * 0.98 = 0.49, just under one half. Without a renderer link, cursor or
// section the last known value is returned.
Vector2 LevelObjectBase::CalcParentAmbientUV(Vector2 baseUV) {
    if (refClonedMeshInfo == nullptr || !refClonedMeshInfo->HasRendererLink())
        return lastKnownParentAmbientUV;
    Locator* l = firstLocator();
    if (l == nullptr || l->lerper == nullptr || l->lerper->currentBit == nullptr)
        return lastKnownParentAmbientUV;
    TunnelSize s = l->lerper->GetTunnelSize();
    Vector2 n(baseUV.x / s.WidthRadius() * 0.5f * 0.98f, baseUV.y / s.HeightRadius() * 0.5f * 0.98f);
    lastKnownParentAmbientUV = n;
    refClonedMeshInfo->SetAmbientUV(engine::Vector4(n.x, n.y, 0.0f, 0.0f));
    return n;
}

// The child's base rotation and position are relative to the parent, whose record must already be
// this update's. The behaviour turns the child in place: its rotation enters rot but not the
// offset.
void LevelObjectBase::evaluateObjectAfterParent(float tick) {
    if (parentObj == nullptr || refClonedMeshInfo == nullptr || parentObj->refClonedMeshInfo == nullptr)
        return;
    const PreviousFrameData& f = parentObj->GetCurrentFrameData();
    Quaternion rot = f.lastOrientation * baseObjectRotation;
    Vector3 offset = parentObj->refClonedMeshInfo->LocalRotation() * baseLocalPosition;
    if (AI_recycle != nullptr) {
        AI_recycle->UpdateTick4Mover(this, tick);
        rot = rot * AI_recycle->objectRotation();
    }
    Vector3 pos = f.lastEvaluatedWPos + offset;
    refClonedMeshInfo->SetLocalPosition(pos);
    refClonedMeshInfo->SetLocalRotation(rot);
    SetCurrentObjectLocation(pos, rot);
    calcChildAmbientUV();
}

void LevelObjectBase::calcChildAmbientUV() {
    // A child shows its own cross-section position, measured in the parent's cursor frame, so that a
    // piece stacked off-centre is lit like the tunnel around it rather than like its parent.
    if (refClonedMeshInfo == nullptr || !refClonedMeshInfo->HasRendererLink() || parentObj == nullptr) return;
    Locator* l = parentObj->firstLocator();
    if (l == nullptr || l->lerper == nullptr || l->lerper->currentBit == nullptr) return;
    Vector3 m = GetLastKnownPosition(PositionType::MassCenter);
    Vector3 local = l->lerper->RotInv() * (m - l->lerper->Pos());
    TunnelSize s = l->lerper->GetTunnelSize();
    Vector2 n(local.x / s.WidthRadius() * 0.5f * 0.98f, local.y / s.HeightRadius() * 0.5f * 0.98f);
    refClonedMeshInfo->SetAmbientUV(engine::Vector4(n.x, n.y, 0.0f, 0.0f));
}

// --- detaching ---

void LevelObjectBase::myParentWasTerminated_Detach(float) {
    // x, y and z hold the blast's world centre and w its power, written by the parent's
    // forceByShotToKill_DetachHierarchies. A power of 0 releases the child without a push.
    detachThisChild(Vector3(parentExplodedAt.x, parentExplodedAt.y, parentExplodedAt.z), parentExplodedAt.w);
    parentExplodedAt = engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f);
}

// Gives a child a locator of its own, derived from the parent's where there is one. parentObj is
// cleared only after the new locator and the sibling list have used it.
void LevelObjectBase::detachThisChild(Vector3 explosionWorldCenter, float power) {
    if (parentObj == nullptr) return;
    liveStatus = ObjectLiveStatus::Floating;
    Locator* p = parentObj->firstLocator();
    Locator* mine = nullptr;
    if (p != nullptr && p->lerper != nullptr)
        mine = Locator::GetStatic(*p->lerper);
    else if (p != nullptr)
        mine =
            Locator::GetStatic(p->freePos, p->freeOrientation, p->freeTunnelDim, p->freeRealMeters_NOTUSED);
    else
        mine = Locator::GetStatic(GetCurrentFrameData().lastEvaluatedWPos, Quaternion::identity(),
                                  TunnelSize::radial_10(), 0.0);
    ActivateLocator(mine);
    auto& siblings = parentObj->childObjs;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i] == this) {
            siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    parentObj = nullptr;
    // While attached, the base rotation was relative to the parent. Without a cursor CallFinished
    // takes it as the whole rotation, so the mesh's present rotation becomes the base.
    if (refClonedMeshInfo != nullptr) baseObjectRotation = refClonedMeshInfo->LocalRotation();
    if (AI_recycle == nullptr) AISetups::init_NULL(this, nullptr, AICreationSettings::empty());
    if (AI_recycle != nullptr) AI_recycle->AddGravityMove();
    if (power > 0.0f) {
        doInertiaCalc = true;
        Vector3 from = refClonedMeshInfo != nullptr ? refClonedMeshInfo->LocalPosition() : Vector3::zero();
        // The push points away from the blast and adds to the present motion. With the centre at
        // the origin, an object at (3, 0, 4) and a power of 10, it adds (6, 0, 8).
        objectSummedInertia = objectSummedInertia + (from - explosionWorldCenter).normalized() * power;
        objectSummedRotation = objectSummedRotation * QORMaths::QORQuaternions::Random();
    }
}

// The kill events run while the object still has its parent. The children only get the blast noted
// here; they detach once myParentWasTerminated_Detach runs on them.
void LevelObjectBase::forceByShotToKill_DetachHierarchies(Vector3 worldPos, float power) {
    if (AI_recycle != nullptr) AI_recycle->CallKillEvents(this);
    if (parentObj != nullptr) detachThisChild(worldPos, power);
    for (LevelObjectBase* c : childObjs)
        c->parentExplodedAt = engine::Vector4(worldPos.x, worldPos.y, worldPos.z, power);
    if (myMoveController != nullptr) myMoveController->MarkLocatorsDead();
}

// --- frame history ---

void LevelObjectBase::SetCurrentObjectLocation(Vector3 wpos, Quaternion rot) {
    LevelObjectNeighbours& g = LevelObjectNeighbours::Get();
    Vector3 target = wpos;
    if (refClonedMeshInfo != nullptr) target = wpos + rot * refClonedMeshInfo->OOBBTargetCenterLocalPos();
    PreviousFrameData rec;
    rec.frameNum = QORCore::Tick::FrameNumber();
    rec.lastEvaluatedWPos = wpos;
    rec.lastOrientation = rot;
    rec.viewportPos = g.WorldToViewportPoint(wpos);
    rec.viewportTargetPos = g.WorldToViewportPoint(target);
    // One record per frame: a second pose in the same frame overwrites the first. In a new slot it
    // would push the real previous frame one step further back, where GetPreviousFrameData doesn't
    // look.
    if (previousLocations.Peek().frameNum == rec.frameNum)
        previousLocations.Set(rec);
    else
        previousLocations.SetNext(rec);
}

const LevelObjectBase::PreviousFrameData& LevelObjectBase::GetCurrentFrameData() const {
    return const_cast<QORCore::RollerPool<PreviousFrameData>&>(previousLocations).Peek();
}

const LevelObjectBase::PreviousFrameData& LevelObjectBase::GetPreviousFrameData() const {
    auto& ring = const_cast<QORCore::RollerPool<PreviousFrameData>&>(previousLocations);
    // The older record counts only if it is exactly one frame behind the tick: in frame 100 that
    // is 99, not 97. Otherwise the newest record is returned, so a sweep between the two sees no
    // movement instead of a long jump.
    const PreviousFrameData& r = ring.Previous();
    // An invalid record (frame 0) is never the previous frame, even in the game's first frame.
    if (r.frameNum != 0 && r.frameNum + 1 == QORCore::Tick::FrameNumber()) return r;
    return ring.Peek();
}

// Frame number 0 and the all-zero quaternion, which is no rotation, mark a record as empty. The
// old positions stay in place, so test IsPositionInitialized before using them.
void LevelObjectBase::invalidateLocationBuffer() {
    for (int i = 0; i < previousLocations.Length(); ++i) {
        previousLocations[i].frameNum = 0;
        previousLocations[i].lastOrientation = Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
    }
}

void LevelObjectBase::realignPreviousLocationBuffer(Vector3 offset) {
    for (int i = 0; i < previousLocations.Length(); ++i)
        previousLocations[i].lastEvaluatedWPos = previousLocations[i].lastEvaluatedWPos + offset;
}

bool LevelObjectBase::hasStoredLocation() const {
    Quaternion q = GetCurrentFrameData().lastOrientation;
    return !(q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 0.0f);
}

// A pose stored in frame 0 passes the first test but not the second, so it doesn't count as
// initialized.
bool LevelObjectBase::IsPositionInitialized() const {
    return hasStoredLocation() && GetCurrentFrameData().frameNum != 0;
}

// Works from the newest record, not from the mesh's present transform. Without a mesh there is no
// local centre to transform, so every type yields the recorded origin.
Vector3 LevelObjectBase::GetLastKnownPosition(PositionType posType, Quaternion& rot) const {
    const PreviousFrameData& f = GetCurrentFrameData();
    rot = f.lastOrientation;
    if (refClonedMeshInfo == nullptr) return f.lastEvaluatedWPos;
    switch (posType) {
        case PositionType::CollisionMeshCenter:
        case PositionType::Explosion:
        case PositionType::EnemyTargetLockingCenter:
        case PositionType::EnemyEyeSightCenter:
        case PositionType::EnemyWeaponCenter:
            return f.CreateMatrix().MultiplyPoint3x4(refClonedMeshInfo->OOBBTargetCenterLocalPos());
        case PositionType::MassCenter:
            return f.CreateMatrix().MultiplyPoint3x4(GetMeshOOBB().Center());
        default:
            return f.lastEvaluatedWPos;
    }
}

// The matrix has its origin at the target centre, so a point that CauseDamage brings into its
// space is measured from there and not from the object's origin.
engine::Matrix4x4 LevelObjectBase::GetLastKnownMatrix() const {
    return engine::Matrix4x4::TRS(GetLastKnownPosition(PositionType::EnemyTargetLockingCenter),
                                  GetCurrentFrameData().lastOrientation, Vector3::one());
}

}  // namespace Helixor
