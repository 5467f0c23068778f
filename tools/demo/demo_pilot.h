#pragma once
// DemoPilot: the demo's scripted pilot. Each frame of a run it reads the outlines of the walls ahead
// (each live wall's own collision test against the segment the craft would sweep at a roll angle) and
// picks the roll angle nearest the craft's own that passes every wall within its look-ahead; it then
// says which side of the screen a finger must hold to turn there, or none when the craft is on it.
// Only the craft's pose, the player cursor and the level objects' public collision tests are read;
// nothing of the game is changed. Main thread only; nothing allocates.
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace Helixor {
class LevelObjectBase;
}

namespace helixor_demo {

// Where the craft rides: the player cursor's point and frame, the craft's distance from the tunnel's
// axis and its roll angle.
struct CraftPose {
    engine::Vector3 axis;
    engine::Quaternion frame = engine::Quaternion::identity();
    float radius = 0.0f;
    float rollDegrees = 0.0f;
};

class DemoPilot {
public:
    static constexpr float kLookAheadMeters = 60.0f;
    static constexpr float kCandidateStepDegrees = 5.0f;
    // Within this of the target the finger lifts.
    static constexpr float kHoldDegrees = 2.5f;

    // -1: hold left, +1: hold right, 0: lift. Also 0 when no run is being flown.
    int Steer();
    // The same choice for a given pose among given objects (only live walls count).
    int SteerFor(const CraftPose& pose, const std::vector<Helixor::LevelObjectBase*>& objects);
    // The walls seen in the look-ahead by the last Steer.
    int wallsAhead() const { return _wallsAhead; }
    // The roll change the last Steer aimed at.
    float targetDelta() const { return _targetDelta; }

private:
    int _wallsAhead = 0;
    float _targetDelta = 0.0f;
};

}  // namespace helixor_demo
