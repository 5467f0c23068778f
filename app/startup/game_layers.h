#pragma once
// GameLayers: the engine layers of up to four players' viewports: a 3D layer, a single-touch interface
// layer and a multi-touch interface layer each. Viewport 0 uses layers 0, 5 and 14; viewports 1 to 3
// use 8..10, 11..13 and 15..17. Any other viewport index (3, or a negative one) takes the last layer
// of a kind.
#include "engine/scene/transform.h"

namespace QORGame {

class GameLayers {
public:
    enum class LayerType { Game_3D = 0, GUI_SingleClick = 1, GUI_MultiClick = 2 };

    static constexpr int Player_3D_0 = 0, Player_3D_1 = 8, Player_3D_2 = 9, Player_3D_3 = 10;
    static constexpr int UI_Single_0 = 5, UI_Single_1 = 11, UI_Single_2 = 12, UI_Single_3 = 13;
    static constexpr int MI_Multitouch_0 = 14, MI_Multitouch_1 = 15, MI_Multitouch_2 = 16,
                         MI_Multitouch_3 = 17;
    static constexpr int kMappedLayers = 18;

    static int GetLayer4Index(int viewportIndex, LayerType type);
    static int getLayer_3D(int viewportIndex) { return GetLayer4Index(viewportIndex, LayerType::Game_3D); }
    static int getLayer_UI_SingleClick(int viewportIndex) {
        return GetLayer4Index(viewportIndex, LayerType::GUI_SingleClick);
    }
    static int getLayer_UI_MultiClick(int viewportIndex) {
        return GetLayer4Index(viewportIndex, LayerType::GUI_MultiClick);
    }
    // The viewport a layer belongs to (layers 0..17; the others belong to none and give -1).
    static int LayerIndex2ViewportID(int layerIndex);
    // The layer of `from`'s object, then of each child in order, recursively.
    static void SetLayersRecursive(engine::Transform& from, int layer);
};

}  // namespace QORGame
