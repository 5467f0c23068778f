// The wall, structure, turret, bonus and event creators of the set-pieces: what they ask of the mesh
// pool, where they place their objects, which behaviours they attach, and the enemy structures.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/log.h"
#include "objects/behaviours/ai_setup.h"
#include "objects/setpieces/enemy_structure_setups.h"
#include "objects/setpieces/level_creator_infinite_walls.h"
#include "objects/setpieces/level_creator_objects.h"
#include "objects/setpieces/level_creator_structures.h"
#include "objects/setpieces/level_creator_turret.h"
#include "objects/setpieces/level_creator_walls.h"
#include "render/shape_setups.h"
#include "tests/objects/setpiece_test_support.h"

namespace Helixor::objects_test {
namespace {

using QORMaths::Direction;
using Mode = LevelCreator_Turret::AttachCenteringMode;

// The kinds member is constructed with the fixture, before SetUp runs, so the kinds that the
// built-in catalogue lacks are there for each test of this suite. Without them the wall creators
// tested here would have nothing to make.
class SetPieceCreators : public SetPieceFixture {
protected:
    void SetUp() override {
        SetPieceFixture::SetUp();
        // The numbers are radii, so the section runs from -10 to 10 m across and from -8 to 8 m
        // up. The positions expected below follow from these two values; changing them means
        // recomputing the tests.
        SetTunnelRadius({10.0f, 8.0f});
    }
    SetPieceKinds kinds;
};

TEST_F(SetPieceCreators, WallBarSpansTheSectionAndIsClampedInside) {
    // The second argument chooses the orientation, the third the thickness and the last a lerp
    // across the section. The mesh gets half the thickness (2 becomes 1) and the 10 m radius plus
    // 0.2 as its length. Lerp 0.5 is the centre.
    LevelObject* bar = LevelCreator_InfiniteWalls::createWall_VH(stepper, false, 2.0f, 0.5f);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(boxes.lastSettings.dim, engine::Vector2(10.2f, 1.0f));
    EXPECT_EQ(boxes.lastVis.mainColor, ColorSet::Gray);
    EXPECT_EQ(bar->GetPosUV(), engine::Vector2(0.0f, 0.0f));

    // A lerp of 1.5 lies beyond the section, so this bar exercises the clamp; its centre ends at
    // 7.6 m.
    LevelObject* top = LevelCreator_InfiniteWalls::createWall_VH(stepper, false, 2.0f, 1.5f);
    ASSERT_NE(top, nullptr);
    // At the top edge (8 m), then pulled in so that the 1 m bar reaches 0.1 m past the section at most.
    EXPECT_FLOAT_EQ(top->GetPosUV().y, 8.0f + 0.1f - 0.5f);

    // The upright bar swaps the axes: thickness 3 becomes a width of 1.5, the length comes from
    // the 8 m radius, and lerp 0.25 gives x = -10 + 20 * 0.25 = -5.
    LevelObject* upright = LevelCreator_InfiniteWalls::createWall_VH(stepper, true, 3.0f, 0.25f);
    ASSERT_NE(upright, nullptr);
    EXPECT_EQ(boxes.lastSettings.dim, engine::Vector2(1.5f, 8.2f));
    EXPECT_FLOAT_EQ(upright->GetPosUV().x, -5.0f);
}

TEST_F(SetPieceCreators, OddTriangleColumnsAreTurnedHalfARoll) {
    // The range starts below zero so that negative odd columns are covered as well.
    for (int x = -2; x <= 3; ++x) {
        LevelObject* tri = LevelCreator_Walls::createWall_Triangle(
            stepper, 4.0f, {1.0f, -2.0f}, {x, 0}, ShapeSetup_WallTriangle::TriangleAngle::Angle_45,
            ShapeSetup_WallTriangle::TriangleHoleSize::Rectangle_18_13);
        ASSERT_NE(tri, nullptr);
        EXPECT_EQ(boxes.lastSettings.effectAngle, 45.0f);
        EXPECT_EQ(boxes.lastSettings.holeSizing, engine::Vector2(1.8f, 1.3f));
        EXPECT_EQ(boxes.lastSettings.extrusionDepth, 0.1f);
        // A half roll about z is the quaternion with z = 1 or z = -1, both being the same
        // rotation, hence the absolute value. An unturned triangle has z = 0.
        const bool turned = std::abs(std::abs(tri->baseObjectRotation.z) - 1.0f) < 1e-5f;
        // The remainder of a negative odd number is -1 in C++, so the parity test compares with 0
        // and not with 1.
        EXPECT_EQ(turned, x % 2 != 0) << x;
        // Cell x of the strip: half a triangle width per column, odd columns raised by the height less
        // the bevel allowance.
        const engine::Vector2 uv = tri->GetPosUV();
        // For a width of 4 and an origin of (1, -2), column 3 lands at x = 1 + 2 * 3 = 7 and,
        // being odd, at y = -2 + 4 - 0.2 = 1.8. Column 2 lands at (5, -2).
        EXPECT_FLOAT_EQ(uv.x, 1.0f + 2.0f * static_cast<float>(x)) << x;
        EXPECT_FLOAT_EQ(uv.y, x % 2 != 0 ? -2.0f + 4.0f - 0.2f : -2.0f) << x;
    }
}

TEST_F(SetPieceCreators, SixFreeTrianglesRingTheCentre) {
    // The last argument is the place in the ring, in steps of 60 degrees.
    for (int r = 0; r < 6; ++r) {
        LevelObject* tri = LevelCreator_Walls::createWall_FreeTriangle(stepper, 3.0f, {0.0f, 0.0f}, r);
        ASSERT_NE(tri, nullptr);
        const engine::Vector2 uv = tri->GetPosUV();
        // The triangle's height less twice the empty settings' bevel reach (0.1).
        const float radius = 3.0f - 2.0f * 0.1f;
        EXPECT_NEAR(uv.magnitude(), radius, 1e-4f);
        // The factor turns degrees into radians. Sine goes to x and cosine to y, so place 0 is
        // straight up and the ring runs clockwise: with radius 2.8, place 1 is at about (2.42,
        // 1.4).
        const float a = 60.0f * static_cast<float>(r) * 0.017453292f;
        EXPECT_NEAR(uv.x, radius * std::sin(a), 1e-4f) << r;
        EXPECT_NEAR(uv.y, radius * std::cos(a), 1e-4f) << r;
        // The roll falls by 60 degrees per place, starting from 180 at the top, so each triangle
        // keeps the same attitude towards the centre.
        const engine::Quaternion expected = engine::Quaternion::Euler(0.0f, 0.0f, 180.0f - 60.0f * r);
        // A quaternion and its negative describe the same rotation, so the test asks for a dot
        // product of 1 or -1 instead of comparing the components.
        EXPECT_NEAR(std::abs(engine::Quaternion::Dot(tri->baseObjectRotation, expected)), 1.0f, 1e-5f) << r;
    }
}

TEST_F(SetPieceCreators, HexagonsFollowTheirGridAndSkipPlacementWithoutAnOutline) {
    // The last pair is the grid cell. Cells (0, 0), (1, 0) and (0, 1) are enough to measure the
    // step along a row and the step to the next row.
    LevelObject* a = LevelCreator_Walls::createWall_Hexagon(stepper, 0.0, {2.6f, 2.0f}, {0.5f, 0.0f}, {0, 0});
    LevelObject* b = LevelCreator_Walls::createWall_Hexagon(stepper, 0.0, {2.6f, 2.0f}, {0.5f, 0.0f}, {1, 0});
    LevelObject* c = LevelCreator_Walls::createWall_Hexagon(stepper, 0.0, {2.6f, 2.0f}, {0.5f, 0.0f}, {0, 1});
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->GetPosUV(), engine::Vector2(0.5f, 0.0f));
    const float pitch = b->GetPosUV().x - a->GetPosUV().x;
    // The column step is only bounded from below: it must exceed the 2.6 passed in. The row offset
    // is then checked against the measured step, so no exact pitch is written down here.
    EXPECT_GT(pitch, 2.6f);
    EXPECT_FLOAT_EQ(c->GetPosUV().x - a->GetPosUV().x, pitch * 0.5f);
    EXPECT_FLOAT_EQ(c->GetPosUV().y, 1.0f);

