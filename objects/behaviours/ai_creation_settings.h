#pragma once
// AICreationSettings: the parameter record stored with each behaviour action. Plain, trivially
// copyable data (copied into every action call); actions read it through the named views below,
// which several kinds share: the same slot means different things to different actions. Flags are
// stored as 1 / 0 and read as "greater than 0".
#include "core/int_vectors.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "objects/behaviours/ai_event_name.h"

namespace Helixor {

struct AICreationSettings {
    int difficulty = 0;
    AIEventName EventID;
    int StructureID = 0;
    QORCore::Int4 intValues;  // read by no action
    QORCore::Int4 modeValues;
    engine::Vector4 fValues;
    engine::Vector4 fExtraPosition;

    // All zero, no event id, and the structure id in force (LevelObjectBase::CurrentStructureCreationID),
    // so every action built inside an open structure scope carries that structure.
    static AICreationSettings empty();

    bool HasEventID() const { return !EventID.empty(); }
    bool ShouldHaveChildren() const { return StructureID != 0; }

    // modeValues.x: vertical (rotate about Y) when set, horizontal (about X) when clear.
    bool ImVertical() const { return modeValues.x > 0; }
    void SetImVertical(bool on) { modeValues.x = on ? 1 : 0; }
    // modeValues.y: stored by the guillotine and door builders; no action reads it.
    bool ImFlipped() const { return modeValues.y > 0; }
    void SetImFlipped(bool on) { modeValues.y = on ? 1 : 0; }
    // modeValues.z: drive by life time when set, by the metre distance to the player when clear.
    bool ImConstantSpeedOrPlayerDistance() const { return modeValues.z > 0; }
    void SetImConstantSpeedOrPlayerDistance(bool on) { modeValues.z = on ? 1 : 0; }
    // The same slot for doors: open along the cross-section's V axis when set, along the object's
    // own up axis when clear.
    bool ImLerperOrLocalOriented() const { return modeValues.z > 0; }
    void SetImLerperOrLocalOriented(bool on) { modeValues.z = on ? 1 : 0; }
    // modeValues.w: watch only the object's own children when set, cousins' children too when clear.
    bool MyChildrenOrCousin() const { return modeValues.w > 0; }
    void SetMyChildrenOrCousin(bool on) { modeValues.w = on ? 1 : 0; }

    // fValues.x
    float RotationSpeed() const { return fValues.x; }
    float Speed() const { return fValues.x; }
    float Frequency() const { return fValues.x; }
    void SetRotationSpeed(float v) { fValues.x = v; }
    void SetSpeed(float v) { fValues.x = v; }
    void SetFrequency(float v) { fValues.x = v; }
    // fValues.y
    float OffsetZNormalized01() const { return fValues.y; }
    void SetOffsetZNormalized01(float v) { fValues.y = v; }
    // fValues.z, fValues.w, singly and as a pair.
    float DistanceNear() const { return fValues.z; }
    float DistanceFar() const { return fValues.w; }
    void SetDistanceNear(float v) { fValues.z = v; }
    void SetDistanceFar(float v) { fValues.w = v; }
    engine::Vector2 Range() const { return {fValues.z, fValues.w}; }
    engine::Vector2 UV() const { return Range(); }
    engine::Vector2 FlipsAt() const { return Range(); }
    void SetRange(engine::Vector2 v) {
        fValues.z = v.x;
        fValues.w = v.y;
    }
    void SetUV(engine::Vector2 v) { SetRange(v); }
    void SetFlipsAt(engine::Vector2 v) { SetRange(v); }
    // fExtraPosition.x, .y
    float PosClosed() const { return fExtraPosition.x; }
    float PosOpen() const { return fExtraPosition.y; }
    void SetPosClosed(float v) { fExtraPosition.x = v; }
    void SetPosOpen(float v) { fExtraPosition.y = v; }
    // fExtraPosition.w under its four names.
    float ExtraValue() const { return fExtraPosition.w; }
    float FlipTimeRange() const { return fExtraPosition.w; }
    float AnimTimeRange() const { return fExtraPosition.w; }
    float AngleOffset() const { return fExtraPosition.w; }
    void SetExtraValue(float v) { fExtraPosition.w = v; }
    void SetFlipTimeRange(float v) { fExtraPosition.w = v; }
    void SetAnimTimeRange(float v) { fExtraPosition.w = v; }
    void SetAngleOffset(float v) { fExtraPosition.w = v; }
};

}  // namespace Helixor
