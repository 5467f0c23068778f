#pragma once
// Small shared helpers: swapping and ordering values, hexadecimal digits, a digit count, layer
// numbers and masks by layer name, and one shared 64-character builder for HUD number texts
// (main thread only).
#include <string>
#include <string_view>
#include <utility>

#include "engine/math/vector2.h"

namespace engine {
class GameObject;
}

namespace QORHelpers {

class HelperFuncs {
public:
    static constexpr int noInputID = -100;
    static constexpr float FrameLengthInSeconds = 0.016666668f;
    static constexpr std::string_view LayerName_Game = "Default";
    static constexpr std::string_view LayerName_UI = "UI";
    static constexpr std::string_view LayerName_Ignore = "Ignore";
    static constexpr std::string_view uiLayerMasks[8] = {"UI",
                                                         "UI_Single_1",
                                                         "UI_Single_2",
                                                         "UI_Single_3",
                                                         "MI_Multitouch_0_Render",
                                                         "MI_Multitouch_1",
                                                         "MI_Multitouch_2",
                                                         "MI_Multitouch_3"};
    static constexpr std::size_t kHudStringCapacity = 64;

    template <typename T>
    static void Swap(T& i0, T& i1) {
        T t = std::move(i0);
        i0 = std::move(i1);
        i1 = std::move(t);
    }

    // Branch-free: afterwards min <= max (while min - max fits in 32 bits).
    static void Sort(int& min, int& max);
    static void Sort(float& min, float& max);
    // Afterwards min >= max.
    static void SortInversed(float& min, float& max);
    // The float rule on x, then on y, each axis on its own.
    static void Sort(engine::Vector2& min, engine::Vector2& max);

    // The engine's layer number of a layer name; -1 when there is no such layer.
    static int Layer4GameObjectByName(std::string_view name);
    // 1 << (layer AND 31): an unknown name gives the bit of layer 31 (-2147483648).
    static int LayerMask4Name(std::string_view name);
    static int maskGround() { return LayerMask4Name("Ground"); }
    // Leaves obj on any of the eight UI layers; otherwise moves it to "UI". Children are not touched.
    static void FixUILayerMask(engine::GameObject& obj);

    // Decimal digits of a non-negative i (1 for 0), counted through single precision: 999999999
    // counts 10.
    static int IntegerToStringCharCount(int i);
    // '0'-'9', 'a'-'f', 'A'-'F' to 0..15; any other character gives -1.
    static int HexToInt(char h);
    // 0..15 to '0'-'9', 'a'-'f' (unchecked: other values give other characters).
    static char IntToHex(int n);

    // part1 followed by value with `decimals` places, built in the shared 64-character builder.
    // A text that would not fit is refused with std::length_error and the builder left empty.
    static std::string HUDString(std::string_view part1, float value, int decimals);
    static std::string HUDString(float value, int decimals);
};

}  // namespace QORHelpers