    // From here the mesh pool returns no outline to measure. The hexagon must still be made, but
    // it stays at the origin and one error is logged.
    boxes.noOutline = true;
    const std::uint64_t errors = engine::Log::Count(engine::LogChannel::Objects);
    // Cell (3, 3) lies far from the origin, so a position of zero can only mean that the placement
    // was skipped.
    LevelObject* d = LevelCreator_Walls::createWall_Hexagon(stepper, 0.0, {2.6f, 2.0f}, {0.5f, 0.0f}, {3, 3});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetPosUV(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Objects), errors + 1);
}

TEST_F(SetPieceCreators, RollersAskForTheirShapeAndFlipOnce) {
    // The rollers hand their width on unhalved: 2.0 arrives as 2.0, where createWall_VH would ask
    // for 1.0. The length is again the radius plus 0.2.
    LevelObject* block = LevelCreator_Walls::createRoller_Block_VH(stepper, true, 2.0f, 3, 0.5f);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(boxes.lastSettings.extrusionDepth, 4.0f);
    EXPECT_EQ(boxes.lastSettings.thicknessBevel, 0.2f);
    EXPECT_EQ(boxes.lastSettings.bevelAngle, static_cast<int>(BevelTiltAngle::Degrees_45));
    EXPECT_EQ(boxes.lastSettings.dim, engine::Vector2(2.0f, 8.2f));
    EXPECT_EQ(boxes.lastVis.mainColor, ColorSet::Aqua);
    ASSERT_NE(block->AI_recycle, nullptr);
    // Behaviours are told apart by the address of their function, so this fails if another one is
    // put first in the list of constant actions.
    EXPECT_EQ(block->AI_recycle->Actions_Always.front().func, &AISetup::_Rotate_FlipVH_Once);

    // The bar is much thinner than the block, with a depth of 0.1 against 4. Being horizontal, it
    // takes its lerp on y: -8 + 16 * 0.75 = 4.
    LevelObject* bar = LevelCreator_Walls::createRoller_Bar_VH(stepper, 0.0, false, 2.0f, 0, 0.75f);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(boxes.lastSettings.extrusionDepth, 0.1f);
    EXPECT_EQ(boxes.lastSettings.thicknessBevel, 0.1f);
    EXPECT_EQ(bar->GetPosUV(), engine::Vector2(0.0f, 4.0f));
    // The flip window starts 30 m from the player at difficulty 0.
    EXPECT_EQ(bar->AI_recycle->Actions_Always.front().customValues.DistanceNear(), 30.0f);

    // The last two arguments are lerps on x and y: -10 + 20 * 0.25 = -5 and -8 + 16 * 0.75 = 4.
    // Unlike the block, the plate gets the _Rotate_VorH behaviour.
    LevelObject* plate = LevelCreator_Walls::createRoller_Plate(stepper, true, 0.5f, 0.25f, 0.75f);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(boxes.lastSettings.dim, engine::Vector2(4.0f, 2.0f));
    EXPECT_EQ(plate->GetPosUV(), engine::Vector2(-5.0f, 4.0f));
    EXPECT_EQ(plate->AI_recycle->Actions_Always.front().func, &AISetup::_Rotate_VorH);
}

