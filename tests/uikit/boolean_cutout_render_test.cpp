// A cut-out drawn: an orange panel of boolean group 1 (a grid of 40 x 16 quads) over a dark blue
// backdrop, with three round holes of growing size (a 3 x 1 grid of disc outlines) and its right end
// closed off by a blocker, compared with a reviewed image. The backdrop shows through wherever the
// panel was cut.
#include <gtest/gtest.h>

#include <string>

#include "effects/flares/flare_generator.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/render_fixture.h"
#include "tests/uikit/cutout_support.h"
#include "tests/uikit/grid_panel.h"
#include "uikit/booleans/ui_boolean_creator.h"
#include "uikit/booleans/ui_boolean_handler.h"
#include "uikit/booleans/ui_boolean_manager.h"

namespace {

using engine::Vector2;
using helixor::testing::RenderTest;

// The flare generator and the boolean manager are reset before and after each test, so state left
// by another test in the same process cannot reach the picture. Teardown undoes setup in reverse,
// leaving the base fixture until last.
class CutoutRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        QORUI::UIBooleanManager::ResetForTests();
        Helixor::Flares::FlareGenerator::ResetForTests();
    }
    void TearDown() override {
        Helixor::Flares::FlareGenerator::ResetForTests();
        QORUI::UIBooleanManager::ResetForTests();
        RenderTest::TearDown();
    }
};

TEST_P(CutoutRenderTest, ThreeHolesAndAClosedRightEnd) {
    constexpr int kW = 480;
    constexpr int kH = 240;
    auto generator = engine::GameObject::Create("FlareGenerator");
    generator->AddComponent<Helixor::Flares::FlareGenerator>();
    // The name given here must equal the creator's flareNameToUse below, which is how the creator
    // refers to the outline for its holes.
    uikit_test::AddDiscFlare(*generator, "hole", 24, 0.0f, 0.3f);

    auto creatorObject = engine::GameObject::Create("creator");
    auto& creator = creatorObject->AddComponent<QORUI::UIBooleanCreator>();
    creator.columns = 3;
    creator.rows = 1;
    creator.flareNameToUse = "hole";
    creator.horizontalLerpedValue = Vector2(0.3f, 0.6f);  // sizes 0.6, 0.9, 1.2 across the columns
    creator.verticalLerpedValue = Vector2(0.5f, 0.5f);
    creator.closingSideMode = static_cast<std::int32_t>(QORUI::UIBooleanCreator::ClosingSide::Right);
    uikit_test::SetCorners(creator, Vector2(-0.24f, -0.1f), Vector2(0.24f, 0.1f));
    auto managerObject = engine::GameObject::Create("booleans");
    auto& manager = managerObject->AddComponent<QORUI::UIBooleanManager>();
    // Slot 1 goes with the panel's SetBooleanGroup(1) further down; slot 0 stays unset. Changing
    // one number without the other would separate the panel from its holes.
    manager.creators.resize(2);
    manager.creators[1] = engine::HandleOf<QORUI::UIBooleanCreator>(&creator);

    engine::RenderTexture& target = *engine::RenderTexture::Create(kW, kH, 24);
    engine::Camera& camera = ui_test::MakeGuiCamera();
    camera.orthographic = true;
    // The orthographic size is half the visible height: 120 units up and down over 240 pixels
    // makes one canvas unit one pixel, so the element sizes below can be read as pixels.
    camera.orthographicSize = kH * 0.5f;
    camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.SetTargetTexture(&target);
    engine::RectTransform& root = ui_test::Element("Canvas", nullptr, Vector2(), Vector2(kW, kH));
    engine::Canvas& canvas = root.gameObject().AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.SetWorldCamera(&camera);

    // Created before the panel so that it is drawn behind it. It hangs under the root rather than
    // under "panels", which keeps it outside the handler's booleanRootPanel, and it extends 30
    // units past the panel on each side.
    auto& backdrop = ui_test::AddGraphic<engine::Image>("backdrop", root, Vector2(), Vector2(460, 220));
    backdrop.SetColor(engine::Color(0.1f, 0.16f, 0.4f, 1.0f));
    engine::RectTransform& panels = ui_test::Element("panels", &root, Vector2(), Vector2(kW, kH));
    auto& panel = ui_test::AddGraphic<uikit_test::GridPanel>("panel", panels, Vector2(), Vector2(400, 160));
    // 40 x 16 quads over 400 x 160 units gives squares of 10 units.
    panel.columns = 40;
    panel.rows = 16;
    panel.SetColor(engine::Color(1.0f, 0.55f, 0.1f, 1.0f));
    panel.SetBooleanGroup(1);

    engine::RectTransform& handlerRect = ui_test::Element("handler", &root, Vector2(), Vector2(10, 10));
    // The object is inactive while the handler is added, so booleanRootPanel is already set when
    // the handler first becomes active.
    handlerRect.gameObject().SetActive(false);
    auto& handler = handlerRect.gameObject().AddComponent<QORUI::UIBooleanHandler>();
    handler.booleanRootPanel = &panels;
    handlerRect.gameObject().SetActive(true);

    Frames(1);
    // The 3 x 1 grid gives three outlines and the closed side one more. A wrong count ends the
    // test here, before the image comparison, which makes a geometry fault easier to tell from a
    // drawing fault.
    ASSERT_EQ(creator.edgeLoops().size(), 4u) << "three holes and the blocker";
    std::string report;
    EXPECT_TRUE(
        helixor::testing::MatchesReferenceForApi(Read(target), "ui_cutout_hole", ApiTag(), 8, 0.002, &report))
        << report;
}

// TEST_P only defines a test body; the suite has to be instantiated with parameters before it
// runs.
HELIXOR_RENDER_TEST_APIS(CutoutRenderTest);

}  // namespace
