// Steady input allocates nothing: a finger held and moved on the steering area every frame, through
// the scripted ring, the touch module and the steering, with the panel manager ticking a shown screen
// (from the first frame after warm-up on).
#include "engine/ui/canvas.h"
#include "gui/panels/page_layout_base.h"
#include "page_test_parts.h"
#include "tests/support/allocation_counter.h"
#include "touch_scene_fixture.h"

namespace gui_test {
namespace {

TEST_F(TouchSceneTest, AThousandFramesWithAHeldSteeringFingerAllocateNothing) {
    engine::GameObject& screenObject = UiObject("Screen", canvasTransform);
    Helixor::GUI_Base& screen = screenObject.AddComponent<Helixor::GUI_Base>();
    auto& root = UiObject("Root", &screenObject.transform()).AddComponent<Helixor::PageLayoutBase>();
    auto& animator = UiObject("Anim", &root.gameObject().transform()).AddComponent<FadingAnimator>();
    root.AddedNewFadeAnimator(&animator);
    screen.mainFlipper = &root;
    screen.myCanvas =
        engine::Handle<engine::Canvas>::From(canvasTransform->gameObject().GetComponent<engine::Canvas>());
    PanelManager::RegisterPanel(
        "gamehud",
        [&](PanelEvent e) {
            if (e == PanelEvent::Show) screen.RestoreVisibility();
        },
        &screen, engine::Color(0, 0, 0, 1), static_cast<PanelConfig>(2085) | PanelConfig::NoGamePause);
    PanelManager::ShowView_Stacked("gamehud", PanelManager::TransitionType::Continuing);

    DeliverOne(kBegin, 1, 100.0f, 100.0f);
    Frames(1);
    const auto frame = [&](int i) {
        DeliverOne(kMove, 1, 100.0f + static_cast<float>(i % 200), 100.0f);
        Frames(1);
    };
    for (int i = 0; i < 300; ++i) frame(i);
    ASSERT_EQ(player->movementLerpPower11, -1.0f);
    ASSERT_TRUE(screen.IsVisible());

    helixor::testing::AllocationScope scope;
    for (int i = 0; i < 1000; ++i) frame(i);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(player->movementLerpPower11, -1.0f);
    EXPECT_GT(animator.ticks, 1000);
}

}  // namespace
}  // namespace gui_test
