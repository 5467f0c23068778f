/*
 * Supplies pooled records of one section's length and bend, and works out the angles that lead a
 * cursor back towards height 0. Every factory takes a record from the pool and then lets init
 * overwrite its length and three angles, so nothing from an earlier use survives. The length
 * limits are applied before init, which stores what it is given. One function-local static pool
 * serves the factories as well as warming up, releasing and counting.
 */
#include "game/world/turn_setup.h"

#include "core/memory/object_pool.h"
#include "core/qor_mathf.h"
#include "engine/math/vector3d.h"
#include "game/camera_controller.h"
#include "game/world/lerper.h"
#include "game/world/world_creator.h"
#include "maths/geometry/qor_space.h"

namespace Helixor {

namespace {
QORCore::ObjectPool_SAFE<TurnSetup>& pooled() {
    // The release does nothing to the record: the next factory call re-initialises it.
    static QORCore::ObjectPool_SAFE<TurnSetup> pool(nullptr, nullptr);
    return pool;
}

constexpr float kMinBitLength = 20.0f;
constexpr float kMaxBitLength = 98.0f;
}  // namespace

TurnSetup* TurnSetup::NewTurnSetup(float pitch, float heading, float roll, float bitLength) {
    TurnSetup* t = pooled().Get();
    // Exactly 0 means "the default"; a negative or tiny length is a request for the shortest section.
    float length = bitLength == 0.0f ? WorldCreator::DefaultBitLength()
                                     : QORCore::QORMathf::Clamp(bitLength, kMinBitLength, kMaxBitLength);
    t->init(pitch, heading, roll, length);
    return t;
}

TurnSetup* TurnSetup::NewGameTurn(engine::Vector3 PHR, engine::Vector3 scalePHR, int difficulty,
                                  float bitLength) {
    // At difficulty 0 the factor is 1, at 27 it is 2. With a scale of 1.5 and difficulty 27, a
    // pitch of 10 becomes 10 * 1.5 * 2 = 30, while a pitch of 20 would become 60 and is cut to 50.
    float factor = static_cast<float>(difficulty) / MEAN_TURN_DIFFICULTY + 1.0f;
    float p = QORCore::QORMathf::Clamp(PHR.x * scalePHR.x * factor, -50.0f, 50.0f);
    float h = QORCore::QORMathf::Clamp(PHR.y * scalePHR.y * factor, -60.0f, 60.0f);
    float r = QORCore::QORMathf::Clamp(PHR.z * scalePHR.z * factor, -70.0f, 70.0f);
    return NewTurnSetup(p, h, r, bitLength);
}

void TurnSetup::SetLength(float value) {
    _length = QORCore::QORMathf::Clamp(value, kMinBitLength, kMaxBitLength);
}

void TurnSetup::init(float Pitch, float Heading, float Roll, float BitLength) {
    initDefaults();
    pitch = Pitch;
    heading = Heading;
    roll = Roll;
    _length = BitLength;
}

void TurnSetup::initDefaults() {
    _length = WorldCreator::DefaultBitLength();
    pitch = heading = roll = 0.0f;
}

void TurnSetup::CalcHeadingPitchRoll2WorldCenter(Lerper& lrp, engine::Vector3& outEulers,
                                                 float& outDistance2Origo) {
    engine::Vector3d offset = CameraController::VirtualOffset();
    engine::Vector3 pos = lrp.Pos();
    // The sums are done in double, so a large offset does not swallow the small position.
    engine::Vector3d absolute{pos.x + offset.x, pos.y + offset.y, pos.z + offset.z};
    engine::Vector3 forward = lrp.Forward();
    engine::Vector3 flat{forward.x, 0.0f, forward.z};
    // A cursor pointing almost straight up or down has next to no horizontal direction to
    // normalise, so +z stands in for it.
    flat = flat.magnitude() <= 0.001f ? engine::Vector3(0.0f, 0.0f, 1.0f) : flat.normalized();
    double reach = RestoreOrigoDistance2TargetPoint;
    engine::Vector3 target{static_cast<float>(absolute.x + flat.x * reach), 0.0f,
                           static_cast<float>(absolute.z + flat.z * reach)};
    engine::Vector3 from = absolute.ToVector3();
    engine::Vector3 eulers;
    QORMaths::QORSpace::CalcEulersTowardsPoint(from, target, lrp.Rot(), eulers);
    // The loops bring the negated roll into -180..180: a cursor roll of 350 becomes -350 and then
    // 10.
    float roll = -lrp.Rot().eulerAngles().z;
    while (roll > 180.0f) roll -= 360.0f;
    while (roll < -180.0f) roll += 360.0f;
    outEulers = {eulers.x, eulers.y, roll};
    outDistance2Origo = static_cast<float>(absolute.y);
}

void TurnSetup::Warmup(int elementsCount) { pooled().Warmup(elementsCount); }
void TurnSetup::Recycle() { pooled().Release(this); }
int TurnSetup::PooledCount() { return pooled().CountSpare(); }

}  // namespace Helixor
