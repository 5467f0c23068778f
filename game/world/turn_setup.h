#pragma once
// TurnSetup: the length of one section and how much it pitches, turns and rolls, in degrees per 100 m.
// Pooled and reference counted: a BitSetup holds one reference; the record returns to its pool when the
// last reference is freed (the pool's release does nothing to it, the next factory call re-initialises it).
// Factories add no reference for the caller.
#include "core/memory/recyclable.h"
#include "engine/math/vector3.h"

namespace Helixor {

class Lerper;

class TurnSetup : public QORCore::Recyclable {
public:
    static constexpr float MEAN_TURN_DIFFICULTY = 27.0f;
    static constexpr double RestoreOrigoDistance2TargetPoint = 100.0;

    // Degrees per 100 m: pitch about the section's x axis, heading about y, roll about z.
    float pitch = 0.0f;
    float heading = 0.0f;
    float roll = 0.0f;

    // Length exactly 0 asks for the default section length; any other value is clamped to 20..98 m.
    static TurnSetup* NewTurnSetup(float pitch, float heading, float roll, float bitLength);
    static TurnSetup* NewTurnSetup(engine::Vector3 PHR, float bitLength) {
        return NewTurnSetup(PHR.x, PHR.y, PHR.z, bitLength);
    }
    // The game's turn: the angles scaled by scalePHR and by difficulty / 27 + 1, clamped to +-50 (pitch),
    // +-60 (heading) and +-70 (roll).
    static TurnSetup* NewGameTurn(engine::Vector3 PHR, engine::Vector3 scalePHR, int difficulty,
                                  float bitLength);
    static TurnSetup* NewTurn_Straight(float bitLength) { return NewTurnSetup(0.0f, 0.0f, 0.0f, bitLength); }
    static TurnSetup* NewTurn_Right(float heading, float bitLength) {
        return NewTurnSetup(0.0f, heading, 0.0f, bitLength);
    }
    static TurnSetup* NewTurn_Down(float pitch, float bitLength) {
        return NewTurnSetup(pitch, 0.0f, 0.0f, bitLength);
    }
    // Clockwise is a negative roll.
    static TurnSetup* NewTurn_RollCW(float roll, float bitLength) {
        return NewTurnSetup(0.0f, 0.0f, -roll, bitLength);
    }

    float Length() const { return _length; }
    // Clamped to 20..98 m.
    void SetLength(float value);
    float EulerX() const { return pitch; }
    float EulerY() const { return heading; }
    float EulerZ() const { return roll; }
    void SetEulerX(float v) { pitch = v; }
    void SetEulerY(float v) { heading = v; }
    void SetEulerZ(float v) { roll = v; }
    engine::Vector3 ToEuler() const { return {pitch, heading, roll}; }

    // Defaults, then the four values as given; the length is not clamped.
    void init(float Pitch, float Heading, float Roll, float BitLength);
    // Default section length, angles 0.
    void initDefaults();

    // The pitch and heading that would turn the cursor towards a point 100 m ahead at height 0 (in
    // absolute coordinates), with the cursor's roll negated; outDistance2Origo is its absolute height.
    static void CalcHeadingPitchRoll2WorldCenter(Lerper& lrp, engine::Vector3& outEulers,
                                                 float& outDistance2Origo);

    static void Warmup(int elementsCount);
    void Recycle() override;
    static int PooledCount();

private:
    float _length = 25.0f;
};

}  // namespace Helixor
