// The settings scene's choice of settings (an exact name first, then one differing in case), and the
// game starter's views through the viewport manager: one camera rig per local player on its own layer,
// player 0's camera the main one, rolled back by its viewport's screen rotation, the camera rectangles
// laid out once the rigs are made; the shared root reused and emptied at a second start.
#include <gtest/gtest.h>

#include <string>

#include "app/persistent/config_persistent.h"
#include "app/startup/game_runtime_setup.h"
#include "app/startup/game_setup_and_start.h"
#include "app/startup/game_static_settings.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "gui/screens/game_starter.h"
#include "tests/app/startup_test_fixture.h"
#include "uikit/viewports/viewport_manager.h"

namespace helixor::testing {
namespace {

using QORGame::GameSetupAndStart;
using QORGame::GameStarter;
using QORPersistent::ConfigPersistent;
using QORPersistent::GameRuntimeSetup;
using QORPersistent::GameStaticSettings;
using QORUI::ViewportManager;

// GameStarter and ViewportManager keep static state, so both are reset on either side of a test.
// The rig template puts its camera on a child, not on the root, so the starter has to search the
// rig for it and the layer has to reach below the root.
class GameStartComponents : public StartupTestFixture {
protected:
    void SetUp() override {
        StartupTestFixture::SetUp();
        GameStarter::ResetForTests();
        ViewportManager::ResetForTests();
        engine::Resources::RegisterTemplate("Test/Rig", [](engine::GameObject& root) {
            auto arm = engine::GameObject::Create("Arm");
            arm->transform().SetParent(&root.transform(), false);
            arm->AddComponent<engine::Camera>();
        });
    }
    void TearDown() override {
        ViewportManager::ResetForTests();
        GameStarter::ResetForTests();
        StartupTestFixture::TearDown();
    }
    // A starter made as a scene makes it: fields set before the object wakes.
    void StartGame(int players) {
        // The starter takes the number of players from the saved settings, so the count must be
        // stored before the object wakes.
        ConfigPersistent::saved().localPlayerCount(players);
        auto object = engine::GameObject::Create("GameStarter");
        // Adding the component to an active object would wake it before templateCameraRoot is set.
        // Switching the object on afterwards builds the views at once, so callers need no frame
        // before checking them.
        object->SetActive(false);
        object->AddComponent<GameStarter>().templateCameraRoot = "Test/Rig";
        object->SetActive(true);
    }
    static engine::GameObject* Root() { return engine::World::Instance().Find("Root3DViews"); }
    // Gives null both when the view does not exist and when its camera is gone, so a comparison
    // with Camera::main() needs a live main camera to mean something.
    static engine::Camera* ViewCamera(int view) {
        ViewportManager::PlayerViewport* v = ViewportManager::GetView(view);
        return v != nullptr ? v->viewCamera.Get() : nullptr;
    }
};

// The first two cases hold the same pair in both orders, so the exact name must win by its
// spelling and not by its position. With "quarvel" and "HeliXor" there is no exact match and the
// one differing in case is taken; with "quarvel" alone nothing is set up.
TEST_F(GameStartComponents, TheSettingsNamedExactlyLikeTheGameWinOverOnesDifferingInCase) {
    struct Case {
        std::vector<const char*> children;
        const char* chosen;  // null: none
    };
    const Case cases[] = {{{"HELIXOR", "helixor"}, "helixor"},
                          {{"helixor", "HELIXOR"}, "helixor"},
                          {{"quarvel", "HeliXor"}, "HeliXor"},
                          {{"quarvel"}, nullptr}};
    for (const Case& c : cases) {
        // An earlier case leaves the game initialised, which would spoil the last case, where it
        // must stay uninitialised.
        GameRuntimeSetup::ResetForTests();
        auto scene = engine::GameObject::Create("GameSetupAndStart");
        scene->SetActive(false);  // not woken: only the choice is under test
        for (const char* name : c.children) {
            auto child = engine::GameObject::Create(name);
            child->transform().SetParent(&scene->transform(), false);
            child->AddComponent<GameStaticSettings>();
        }
        scene->AddComponent<GameSetupAndStart>().setupStaticData("helixor");
        EXPECT_EQ(GameRuntimeSetup::IsGameInitialized(), c.chosen != nullptr) << c.children.size();
        if (c.chosen != nullptr) {
            EXPECT_EQ(GameRuntimeSetup::currentGameName(), c.chosen);
        }
        // No frame runs between cases, so the scene object and its children are removed
        // immediately.
        engine::World::Instance().DestroyImmediate(scene.Get());
    }
}

TEST_F(GameStartComponents, EachLocalPlayerGetsARigOnItsLayerAndPlayerZerosCameraIsTheMainOne) {
    // Opened by hand, since no settings object is set up here and the starter makes no views while
    // the game is uninitialised.
    GameRuntimeSetup::IsGameInitialized(true);
    StartGame(2);
    ASSERT_NE(Root(), nullptr);
    EXPECT_TRUE(Root()->isStatic);
    ASSERT_EQ(Root()->transform().childCount(), 2);
    // Two players face each other: viewport 0 is turned by -90 degrees, viewport 1 by 90.
    struct Expected {
        const char* name;
        int layer;
        const char* tag;
        float roll;
        engine::Rect rect;
    };
    // Each roll is the opposite of the viewport's turn: -90 degrees for viewport 0 gives a roll of
    // 90. The rectangles split the screen's width in half, the second starting at x 0.5. Layers 0
    // and 8 are the 3D layers of viewports 0 and 1.
    const Expected expected[] = {{"Player_Camera_Root_0", 0, "MainCamera", 90.0f, {0.0f, 0.0f, 0.5f, 1.0f}},
                                 {"Player_Camera_Root_1", 8, "Untagged", -90.0f, {0.5f, 0.0f, 0.5f, 1.0f}}};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& rig = Root()->transform().GetChild(i)->gameObject();
        EXPECT_EQ(rig.name(), expected[i].name);
        EXPECT_EQ(rig.layer, expected[i].layer);
        ViewportManager::PlayerViewport* view = ViewportManager::GetView(i);
        ASSERT_NE(view, nullptr);
        engine::Camera* camera = view->viewCamera.Get();
        ASSERT_NE(camera, nullptr);
        EXPECT_TRUE(camera->transform().IsChildOf(rig.transform()));
        EXPECT_EQ(camera->gameObject().layer, expected[i].layer) << "the whole rig";
        EXPECT_EQ(camera->gameObject().tag, expected[i].tag);
        // The mask has the single bit of the player's own layer, 1 for layer 0 and 256 for layer
        // 8, so a camera does not draw the other player's rig.
        EXPECT_EQ(camera->cullingMask, 1 << expected[i].layer);
        const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, 0.0f, expected[i].roll);
        // The dot product of two unit quaternions is 1 when they are the same rotation with the
        // same sign; the tolerance takes up rounding.
        EXPECT_NEAR(engine::Quaternion::Dot(camera->transform().localRotation(), turn), 1.0f, 1e-6f);
        EXPECT_EQ(camera->rect, expected[i].rect) << "laid out once the rigs were made";
        // The rig's root is registered with its view, so hiding the view can reach the whole rig.
        ASSERT_EQ(view->hideRoots.size(), 1u);
        EXPECT_EQ(view->hideRoots[0].Get(), &rig);
    }
    EXPECT_EQ(engine::Camera::main(), ViewCamera(0));
}

