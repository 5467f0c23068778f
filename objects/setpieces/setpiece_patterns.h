#pragma once
// SetPiecePatterns: the set-piece patterns, run on one logic. Each pattern has the shape of a stepper
// callback (the stepper's event and its Creator), draws from the logic's seeded streams in a fixed order
// and number, whether or not its objects can be made, and lays level objects through the set-piece
// creators. It holds nothing but the logic it runs on: make one where a pattern is called. No game path
// registers a pattern; the stage end's boss stepper (Logic_Base::initBossBattle) reaches the boss
// patterns through SetPieceNeighbours, whose program body (scenes/play_set_pieces.cpp) calls them here.
// Main thread only.
#include <array>
#include <string>

#include "core/int_vectors.h"
#include "engine/math/vector2.h"
#include "game/level/level_creator.h"
#include "game/logic/logic_base.h"
#include "maths/direction.h"
#include "maths/random/recyclable_random_states.h"

namespace Helixor {

class SetPiecePatterns {
public:
    using Creator = LevelCreator::Creator;
    using LevelStepper = LevelCreator::LevelStepper;
    using EventType = LevelStepper::EventType;

    explicit SetPiecePatterns(Logic_Base& logic) : logic_(logic), randomGenerators_(logic.randomGenerators) {}

    // --- the bonus-item tables and turret faces ---
    static inline const std::array<std::string, 2> itemsAll{"coin", "star"};
    static constexpr std::array<int, 2> probAll{1, 1};
    static constexpr int probAllWeight = 2;
    static constexpr std::array<int, 2> probStarStages{3, 2};
    static constexpr int probStarStagesWeight = 5;
    static constexpr std::array<int, 2> probRushMode{1, 2};
    static constexpr int probRushModeWeight = 3;
    static constexpr std::array<QORMaths::Direction, 2> flipSides{QORMaths::Direction::ToBack,
                                                                  QORMaths::Direction::ToForward};

    // --- the patterns ---
    void onItem_Credit(EventType even, const Creator& me);
    void onItem_Star(EventType even, const Creator& me);
    void onItem_Bonus(EventType even, const Creator& me);
    void onItem_Coin_RadialAligned(EventType even, const Creator& me);
    void onItem_Star_RadialAligned(EventType even, const Creator& me);
    void onHelixor_Wall(EventType even, const Creator& me);
    void onWall_RollerPlate(EventType even, const Creator& me);
    void onWall_SimpleSquare_PingPong(EventType even, const Creator& me);
    void onWall_SimpleSquare_Lerp(EventType even, const Creator& me);
    void onWall_SimpleSquare_LerpInv(EventType even, const Creator& me);
    void onRandomWall(EventType even, const Creator& me);
    void onWall_BarRoller_WithTurrets(EventType even, const Creator& me);
    void onWall_RollerBlock_WithTurrets(EventType even, const Creator& me);
    void onLaserPort_PingPong(EventType even, const Creator& me);
    void onLaserPort_Lerp(EventType even, const Creator& me);
    void onTowerStructure_WithTurret(EventType even, const Creator& me);
    void onMissilePyramidStrip(EventType even, const Creator& me);
    void onTarget_Practice(EventType even, const Creator& me);
    void onTriangleDoor(EventType even, const Creator& me);
    void onTriangleBlastDoor(EventType even, const Creator& me);
    void onTriangleHexagonDoor(EventType even, const Creator& me);
    void onTriangleWallStrip(EventType even, const Creator& me);
    void onTriangleLooper_WithTurret(EventType even, const Creator& me);
    void onHexagonWallArray(EventType even, const Creator& me);
    // The boss patterns lay the stage end's arrival triggers (Logic_Base::onBossArrivalHelper) at their
    // distance before building their set-piece at the event.
    void onBoss_Block1(EventType even, const Creator& me);
    void onBoss_test_level2(EventType even, const Creator& me);
    void onBoss_Door1(EventType even, const Creator& me);
    void onBoss_HexagonWall1(EventType even, const Creator& me);

    // --- the patterns' support ---
    void onItem_Any_RandomUV(const std::string& refName, const Creator& me);
    void onItem_Any_RandomAngle(const std::string& refName, const Creator& me);
    void createLaserPort(const Creator& me, bool moving);
    // One draw of a whole number of metres, quantised in 1..max(3, radius * lerp(0.3, 0.8, wall
    // difficulty / 5)); the quantised range starts above its lower end, so widths run from 2.
    float calcNiceWallWidth(bool vertOrHorizMovement, const Creator& me);
    // "coin" or "star" by the group's weights at randomIndex mod the group's total weight.
    static const std::string& getRandomItem(int randomIndex, Creator::BonusGroup group);
    int GetWallDifficulty() const { return logic_.LevelSettings.difficultyWalls; }
    float GetWallDifficultyLerp_OBSOLETE() const {
        return static_cast<float>(logic_.LevelSettings.difficultyWalls) / 5.0f;
    }
    void createTrianglePairDoor(const Creator& me, QORCore::Int2 pairPos, float triangleSize,
                                engine::Vector2 tunnelDim, engine::Vector2 baseOffset);
    void createTriangleBlastDoors(const Creator& me, QORCore::Int2 pairPos, float triangleSize,
                                  engine::Vector2 tunnelDim, engine::Vector2 baseOffset, int wallDifficulty,
                                  int enemyDifficulty);
    void createTriangleHexagonDoors(const Creator& me, int radialPart, float triangleSize,
                                    engine::Vector2 tunnelDim, engine::Vector2 baseOffset, int difficulty);
    // Draws from the streams of the logic that owns the stepper.
    static void createGuillotineTrianglePair(LevelStepper* mystepper, QORCore::Int2 pairPos,
                                             float triangleSize, engine::Vector2 tunnelDim,
                                             engine::Vector2 baseOffset, float offset01);

private:
    Logic_Base& logic_;
    // The logic's seeded streams, which every pattern draws from.
    QORMaths::RecyclableRandomStates& randomGenerators_;
};

}  // namespace Helixor
