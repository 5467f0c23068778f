// The player test of each update, the collision-group gate and the contact handling.
#include <algorithm>
#include "game/level/collision_groups.h"
#include "maths/geometry/lines_and_boxes.h"
#include "objects/level_object.h"

namespace Helixor {

using engine::Matrix4x4;
using engine::Vector3;

namespace {
// Unit scale keeps lengths equal in mesh and world space, so a distance measured after applying
// the inverse also holds in the world. It takes a reference, so callers rule out a null mesh
// first.
Matrix4x4 meshMatrix(const ClonedMeshInfo& m) {
    return Matrix4x4::TRS(m.LocalPosition(), m.LocalRotation(), Vector3::one());
}
}  // namespace

// IDs below 1, INVALID_COLLISION_ID among them, belong to no group and pass without asking
// CollisionGroups.
bool LevelObjectBase::IsCollisionGroupOK() const {
    if (myCollisionID < 1) return true;
    return CollisionGroups::IsCollisionGroupAndReset(myCollisionID);
}

// Carries the segment into mesh space, where the turned box is a plain Min/Max box, then maps the
// hit back. A miss or a missing mesh leaves all three outputs zero.
bool LevelObjectBase::isLineSegmentHitOOBB(Vector3 lineStart, Vector3 lineEnd, float& outDistanceToHit,
                                           Vector3& outWorldHitPos, Vector3& outHitLocalPoint) const {
    outDistanceToHit = 0.0f;
    outWorldHitPos = Vector3::zero();
    outHitLocalPoint = Vector3::zero();
    if (refClonedMeshInfo == nullptr) return false;
    Matrix4x4 m = meshMatrix(*refClonedMeshInfo);
    Matrix4x4 inv = m.inverse();
    const QORMaths::OOBB_3D_Thin& box = refClonedMeshInfo->fullMeshOOBB();
    Vector3 hit;
    float d = 0.0f;
    if (!QORMaths::LinesAndBoxes::IsRayHitBoundingBox(
            inv.MultiplyPoint3x4(lineStart), inv.MultiplyPoint3x4(lineEnd), box.Min, box.Max, hit, d))
        return false;
    outDistanceToHit = d;
    outHitLocalPoint = hit;
    outWorldHitPos = m.MultiplyPoint3x4(hit);
    return true;
}

bool LevelObjectBase::IsOOBBCollision2Player(Vector3 lineStart, Vector3 lineEnd, CollisionInfo& hit) const {
    hit = CollisionInfo{};
    if (!isLineSegmentHitOOBB(lineStart, lineEnd, hit.distance, hit.worldHit, hit.localHit)) {
        hit = CollisionInfo{};
        return false;
    }
    // Reached only after a hit, which already proves that refClonedMeshInfo is not null.
    hit.hitIterationMatrix = meshMatrix(*refClonedMeshInfo);
    return true;
}

bool LevelObjectBase::IsPlayerShapeCollision(Vector3 lineStart, Vector3 lineEnd, Vector3& outLocalHit) const {
    outLocalHit = Vector3::zero();
    if (refClonedMeshInfo == nullptr) return false;
    Matrix4x4 inv = meshMatrix(*refClonedMeshInfo).inverse();
    bool hit = refClonedMeshInfo->IsLocalLineShapeHit(inv.MultiplyPoint3x4(lineStart),
                                                      inv.MultiplyPoint3x4(lineEnd), outLocalHit);
    if (!hit) outLocalHit = Vector3::zero();
    return hit;
}

// Expects the radius already squared: for a radius of 5 pass 25. With centerOnlyCheck a centre 3
// away gives 9 < 25 and is inside; one exactly 5 away is not, as the comparison is strict.
bool LevelObjectBase::IsInsideSphere(Vector3 sphereWPos, float sphereRadiusSQR, bool centerOnlyCheck) const {
    Vector3 p = GetLastKnownPosition(PositionType::CollisionMeshCenter);
    if (refClonedMeshInfo != nullptr) p = p + refClonedMeshInfo->centerOfMass();
    float d2 = (p - sphereWPos).sqrMagnitude();
    if (centerOnlyCheck) return d2 < sphereRadiusSQR;
    Vector3 s = GetMeshOOBB().RawSize();
    float m = std::max(s.x, std::max(s.y, s.z));
    return d2 + m * m < sphereRadiusSQR;
}

void LevelObject::CallCollisionCheckPlayer(Locator_Mover* myMover, float) {
    if (!canCollide2Player_OrCauseTrigger || collideCheckMode == CollisionMode::Ignore) return;
    Vector3 prev, now;
    LevelObjectNeighbours::Get().PositionsCollision(prev, now);
    bool contact = false;
    // Sphere mode looks at the player's current point only, not the path since the last frame.
    // With a DiameterSqr of 1.0, contact holds up to a squared distance of 1.81, limit included.
    if (collideCheckMode == CollisionMode::BoundingSphereOnly) {
        Vector3 c = GetLastKnownPosition(PositionType::CollisionMeshCenter);
        float d2 = (c - now).sqrMagnitude();
        float D2 = GetMeshOOBB().DiameterSqr();
        contact = d2 - D2 - LevelObjectNeighbours::PlayerCollectibleRadiusSqr <= 0.0f;
    } else {
        CollisionInfo info;
        contact = IsOOBBCollision2Player(prev, now, info);
        // The shape test runs only once the box is hit, and can still turn that hit into a miss.
        if (contact && collideCheckMode == CollisionMode::BoundingBoxAndShapeRaycast) {
            Vector3 local;
            contact = IsPlayerShapeCollision(prev, now, local);
        }
    }
    if (!contact) return;
    // Cleared before any callback runs, so IsAlive() is already false inside them and later checks
    // return at the top: one contact is handled once.
    canCollide2Player_OrCauseTrigger = false;
    bool ok = IsCollisionGroupOK();
    if (collisionCallbackData.onCollisionCallback != nullptr) {
        // The callback works on a copy, so changes to the member during the call cannot disturb
        // its data. The member is cleared afterwards, which also drops a trigger set on this
        // object meanwhile.
        CallbackData data = collisionCallbackData;
        data.onCollisionCallback(data);
        collisionCallbackData.Clear();
    }
    // The group result gates only this enemy callback; the trigger above, the score and the end of
    // the locators follow on every contact.
    if (ok && refOriginalEnemySetupInfo != nullptr &&
        refOriginalEnemySetupInfo->onCollided2Player_call != nullptr)
        refOriginalEnemySetupInfo->onCollided2Player_call(this);
    LevelObjectNeighbours::Get().GiveScore_CollidedWithPlayer(this);
    myMover->MarkLocatorsDead();
}

}  // namespace Helixor
