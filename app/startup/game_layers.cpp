/*
 * Translates between viewport indices and layer numbers through two fixed tables, and gives a
 * whole transform subtree one layer.
 */
#include "app/startup/game_layers.h"

#include <array>

#include "engine/scene/game_object.h"

namespace QORGame {

namespace {
// Rows are picked by the numeric value of LayerType, so their order has to follow that enum.
constexpr std::array<std::array<int, 4>, 3> kColumns{{
    {GameLayers::Player_3D_0, GameLayers::Player_3D_1, GameLayers::Player_3D_2, GameLayers::Player_3D_3},
    {GameLayers::UI_Single_0, GameLayers::UI_Single_1, GameLayers::UI_Single_2, GameLayers::UI_Single_3},
    {GameLayers::MI_Multitouch_0, GameLayers::MI_Multitouch_1, GameLayers::MI_Multitouch_2,
     GameLayers::MI_Multitouch_3},
}};
// The position is the layer number and the value its viewport: layer 9 gives 2, layer 14 gives 0.
constexpr std::array<int, GameLayers::kMappedLayers> layerToViewportMap{0, 0, 0, 0, 0, 0, 0, 0, 1,
                                                                        2, 3, 1, 2, 3, 0, 1, 2, 3};
}  // namespace

int GameLayers::GetLayer4Index(int viewportIndex, LayerType type) {
    const auto& column = kColumns[static_cast<std::size_t>(type)];
    // Every index outside 0 to 2 takes the last entry, so -1 and 7 both act as viewport 3.
    const int at = viewportIndex >= 0 && viewportIndex <= 2 ? viewportIndex : 3;
    return column[static_cast<std::size_t>(at)];
}

int GameLayers::LayerIndex2ViewportID(int layerIndex) {
    if (layerIndex < 0 || layerIndex >= kMappedLayers) return -1;
    return layerToViewportMap[static_cast<std::size_t>(layerIndex)];
}

void GameLayers::SetLayersRecursive(engine::Transform& from, int layer) {
    from.gameObject().layer = layer;
    for (int i = 0; i < from.childCount(); ++i) SetLayersRecursive(*from.GetChild(i), layer);
}

}  // namespace QORGame
