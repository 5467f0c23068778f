// The UI line manager's published values (first values kept, the width scale while below 1, the GUI
// camera at start, the line parent cleared, the material wrapper) and the 3D-to-UI aligner.
#include <gtest/gtest.h>

#include "app/startup/game_runtime_setup.h"
#include "engine/platform/screen.h"
#include "engine/render/recording_mesh.h"
#include "game/camera_controller.h"
#include "render/lumo_material.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/ui_test_scene.h"
#include "uikit/layout/engine_ui_3d_to_ui_aligner.h"
#include "uikit/layout/engine_ui_hud_aligner.h"
#include "uikit/layout/engine_ui_manager.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using QORPersistent::GameRuntimeSetup;
using QORUI::EngineUI_Manager;

// The manager publishes its values through statics that outlive any scene, so each test starts and
// ends by resetting them. Manager may be called several times in one test to play the part of
// later scenes.
class LineManagerTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        EngineUI_Manager::ResetForTests();
        GameRuntimeSetup::guiCamera(nullptr);
        previous = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend);
    }
    void TearDown() override {
        // The statics and the shared camera are cleared before the scene is destroyed, as they
        // point to objects in it. The earlier mesh backend comes back last, once nothing in the
        // scene can still use the recording one.
        EngineUI_Manager::ResetForTests();
        GameRuntimeSetup::guiCamera(nullptr);
        SceneTest::TearDown();
        engine::MeshBackend::SetCurrent(previous);
    }
    // A manager whose editor fields are set before it wakes, as a scene builder does.
    EngineUI_Manager& Manager(float widthScale, engine::Camera* camera = nullptr,
                              engine::Material* material = nullptr, engine::Transform* lineRoot = nullptr) {
        auto object = engine::GameObject::Create("EngineUI_Manager");
        // The object is inactive while the component is added, so waking, which publishes the
        // fields, waits for the SetActive call at the end. Work done at start comes later still,
        // in the next frame.
        object->SetActive(false);
        auto& manager = object->AddComponent<EngineUI_Manager>();
        manager.globalWidthScale = widthScale;
        manager.cam3D = engine::Handle<engine::Camera>::From(camera);
        manager.lineMaterial = engine::Handle<engine::Material>::From(material);
        manager.rootForLineObjects = lineRoot;
        object->SetActive(true);
        return manager;
    }
    engine::RecordingMeshBackend backend;
    engine::MeshBackend* previous = nullptr;
};

TEST_F(LineManagerTest, TheWidthScaleIsTakenOnlyWhileBelowOne) {
    struct Case {
        float first, second, expected;
    };
    // The test against 1 is made on the editor value, and the published scale is a hundredth of
    // it. So 150 stays and gives 1.5; 0.5 is below 1 and gives way to 150; 1.0 is not below 1, so
    // it stays and gives 0.01.
    const Case cases[] = {{150.0f, 80.0f, 1.5f}, {0.5f, 150.0f, 1.5f}, {1.0f, 150.0f, 0.01f}};
    for (const Case& c : cases) {
        // Without this reset the first case's value would stand and decide the later ones.
        EngineUI_Manager::ResetForTests();
        Manager(c.first);
        Frames(1);
        Manager(c.second);
        Frames(1);
        EXPECT_FLOAT_EQ(EngineUI_Manager::WidthScale(), c.expected) << c.first << " then " << c.second;
    }
}

TEST_F(LineManagerTest, AnEmptyEditorCameraTakesTheGuiCameraAtStart) {
    engine::Camera& gui = ui_test::MakeGuiCamera("gui");
    GameRuntimeSetup::guiCamera(&gui);
    EngineUI_Manager& manager = Manager(100.0f);
    // Waking with an empty camera field publishes none; the GUI camera is taken at start, which
    // the next frame runs.
    EXPECT_EQ(EngineUI_Manager::Cam3D(), nullptr) << "nothing before start";
    Frames(1);
    EXPECT_EQ(EngineUI_Manager::Cam3D(), &gui);
    EXPECT_EQ(manager.cam3D.Get(), &gui);
    EXPECT_TRUE(EngineUI_Manager::IsInitialized());
}