TEST_F(SetPieceCreators, StripTurretsFillThreeSlotsAndRepeatThemFromTheOppositeFace) {
    LevelObject* wall = LevelCreator_InfiniteWalls::createWall_VH(stepper, false, 2.0f, 0.5f);
    ASSERT_NE(wall, nullptr);
    // The last argument is the number of turrets and the one before it the difficulty. Four
    // turrets are one more than the three slots, which forces the wrap to the opposite face.
    LevelCreator_Turret::createTurret_Attach2Surface_WideStrip(Me(), wall, Direction::ToBack, 4, 4);
    ASSERT_EQ(wall->childObjs.size(), 4u);
    const QORMaths::OOBB_3D_Thin& box = wall->GetMeshOOBB();
    // The wider side of the face is the length along which the slots are spread: one at each end
    // and one in the middle.
    const float w = box.GetSurfaceWiderNarrowerSize4Face(Direction::ToBack).x;
    const engine::Vector3 back = box.GetSurfaceVectors4Face(Direction::ToBack).longVector;
    const engine::Vector3 front = box.GetSurfaceVectors4Face(Direction::ToForward).longVector;
    // The fourth entry starts again at the first slot, but along the long vector of the opposite
    // face.
    const engine::Vector3 slots[] = {back * (-w / 2.0f), back * 0.0f, back * (w / 2.0f), front * (-w / 2.0f)};
    const char* kindsInOrder[] = {"sentry", "pyramid", "sentry", "pyramid"};
    for (std::size_t i = 0; i < 4; ++i) {
        LevelObjectBase* t = wall->childObjs[i];
        EXPECT_EQ(t->GetOrigObjectRefName(), kindsInOrder[i]);
        const engine::Vector3 onFace = wall->CalcLocalStackVector(Direction::ToBack, t, Direction::ToDown);
        // The local position is the stack offset that puts the turret onto the face plus the shift
        // along the strip.
        EXPECT_EQ(t->baseLocalPosition, onFace + slots[i]) << i;
        ASSERT_NE(t->AI_recycle, nullptr);
        // The first actions are staggered by 0.1 per turret, here 0, 0.1, 0.2 and 0.3, so the
        // strip does not act all at once.
        EXPECT_FLOAT_EQ(t->AI_recycle->firstActionDelay(), 0.1f * static_cast<float>(i));
        // Health of the kind at difficulty 4: 1 + floor(4 * 0.35).
        EXPECT_EQ(t->CurHealth(), 2);
    }
    // Counts of zero and below must add nothing, so the wall keeps the four children it has.
    LevelCreator_Turret::createTurret_Attach2Surface_WideStrip(Me(), wall, Direction::ToBack, 4, 0);
    LevelCreator_Turret::createTurret_Attach2Surface_WideStrip(Me(), wall, Direction::ToBack, 4, -2);
    EXPECT_EQ(wall->childObjs.size(), 4u);
}

