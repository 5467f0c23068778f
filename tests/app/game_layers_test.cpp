// The players' viewport layers: a layer per viewport and kind (3 and any other index take the last),
// the viewport of each layer, and the layer set on a whole hierarchy.
#include <gtest/gtest.h>

#include "app/startup/game_layers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace {

using QORGame::GameLayers;
using Type = GameLayers::LayerType;

// Viewports 0 to 3 have their own layer for each kind, and an index outside that range falls to
// the last one: -1 gives 13 for single click, and 7 gives 17 for multi click, as viewport 3 would.
TEST(GameLayers, EachViewportAndKindHasItsLayer) {
    struct Case {
        int viewport;
        Type type;
        int layer;
    };
    const Case cases[] = {{0, Type::Game_3D, 0},           {1, Type::Game_3D, 8},
                          {2, Type::Game_3D, 9},           {3, Type::Game_3D, 10},
                          {0, Type::GUI_SingleClick, 5},   {2, Type::GUI_SingleClick, 12},
                          {-1, Type::GUI_SingleClick, 13}, {0, Type::GUI_MultiClick, 14},
                          {1, Type::GUI_MultiClick, 15},   {7, Type::GUI_MultiClick, 17}};
    for (const Case& c : cases)
        EXPECT_EQ(GameLayers::GetLayer4Index(c.viewport, c.type), c.layer)
            << "viewport " << c.viewport << " kind " << static_cast<int>(c.type);
    EXPECT_EQ(GameLayers::getLayer_3D(1), 8);
    EXPECT_EQ(GameLayers::getLayer_UI_SingleClick(3), 13);
    EXPECT_EQ(GameLayers::getLayer_UI_MultiClick(0), 14);
}

// The reverse lookup. Layers 0 to 7 belong to viewport 0, 8 to 10 and 11 to 13 each run over
// viewports 1 to 3, and 14 to 17 over 0 to 3. The list has 18 entries, so 18 is the first layer
// past the table and gives -1, as does a negative one.
TEST(GameLayers, EachLayerBelongsToItsViewport) {
    const int expected[GameLayers::kMappedLayers] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 1, 2, 3, 0, 1, 2, 3};
    for (int layer = 0; layer < GameLayers::kMappedLayers; ++layer)
        EXPECT_EQ(GameLayers::LayerIndex2ViewportID(layer), expected[layer]) << "layer " << layer;
    EXPECT_EQ(GameLayers::LayerIndex2ViewportID(18), -1);
    EXPECT_EQ(GameLayers::LayerIndex2ViewportID(-1), -1);
}

// Three levels are needed to show that the call goes on below the direct children.
TEST(GameLayers, TheLayerIsSetOnTheWholeHierarchy) {
    // There is no fixture here, and the objects live in the shared World, so it is emptied before
    // and after.
    engine::World::Instance().Reset();
    auto root = engine::GameObject::Create("Rig");
    auto child = engine::GameObject::Create("Arm");
    auto grandChild = engine::GameObject::Create("Camera");
    child->transform().SetParent(&root->transform(), false);
    grandChild->transform().SetParent(&child->transform(), false);
    GameLayers::SetLayersRecursive(root->transform(), 9);
    EXPECT_EQ(root->layer, 9);
    EXPECT_EQ(child->layer, 9);
    EXPECT_EQ(grandChild->layer, 9);
    engine::World::Instance().Reset();
}

}  // namespace
