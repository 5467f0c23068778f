// The game's starter: after the framework's starter has made the views through the viewport manager,
// viewport 0's camera gets a 45 degree field of view and its carrier (the camera's grandparent, else
// its parent, else the camera) is placed 1.8 up and 5 back, tilted down by 13 degrees; without a
// viewport 0 no camera is touched.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/persistent/config_persistent.h"
#include "app/persistent/file_io.h"
#include "app/persistent/player_manager.h"
#include "app/startup/game_runtime_setup.h"
#include "engine/math/quaternion.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "gui/screens/game_starter_helixor.h"
#include "panel_fixture.h"
#include "uikit/viewports/viewport_manager.h"

namespace gui_test {
namespace {

using Helixor::GameStarter_Helixor;
using QORUI::ViewportManager;

class GameStarterHelixorTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The viewport manager seats its arcade player: the player records live in a folder of the test.
        folder_ =
            std::filesystem::temp_directory_path() / ("helixor-game-starter-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        engine::Application::SetPersistentDataPath(folder_.string());
        QORCore::QORIO::FileIO::ResetForTests();
        QORPersistent::PlayerManager::ResetForTests();
        QORGame::GameStarter::ResetForTests();
        QORPersistent::ConfigPersistent::ResetForTests();
        ViewportManager::ResetForTests();
        // A rig whose camera hangs under a pivot: the rig's root carries it.
        engine::Resources::RegisterTemplate("Test/MenuRigWithPivot", [](engine::GameObject& root) {
            auto pivot = engine::GameObject::Create("Pivot");
            pivot->transform().SetParent(&root.transform(), false);
            auto camera = engine::GameObject::Create("Camera");
            camera->transform().SetParent(&pivot->transform(), false);
            camera->AddComponent<engine::Camera>().fieldOfView = 60.0f;
        });
        // The camera right under the rig's root (as the game's own rig has it): the shared root of the
        // rigs is two levels up.
        engine::Resources::RegisterTemplate("Test/MenuRigFlat", [](engine::GameObject& root) {
            auto camera = engine::GameObject::Create("Camera");
            camera->transform().SetParent(&root.transform(), false);
            camera->AddComponent<engine::Camera>();
        });
    }
    void TearDown() override {
        ViewportManager::ResetForTests();
        QORGame::GameStarter::ResetForTests();
        QORPersistent::ConfigPersistent::ResetForTests();
        QORPersistent::PlayerManager::ResetForTests();
        QORPersistent::GameRuntimeSetup::IsGameInitialized(false);
        PanelTest::TearDown();
        QORCore::QORIO::FileIO::ResetForTests();
        engine::Application::SetPersistentDataPath("");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    GameStarter_Helixor& Start(const std::string& rig) {
        auto object = engine::GameObject::Create("GameStarter");
        object->SetActive(false);
        auto& starter = object->AddComponent<GameStarter_Helixor>();
        starter.templateCameraRoot = rig;
        object->SetActive(true);
        return starter;
    }
    static void ExpectPlaced(const engine::Transform& carrier) {
        const engine::Vector3 at = carrier.localPosition();
        EXPECT_FLOAT_EQ(at.x, 0.0f);
        EXPECT_FLOAT_EQ(at.y, 1.8f);
        EXPECT_FLOAT_EQ(at.z, -5.0f);
        const engine::Quaternion want = engine::Quaternion::Euler(13.0f, 0.0f, 0.0f);
        const engine::Quaternion got = carrier.localRotation();
        EXPECT_NEAR(got.x, want.x, 1e-6f);
        EXPECT_NEAR(got.y, want.y, 1e-6f);
        EXPECT_NEAR(got.z, want.z, 1e-6f);
        EXPECT_NEAR(got.w, want.w, 1e-6f);
    }
    std::filesystem::path folder_;
};

TEST_F(GameStarterHelixorTest, ViewportZerosCameraGets45DegreesAndItsRigIsPlacedAndTilted) {
    QORPersistent::GameRuntimeSetup::IsGameInitialized(true);
    GameStarter_Helixor& starter = Start("Test/MenuRigWithPivot");
    ViewportManager::PlayerViewport* view = ViewportManager::GetView(0);
    ASSERT_NE(view, nullptr);
    engine::Camera* camera = view->viewCamera.Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f);
    ASSERT_NE(starter.camTform, nullptr);
    EXPECT_EQ(starter.camTform, camera->transform().parent()->parent()) << "the rig's root, above the pivot";
    EXPECT_EQ(starter.camTform->gameObject().name(), "Player_Camera_Root_0");
    ExpectPlaced(*starter.camTform);
}

TEST_F(GameStarterHelixorTest, ACameraRightUnderItsRigIsCarriedByTheSharedRootOfTheRigs) {
    QORPersistent::GameRuntimeSetup::IsGameInitialized(true);
    GameStarter_Helixor& starter = Start("Test/MenuRigFlat");
    ASSERT_NE(ViewportManager::GetView(0), nullptr);
    ASSERT_NE(starter.camTform, nullptr);
    EXPECT_EQ(starter.camTform->gameObject().name(), "Root3DViews");
    ExpectPlaced(*starter.camTform);
}

TEST_F(GameStarterHelixorTest, ACameraWithoutParentsIsPlacedItself) {
    QORPersistent::GameRuntimeSetup::IsGameInitialized(true);
    auto cameraObject = engine::GameObject::Create("LoneCamera");
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    // The framework's starter finds no rig template; viewport 0 gets its camera when the viewports are
    // made (the manager's changed event).
    ViewportManager::AddListener(this, [&camera] {
        if (ViewportManager::PlayerViewport* view = ViewportManager::GetView(0))
            view->viewCamera = engine::HandleOf(camera);
    });
    GameStarter_Helixor& starter = Start("");
    ViewportManager::RemoveListener(this);
    EXPECT_EQ(starter.camTform, &camera.transform());
    EXPECT_FLOAT_EQ(camera.fieldOfView, 45.0f);
    ExpectPlaced(camera.transform());
}

TEST_F(GameStarterHelixorTest, WithoutAViewportZeroNoCameraIsTouched) {
    QORPersistent::GameRuntimeSetup::IsGameInitialized(false);  // the framework's starter makes no view
    auto cameraObject = engine::GameObject::Create("SomeCamera");
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    GameStarter_Helixor& starter = Start("Test/MenuRigWithPivot");
    EXPECT_EQ(ViewportManager::GetView(0), nullptr);
    EXPECT_EQ(starter.camTform, nullptr);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 60.0f);
    EXPECT_EQ(engine::World::Instance().Find("Root3DViews"), nullptr);
}

}  // namespace
}  // namespace gui_test
