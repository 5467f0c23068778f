// The small animation components, each on its own clock, at a fixed 1/60 s frame: the credits roll,
// the tilt follower, the gears, the two rotators, the ping-pong scaler and mover, the sideways swing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/persistent/config_persistent.h"
#include "app/startup/device_info.h"
#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/game_hooks.h"
#include "core/tick.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "tests/uikit/uikit_fixture.h"
#include "uikit/animations/anim_credits.h"
#include "uikit/animations/gui_gear_rotator.h"
#include "uikit/animations/gui_z_rotator.h"
#include "uikit/animations/gyro_tilter.h"
#include "uikit/animations/ping_pong.h"
#include "uikit/animations/ui_anchor_anim.h"
#include "uikit/animations/z_rotator.h"
#include "uikit/text/text.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using namespace QORAnimation;

// Steps the animation components frame by frame and compares their fields and transforms with
// values worked out from the frame length. The frame loop, saved settings, sensor readings and
// time scale are static state shared between tests, so the base fixture resets them around each
// one. A component starts in its first frame, so many tests run one or two frames before taking a
// baseline and then measure only the change from it. The credits tests add a roll and its root on
// top of that fixture.
constexpr float kFrame = 1.0f / 60.0f;

class SmallAnimationsTest : public uikit_test::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        ResetLoop();
        // At 0.1 s this stays above the longest frame run here, 1/30 s, so a limit on the frame's
        // delta cannot clip a step.
        QORCore::GameNeighbours::dMaxDeltaTimePerFrame = 0.1;
        QORPersistent::ConfigPersistent::ResetForTests();
        GyroTilter::ResetForTests();
    }
    void TearDown() override {
        GyroTilter::ResetForTests();
        QORPersistent::ConfigPersistent::ResetForTests();
        // Tests that stop the time scale leave it at zero; without this, scaled clocks would stand
        // still in the tests after them.
        engine::Time::SetTimeScale(1.0f);
        UikitFixture::TearDown();
        ResetLoop();
        QORCore::GameNeighbours::dMaxDeltaTimePerFrame = 2.0 * (1.0 / 60.0);
    }
    // Runs both before and after a test, so neither work registered with the loop nor a pause left
    // by one test reaches the next.
    static void ResetLoop() {
        QORCore::QORThreading2::ExecutionManager::Reset();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        QORCore::Tick::Reset();
        QORCore::Tick::RemPauseMode(QORCore::Tick::GamePaused);
    }
    // The object is created with a RectTransform in place of a plain transform, which is what
    // makes the cast valid. It has no parent, so its anchored position and local rotation start
    // out independent of other objects.
    static engine::RectTransform& Rect(const std::string& name) {
        auto object = engine::GameObject::CreateWith<engine::RectTransform>(name);
        return static_cast<engine::RectTransform&>(object->transform());
    }
    // Euler angles come back in 0 to 360; this maps them to -180 to 180, so 350 reads as -10 and a
    // backward turn can be compared with a negative angle.
    static float ZAngle(const engine::Transform& t) {
        float z = t.localRotation().eulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

// ---- credits ----

class AnimCreditsTest : public SmallAnimationsTest {
protected:
    void SetUp() override {
        SmallAnimationsTest::SetUp();
        root = &Rect("credits root");
        // The component sits on an object other than the root it scrolls, so hiding the root
        // leaves the component's own object active, and destroying the component's object leaves
        // the root to be inspected.
        auto holder = engine::GameObject::Create("credits");
        credits = &holder->AddComponent<AnimCredits>();
        credits->rootText = root;
    }
    // Labels come in child order, which the tests rely on when they pick lines by index.
    std::vector<QORUI::Text*> Labels() const {
        std::vector<QORUI::Text*> out;
        for (engine::Transform* child : root->children())
            if (auto* label = child->gameObject().GetComponent<QORUI::Text>()) out.push_back(label);
        return out;
    }
    static float Y(const QORUI::Text& label) {
        return static_cast<engine::RectTransform&>(label.transform()).anchoredPosition().y;
    }
    engine::RectTransform* root = nullptr;
    AnimCredits* credits = nullptr;
};

TEST_F(AnimCreditsTest, TheRollMakesALabelPerLineAndTwoOneLineGaps) {
    credits->Init();
    const std::vector<QORUI::Text*> labels = Labels();
    ASSERT_EQ(labels.size(), 82u);
    // Title lines carry only their key, as the object's name; name lines show their text.
    EXPECT_EQ(labels[0]->gameObject().name(), "CREDITS_DEVELOPED_BY");
    EXPECT_TRUE(labels[0]->text().empty());
    EXPECT_EQ(labels[0]->fontSizeCode(), QORUI::FontSizeCode::Medium);
    EXPECT_FALSE(labels[1]->text().empty());
    EXPECT_EQ(labels[1]->gameObject().name(), labels[1]->text());
    EXPECT_EQ(labels[1]->fontSizeCode(), QORUI::FontSizeCode::Large);
    EXPECT_EQ(labels[52]->gameObject().name(), "CREDITS_SPECIAL_THANKS_TO");
    EXPECT_EQ(labels[50]->gameObject().name(), "CREDITS_FONT");
    EXPECT_FALSE(labels[0]->raycastTarget());
    EXPECT_EQ(labels[0]->alignment(), engine::TextAnchor::UpperCenter);

    // Medium is 32 pixels, Large 60: a title moves down 1.5 lines before it and 1.1 after it.
    EXPECT_NEAR(Y(*labels[0]), -32.0f * 1.5f, 1e-3f);
    // Offsets add up down the roll: the first title is at -48, the name under it at -48 - 35.2 =
    // -83.2, and the next title at -83.2 - 66 - 48 = -197.2.
    EXPECT_NEAR(Y(*labels[1]), -32.0f * 1.5f - 32.0f * 1.1f, 1e-3f);
    EXPECT_NEAR(Y(*labels[2]), Y(*labels[1]) - 60.0f * 1.1f - 32.0f * 1.5f, 1e-3f);
    // The closing line follows the last name after that name's line and two blank lines of its size.
    EXPECT_NEAR(Y(*labels[81]), Y(*labels[80]) - 3.0f * 60.0f * 1.1f, 1e-3f);
    EXPECT_EQ(labels[81]->fontSizeCode(), QORUI::FontSizeCode::Medium);
}

TEST_F(AnimCreditsTest, TheRollScrollsUpFromBelowAndRestartsWhenShownAgain) {
    credits->Init();
    EXPECT_FALSE(root->gameObject().activeSelf()) << "shown one frame after the scroll starts";
    EXPECT_FLOAT_EQ(root->anchoredPosition().y, -1080.0f);
    Frames(1);
    EXPECT_TRUE(root->gameObject().activeSelf());
    Frames(59);
    // The roll climbs 100 units a second, and the hidden first frame counts too: 60 frames bring
    // it from -1080 to -980.
    EXPECT_NEAR(root->anchoredPosition().y, -1080.0f + 60.0f * kFrame * 100.0f, 1e-2f);
    credits->ShowHide(false);
    EXPECT_FALSE(root->gameObject().activeSelf());
    const float stopped = root->anchoredPosition().y;
    Frames(10);
    EXPECT_FLOAT_EQ(root->anchoredPosition().y, stopped) << "hiding stops the scroll at once";
    credits->ShowHide(true);
    // Showing puts the roll back at the bottom at once instead of resuming from where it stopped.
    EXPECT_FLOAT_EQ(root->anchoredPosition().y, -1080.0f);
    Frames(1);
    EXPECT_NEAR(root->anchoredPosition().y, -1080.0f + kFrame * 100.0f, 1e-2f);
}

TEST_F(AnimCreditsTest, HidingInTheFrameItWasShownKeepsTheRollHidden) {
    credits->Init();
    credits->ShowHide(false);
    // The root appears a frame after the show, so hiding must also cancel that pending step; these
    // frames would reveal one that still ran.
    Frames(3);
    EXPECT_FALSE(root->gameObject().activeSelf());
}

TEST_F(AnimCreditsTest, ADestroyedRollStopsScrolling) {
    credits->Init();
    Frames(2);
    engine::World::Instance().Destroy(&credits->gameObject());
    // Lets the destruction take effect before the baseline is read, so a last scroll step cannot
    // be mistaken for a roll that still runs.
    Frames(1);
    const float y = root->anchoredPosition().y;
    Frames(5);
    EXPECT_FLOAT_EQ(root->anchoredPosition().y, y);
}

TEST_F(AnimCreditsTest, BuildingAgainReplacesTheLabels) {
    credits->Init();
    Frames(1);
    credits->Init();
    // The old labels are counted out only after a frame; had they stayed, there would be 164.
    Frames(1);
    EXPECT_EQ(Labels().size(), 82u);
}

// ---- tilt follower ----

TEST_F(SmallAnimationsTest, WithTheGyroSettingOffTheTiltRootIsHeldAtIdentity) {
    engine::RectTransform& rect = Rect("tilt");
    rect.SetLocalRotation(Quaternion::Euler(0, 0, 30));
    rect.gameObject().AddComponent<GyroTilter>();
    // The readings are not zero, to show that they are ignored while the setting is off and that
    // the starting 30 degrees are overwritten.
    GyroTilter::rotationSpeedReading = Vector3(5, 5, 0);
    Frames(3);
    EXPECT_NEAR(Quaternion::Angle(rect.localRotation(), Quaternion::identity()), 0.0f, 1e-3f);
}

TEST_F(SmallAnimationsTest, WithTheSettingOnAndSilentSensorsTheRootKeepsItsRotation) {
    // With the setting on, zero readings must add no tilt, and the root is left alone rather than
    // forced to identity as in the test above.
    QORPersistent::ConfigPersistent::saved().gyroEffects(1);
    engine::RectTransform& rect = Rect("tilt");
    rect.SetLocalRotation(Quaternion::Euler(0, 0, 30));
    rect.gameObject().AddComponent<GyroTilter>();
    Frames(5);
    EXPECT_NEAR(Quaternion::Angle(rect.localRotation(), Quaternion::Euler(0, 0, 30)), 0.0f, 1e-3f);
    EXPECT_EQ(GyroTilter::currentGyroPosition, Vector3());
}

TEST_F(SmallAnimationsTest, TheTiltEasesTowardsTheReadingsAndIsClampedToItsLimits) {
    engine::RectTransform& rect = Rect("tilt");
    auto& tilter = rect.gameObject().AddComponent<GyroTilter>();
    tilter.forceGyroAlways = true;
    GyroTilter::rotationSpeedReading = Vector3(100, 0.2f, 0);
    GyroTilter::accelerationReading = Vector3(0.2f, 0.1f, 0);
    Frames(2);  // started; one tick ran
    const Vector3 rot = tilter.gyroRot;
    const Vector3 pos = tilter.gyroPos;
    Frames(1);
    // Outside the dead area the rotation eases at 4 per second; inside it the position at 1.
    EXPECT_NEAR(tilter.gyroRot.x - rot.x, (100.0f - rot.x) * 4.0f * kFrame, 1e-2f);
    // Each step covers a share of the remaining distance: with the rotation at 10 and the reading
    // at 100, one frame adds 90 * 4 / 60 = 6.
    EXPECT_NEAR(tilter.gyroPos.x - pos.x, (0.2f - pos.x) * 1.0f * kFrame, 1e-4f);
    EXPECT_NEAR(GyroTilter::currentGyroPosition.x, 2.0f * tilter.gyroPos.x, 1e-6f);
    EXPECT_NEAR(GyroTilter::currentGyroPosition.y, -2.0f * tilter.gyroPos.y, 1e-6f);
    // Two seconds bring the eased rotation close to 100, far past the 20 at which the doubled
    // value meets the limit.
    Frames(120);
    // 100 × strength 2 is held at the 40 degree limit.
    const Vector3 euler = GyroTilter::currentGyroRotation.eulerAngles();
    EXPECT_NEAR(euler.x, 40.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(rect.localRotation(), GyroTilter::currentGyroRotation), 0.0f, 1e-2f);
    GyroTilter::gyroFlip = true;
    Frames(1);
    GyroTilter::gyroFlip = false;
    // The flip acts within one frame, without easing. Euler angles are not negative, so -40 reads
    // as 320.
    EXPECT_NEAR(GyroTilter::currentGyroRotation.eulerAngles().x, 360.0f - 40.0f, 1e-2f);
}

// ---- gears and rotators ----

TEST_F(SmallAnimationsTest, TheLinkedGearTurnsBackByTheTeethRatioOnAFixedStepPerFrame) {
    engine::RectTransform& gear = Rect("gear");
    engine::RectTransform& linked = Rect("linked");
    auto& rotator = gear.gameObject().AddComponent<GUI_GearRotator>();
    rotator.linkedGear = &linked;
    rotator.myTeethCount = 10;
    rotator.linkedTeethCount = 20;
    rotator.linkedAngleOffset = 10.0f;
    Frames(1);  // started
    const float start = rotator.angle;
    // Frames of any real length advance the gear by the device's frame time for its rate.
    for (int i = 0; i < 30; ++i) engine::World::Instance().RunFrame(i % 2 == 0 ? 1.0 / 30.0 : 1.0 / 90.0);
    // With a frame time of 1/60 s, thirty frames turn the gear 50 degrees. The uneven frames
    // really last 15/30 + 15/90 = 0.667 s, so a gear that followed real time would turn 66.7.
    const float step = static_cast<float>(QORCore::DeviceInfo::dFrameTimeForFPS) * 100.0f;
    EXPECT_NEAR(rotator.angle - start, 30.0f * step, 1e-3f);
    EXPECT_NEAR(ZAngle(gear), rotator.angle, 1e-3f);
    // Ten teeth against twenty give the ratio 0.5, and the offset is added before scaling: at an
    // angle of 50 the linked gear stands at -30.
    EXPECT_NEAR(ZAngle(linked), -0.5f * (10.0f + rotator.angle), 1e-3f);
    // Enough further frames to carry the angle past a full turn, so the range check sees the wrap.
    Frames(300);
    EXPECT_GE(rotator.angle, 0.0f);
    EXPECT_LT(rotator.angle, 360.0f) << "wrapped";
}

TEST_F(SmallAnimationsTest, AGearLinkedToOneWithoutTeethLeavesItAndSaysSoOnce) {
    engine::RectTransform& gear = Rect("gear");
    engine::RectTransform& linked = Rect("linked");
    auto& rotator = gear.gameObject().AddComponent<GUI_GearRotator>();
    rotator.linkedGear = &linked;
    rotator.myTeethCount = 10;
    // Drops messages from the setup, so the count covers only the five frames: one message in all,
    // not one a frame.
    log.clear();
    Frames(5);
    EXPECT_EQ(linked.localRotation(), Quaternion::identity());
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SmallAnimationsTest, AtTimeScaleZeroTheEngineRotatorStopsAndTheGuiRotatorTurns) {
    engine::RectTransform& plain = Rect("plain");
    engine::RectTransform& gui = Rect("gui");
    auto& z = plain.gameObject().AddComponent<ZRotator>();
    auto& g = gui.gameObject().AddComponent<GUI_ZRotator>();
    // One frame to start and sixty to turn for a second. The tolerances are a little over one
    // frame's step, 0.17 and 1.67 degrees, so it does not matter whether the starting frame turns
    // too.
    Frames(61);
    EXPECT_NEAR(z.angle, 10.0f, 0.2f) << "10 degrees per second at the default speed";
    EXPECT_NEAR(ZAngle(plain), z.angle, 1e-3f);
    EXPECT_NEAR(g.angle, 100.0f, 2.0f) << "100 degrees per second";
    engine::Time::SetTimeScale(0.0f);
    const float zBefore = z.angle, gBefore = g.angle;
    Frames(30);
    EXPECT_EQ(z.angle, zBefore);
    // Half a second at 100 degrees per second: this rotator's clock ignores the time scale.
    EXPECT_NEAR(g.angle - gBefore, 50.0f, 0.5f);
}

// ---- ping-pong ----

TEST_F(SmallAnimationsTest, TheScalerRunsFourCyclesASecondBetweenItsRangeEnds) {
    engine::RectTransform& rect = Rect("scaler");
    auto& scaler = rect.gameObject().AddComponent<PiingPongScaler>();
    auto mover = engine::GameObject::Create("mover");
    auto& move = mover->AddComponent<PingPongMover>();
    move.startPosition = Vector3(0, 0, 0);
    move.endPosition = Vector3(10, 20, 0);
    struct Case {
        int frame;   // after this many frames of scaling
        float wave;  // the triangle wave of time 4 × seconds
    };
    // The wave has a period of 1 and peaks at 1 halfway. Frame 6 is time 0.4 and gives 0.8 on the
    // way up, frame 9 is time 0.6 and gives 0.8 on the way down, and frame 15 is time 1.0, back at
    // 0.
    const Case cases[] = {{3, 0.4f}, {6, 0.8f}, {9, 0.8f}, {12, 0.4f}, {15, 0.0f}, {18, 0.4f}};
    Frames(1);  // started (this frame already scaled once)
    int done = 1;
    for (const Case& c : cases) {
        // Case frames are counted from the start, so only the difference from the frames already
        // run is added.
        Frames(c.frame - done);
        done = c.frame;
        const float expected = 0.2f + (4.0f - 0.2f) * c.wave;
        EXPECT_NEAR(rect.localScale().x, expected, 1e-3f) << "frame " << c.frame;
        EXPECT_NEAR(rect.localScale().y, expected, 1e-3f);
        EXPECT_NEAR(move.transform().localPosition().y, 20.0f * c.wave, 1e-3f) << "frame " << c.frame;
    }
    // The time keeps growing past a cycle: 18 frames make 1.2, not 0.2.
    EXPECT_NEAR(scaler.time, 18.0f * kFrame * 4.0f, 1e-4f);
    engine::Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_NEAR(scaler.time, 18.0f * kFrame * 4.0f, 1e-4f) << "stopped with the time scale";
}

// ---- sideways swing ----

TEST_F(SmallAnimationsTest, TheSwingTakesThreeXValuesWithTwoStepsAndManyWithout) {
    struct Case {
        int steps;
        std::size_t distinct;
    };
    for (const Case& c : {Case{2, 3u}, Case{0, 20u}}) {
        engine::RectTransform& rect = Rect("swing");
        // The starting x sets the reach of the swing, 120 to either side, so it is placed before
        // the component is added; y must stay untouched.
        rect.SetAnchoredPosition(Vector2(120.0f, 7.0f));
        auto& anim = rect.gameObject().AddComponent<QORUI::Components::UIAnchorAnim>();
        anim.quantizedPositions = c.steps;
        std::set<float> xs;
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            // Rounding to a thousandth keeps float noise from counting as further positions.
            xs.insert(std::round(rect.anchoredPosition().x * 1000.0f) / 1000.0f);
            EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 7.0f);
            EXPECT_LE(std::abs(rect.anchoredPosition().x), 120.0f + 1e-3f);
        }
        if (c.steps == 2) {
            // Two steps cut the range from -120 to 120 into halves, which leaves the two ends and
            // the middle.
            EXPECT_EQ(xs, (std::set<float>{-120.0f, 0.0f, 120.0f}));
        } else {
            EXPECT_GT(xs.size(), c.distinct);
        }
        // Removes this swing so that it does not keep running during the next case's frames.
        engine::World::Instance().Destroy(&rect.gameObject());
    }
}

}  // namespace