// The root pointer is kept from the first start to show that the same object is reused. The two
// old rigs must already be gone when the second start returns, as no frame runs before the
// children are counted.
TEST_F(GameStartComponents, ASecondStartReusesTheRootAndKeepsOnlyItsOwnRigs) {
    GameRuntimeSetup::IsGameInitialized(true);
    StartGame(2);
    engine::GameObject* root = Root();
    StartGame(1);
    EXPECT_EQ(Root(), root);
    ASSERT_EQ(root->transform().childCount(), 1);
    EXPECT_EQ(engine::Camera::main(), ViewCamera(0));
    EXPECT_EQ(ViewportManager::ViewportCount(), 1);
}

// A stored count is clamped at both ends: 9 becomes 4 and -3 becomes 0. After the second start the
// root is still there, but empty.
TEST_F(GameStartComponents, ThePlayerCountFromTheSettingsIsKeptToFour) {
    GameRuntimeSetup::IsGameInitialized(true);
    StartGame(9);
    EXPECT_EQ(ViewportManager::ViewportCount(), 4);
    ASSERT_NE(Root(), nullptr);
    EXPECT_EQ(Root()->transform().childCount(), 4);
    StartGame(-3);
    EXPECT_EQ(ViewportManager::ViewportCount(), 0);
    EXPECT_EQ(Root()->transform().childCount(), 0);
}

// The game is left uninitialised on purpose, so even the shared root must not appear.
TEST_F(GameStartComponents, BeforeTheGameIsInitialisedTheStarterMakesNoViews) {
    StartGame(1);
    EXPECT_EQ(Root(), nullptr);
    EXPECT_EQ(ViewportManager::ViewportCount(), 0);
}

}  // namespace
}  // namespace helixor::testing
