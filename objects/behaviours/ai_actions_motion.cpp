// The behaviour actions that turn or move their object: rotations multiply into m_objectRotation,
// offsets add into m_aiUV, and a few write the object's own pose fields. None reads
// the tick: timing comes from the behaviour's life timer or the distance to the player.
#include <cmath>

#include "core/lerpers.h"
#include "core/qor_mathf.h"
#include "engine/math/mathf.h"
#include "maths/vectors/qor_vectors.h"
#include "objects/behaviours/ai_object.h"
#include "objects/behaviours/ai_setup.h"

namespace Helixor {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using QORCore::QORMathf;
using QORMaths::Lerpers;

// The drive value: seconds of the behaviour's life, or the metres between object and player.
float Drive(const AISetup::StateParameters& p) {
    return p.customValues.ImConstantSpeedOrPlayerDistance() ? p.myAI->timerGroup.lifeTimer.Time()
                                                            : p.MeterDistance2Player_Zero();
}

// A turn about Y (vertical) or about X.
Quaternion AxisTurn(bool vertical, float angle) {
    return vertical ? Quaternion::Euler(0.0f, angle, 0.0f) : Quaternion::Euler(angle, 0.0f, 0.0f);
}

float SmoothStep01(float t) { return engine::Mathf::SmoothStep(0.0f, 1.0f, t); }

float FlipLoopAngle(const AISetup::StateParameters& p) {
    const AICreationSettings& s = p.customValues;
    const float phase = AISetup::calcDualFlipPhase(p);
    const float v =
        Lerpers::FlipFlopLooperFrequency(phase, s.fValues.x, s.fValues.z, s.fValues.w, s.fExtraPosition.w);
    return SmoothStep01(v) * 180.0f;
}

// Forward jolt shortly before the first flip point of the cycle.
void Bounce(const AISetup::StateParameters& p, float phase) {
    const AICreationSettings& s = p.customValues;
    const float f = s.fValues.x;
    const float q = 0.12f / f;
    const float e = s.fValues.z - s.fExtraPosition.w - q;
    const float pulse = Lerpers::PulseAtRangeFrequency(phase, f, {engine::Mathf::Max(0.0f, e - q), e});
    p.myObject->SetParentedBasePos({0.0f, 0.0f, 0.4f * pulse});
}

}  // namespace

float AISetup::calcDualFlipPhase(const StateParameters& values) {
    return Drive(values) + values.customValues.fValues.y;
}

float AISetup::calcPingPongPos(const StateParameters& values, Vector2 moveRange) {
    const float a =
        QORMathf::ModRadCircle(values.myAI->timerGroup.lifeTimer.Time() * values.customValues.fValues.x);
    return QORMathf::CosRanged(a, moveRange.x, moveRange.y);
}

float AISetup::calcGuillotineWallY(float openY, float closeY, float freq, float offset01, Vector2 moveAtTimes,
                                   double dist2Player) {
    const float input = static_cast<float>(static_cast<double>(freq * offset01) + dist2Player);
    const float g =
        Lerpers::GuillotinePingPong(input, freq, moveAtTimes, Lerpers::GuillotineMode::StopWhenNegative);
    return engine::Mathf::Lerp(openY, closeY, SmoothStep01(g));
}

// ---- Rotations ----------------------------------------------------------------------------------

void AISetup::_Rotate_Z(StateParameters values) {
    const AICreationSettings& s = values.customValues;
    const float angle = QORMathf::Mod((Drive(values) + s.fValues.y) * s.fValues.x, 360.0f);
    values.myAI->m_objectRotation = values.myAI->m_objectRotation * Quaternion::Euler(0.0f, 0.0f, angle);
}

void AISetup::_Rotate_VorH(StateParameters values) {
    const AICreationSettings& s = values.customValues;
    const float angle = QORMathf::Mod((Drive(values) + s.fValues.y) * s.fValues.x, 360.0f);
    values.myAI->m_objectRotation = values.myAI->m_objectRotation * AxisTurn(s.ImVertical(), angle);
}

void AISetup::_Rotate_AlignUp(StateParameters values) {
    const Vector2 uv = values.myObject->GetPosUV().normalized();
    const float theta = QORMaths::QORVectors::Angle4Vector2_360(uv);
    // From the left: the roll turns whatever the earlier actions of the list built, so an item's spin
    // axis ends up pointing from the tunnel centre through the item.
    values.myAI->m_objectRotation = Quaternion::Euler(0.0f, 0.0f, -theta) * values.myAI->m_objectRotation;
}

void AISetup::_Rotate_Freely(StateParameters values) {
    const float a = QORMathf::Mod(Drive(values) * values.customValues.fValues.x, 3600.0f);
    values.myAI->m_objectRotation =
        values.myAI->m_objectRotation * Quaternion::Euler(0.34f * a, a, -0.2f * a);
}