TEST_F(SetPieceCreators, FlipSideTurretsAlternateFacesAtTheCentreOrOneAThirdUp) {
    LevelObject* wall = LevelCreator_InfiniteWalls::createWall_VH(stepper, false, 2.0f, 0.5f);
    // The copy is taken before the call, so drawing from it repeats the numbers that the creator
    // is about to consume.
    RecyclableRandomStates replay = L().randomGenerators;
    LevelCreator_Turret::createTurret_Attach_FlipSides(Me(), 0.0, 0.0f, wall, 0, 3, Mode::OOBBCenter);
    ASSERT_EQ(wall->childObjs.size(), 3u);
    const Direction faces[] = {Direction::ToBack, Direction::ToForward, Direction::ToBack};
    for (std::size_t i = 0; i < 3; ++i) {
        LevelObjectBase* t = wall->childObjs[i];
        // One draw per turret picks its type. The replay has to advance once in each pass, in the
        // order in which the children were made.
        EXPECT_EQ(t->GetOrigObjectRefName(),
                  LevelCreator_Turret::HexagonArrayFlipSideTurretTypes[static_cast<std::size_t>(
                      replay.Range(RandomGenerator::Enemy_2nd, 0, 1))]);
        EXPECT_EQ(t->baseLocalPosition,
                  wall->CalcLocalStackVector(faces[i], t, Direction::ToDown) + wall->GetMeshOOBB().Center());
        const float delay = t->AI_recycle->firstActionDelay();
        // The delay is only checked against its bounds. The replay makes no draw for it, and the
        // slot comparison after the loop shows that the compared streams were not advanced by it
        // either.
        EXPECT_TRUE(delay >= 0.0f && delay <= 3.0f);
    }
    ExpectSameSlots(L().randomGenerators, replay, "three flip-side turrets");

    LevelObject* tri = LevelCreator_Walls::createWall_Triangle(
        stepper, 4.0f, {0.0f, 0.0f}, {0, 0}, ShapeSetup_WallTriangle::TriangleAngle::Angle_Horizontal,
        ShapeSetup_WallTriangle::TriangleHoleSize::None);
    // Two turrets are asked for, but in this centring mode the triangle gets a single one, on the
    // ToBack face.
    LevelCreator_Turret::createTurret_Attach_FlipSides(Me(), 0.0, 0.0f, tri, 0, 2, Mode::TriangleCenter);
    ASSERT_EQ(tri->childObjs.size(), 1u);
    const QORMaths::OOBB_3D_Thin& box = tri->GetMeshOOBB();
    // The height is a third of the way up the bounding box, where the centroid of an upright
    // triangle lies; the centre of the box would be too high.
    EXPECT_EQ(tri->childObjs[0]->baseLocalPosition,
              tri->CalcLocalStackVector(Direction::ToBack, tri->childObjs[0], Direction::ToDown) +
                  engine::Vector3(0.0f, box.Min.y + 0.333f * box.Height(), 0.0f));

    // Without the parent: the draws are made, nothing stands alone.
    const int before = static_cast<int>(AllObjects().size());
    // The triangle's turrets have moved the streams on since the last comparison, so the replay
    // needs a fresh copy here.
    replay = L().randomGenerators;
    LevelCreator_Turret::createTurret_Attach_FlipSides(Me(), 0.0, 0.0f, nullptr, 0, 2, Mode::OOBBCenter);
    replay.Range(RandomGenerator::Enemy_2nd, 0, 1);
    replay.Range(RandomGenerator::Enemy_2nd, 0, 1);
    ExpectSameSlots(L().randomGenerators, replay, "turrets without their parent");
    // The object count is the same as before the call, so no parentless turret was left behind.
    EXPECT_EQ(static_cast<int>(AllObjects().size()), before);
}

