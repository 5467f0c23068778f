// Line of sight, targeting, ray and blast damage, and the player-relative queries.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "game/world/lerper.h"
#include "helpers/text/extensions_number.h"
#include "maths/geometry/lines_and_boxes.h"
#include "objects/level_object.h"

namespace Helixor {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

namespace {
// Scratch list shared by all LineOfSightTest calls and kept between them to save allocations, so
// one test must finish before the next begins.
std::vector<LevelObjectBase::SightResults>& tempHitList() {
    static std::vector<LevelObjectBase::SightResults> v = [] {
        std::vector<LevelObjectBase::SightResults> l;
        l.reserve(10);
        return l;
    }();
    return v;
}
std::vector<LevelObjectBase*>& tempList() {
    static std::vector<LevelObjectBase*> v = [] {
        std::vector<LevelObjectBase*> l;
        l.reserve(40);
        return l;
    }();
    return v;
}
bool hasTarget(const EnemySetup* k) {
    return k != nullptr && EnemySetup_Extensions::HasFlag(k->targetingMode, EnemySetup::Target);
}
bool blocksSight(const EnemySetup* k) {
    return k != nullptr && k->sightMode == EnemySetup::SightMode::BlocksSight;
}
}  // namespace

// Reports the object as targetable in each update once the player has seen it. The costly sight
// test runs only until the first success; after that the object stays targetable even behind a
// blocker, until it has been given enough damage to die.
void LevelObjectBase::updateHUDAndCalcLineOfSights() {
    if (iGotOrWillGetEnoughDamageToDie) return;
    if (!hasTarget(refOriginalEnemySetupInfo)) return;
    Vector3 p = GetLastKnownPosition(PositionType::EnemyTargetLockingCenter);
    if (!HasBecomeVisibleOnce) {
        if (!LineOfSightTest(LevelObjectNeighbours::Get().PlayerPosition(), p)) return;
        HasBecomeVisibleOnce = true;
    }
    LevelObjectNeighbours::Get().IamTargetable(this);
}

// True if this object is the nearest thing the ray hits. The object must be hit itself: a ray that
// meets nothing returns false. For example, a blocker hit at 12 hides an object hit at 20, but one
// at 25 doesn't.
bool LevelObjectBase::LineOfSightTest(Vector3 fromPos, Vector3 reachWPos) {
    auto& hits = tempHitList();
    hits.clear();
    lineSightRayToObject(fromPos, reachWPos, hits);
    // This object was tested above, so it is left out here to avoid a second entry. Children of
    // the active objects are not tested as blockers.
    for (LevelObjectBase* o : activeMoverItems())
        if (o != this && blocksSight(o->refOriginalEnemySetupInfo))
            o->lineSightRayToObject(fromPos, reachWPos, hits);
    if (hits.empty()) return false;
    auto nearest = std::min_element(
        hits.begin(), hits.end(),
        [](const SightResults& a, const SightResults& b) { return a.hitDistance < b.hitDistance; });
    bool mine = nearest->levelObjectBase == this;
    hits.clear();
    return mine;
}

void LevelObjectBase::lineSightRayToObject(Vector3 fromPos, Vector3 reachWPos,
                                           std::vector<SightResults>& hits) {
    CollisionInfo info;
    if (IsLaserRayCollision(fromPos, reachWPos, info)) hits.push_back({this, info.worldHit, info.distance});
}

// Tests the ray against the box at several poses between the current and the previous frame, so
// that a fast or turning object isn't missed. The first pose that is hit wins, starting from the
// current one. The ray is moved into the object's space, and with a scale of 1 the distances there
// equal world distances.
bool LevelObjectBase::IsLaserRayCollision(Vector3 start, Vector3 end, CollisionInfo& hit) const {
    hit = CollisionInfo{};
    if (shootCheckMode == CollisionMode::Ignore || refClonedMeshInfo == nullptr) return false;
    const PreviousFrameData& pr = GetPreviousFrameData();
    const PreviousFrameData& cu = GetCurrentFrameData();
    const QORMaths::OOBB_3D_Thin& box = GetMeshOOBB();
    float angle = Quaternion::Angle(cu.lastOrientation, pr.lastOrientation);
    // The larger need decides the number of poses, movement or rotation. A turn of 50 degrees asks
    // for floor(50 / 15) = 3, which gives t = 0, 0.5 and 1.
    int count = std::max(box.CalcOptimalRayMarchCount(cu.lastEvaluatedWPos, pr.lastEvaluatedWPos),
                         static_cast<int>(std::floor(angle / 15.0f)));
    for (int i = 0; i < count; ++i) {
        // A single sample uses the current pose, which also avoids a division by zero.
        float t = count < 2 ? 0.0f : static_cast<float>(i) / static_cast<float>(count - 1);
        Vector3 pos = Vector3::Lerp(cu.lastEvaluatedWPos, pr.lastEvaluatedWPos, t);
        Quaternion rot = Quaternion::RotateTowards(cu.lastOrientation, pr.lastOrientation, angle * t);
        Matrix4x4 m = Matrix4x4::TRS(pos, rot, Vector3::one());
        Matrix4x4 inv = m.inverse();
        Vector3 ls = inv.MultiplyPoint3x4(start);
        Vector3 le = inv.MultiplyPoint3x4(end);
        Vector3 h;
        float d = 0.0f;
        if (!QORMaths::LinesAndBoxes::IsRayHitBoundingBox(ls, le, box.Min, box.Max, h, d)) continue;
        // The box hit is only a first filter. The shape test starts at that point and runs for the
        // box's diameter, enough to cross the whole box; a miss goes on to the next pose.
        if (shootCheckMode == CollisionMode::BoundingBoxAndShapeRaycast) {
            Vector3 dir = (le - ls).normalized();
            Vector3 h2;
            if (!refClonedMeshInfo->IsLocalLineShapeHit(h, h + dir * box.Diameter(), h2)) continue;
            h = h2;
            d = (h2 - ls).magnitude();
        }
        hit.distance = d;
        hit.localHit = h;
        hit.worldHit = m.MultiplyPoint3x4(h);
        // The matrix of the pose that was hit is kept, since localHit refers to that pose and not
        // to the object's current one.
        hit.hitIterationMatrix = m;
        return true;
    }
    return false;
}

void LevelObjectBase::evaluateRayHitToObject(Vector3 fromPos, Vector3 reachWPos, std::int32_t,
                                             std::vector<TargetHitPoints>& hitsSorted) {
    // Counted for every kind that can be shot directly, whatever the weapon: no weapon of the game
    // selects kinds by its own type.
    const EnemySetup* k = refOriginalEnemySetupInfo;
    if (k == nullptr || !EnemySetup_Extensions::HasFlag(k->getDamageMode, EnemySetup::DirectShot)) return;
    CollisionInfo info;
    if (!IsLaserRayCollision(fromPos, reachWPos, info)) return;
    hitsSorted.push_back({this, info.worldHit, info.localHit, info.hitIterationMatrix, info.distance});
}

// Collects a hit for each object and child that can be shot directly. The hits are appended in the
// order of the walk, and the list isn't cleared first.
void LevelObjectBase::EvaluateRayHitsToAll(Vector3 fromPos, Vector3 reachWPos, std::int32_t weaponDamageType,
                                           std::vector<TargetHitPoints>& hitsSorted) {
    for (LevelObjectBase* o : activeMoverItems()) {
        for (int c = static_cast<int>(o->childObjs.size()) - 1; c >= 0; --c)
            o->childObjs[static_cast<std::size_t>(c)]->evaluateRayHitToObject(fromPos, reachWPos,
                                                                              weaponDamageType, hitsSorted);
        o->evaluateRayHitToObject(fromPos, reachWPos, weaponDamageType, hitsSorted);
    }
}

// Returns a shared list that the next call empties, so use it up before asking again. The radius
// is compared squared and an object exactly on it counts. Children are judged by their own
// position, whether or not the parent is in range.
std::vector<LevelObjectBase*>& LevelObjectBase::GetObjectsByRadius(Vector3 center, float radius) {
    auto& out = tempList();
    out.clear();
    float r2 = radius * radius;
    auto& list = activeMoverItems();
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        LevelObjectBase* o = list[static_cast<std::size_t>(i)];
        if ((o->GetLastKnownPosition(PositionType::EnemyTargetLockingCenter) - center).sqrMagnitude() <= r2)
            out.push_back(o);
        for (LevelObjectBase* c : o->childObjs)
            if ((c->GetLastKnownPosition(PositionType::EnemyTargetLockingCenter) - center).sqrMagnitude() <=
                r2)
                out.push_back(c);
    }
    return out;
}