void AISetup::_Rotate_FlipVH_Once(StateParameters values) {
    const AICreationSettings& s = values.customValues;
    AISetup& b = *values.myAI;
    const float dm = values.MeterDistance2Player_Zero();
    const float k = 1.0f - Lerpers::Inverse_Clamp(s.fValues.z, s.fValues.w, dm);
    if (!b.stateValue1.IsInitialized()) {
        // The side is chosen once, so the flip never reverses when the player crosses over later.
        const float side = s.ImVertical() ? -values.myObject->GetLeftRightSide2Player()
                                          : values.myObject->GetUpDownSide2Player();
        b.stateValue1.set_fValue(side);
    }
    const float angle = s.fValues.y + k * b.stateValue1.fValue() * 180.0f;
    b.m_objectRotation = b.m_objectRotation * AxisTurn(s.ImVertical(), angle);
}

void AISetup::_Rotate_FlipVH_Looping(StateParameters values) {
    values.myAI->m_objectRotation =
        values.myAI->m_objectRotation * AxisTurn(values.customValues.ImVertical(), FlipLoopAngle(values));
}

void AISetup::_Rotate_FlipVH_Looping_WithBounce(StateParameters values) {
    _Rotate_FlipVH_Looping(values);
    Bounce(values, calcDualFlipPhase(values));
}

// ---- Position -----------------------------------------------------------------------------------

void AISetup::_BounceAtTime(StateParameters values) { Bounce(values, calcDualFlipPhase(values)); }

void AISetup::_Move_VH_PingPong(StateParameters values) {
    const AICreationSettings& s = values.customValues;
    const float phase = QORMathf::ModRadCircle((Drive(values) + s.fValues.y) * s.fValues.x);
    const float v = QORMathf::CosRanged(phase, s.fValues.z, s.fValues.w);
    const TunnelSize size = values.GetTunnelSize();
    if (s.ImVertical())
        values.myAI->m_aiUV.y += size.CalcY4Normalized11(v);
    else
        values.myAI->m_aiUV.x += size.CalcX4Normalized11(v);
}

void AISetup::_Move_Spiral(StateParameters values) {
    const AICreationSettings& s = values.customValues;
    const float a = QORMathf::ModRadCircle((Drive(values) + s.fValues.y) * s.fValues.x);
    const Vector2 direction{std::sin(a), std::cos(a)};
    const float r = engine::Mathf::Lerp(s.fValues.z, s.fValues.w, Lerpers::PingPong(a, s.fValues.x));
    values.myAI->m_aiUV = values.myAI->m_aiUV + direction * r;
}

void AISetup::_MoveClampOOBB2Tunnel(StateParameters values) {
    values.myAI->m_aiUV = values.myObject->AIClampUV2TunnelByOOBB(values.myAI->m_aiUV);
}

void AISetup::_MoveGuillotine(StateParameters values) {
    const AICreationSettings& s = values.customValues;
    const float dm = values.MeterDistance2Player_Zero();
    values.myAI->m_aiUV.y +=
        calcGuillotineWallY(s.PosOpen(), s.PosClosed(), s.fValues.x, s.fValues.y, s.Range(), dm);
}

void AISetup::doOpenDoor(const StateParameters& values) {
    const AICreationSettings& s = values.customValues;
    AISetup& b = *values.myAI;
    const float life = b.timerGroup.lifeTimer.Time();
    // The moment the door starts to open, kept until the behaviour returns to the pool.
    if (!b.stateValue1.IsInitialized()) b.stateValue1.set_fValue(life);
    const float t = (life - b.stateValue1.fValue()) * s.fValues.x;
    if (s.ImLerperOrLocalOriented()) {
        b.m_aiUV.y += engine::Mathf::Lerp(s.PosClosed(), s.PosOpen(), t);
    } else {
        const Vector3 up = values.myObject->BaseRot() * Vector3(0.0f, 1.0f, 0.0f);
        const Vector2 target = Vector2(up.x, up.y) * s.PosOpen();
        b.m_aiUV = b.m_aiUV + Vector2::Lerp(Vector2::zero(), target, t);
    }
}

void AISetup::_OpenDoorWhenChildrenDestroyed(StateParameters values) {
    const AICreationSettings& s = values.customValues;
    if (s.StructureID == 0) return;
    const bool alive = s.MyChildrenOrCousin()
                           ? values.myObject->IsAnyMyChildrenAlive(s.StructureID)
                           : values.myObject->AIIsAnyCousinOrMyChildrenAlive(s.StructureID);
    if (!alive) doOpenDoor(values);
}

void AISetup::_MoveGravity(StateParameters values) {
    // A fixed step per run, not per second: a detached piece falls by update count.
    values.myObject->AIAddSummedInertia({0.0f, -0.038f, 0.0f});
}

}  // namespace Helixor