TEST_F(SetPieceCreators, ARootEnemyStandsOnItsBorderTurnedAwayFromIt) {
    // With a null parent the enemy becomes a root object, registered as a mover and placed on the
    // border that the direction names. The 3 is its difficulty and the 0.25 the delay of its first
    // action.
    LevelObject* p = LevelCreator_Turret::createAnyParentedEnemy(Me(), "pyramid", Direction::ToLeft, 3, 0.25f,
                                                                 nullptr, engine::Vector3::zero());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->parentObj, nullptr);
    EXPECT_TRUE(LevelObjectBase::activeMoverItems().back() == p);
    EXPECT_FLOAT_EQ(p->GetPosUV().x, -10.0f);
    EXPECT_FALSE(p->IsClampedToTunnel_BROKEN4NonWalls);
    // A roll of -90 degrees turns the up axis to the right, which points from the left border into
    // the section.
    const engine::Quaternion away = engine::Quaternion::Euler(0.0f, 0.0f, -90.0f);
    EXPECT_NEAR(std::abs(engine::Quaternion::Dot(p->baseObjectRotation, away)), 1.0f, 1e-5f);
    EXPECT_EQ(boxes.lastVis.mainColor, ColorSet::Red);
    EXPECT_EQ(boxes.lastVis.laserEdgeColor, ColorSet::Red);
    EXPECT_EQ(p->AI_recycle->firstActionDelay(), 0.25f);
    EXPECT_EQ(p->CurHealth(), 1 + 1);  // 1 + floor(3 * 0.35)
}

TEST_F(SetPieceCreators, FaceSpacingCentresEachObjectInItsShare) {
    struct Case {
        Direction face;
        int index;
        int count;
        float lerp;
    };
    // Each object gets an equal share of the face and stands in the middle of it, so the lerp is
    // (index + 0.5) / count: index 1 of 4 gives 1.5 / 4 = 0.375, and a single object gives 0.5.
    const Case cases[] = {{Direction::ToUp, 0, 4, 0.125f},   {Direction::ToUp, 1, 4, 0.375f},
                          {Direction::ToDown, 2, 4, 0.625f}, {Direction::ToUp, 3, 4, 0.875f},
                          {Direction::ToUp, 0, 1, 0.5f},     {Direction::ToRight, 1, 3, 0.5f},
                          {Direction::ToLeft, 0, 2, 0.25f}};
    for (const Case& c : cases) {
        LevelObject* p = LevelCreator_Turret::createAnyParentedEnemy(Me(), "pyramid", c.face, 0, 0.0f,
                                                                     nullptr, engine::Vector3::zero());
        LevelCreator_Objects::SetupTunnelFacePosBySpacing(Me(), p, c.face, c.index, c.count);
        // Objects on the left and right faces are spread along y over the 8 m radius, the others
        // along x over 10 m.
        const bool side = c.face == Direction::ToLeft || c.face == Direction::ToRight;
        const float along = side ? p->GetPosUV().y : p->GetPosUV().x;
        const float half = side ? 8.0f : 10.0f;
        // Index 0 of 4 on the upper face gives -10 + 20 * 0.125 = -7.5, and index 0 of 2 on the
        // left face gives -8 + 16 * 0.25 = -4.
        EXPECT_NEAR(along, -half + 2.0f * half * c.lerp, 1e-5f) << c.index << " of " << c.count;
    }
}

