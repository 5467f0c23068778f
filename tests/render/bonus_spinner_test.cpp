// The bonus spinner: 10 x its rates in degrees per second about the local axes, on the real frame time
// (also while the game is paused), and still once disabled.
#include <gtest/gtest.h>

#include "core/tick.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "render/anim_rotate_bonus.h"
#include "tests/render/frame_loop_fixture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

class BonusSpinner : public render_test::FrameLoopTest {
protected:
    // The turn since `from`, in degrees, and its axis in the object's local frame.
    static float TurnDegrees(const Quaternion& from, const Quaternion& to, Vector3& axis) {
        const Quaternion delta = Quaternion::Inverse(from) * to;
        float angle = 0.0f;
        delta.ToAngleAxis(angle, axis);
        return angle;
    }
};

TEST_F(BonusSpinner, ItTurnsTenTimesItsRatePerRealSecondAlsoWhilePaused) {
    for (bool paused : {false, true}) {
        engine::Handle<engine::GameObject> bonus = engine::GameObject::Create("bonus");
        bonus->transform().SetLocalRotation(Quaternion::Euler(30.0f, 0.0f, 0.0f));
        auto& spinner = bonus->AddComponent<Helixor::AnimRotateBonus>();
        spinner.angles = Vector3(0.0f, 2.2f, 0.0f);
        Frames(2);  // registered, and its first turn made
        if (paused) QORCore::Tick::SetPauseMode(QORCore::Tick::GamePaused);
        const Quaternion start = bonus->transform().localRotation();
        Frames(60);
        Vector3 axis;
        EXPECT_NEAR(TurnDegrees(start, bonus->transform().localRotation(), axis), 22.0f, 1e-3f) << paused;
        EXPECT_NEAR(axis.y, 1.0f, 1e-4f) << paused;  // about its own y, not the world's
        QORCore::Tick::RemPauseMode(QORCore::Tick::GamePaused);

        spinner.SetEnabled(false);
        const Quaternion stopped = bonus->transform().localRotation();
        Frames(10);
        const Quaternion after = bonus->transform().localRotation();
        EXPECT_EQ(after.x, stopped.x);
        EXPECT_EQ(after.y, stopped.y);
        EXPECT_EQ(after.w, stopped.w);
        engine::World::Instance().DestroyImmediate(bonus.Get());
    }
}

TEST_F(BonusSpinner, TheDefaultRatesTurnAboutAllThreeAxes) {
    engine::Handle<engine::GameObject> bonus = engine::GameObject::Create("bonus");
    bonus->AddComponent<Helixor::AnimRotateBonus>();
    Frames(1);
    const Quaternion start = bonus->transform().localRotation();
    Frames(1);
    const Quaternion step = Quaternion::Inverse(start) * bonus->transform().localRotation();
    const float t = 10.0f / 60.0f;
    const Quaternion want = Quaternion::Euler(1.13f * t, 2.2f * t, 2.89f * t);
    EXPECT_NEAR(step.x, want.x, 1e-6f);
    EXPECT_NEAR(step.y, want.y, 1e-6f);
    EXPECT_NEAR(step.z, want.z, 1e-6f);
}

}  // namespace
