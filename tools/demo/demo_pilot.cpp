#include "tools/demo/demo_pilot.h"

#include <cmath>
#include <string>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "game/player/player.h"
#include "game/world/lerper.h"
#include "objects/level_object_base.h"

namespace helixor_demo {

namespace {

using Helixor::LevelObjectBase;

bool IsWall(const LevelObjectBase& object) {
    return object.IsAlive() && object.GetOrigObjectRefName().find("wall") != std::string::npos;
}

// The object's own test of the player, as its collision step makes it.
bool Hits(const LevelObjectBase& object, engine::Vector3 from, engine::Vector3 to) {
    LevelObjectBase::CollisionInfo info;
    if (!object.IsOOBBCollision2Player(from, to, info)) return false;
    if (object.collideCheckMode != Helixor::CollisionMode::BoundingBoxAndShapeRaycast) return true;
    engine::Vector3 local;
    return object.IsPlayerShapeCollision(from, to, local);
}

}  // namespace

int DemoPilot::Steer() {
    _wallsAhead = 0;
    _targetDelta = 0.0f;
    Helixor::Player* craft = Helixor::Player::instance();
    Helixor::Lerper* cursor = Helixor::Player::GetLerper();
    if (craft == nullptr || cursor == nullptr || !craft->IsPlayerAliveAndActive()) return 0;
    CraftPose pose;
    pose.axis = cursor->Pos();
    pose.frame = cursor->Rot();
    pose.radius = craft->TunnelDimensions().Height() - craft->playerThickness;
    pose.rollDegrees = craft->CurrentPlayerRollDeg;
    return SteerFor(pose, LevelObjectBase::activeMoverItems());
}

int DemoPilot::SteerFor(const CraftPose& pose, const std::vector<LevelObjectBase*>& objects) {
    _wallsAhead = 0;
    _targetDelta = 0.0f;
    const engine::Vector3 forward = pose.frame * engine::Vector3::forward();
    // Where the craft would be at a roll angle, `ahead` metres along the cursor's axis.
    auto at = [&](float degrees, float ahead) {
        const engine::Vector3 onWall = engine::Quaternion::AngleAxis(degrees, engine::Vector3::forward()) *
                                       engine::Vector3(0.0f, -pose.radius, 0.0f);
        return pose.axis + pose.frame * engine::Vector3(onWall.x, onWall.y, ahead);
    };
    auto aheadOf = [&](const LevelObjectBase& object) {
        return engine::Vector3::Dot(
            object.GetLastKnownPosition(LevelObjectBase::PositionType::CollisionMeshCenter) - pose.axis,
            forward);
    };
    auto blocked = [&](float degrees) {
        for (const LevelObjectBase* object : objects) {
            if (!IsWall(*object)) continue;
            const float ahead = aheadOf(*object);
            if (ahead < -1.0f || ahead > kLookAheadMeters) continue;
            if (Hits(*object, at(degrees, ahead - 3.0f), at(degrees, ahead + 3.0f))) return true;
        }
        return false;
    };
    for (const LevelObjectBase* object : objects) {
        if (!IsWall(*object)) continue;
        const float ahead = aheadOf(*object);
        if (ahead >= -1.0f && ahead <= kLookAheadMeters) ++_wallsAhead;
    }
    if (_wallsAhead == 0) return 0;

    // The nearest free angle, searched outwards on both sides.
    const int steps = static_cast<int>(180.0f / kCandidateStepDegrees);
    for (int k = 0; k <= steps; ++k) {
        for (int side : {1, -1}) {
            if (k == 0 && side < 0) continue;
            const float delta = static_cast<float>(side * k) * kCandidateStepDegrees;
            if (blocked(pose.rollDegrees + delta)) continue;
            _targetDelta = delta;
            if (std::fabs(delta) <= kHoldDegrees) return 0;
            return delta > 0.0f ? 1 : -1;
        }
    }
    return 0;
}

}  // namespace helixor_demo