TEST_F(LineManagerTest, TheFirstValuesStayForTheWholeRun) {
    engine::Camera& editorCamera = ui_test::MakeGuiCamera("editor");
    engine::Camera& gui = ui_test::MakeGuiCamera("gui");
    GameRuntimeSetup::guiCamera(&gui);
    engine::Material* lines = backend.CreateMaterial("ui_lines");
    auto lineRoot = engine::GameObject::Create("line root");
    Manager(100.0f, &editorCamera, lines, &lineRoot->transform());
    Frames(1);
    // The editor's camera was published at creation; the GUI camera at start replaced only the field.
    EXPECT_EQ(EngineUI_Manager::Cam3D(), &editorCamera);
    ASSERT_NE(EngineUI_Manager::LumoMat(), nullptr);
    EXPECT_EQ(EngineUI_Manager::LumoMat()->material0(), lines);
    EXPECT_EQ(EngineUI_Manager::LumoMat()->_autoUpdateFlag0, QORRendering::AutoUpdateFlags::None);
    // Kept to show below that a second manager leaves the same wrapper in place and doesn't make a
    // new one.
    QORRendering::LumoMaterial* wrapper = EngineUI_Manager::LumoMat();

    engine::Camera& other = ui_test::MakeGuiCamera("other");
    auto otherRoot = engine::GameObject::Create("other root");
    // This material has the same name but is another object, so the pointer comparison below can
    // tell which one is published.
    Manager(100.0f, &other, backend.CreateMaterial("ui_lines"), &otherRoot->transform());
    Frames(1);
    EXPECT_EQ(EngineUI_Manager::Cam3D(), &editorCamera);
    EXPECT_EQ(EngineUI_Manager::LineMaterial(), lines);
    EXPECT_EQ(EngineUI_Manager::RootForLineObjects(), &lineRoot->transform());
    EXPECT_EQ(EngineUI_Manager::LumoMat(), wrapper);
}

TEST_F(LineManagerTest, CreationClearsItsOwnLineParentAndNoMaterialMakesNoWrapper) {
    // Gives a parent the stated number of child objects, standing for lines left over from earlier
    // use.
    const auto lines = [](engine::Transform& root, int count) {
        for (int i = 0; i < count; ++i) engine::GameObject::Create("line")->transform().SetParent(&root);
    };
    auto lineRoot = engine::GameObject::Create("line root");
    lines(lineRoot->transform(), 3);
    Manager(100.0f, nullptr, nullptr, &lineRoot->transform());
    // The children are counted after a frame, when their destruction has been carried out.
    Frames(1);
    EXPECT_EQ(lineRoot->transform().childCount(), 0);
    // The wrapper exists only where a material was given, so readers of LumoMat must allow for
    // null.
    EXPECT_EQ(EngineUI_Manager::LumoMat(), nullptr);

    // A later scene's manager clears the parent it was given; the published one keeps its new lines.
    lines(lineRoot->transform(), 2);
    auto laterRoot = engine::GameObject::Create("later line root");
    lines(laterRoot->transform(), 4);
    Manager(100.0f, nullptr, nullptr, &laterRoot->transform());
    Frames(1);
    EXPECT_EQ(laterRoot->transform().childCount(), 0);
    // Clearing follows the manager's own field, not the published parent: the two new lines
    // survive though RootForLineObjects still names their parent.
    EXPECT_EQ(lineRoot->transform().childCount(), 2);
    EXPECT_EQ(EngineUI_Manager::RootForLineObjects(), &lineRoot->transform());

    // A manager without a parent of its own clears nothing.
    Manager(100.0f);
    Frames(1);
    EXPECT_EQ(lineRoot->transform().childCount(), 2);
}

// ---- the aligner ----

