#pragma once
// DemoPilot: the demo's scripted pilot. Each frame of a run it samples the track ahead of the player
// cursor (a copy of the cursor stepped a metre at a time, so curves and the track's own roll are
// followed), reads the outlines of the walls on it (each live wall's own collision test against the
// segment the craft would sweep at a roll angle) and picks a roll change: the one whose turn passes the
// most walls in a row, nearest first (a near wall meets the craft part of the way through its turn), and
// among those the smallest. It then says which side
// of the screen a finger must hold to turn there, or none when the craft is on it. Only the craft's pose,
// the player cursor and the level objects' public collision tests are read; nothing of the game is
// changed. Main thread only; nothing allocates.
#include <array>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace Helixor {
class LevelObjectBase;
}

namespace helixor_demo {

// Where the craft rides: the player cursor's point and frame, the craft's distance from the tunnel's
// axis, its roll angle and its roll rate.
struct CraftPose {
    engine::Vector3 axis;
    engine::Quaternion frame = engine::Quaternion::identity();
    float radius = 0.0f;
    float rollDegrees = 0.0f;
    // How far the craft rolls a metre of flight at full steering power.
    float degreesPerMeter = 4.0f;
    // The craft's time per metre and the frame's game time: with both, spinning walls are followed
    // (0: walls are taken as still).
    float secondsPerMeter = 0.0f;
    float frameSeconds = 0.0f;
};

class DemoPilot {
public:
    static constexpr float kLookAheadMeters = 60.0f;
    // Roll changes are weighed in these steps, up to half a turn either way.
    static constexpr float kAngleStepDegrees = 2.5f;
    static constexpr int kAngleSteps = static_cast<int>(180.0f / kAngleStepDegrees);
    // Within this of the target the finger lifts.
    static constexpr float kHoldDegrees = 2.5f;
    // The track is sampled every metre up to the look-ahead.
    static constexpr int kTrackSamples = static_cast<int>(kLookAheadMeters) + 1;
    // Walls weighed at once, nearest first (a 60 m look-ahead holds a handful).
    static constexpr int kMostWalls = 16;

    // -1: hold left, +1: hold right, 0: lift. Also 0 when no run is being flown.
    int Steer();
    // The same choice for a given pose among given objects (only live walls count), on a straight
    // track along the pose's frame.
    int SteerFor(const CraftPose& pose, const std::vector<Helixor::LevelObjectBase*>& objects);
    // The walls seen in the look-ahead by the last Steer.
    int wallsAhead() const { return _wallsAhead; }
    // The roll change the last Steer aimed at.
    float targetDelta() const { return _targetDelta; }

private:
    struct TrackSample {
        engine::Vector3 pos;
        engine::Quaternion rot = engine::Quaternion::identity();
    };
    int steerAlongTrack(const CraftPose& pose, const std::vector<Helixor::LevelObjectBase*>& objects);

    // A wall's openings as seen in a frame, relative to the craft's roll then, and its spin so far.
    struct WallSeen {
        const Helixor::LevelObjectBase* wall = nullptr;
        float craftRoll = 0.0f;
        std::array<bool, 2 * kAngleSteps + 1> open{};
        // Unwrapped roll change and game time since it was first seen.
        float turned = 0.0f;
        float seconds = 0.0f;
    };
    std::array<TrackSample, kTrackSamples> _track{};
    // The walls seen this frame and the last, to tell their spin.
    std::array<WallSeen, kMostWalls> _seenNow{};
    std::array<WallSeen, kMostWalls> _seenLast{};
    int _seenCount = 0;
    int _trackCount = 0;
    // Per wall ahead (nearest first), whether the roll change of each step clears it where the wall
    // will be when the craft reaches it, and the same with the margin the planner is using.
    std::array<std::array<bool, 2 * kAngleSteps + 1>, kMostWalls> _open{};
    std::array<std::array<bool, 2 * kAngleSteps + 1>, kMostWalls> _clear{};
    int _wallsAhead = 0;
    float _targetDelta = 0.0f;
};

}  // namespace helixor_demo
