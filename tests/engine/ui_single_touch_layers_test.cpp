// The layers whose names start with "UI" are the touch input's single-touch layers: exactly 5, 11,
// 12 and 13; the HUD's steering layers 14 to 17 are not among them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/layers.h"

namespace {

TEST(SingleTouchLayers, OnlyLayersFiveAndElevenToThirteenAreNamedUi) {
    std::vector<int> named;
    for (int layer = 0; layer < engine::Layers::kCount; ++layer) {
        if (engine::Layers::LayerToName(layer).starts_with("UI")) named.push_back(layer);
    }
    EXPECT_EQ(named, (std::vector<int>{5, 11, 12, 13}));
    for (int layer = 14; layer <= 17; ++layer)
        EXPECT_FALSE(engine::Layers::LayerToName(layer).empty()) << layer;
}

}  // namespace