TEST_F(SetPieceCreators, TowersAndLaserPortsStandOnTheirBorder) {
    // The direction fixes the coordinate across the border and the lerp the one along it: y = 8
    // and x = -10 + 20 * 0.75 = 5.
    LevelObject* tower = LevelCreator_Structures::createStructure_Tower(stepper, Direction::ToUp, 0.75f);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->GetPosUV(), engine::Vector2(5.0f, 8.0f));
    EXPECT_EQ(boxes.lastVis.mainColor, ColorSet::Metallic);
    EXPECT_FALSE(boxes.lastVis.overrideEdge);

    LevelObject* up =
        LevelCreator_Structures::createLaserPorts(Me(), false, true, Direction::ToUp, 0.25f, false);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->GetPosUV(), engine::Vector2(-5.0f, 8.0f));
    LevelObject* left =
        LevelCreator_Structures::createLaserPorts(Me(), false, true, Direction::ToLeft, 0.25f, false);
    // On a side border the same lerp of 0.25 runs along y: -8 + 16 * 0.25 = -4.
    EXPECT_EQ(left->GetPosUV(), engine::Vector2(-10.0f, -4.0f));
    EXPECT_EQ(boxes.lastVis.laserEdgeColor, ColorSet::Brown);
    EXPECT_EQ(left->AI_recycle, nullptr);

    // Counted before the next call, so that the laser wall created along with the ports shows up
    // as exactly one more.
    const std::size_t triggers = ObjectsOfKind("laserwall").size();
    LevelObject* root =
        LevelCreator_Structures::createLaserPorts(Me(), true, false, Direction::ToRight, 0.25f, true);
    ASSERT_NE(root, nullptr);
    // Here the 0.25 does not shift the ports: they stand at the middle of the right border and
    // move by the ping-pong behaviour.
    EXPECT_EQ(root->GetPosUV(), engine::Vector2(10.0f, 0.0f));
    EXPECT_EQ(root->AI_recycle->Actions_Always.front().func, &AISetup::_Move_VH_PingPong);
    ASSERT_EQ(ObjectsOfKind("laserwall").size(), triggers + 1);
    LevelObjectBase* trigger = ObjectsOfKind("laserwall").back();
    EXPECT_EQ(trigger->AI_recycle->Actions_Always.front().func, &AISetup::_LaserBeamBetweenPorts);
}

TEST_F(SetPieceCreators, BonusItemsStandInTheirRangeOrAtAnAngleWithoutSpin) {
    // Both coordinates lie outside 0 to 1, so they are clamped to 1 and 0. The range holds the
    // lower bounds in x and y and the upper ones in z and w, which makes the result (z, y).
    LevelObject* corner = LevelCreator_Objects::createBonus_Item(Me(), "coin", 1.7f, -0.5f);
    ASSERT_NE(corner, nullptr);
    const engine::Vector4 range = corner->GetValidPositionRange(*stepper->myLerper_recycled);
    EXPECT_EQ(corner->GetPosUV(), engine::Vector2(range.z, range.y));
    ASSERT_NE(corner->AI_recycle, nullptr);
    // A list of exactly one action shows that aligning is the item's sole constant behaviour, with
    // no rotation beside it.
    ASSERT_EQ(corner->AI_recycle->Actions_Always.size(), 1u);
    EXPECT_EQ(corner->AI_recycle->Actions_Always.front().func, &AISetup::_Rotate_AlignUp);
    EXPECT_EQ(boxes.lastVis.mainColor, ColorSet::Green);

    // The form with one number takes it as a fraction of a turn, clockwise from the top. The item
    // stands at 0.8 of the radius: 0.8 * 8 = 6.4 at the top and 0.8 * 10 = 8 at a quarter turn.
    LevelObject* upItem = LevelCreator_Objects::createBonus_Item(Me(), "star", 0.0f);
    EXPECT_NEAR(upItem->GetPosUV().x, 0.0f, 1e-5f);
    EXPECT_NEAR(upItem->GetPosUV().y, 6.4f, 1e-5f);
    LevelObject* right = LevelCreator_Objects::createBonus_Item(Me(), "coin", 0.25f);
    EXPECT_NEAR(right->GetPosUV().x, 8.0f, 1e-5f);
    EXPECT_NEAR(right->GetPosUV().y, 0.0f, 1e-5f);
    // An unknown kind yields null, so callers have to check the result.
    EXPECT_EQ(LevelCreator_Objects::createBonus_Item(Me(), "nothing_like_this", 0.25f), nullptr);
}