class AlignerTest : public scene_test::SceneTest {
protected:
    // The aligner is given a 100 x 100 rect on a 1920 x 1080 canvas to follow, but no player
    // camera; a test adds one through PlayerCamera when it needs it.
    void SetUp() override {
        SceneTest::SetUp();
        engine::Screen::SetSize(1920, 1080);
        engine::Camera& gui = ui_test::MakeGuiCamera();
        canvas = &ui_test::MakeCanvas(&gui);
        hud = &ui_test::AddGraphic<QORUI::EngineUI_HUD_Aligner>("spot", canvas->transform(),
                                                                Vector2(-400, 200), Vector2(100, 100));
        hud->ImActive = false;  // the HUD aligner's own placement is not under test
        auto object = engine::GameObject::Create("glued");
        aligner = &object->AddComponent<QORUI::EngineUI_3D_To_UI_Aligner>();
        aligner->hudPosition = hud;
    }
    void TearDown() override {
        SceneTest::TearDown();
        engine::Screen::SetSize(1280, 720);
    }
    // A player camera rig as the game builds it: the controller and its view camera's transform.
    engine::Camera& PlayerCamera(Vector3 at) {
        auto rig = engine::GameObject::Create("rig");
        // The rig stays inactive until viewCamTransform is set, so the controller never wakes
        // without its view camera.
        rig->SetActive(false);
        auto& controller = rig->AddComponent<Helixor::CameraController>();
        engine::Camera& camera = ui_test::MakeGuiCamera("view");
        // Passing false keeps the camera's local values instead of its world place, and the next
        // line then sets its position relative to the rig.
        camera.transform().SetParent(&rig->transform(), false);
        camera.transform().SetLocalPosition(at);
        controller.viewCamTransform = &camera.transform();
        rig->SetActive(true);
        return camera;
    }
    engine::Canvas* canvas = nullptr;
    QORUI::EngineUI_HUD_Aligner* hud = nullptr;
    QORUI::EngineUI_3D_To_UI_Aligner* aligner = nullptr;
};

TEST_F(AlignerTest, TheObjectStandsUnderTheRectsLowerLeftCornerAtTheHudDepth) {
    engine::Camera& player = PlayerCamera(Vector3(5, 1, -3));
    Frames(1);
    EXPECT_EQ(aligner->plrCam.Get(), &player);
    // Projecting the object back through the player camera gives its place on screen, 0 to 1 from
    // the lower left, with z as the distance in front of the camera. The rect is centred at (-400,
    // 200), so its corner lies 50 left of and below that, at (-450, 150), or about (0.266, 0.639)
    // here.
    const Vector3 seen = player.WorldToViewportPoint(aligner->transform().position());
    // The spot's lower-left corner: (-450, 150) from the centre of a 1920 x 1080 screen.
    EXPECT_NEAR(seen.x, (960.0f - 450.0f) / 1920.0f, 1e-4f);
    EXPECT_NEAR(seen.y, (540.0f + 150.0f) / 1080.0f, 1e-4f);
    EXPECT_NEAR(seen.z, QORUI::EngineUI_HUD_Aligner::HUD_Z, 1e-4f);
}

TEST_F(AlignerTest, ImActiveOffFreezesTheObjectWhereItIs) {
    PlayerCamera(Vector3());
    Frames(1);
    const Vector3 placed = aligner->transform().position();
    aligner->ImActive = false;
    // The rect moves while the aligner is off. The object must hold still now, and the same move
    // must show once the aligner is on again.
    static_cast<engine::RectTransform&>(hud->transform()).SetAnchoredPosition(Vector2(300, -100));
    Frames(2);
    EXPECT_EQ(aligner->transform().position(), placed);
    aligner->ImActive = true;
    Frames(1);
    EXPECT_NE(aligner->transform().position(), placed);
}

TEST_F(AlignerTest, WithoutAPlayerCameraNothingMovesAndADestroyedOneIsFoundAgain) {
    // A place away from the origin, so a reset to zero would be noticed as well as a move.
    aligner->transform().SetPosition(Vector3(7, 7, 7));
    Frames(2);
    EXPECT_EQ(aligner->transform().position(), Vector3(7, 7, 7));
    engine::Camera& first = PlayerCamera(Vector3());
    Frames(1);
    EXPECT_EQ(aligner->plrCam.Get(), &first);
    // The rig is destroyed, and its child camera with it, so the aligner's handle turns empty.
    engine::World::Instance().Destroy(&first.transform().parent()->gameObject());
    // One frame passes with no camera at all before the second rig appears, so the aligner has to
    // go through the empty state and search again.
    Frames(1);
    engine::Camera& second = PlayerCamera(Vector3(0, 4, 0));
    Frames(1);
    EXPECT_EQ(aligner->plrCam.Get(), &second);
}

}  // namespace
