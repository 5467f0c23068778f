#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/layers.h"
#include "engine/scene/scene_manager.h"
#include "helpers/general/helper_funcs.h"
#include "helpers/general/helpers.h"
#include "helpers/general/physics_helper.h"
#include "helpers/general/self_removing_components.h"
#include "tests/helpers/scene_fixture.h"
#include "tests/support/allocation_counter.h"

using QORHelpers::HelperFuncs;

namespace {

TEST(HelperFuncs, SortsSwapsAndDigits) {
    struct Case {
        int a, b, lo, hi;
    };
    for (const auto& c : {Case{7, 3, 3, 7}, Case{3, 7, 3, 7}, Case{5, 5, 5, 5}, Case{-4, -9, -9, -4}}) {
        int a = c.a, b = c.b;
        HelperFuncs::Sort(a, b);
        EXPECT_EQ(a, c.lo);
        EXPECT_EQ(b, c.hi);
    }
    float x = 3.0f, y = 7.0f;
    HelperFuncs::SortInversed(x, y);
    EXPECT_EQ(x, 7.0f);
    HelperFuncs::Sort(x, y);
    EXPECT_EQ(x, 3.0f);
    engine::Vector2 lo{5.0f, 1.0f}, hi{2.0f, 4.0f};
    HelperFuncs::Sort(lo, hi);
    EXPECT_EQ(lo.x, 2.0f);
    EXPECT_EQ(lo.y, 1.0f);
    EXPECT_EQ(hi.x, 5.0f);
    std::string s1 = "a", s2 = "b";
    HelperFuncs::Swap(s1, s2);
    EXPECT_EQ(s1, "b");

    EXPECT_EQ(HelperFuncs::HexToInt('F'), 15);
    EXPECT_EQ(HelperFuncs::HexToInt('f'), 15);
    EXPECT_EQ(HelperFuncs::HexToInt('g'), -1);
    EXPECT_EQ(HelperFuncs::IntToHex(11), 'b');
    const int counts[][2] = {{0, 1}, {9, 1}, {10, 2}, {12345, 5}, {999999999, 10}};
    for (const auto& c : counts) EXPECT_EQ(HelperFuncs::IntegerToStringCharCount(c[0]), c[1]) << c[0];
    EXPECT_EQ(QORHelpers::PhysicsHelper::Gravity_G, 9.80665f);
}

TEST(HelperFuncs, LayerMasksByName) {
    EXPECT_EQ(HelperFuncs::Layer4GameObjectByName("Ignore"), 2);
    EXPECT_EQ(HelperFuncs::LayerMask4Name("UI"), 1 << 5);
    EXPECT_EQ(HelperFuncs::LayerMask4Name("NoSuchLayer"), -2147483647 - 1);
    EXPECT_EQ(HelperFuncs::maskGround(), 1 << 4);
}

TEST(HelperFuncs, HudStringFitsSixtyFourCharacters) {
    EXPECT_EQ(HelperFuncs::HUDString("Speed ", 12.345f, 1), "Speed 12.3");
    EXPECT_EQ(HelperFuncs::HUDString(2.5f, 0), "3");
    const std::string long_label(60, 'x');
    EXPECT_EQ(HelperFuncs::HUDString(long_label, 1.5f, 1).size(), 63u);
    EXPECT_THROW(HelperFuncs::HUDString(long_label, 123.25f, 2), std::length_error);
}

using Components = helpers_test::SceneFixture;

TEST_F(Components, FixUILayerMaskLeavesUiLayersAlone) {
    auto& onUi = Make("ui");
    onUi.layer = engine::Layers::NameToLayer("UI_Single_2");
    HelperFuncs::FixUILayerMask(onUi);
    EXPECT_EQ(onUi.layer, 12);
    auto& onDefault = Make("default");
    HelperFuncs::FixUILayerMask(onDefault);
    EXPECT_EQ(onDefault.layer, 5);
}

TEST_F(Components, DestroyAfterFramesCountsFromCreation) {
    auto immediate = engine::GameObject::Create("now");
    immediate->AddComponent<QORHelpers::DestroyAfterFrames>(0);
    EXPECT_TRUE(immediate.IsDestroyed());

    auto later = engine::GameObject::Create("later");
    later->AddComponent<QORHelpers::DestroyAfterFrames>(2);  // counts to 1 here
    Frames(1);                                               // counts to 2
    EXPECT_FALSE(later.IsDestroyed());
    Frames(1);  // destroyed on the frame after that
    EXPECT_TRUE(later.IsDestroyed());

    auto stopped = engine::GameObject::Create("stopped");
    auto& countdown = stopped->AddComponent<QORHelpers::DestroyAfterFrames>(2);
    countdown.SetEnabled(false);
    countdown.SetEnabled(true);  // the countdown does not resume
    Frames(5);
    EXPECT_FALSE(stopped.IsDestroyed());
}

// Creates an object carrying DestroyWhenBuild during its first update and looks at it again in its
// late update of the same frame.
class Spawner : public engine::Component {
public:
    void Update() override {
        if (spawned.IsSet()) return;
        spawned = engine::GameObject::Create("editor only");
        spawned->AddComponent<QORHelpers::DestroyWhenBuild>();
    }
    void LateUpdate() override {
        if (checked) return;
        checked = true;
        aliveInLateUpdate = static_cast<bool>(spawned);
    }
    engine::Handle<engine::GameObject> spawned;
    bool checked = false;
    bool aliveInLateUpdate = false;
};

TEST_F(Components, DestroyWhenBuildNeverSurvivesItsFirstFrame) {
    auto host = engine::GameObject::Create("host");
    auto& spawner = host->AddComponent<Spawner>();
    Frames(1);  // the spawner starts and spawns in this frame
    ASSERT_TRUE(spawner.spawned.IsSet());
    EXPECT_TRUE(spawner.aliveInLateUpdate);  // asked for the end of the frame, not at once
    EXPECT_TRUE(spawner.spawned.IsDestroyed());
}

TEST_F(Components, UnloadWithoutASceneNameDestroysOnlyItsObject) {
    auto keeper = engine::GameObject::Create("keeper");
    auto object = engine::GameObject::Create("unloader");
    object->AddComponent<QORHelpers::UnloadMySceneAfterFrames>(2, "");
    Frames(1);
    EXPECT_FALSE(object.IsDestroyed());
    Frames(1);
    EXPECT_TRUE(object.IsDestroyed());
    auto named = engine::GameObject::Create("named");
    named->AddComponent<QORHelpers::UnloadMySceneAfterFrames>(1, "SomeScene");  // only one scene loaded
    Frames(1);
    EXPECT_TRUE(named.IsDestroyed());
    EXPECT_FALSE(keeper.IsDestroyed());
}

TEST_F(Components, KillAllNonPersistentsStillCallsBackWithoutAnEmptyScene) {
    engine::SceneManager::ClearRegistry();
    bool called = false;
    QORHelpers::Helpers::KillAllNonPersistents([&called] { called = true; });
    Frames(3);
    EXPECT_TRUE(called);
    QORHelpers::Helpers::GCCollect();
}

}  // namespace
