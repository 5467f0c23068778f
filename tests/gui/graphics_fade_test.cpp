// A fade animator's effect on plain graphics: their opacity is the power, clamped to 0..1; the
// animator's pulse (a brightness boost) never makes a shown plate translucent; their colour stays their
// owner's.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gui/screens/layout_parts.h"

namespace {

struct FadeCase {
    float power;
    float offset;
    float alpha;
};

class GraphicsFadeTest : public ::testing::TestWithParam<FadeCase> {
protected:
    void SetUp() override {
        engine::World::Instance().Reset();
        object = engine::GameObject::CreateWith<engine::RectTransform>("Plate");
        image = &object->AddComponent<engine::Image>();
        image->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
        fade = &object->AddComponent<Helixor::GraphicsFade>();
        fade->graphics = {image};
    }
    void TearDown() override { engine::World::Instance().Reset(); }

    engine::Handle<engine::GameObject> object;
    engine::Image* image = nullptr;
    Helixor::GraphicsFade* fade = nullptr;
};

TEST_P(GraphicsFadeTest, TheOpacityFollowsThePowerAndNotThePulse) {
    const FadeCase c = GetParam();
    fade->SetCurVisualPowerOffset(c.offset);
    fade->SetCurVisualPower(c.power);
    fade->updateShaderValues();
    EXPECT_FLOAT_EQ(image->color().a, c.alpha);
    EXPECT_FLOAT_EQ(image->color().r, 0.2f);
    EXPECT_FLOAT_EQ(image->color().g, 0.4f);
    EXPECT_FLOAT_EQ(image->color().b, 0.6f);
}

INSTANTIATE_TEST_SUITE_P(Cases, GraphicsFadeTest,
                         ::testing::Values(FadeCase{0.5f, 0.05f, 0.5f},   // fading in, pulsing
                                           FadeCase{1.0f, 0.05f, 1.0f},   // shown, the pulse's high side
                                           FadeCase{1.0f, -0.05f, 1.0f},  // the pulse's low side: opaque
                                           FadeCase{0.0f, 0.05f, 0.0f},   // hidden
                                           FadeCase{1.5f, 0.0f, 1.0f}));  // a blink's power is clamped

}  // namespace
