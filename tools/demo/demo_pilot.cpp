#include "tools/demo/demo_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/tick.h"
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

// Half the length of the sweep tested at each wall.
constexpr float kSweepHalfMeters = 3.0f;
// A metre of flight before a turn shows.
constexpr float kReactionMeters = 1.0f;
// The margin kept from a gap's edges where the gap is wide enough: up to three steps, 7.5 degrees.
constexpr int kMarginSteps = 3;
// The most a wall is taken to spin in a frame: eight steps, 20 degrees.
constexpr int kMostSpinSteps = 8;

}  // namespace

int DemoPilot::Steer() {
    _wallsAhead = 0;
    _targetDelta = 0.0f;
    Helixor::Player* craft = Helixor::Player::instance();
    Helixor::Lerper* cursor = Helixor::Player::GetLerper();
    if (craft == nullptr || cursor == nullptr || !craft->IsPlayerAliveAndActive()) return 0;
    // A pooled copy of the player cursor walks the track ahead; it has no listeners and stops at the
    // tunnel's end, so nothing of the game sees it.
    Helixor::Lerper* probe = Helixor::Lerper::NewTempLerper(*cursor);
    _trackCount = 0;
    for (int i = 0; i < kTrackSamples; ++i) {
        _track[static_cast<std::size_t>(i)] = {probe->Pos(), probe->Rot()};
        ++_trackCount;
        bool atTheEnd = false;
        probe->StepInGameArea(1.0f, atTheEnd);
        if (atTheEnd) break;
    }
    probe->Recycle();
    CraftPose pose;
    pose.radius = craft->TunnelDimensions().Height() - craft->playerThickness;
    pose.rollDegrees = craft->CurrentPlayerRollDeg;
    pose.degreesPerMeter = craft->CurrentRawControlSpeed() / std::max(1.0f, craft->CurRawSpeed());
    pose.secondsPerMeter = 1.0f / std::max(1.0f, craft->CurRawSpeed());
    pose.frameSeconds = QORCore::Tick::fDeltaGameTick();
    return steerAlongTrack(pose, LevelObjectBase::activeMoverItems());
}

int DemoPilot::SteerFor(const CraftPose& pose, const std::vector<LevelObjectBase*>& objects) {
    const engine::Vector3 forward = pose.frame * engine::Vector3::forward();
    _trackCount = kTrackSamples;
    for (int i = 0; i < kTrackSamples; ++i)
        _track[static_cast<std::size_t>(i)] = {pose.axis + forward * static_cast<float>(i), pose.frame};
    return steerAlongTrack(pose, objects);
}