TEST_F(SetPieceCreators, PracticeTargetSpinsAtALerpOfItsRange) {
    LevelObject* t = LevelCreator_Objects::createTarget_Practice(stepper, 0.25f, 0.75f);
    ASSERT_NE(t, nullptr);
    const engine::Vector4 r = t->GetValidPositionRange(*stepper->myLerper_recycled);
    // The lerps run over the valid range of the target and not over the whole section, so the
    // range is read from the object itself.
    EXPECT_FLOAT_EQ(t->GetPosUV().x, r.x + (r.z - r.x) * 0.25f);
    EXPECT_FLOAT_EQ(t->GetPosUV().y, r.y + (r.w - r.y) * 0.75f);
    EXPECT_EQ(t->AI_recycle->Actions_Always.front().func, &AISetup::_Rotate_VorH);
    EXPECT_EQ(t->AI_recycle->Actions_Always.front().customValues.Frequency(), 200.0f);
}

TEST_F(SetPieceCreators, LaserTriggerIsAStaticLaserWallOfTheGivenWidth) {
    LevelObject* trigger = LevelCreator_Objects::createEvent_Laser(Me(), true, 7.0f);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->GetOrigObjectRefName(), "laserwall");
    EXPECT_EQ(boxes.lastSettings.dim, engine::Vector2(7.0f, 1.0f));
    EXPECT_EQ(boxes.lastSettings.extrusionDepth, 1.0f);
    // Without a lerper on its first location the trigger is not moved along, which is what makes
    // it static.
    EXPECT_EQ(trigger->GetMover()->locs[0]->lerper, nullptr);
}

TEST_F(SetPieceCreators, TurretGroupIsAStandWithATurretMadeWithoutALogic) {
    EXPECT_EQ(EnemyStructureSetups::RefNames(), (std::vector<std::string>{"turret_group"}));
    const std::vector<EnemySetup*>& kindsOfGroup = EnemyStructureSetups::getEnemyStructure("turret_group");
    ASSERT_EQ(kindsOfGroup.size(), 2u);
    EXPECT_EQ(kindsOfGroup[0]->myEnemyRefName, "stand");
    EXPECT_EQ(kindsOfGroup[1]->myEnemyRefName, "turret");

    // The service difficulty differs from 0 on purpose: the stand's 0 further down then proves
    // that the value was not taken from there.
    services.difficulty = 9;  // a logic's difficulty would be 9
    LevelObject* stand = EnemyStructureSetups::CreateStructure("turret_group");
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->GetOrigObjectRefName(), "stand");
    EXPECT_EQ(stand->ownerLogic, nullptr);
    EXPECT_EQ(stand->myDifficulty, 0);
    EXPECT_EQ(stand->parentObj, nullptr);

    const std::uint64_t errors = engine::Log::Count(engine::LogChannel::Objects);
    EXPECT_TRUE(EnemyStructureSetups::getEnemyStructure("no_group").empty());
    EXPECT_EQ(EnemyStructureSetups::CreateStructure("no_group"), nullptr);
    // Each of the two lookups of the unknown name logs one error, and neither fails harder than
    // with an empty list or a null.
    EXPECT_EQ(engine::Log::Count(engine::LogChannel::Objects), errors + 2);
}

}  // namespace
}  // namespace Helixor::objects_test