void LevelObjectBase::CauseRadiusDamage(Vector3 explosionCenter, float blastRadius, int damage) {
    auto& found = GetObjectsByRadius(explosionCenter, blastRadius);
    for (int i = static_cast<int>(found.size()) - 1; i >= 0; --i) {
        LevelObjectBase* o = found[static_cast<std::size_t>(i)];
        const EnemySetup* k = o->refOriginalEnemySetupInfo;
        if (k != nullptr && EnemySetup_Extensions::HasFlag(k->getDamageMode, EnemySetup::ShockDamage))
            o->dealExplosionDamage(explosionCenter, blastRadius, blastRadius * blastRadius, damage);
    }
    // Leaves no object pointers behind in the shared list once the blast is done.
    tempList().clear();
}

// Damage falls from the centre to the edge and is rounded down. Halfway out Gamma gets 1 - 0.5 =
// 0.5, at the edge 0. The range test comes first, so a distance beyond the radius can't hand it a
// negative value.
void LevelObjectBase::dealExplosionDamage(Vector3 explosionCenter, float blastRadius, float blastRadiusSqr,
                                          int damage) {
    Vector3 v = GetLastKnownPosition(PositionType::EnemyTargetLockingCenter) - explosionCenter;
    if (blastRadiusSqr < v.sqrMagnitude()) return;
    float g = QORHelpers::ExtensionsIntFloatDouble::Gamma(1.0f - v.magnitude() / blastRadius, 0.6f);
    int amount = static_cast<int>(std::floor(static_cast<float>(damage) * g));
    CauseDamage(DamageType::Explosion, amount, explosionCenter);
}

