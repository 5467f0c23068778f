#pragma once
// The engine's 32 object layers and their names. The table is fixed at start-up:
//    0 "Default"   2 "Ignore"   4 "Ground"   5 "UI"
//    8..10 "Player_3D_1".."Player_3D_3"   11..13 "UI_Single_1".."UI_Single_3"
//   14 "MI_Multitouch_0_Render"   15..17 "MI_Multitouch_1".."MI_Multitouch_3"
// Layer 0 doubles as player 0's 3D layer and layer 5 as player 0's single-touch UI layer. The names
// that start with "UI" mark the single-touch layers of the touch input: exactly 5, 11, 12 and 13.
#include <initializer_list>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    // The layer's number, or -1 (with one log line per unknown name) when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The layer's name, or "" for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);
    // A mask with the bit of every named layer set; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
