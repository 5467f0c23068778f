// Behaviours driving real level objects through the pose: a rolling wall and a spinning coin.
#include <gtest/gtest.h>

#include "objects/behaviours/ai_setups.h"
#include "tests/objects/objects_test_support.h"

namespace Helixor::objects_test {
namespace {

using engine::Quaternion;

class BehaviourPose : public ObjectsFixture {
protected:
    // Runs `frames` updates of 1/60 s after the first evaluation, the player far behind.
    void Run(int frames) {
        game.MoveTo({0, 0, -100.0f});
        game.MoveTo({0, 0, -100.0f});
        LevelObjectBase::FinishAllNewlyCreatedObjects();
        for (int i = 0; i < frames; ++i) {
            NextFrame();
            RunPasses(1.0f / 60.0f);
        }
    }
};

TEST_F(BehaviourPose, AWallRollingAtMinusThirtyReads330AfterOneSecondAnd300AfterTwo) {
    LevelObject* wall = LevelObjectBase::CreateRootItem("wall_bars", nullptr);
    AISetups::init_RotateWallZ(wall, nullptr, AISetups::init_RotateWallZ_S(-30.0f));
    Run(60);
    EXPECT_NEAR(wall->GetCurrentFrameData().lastOrientation.eulerAngles().z, 330.0f, 0.05f);
    Run(60);
    EXPECT_NEAR(wall->GetCurrentFrameData().lastOrientation.eulerAngles().z, 300.0f, 0.05f);
}

TEST_F(BehaviourPose, ACoinSpinsAboutYThenRollsUpFromTheLeftAtItsCrossSectionPlace) {
    LevelObject* coin = LevelObjectBase::CreateRootItem("coin", nullptr);
    coin->SetPosUV(-1.0f, 0.0f);
    AISetups::init_Rotator_VorH(coin, nullptr, AISetups::init_Rotator_VorH_S(0, true, 300.0f, 0.0f));
    AISetups::init_AngleAlign_Free(coin, nullptr, AISetups::init_AngleAlign_S(0.0f));
    Run(90);
    Quaternion expected = Quaternion::Euler(0, 0, -270.0f) * Quaternion::Euler(0, 90.0f, 0);
    EXPECT_LT(Quaternion::Angle(coin->GetCurrentFrameData().lastOrientation, expected), 0.1f);
    // Multiplying from the right instead would give a different pose.
    Quaternion wrongSide = Quaternion::Euler(0, 90.0f, 0) * Quaternion::Euler(0, 0, -270.0f);
    EXPECT_GT(Quaternion::Angle(coin->GetCurrentFrameData().lastOrientation, wrongSide), 10.0f);
    // The coin stays where its locator puts it.
    EXPECT_NEAR(coin->GetCurrentFrameData().lastEvaluatedWPos.x, -1.0f, 1e-5f);
}

}  // namespace
}  // namespace Helixor::objects_test