// Converts the world position into the space of GetLastKnownMatrix for the overload that takes a
// matrix and a local point.
int LevelObjectBase::CauseDamage(DamageType damageType, int damage, Vector3 damageWorldPos) {
    HACK_LastKnownExplosionWorldPos = damageWorldPos;
    Matrix4x4 m = GetLastKnownMatrix();
    return CauseDamage(damageType, damage, m, m.inverse().MultiplyPoint3x4(damageWorldPos));
}

int LevelObjectBase::CauseDamage(DamageType damageType, int damage) {
    Matrix4x4 m = GetLastKnownMatrix();
    HACK_LastKnownExplosionWorldPos = GetLastKnownPosition(PositionType::CollisionMeshCenter);
    Vector3 target =
        refClonedMeshInfo != nullptr ? refClonedMeshInfo->OOBBTargetCenterLocalPos() : Vector3::zero();
    return CauseDamage(damageType, damage, m, target);
}

// True if this damage alone uses up the health: with 30 left, 30 is enough and 29 isn't. The
// health itself isn't lowered. The flag ends the object's targeting in
// updateHUDAndCalcLineOfSights before the damage arrives.
bool LevelObjectBase::SetPendingDamage(int damage) {
    if (damage < _curHealth) return false;
    iGotOrWillGetEnoughDamageToDie = true;
    return true;
}

bool LevelObjectBase::ICanBeTargetedByMissile() const { return hasTarget(refOriginalEnemySetupInfo); }
bool LevelObjectBase::IsLineOfSightBlocker() const { return blocksSight(refOriginalEnemySetupInfo); }

// The return after the switch serves a value outside the enumeration, which C++ allows an enum to
// hold.
float LevelObjectBase::FailValueOf(FailValue v) {
    switch (v) {
        case FailValue::Zero:
            return 0.0f;
        case FailValue::MinusOne:
            return -1.0f;
        case FailValue::MinValue:
            return -FLT_MAX;
        case FailValue::MaxValue:
            return FLT_MAX;
        case FailValue::Million:
            return 1000000.0f;
    }
    return 0.0f;
}

// An object without a valid record has no position to measure from, so the caller chooses the
// value that stands for failure.
float LevelObjectBase::GetWorldDistance2Player(FailValue invalidReturnValue) const {
    if (!IsPositionInitialized()) return FailValueOf(invalidReturnValue);
    Vector3 prev, now;
    LevelObjectNeighbours::Get().PositionsCollision(prev, now);
    return (now - GetLastKnownPosition(PositionType::EnemyTargetLockingCenter)).magnitude();
}

// Measured along the tunnel between the two cursors, less the player's near-plane offset. If
// either cursor is missing, the straight world distance is returned instead, and only that path
// can give the fail value.
float LevelObjectBase::GetMeterDistance2Player(FailValue invalidReturnValue) const {
    Locator* l = firstLocator();
    Lerper* player = LevelObjectNeighbours::Get().PlayerLerper();
    if (l == nullptr || l->lerper == nullptr || player == nullptr)
        return GetWorldDistance2Player(invalidReturnValue);
    return l->lerper->GetDistance2LerperInMeters(*player) -
           LevelObjectNeighbours::Get().PlayerLocal2NearPlane();
}

Vector3 LevelObjectBase::GetLocal2Player() const {
    return LevelObjectNeighbours::Get().Object2PlayerLocalSpace(GetCurrentFrameData().lastEvaluatedWPos);
}
// A position exactly in line with the player counts as right, and as up in the method below, so
// the result is never 0.
float LevelObjectBase::GetLeftRightSide2Player() const { return GetLocal2Player().x >= 0.0f ? 1.0f : -1.0f; }
float LevelObjectBase::GetUpDownSide2Player() const { return GetLocal2Player().y >= 0.0f ? 1.0f : -1.0f; }

}  // namespace Helixor
