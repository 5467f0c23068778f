// The effect testers: the flare tester's request and its new group after being switched off and on, the
// ticker, the laser beam with and without a tester beside it, the spiral's points, and the helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "devtools/effect_testers.h"
#include "effects/flares/flare_groups.h"
#include "effects/flares/flare_manager.h"
#include "effects/volume_lasers/volume_laser.h"
#include "effects/volume_lasers/volume_laser_manager.h"
#include "engine/math/quaternion.h"
#include "engine/render/gl_material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "maths/geometry/view_services.h"
#include "render/lumo_material_setups.h"
#include "tests/devtools/dev_fixture.h"

namespace {

using Helixor::Debugging::debugFlareTester;
using Helixor::Debugging::debugFlareUpdator;
using Helixor::Debugging::debugLassrBeam;
using Helixor::Debugging::debugSpiral;

// The extent is 2 * tan(angle / 2) * distance: 90 degrees at distance 1 gives 2 * 1 * 1 = 2, and
// 60 degrees at distance 3 gives 2 * 0.5774 * 3, about 3.464. The result is square, with no aspect
// ratio in it.
TEST(EffectTesterHelpers, TheSizeAtADistanceIsTheViewsExtentThere) {
    const engine::Vector2 square = debugFlareTester::sizeAtDistance(90.0f, 1.0f);
    EXPECT_FLOAT_EQ(square.x, 2.0f);
    EXPECT_FLOAT_EQ(square.y, 2.0f);
    EXPECT_NEAR(debugFlareTester::sizeAtDistance(60.0f, 3.0f).x, 2.0f * std::tan(0.5235988f) * 3.0f, 1e-5f);
}

class EffectTesters : public devtools_test::DevRenderTest {
protected:
    // The device starts before the materials are warmed up and before any test creates one. Flares
    // and lasers take the camera from separate places, so both are told of it.
    void SetUp() override {
        DevRenderTest::SetUp();
        StartDevice(64, 64);
        QORRendering::LumoMaterialSetups::Warmup();
        cameraObject = engine::GameObject::Create("ViewCamera");
        cameraObject->transform().SetPosition({0, 0, -3});
        camera = &cameraObject->AddComponent<engine::Camera>();
        camera->nearClipPlane = 0.2f;
        camera->farClipPlane = 100.0f;
        QORMaths::ViewServices::SetGameCamera(camera);
        Helixor::VolumeLaserManager::SetProjectionCamera(camera);
        // Ticks the flare manager; without it, a group that a tester has released would not be
        // recycled.
        engine::GameObject::Create("Ticker")->AddComponent<debugFlareUpdator>();
    }
    engine::Handle<engine::GameObject> cameraObject;
    engine::Camera* camera = nullptr;
};

TEST_F(EffectTesters, TheTesterAsksForANearClipLaserGroupInItsColourEveryFrame) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("Tester");
    object->transform().SetPosition({0.5f, 0.0f, 1.0f});
    // The tester copies its colour into the request when it is activated, so the fields are set
    // while the object is inactive. The group's name and colour are there before any frame has
    // run; position, scale and brightness follow with the first update.
    object->SetActive(false);
    auto& tester = object->AddComponent<debugFlareTester>();
    tester.color = QORHelpers::ColorSet::Aqua;
    tester.testGroupScale = 2.0f;
    tester.testGroupBrightness = 0.7f;
    object->SetActive(true);
    EXPECT_EQ(tester.updateClip.groupTypeName, "nearcliplaser");
    EXPECT_EQ(tester.updateClip.overrideColor_maybe_not_used, QORHelpers::ColorSet::Aqua);
    Frames(1);
    // An id of 0 stands for no group.
    EXPECT_NE(tester.FlareGroupClip_ID, 0);
    EXPECT_EQ(tester.updateClip.wpos, engine::Vector3(0.5f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(tester.updateClip.groupGlobalScale, 2.0f);
    EXPECT_FLOAT_EQ(tester.updateClip.groupBrightness, 0.7f);
    // The object is not rotated, so its forward axis is (0, 0, 1), and the fading value must match
    // the one worked out from that axis and the view camera.
    const float dot = Helixor::Flares::FlareUpdateSettings::CalcDot({0.5f, 0.0f, 1.0f}, {0, 0, 1},
                                                                    Helixor::Flares::FlareManager::ViewCam());
    EXPECT_FLOAT_EQ(tester.updateClip.camDirectionDotForFading_ONE_No_Fading, dot);
    const int first = tester.FlareGroupClip_ID;
    Frames(3);
    EXPECT_EQ(tester.FlareGroupClip_ID, first) << "the same group, updated";
    EXPECT_NE(Helixor::Flares::FlareGroups::AliveGroup(first), nullptr);
}

// Switching off gives the group up at once and sets the id to 0. Switching on asks for nothing by
// itself: the next update does, and it gets a new id instead of the old group back.
TEST_F(EffectTesters, SwitchedOffAndOnTheTesterReleasesItsGroupAndTakesANewOneTheFrameAfter) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("Tester");
    auto& tester = object->AddComponent<debugFlareTester>();
    Frames(2);
    const int first = tester.FlareGroupClip_ID;
    ASSERT_NE(first, 0);
    tester.SetEnabled(false);
    EXPECT_EQ(tester.FlareGroupClip_ID, 0);
    tester.SetEnabled(true);
    EXPECT_EQ(tester.FlareGroupClip_ID, 0) << "no group until its next update";
    Frames(1);
    EXPECT_NE(tester.FlareGroupClip_ID, 0);
    EXPECT_NE(tester.FlareGroupClip_ID, first);
    EXPECT_EQ(Helixor::Flares::FlareGroups::AliveGroup(first), nullptr) << "the ticker recycled the old one";
}

TEST_F(EffectTesters, TheBeamRunsAlongTheObjectsForwardAxisInTheTestersColour) {
    // This beam has no tester on its object. It makes no laser and logs one message, so the count
    // of active lasers below comes from the other beam alone.
    engine::Handle<engine::GameObject> lonely = engine::GameObject::Create("Lonely");
    auto& alone = lonely->AddComponent<debugLassrBeam>();
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("Beam");
    object->transform().SetPosition({0, 1, 2});
    object->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    object->SetActive(false);
    object->AddComponent<debugFlareTester>().color = QORHelpers::ColorSet::Red;
    auto& beam = object->AddComponent<debugLassrBeam>();
    beam.length = 3.0f;
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(alone.laser, nullptr);
    EXPECT_EQ(Mentions("debugLassrBeam 'Lonely': no debugFlareTester beside it"), 1);
    ASSERT_NE(beam.laser, nullptr);
    EXPECT_EQ(beam.laser->clipMode, Helixor::VolumeLaser::ClippingMode::ClipAll);
    EXPECT_EQ(Helixor::VolumeLaser::ActiveCount(), 1);
    // Destroyed immediately, so the laser must be back in its pool without another frame being
    // run.
    engine::World::Instance().DestroyImmediate(&object->transform().gameObject());
    EXPECT_EQ(Helixor::VolumeLaser::ActiveCount(), 0) << "back to its pool";
}

TEST_F(EffectTesters, TheSpiralTurnsStepByStepAndAnEmptyOneHandsOverAnEmptyList) {
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("Spiral");
    object->SetActive(false);
    auto& line = object->AddComponent<Helixor::LineRenderer2D_GPU>();
    line.lineMaterial = engine::GLMaterial::Create("line_strip_gpu").Get();
    // 360 points joined in a strip need 359 segments, so 400 leaves room for them.
    line.maxQuadCount = 400;
    auto& spiral = object->AddComponent<debugSpiral>();
    spiral.camToLookAt = engine::HandleOf(*camera);
    spiral.line2D = engine::HandleOf(line);
    object->SetActive(true);
    Frames(1);
    ASSERT_EQ(spiral.points().size(), 360u);
    const engine::Vector3 first = engine::Quaternion::Euler(5.0f, 0.0f, 1.1f) * engine::Vector3::forward();
    EXPECT_LT((spiral.points()[0] - first).magnitude(), 1e-6f) << "radius cos(0) = 1, angle 0";
    float angle = 0.0f;
    // Each step is smaller than the one before: about 7 for the first point, 0.1 for the 70th. The
    // sum is built in single precision and in the same order as the steps, because another order
    // could round differently.
    for (int i = 0; i < 360; ++i) angle += 0.099999994f / ((static_cast<float>(i) + 1.0f) / 70.0f);
    EXPECT_FLOAT_EQ(spiral.angle, angle);
    // A rotation keeps a vector's length, so the distance from the origin is the radius without
    // its sign: cos(33 / 22) = cos(1.5), about 0.071.
    EXPECT_NEAR(spiral.points()[33].magnitude(), std::fabs(std::cos(33.0f / 22.0f)), 1e-5f);
    // The line holds a pointer to the spiral's own list, not a copy, so that list has to stay in
    // place while the line draws from it.
    EXPECT_EQ(line.worldPoints, &spiral.points());
    ASSERT_NE(line.DrawnMesh(), nullptr);
    EXPECT_GT(line.DrawnMesh()->vertexCount(), 0);

    spiral.samples = 0;
    spiral.createSpiral();
    EXPECT_TRUE(spiral.points().empty());
    EXPECT_EQ(line.worldPoints, &spiral.points()) << "handed over all the same";
}

// The camera stands at z = -3 and looks along +z, so the near plane is at -3 + 0.2 = -2.8 and the
// far plane at -3 + 100 = 97. The top is tan(30 degrees) * 100, about 57.7; the fixture sets no
// field of view, so this rests on a default of 60 degrees.
TEST_F(EffectTesters, TheFrustumBoxHoldsTheCamerasEightCorners) {
    const engine::Bounds box = debugFlareTester::CalcFrustumBounds(*camera);
    EXPECT_NEAR(box.max().z, 97.0f, 0.01f) << "the far plane, 100 in front of z = -3";
    EXPECT_NEAR(box.min().z, -2.8f, 0.01f);
    EXPECT_NEAR(box.max().y, std::tan(0.5235988f) * 100.0f, 0.05f);
}

}  // namespace
