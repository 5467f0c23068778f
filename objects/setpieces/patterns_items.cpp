// The bonus-item patterns: coins and stars at random lerps or angles, a chance item, and items lined up
// around the tunnel at a given roll.
#include "game/level/level_object_creators.h"
#include "maths/vectors/qor_vectors.h"
#include "objects/setpieces/level_creator_objects.h"
#include "objects/setpieces/setpiece_patterns.h"
#include "objects/setpieces/setpiece_support.h"

namespace Helixor {

using QORMaths::RandomGenerator;

void SetPiecePatterns::onItem_Any_RandomUV(const std::string& refName, const Creator& me) {
    const float x = randomGenerators_.Float01_Quantized_Centered(RandomGenerator::Item_2nd, 12);
    const float y = randomGenerators_.Float01_Quantized_Centered(RandomGenerator::Item_2nd, 12);
    LevelCreator_Objects::createBonus_Item(me, refName, x, y);
}

void SetPiecePatterns::onItem_Any_RandomAngle(const std::string& refName, const Creator& me) {
    LevelCreator_Objects::createBonus_Item(me, refName, randomGenerators_.Float01(RandomGenerator::Item_2nd));
}

void SetPiecePatterns::onItem_Credit(EventType even, const Creator& me) {
    if (even == EventType::Event) onItem_Any_RandomUV(itemsAll[0], me);
}

void SetPiecePatterns::onItem_Star(EventType even, const Creator& me) {
    if (even == EventType::Event) onItem_Any_RandomUV(itemsAll[1], me);
}

void SetPiecePatterns::onItem_Bonus(EventType even, const Creator& me) {
    if (even != EventType::Event) return;
    const engine::Vector2 d = me.myStepper != nullptr
                                  ? me.myStepper->CalcDistanceFromWall(Logic_Base::ITEM_DISTANCE_FROM_WALL)
                                  : engine::Vector2(0.0f, 0.0f);
    const float f = randomGenerators_.Range01(RandomGenerator::Item_1st);
    const int idx = randomGenerators_.RangeInt1024(RandomGenerator::Item_2nd);
    if (!randomGenerators_.Probability(RandomGenerator::Item_2nd, static_cast<float>(me.Probability())))
        return;
    // The products are lerps of the item's valid range, clamped by the creator.
    LevelCreator_Objects::createBonus_Item(
        me, getRandomItem(idx, static_cast<Creator::BonusGroup>(me.ItemGroup())), d.x * f, d.y * f);
}

namespace {

// The cross-section point roll01 of a turn clockwise from straight up, 1.8 m inside the wall.
engine::Vector2 radialPoint(const LevelCreator::Creator& me, float roll01) {
    const engine::Vector2 d = me.myStepper != nullptr
                                  ? me.myStepper->CalcDistanceFromWall(Logic_Base::ITEM_DISTANCE_FROM_WALL)
                                  : engine::Vector2(0.0f, 0.0f);
    const engine::Vector2 v = QORMaths::QORVectors::AngleToVectorXY(roll01 * 360.0f);
    return {d.x * v.x, d.y * v.y};
}

}  // namespace

void SetPiecePatterns::onItem_Coin_RadialAligned(EventType even, const Creator& me) {
    float roll = me.StartRoll01();
    if (even == EventType::Event_Series_Start) roll += 0.05f;
    if (even == EventType::Event_Series_End) roll -= 0.05f;
    LevelCreator_BonusItems::createBonus_Item_AbsXY(me, itemsAll[0], radialPoint(me, roll));
}

void SetPiecePatterns::onItem_Star_RadialAligned(EventType even, const Creator& me) {
    if (even != EventType::Event) return;
    // The star colour number picks the main and edge colours (1, 2, anything else).
    LevelCreator_BonusItems::createBonus_Item_AbsXY(me, itemsAll[1], radialPoint(me, me.StartRoll01()),
                                                    me.StarIndex(), me.StarColor());
}

}  // namespace Helixor