int DemoPilot::steerAlongTrack(const CraftPose& pose, const std::vector<LevelObjectBase*>& objects) {
    const float radius = pose.radius;
    const float rollDegrees = pose.rollDegrees;
    const float degreesPerMeter = pose.degreesPerMeter;
    _wallsAhead = 0;
    _targetDelta = 0.0f;
    if (_trackCount == 0) return 0;
    auto forwardOf = [&](int i) {
        return _track[static_cast<std::size_t>(i)].rot * engine::Vector3::forward();
    };
    // The craft's point at a roll angle, `along` metres down the sampled track (extrapolated straight
    // from the nearest sample before it, or from the first one).
    auto at = [&](float degrees, float along) {
        const int i = std::clamp(static_cast<int>(std::floor(along)), 0, _trackCount - 1);
        const TrackSample& s = _track[static_cast<std::size_t>(i)];
        const engine::Vector3 onWall = engine::Quaternion::AngleAxis(degrees, engine::Vector3::forward()) *
                                       engine::Vector3(0.0f, -radius, 0.0f);
        return s.pos + forwardOf(i) * (along - static_cast<float>(i)) + s.rot * onWall;
    };
    // How far down the track a point lies: the nearest sample plus the rest along its forward axis.
    auto alongOf = [&](engine::Vector3 p) {
        int nearest = 0;
        float best = (p - _track[0].pos).sqrMagnitude();
        for (int i = 1; i < _trackCount; ++i) {
            const float d = (p - _track[static_cast<std::size_t>(i)].pos).sqrMagnitude();
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        return static_cast<float>(nearest) +
               engine::Vector3::Dot(p - _track[static_cast<std::size_t>(nearest)].pos, forwardOf(nearest));
    };

    // The walls ahead, nearest first.
    std::array<const LevelObjectBase*, kMostWalls> walls{};
    std::array<float, kMostWalls> wallAlong{};
    for (const LevelObjectBase* object : objects) {
        if (!IsWall(*object)) continue;
        const float along =
            alongOf(object->GetLastKnownPosition(LevelObjectBase::PositionType::CollisionMeshCenter));
        if (along < -1.0f || along > kLookAheadMeters) continue;
        if (_wallsAhead == kMostWalls) break;
        int slot = _wallsAhead++;
        while (slot > 0 && wallAlong[static_cast<std::size_t>(slot - 1)] > along) {
            walls[static_cast<std::size_t>(slot)] = walls[static_cast<std::size_t>(slot - 1)];
            wallAlong[static_cast<std::size_t>(slot)] = wallAlong[static_cast<std::size_t>(slot - 1)];
            --slot;
        }
        walls[static_cast<std::size_t>(slot)] = object;
        wallAlong[static_cast<std::size_t>(slot)] = along;
    }
    if (_wallsAhead == 0) {
        _seenCount = 0;
        return 0;
    }
    // Which roll changes clear each wall as it stands, in kAngleStepDegrees steps either way of the
    // craft's own roll.
    std::array<WallSeen, kMostWalls>& seen = _seenNow;
    for (int n = 0; n < _wallsAhead; ++n) {
        const auto slot = static_cast<std::size_t>(n);
        seen[slot].wall = walls[slot];
        seen[slot].craftRoll = rollDegrees;
        seen[slot].turned = 0.0f;
        seen[slot].seconds = 0.0f;
        for (int j = -kAngleSteps; j <= kAngleSteps; ++j) {
            const float degrees = rollDegrees + static_cast<float>(j) * kAngleStepDegrees;
            seen[slot].open[static_cast<std::size_t>(j + kAngleSteps)] =
                !Hits(*walls[slot], at(degrees, wallAlong[slot] - kSweepHalfMeters),
                      at(degrees, wallAlong[slot] + kSweepHalfMeters));
        }
    }
    // Spinning walls: how far a wall's openings moved since the last frame (the shift that best lays
    // the last map over this one) gives its spin, averaged since it was first seen, and so how far it
    // will have turned when the craft reaches it. Its openings are then weighed where they will be.
    for (int n = 0; n < _wallsAhead; ++n) {
        const auto slot = static_cast<std::size_t>(n);
        WallSeen& now = seen[slot];
        int spinSteps = 0;
        for (int m = 0; m < _seenCount && pose.frameSeconds > 0.0f; ++m) {
            const WallSeen& last = _seenLast[static_cast<std::size_t>(m)];
            if (last.wall != now.wall) continue;
            const float craftTurned = rollDegrees - last.craftRoll;
            const int still = static_cast<int>(std::lround(-craftTurned / kAngleStepDegrees));
            int bestShift = still;
            int bestAgree = -1;
            for (int k = 0; k <= kMostSpinSteps; ++k) {
                for (int shift : {still + k, still - k}) {
                    int agree = 0;
                    for (int j = std::max(0, shift); j <= std::min(2 * kAngleSteps, 2 * kAngleSteps + shift);
                         ++j)
                        agree += now.open[static_cast<std::size_t>(j)] ==
                                 last.open[static_cast<std::size_t>(j - shift)];
                    if (agree > bestAgree) {
                        bestAgree = agree;
                        bestShift = shift;
                    }
                }
            }
            now.turned = last.turned + static_cast<float>(bestShift) * kAngleStepDegrees + craftTurned;
            now.seconds = last.seconds + pose.frameSeconds;
            const float spin = now.turned / now.seconds * wallAlong[slot] * pose.secondsPerMeter;
            spinSteps = static_cast<int>(std::lround(spin / kAngleStepDegrees));
            break;
        }
        auto& open = _open[slot];
        for (int j = 0; j <= 2 * kAngleSteps; ++j) {
            const int from = j - spinSteps;
            open[static_cast<std::size_t>(j)] =
                from >= 0 && from <= 2 * kAngleSteps && now.open[static_cast<std::size_t>(from)];
        }
    }
    std::swap(_seenNow, _seenLast);
    _seenCount = _wallsAhead;
    // The same with a margin either side, so that the craft aims inside a gap, not at its edge.
    auto withMargin = [&](int marginSteps) {
        for (int n = 0; n < _wallsAhead; ++n) {
            const auto& open = _open[static_cast<std::size_t>(n)];
            auto& clear = _clear[static_cast<std::size_t>(n)];
            for (int j = 0; j <= 2 * kAngleSteps; ++j) {
                bool all = true;
                for (int m = std::max(0, j - marginSteps);
                     m <= std::min(2 * kAngleSteps, j + marginSteps) && all; ++m)
                    all = open[static_cast<std::size_t>(m)];
                clear[static_cast<std::size_t>(j)] = all;
            }
        }
    };
    // How many walls in a row, nearest first, the turn towards a roll change passes: the craft turns at
    // its rate now, after a short reaction, and stops on the target; the margin covers what that misses.
    auto passes = [&](int turnSteps) {
        const int direction = turnSteps < 0 ? -1 : 1;
        const int length = turnSteps * direction;
        int n = 0;
        for (; n < _wallsAhead; ++n) {
            const float along = wallAlong[static_cast<std::size_t>(n)];
            const float turned = degreesPerMeter * std::max(0.0f, along - kReactionMeters);
            const int reached = std::min(length, static_cast<int>(std::lround(turned / kAngleStepDegrees)));
            if (!_clear[static_cast<std::size_t>(n)]
                       [static_cast<std::size_t>(direction * reached + kAngleSteps)])
                break;
        }
        return n;
    };

    // The turn passing the most walls in a row; among those the smallest, searched outwards both ways;
    // with the widest margin that finds one.
    int bestPassed = 0;
    int bestTurn = 0;
    for (int marginSteps = kMarginSteps; marginSteps >= 0; --marginSteps) {
        withMargin(marginSteps);
        for (int k = 0; k <= kAngleSteps && bestPassed < _wallsAhead; ++k) {
            for (int side : {1, -1}) {
                if (k == 0 && side < 0) continue;
                const int passed = passes(side * k);
                if (passed > bestPassed) {
                    bestPassed = passed;
                    bestTurn = side * k;
                }
            }
        }
        if (bestPassed > 0) break;
    }
    if (bestPassed == 0) {
        // No turn clears even the nearest wall for sure: aim at its nearest open angle all the same.
        for (int k = 0; k <= kAngleSteps && bestPassed == 0; ++k) {
            for (int side : {1, -1}) {
                if (!_open[0][static_cast<std::size_t>(side * k + kAngleSteps)]) continue;
                bestPassed = 1;
                bestTurn = side * k;
                break;
            }
        }
        if (bestPassed == 0) return 0;
    }
    const float bestDelta = static_cast<float>(bestTurn) * kAngleStepDegrees;
    _targetDelta = bestDelta;
    if (std::fabs(bestDelta) <= kHoldDegrees) return 0;
    return bestDelta > 0.0f ? 1 : -1;
}

}  // namespace helixor_demo
