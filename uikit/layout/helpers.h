#pragma once
// Small UI helpers: the nine anchor types in row-major order, click callbacks put on a scene object
// through its ClickTrigger, and the anchor type of a rectangle's minimum anchor.
#include <array>
#include <functional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "helpers/engine/anchor_type.h"

namespace QORUI {

class Helpers {
public:
    static constexpr std::array<AnchorType, 9> anchorOrder{
        AnchorType::TopLeft, AnchorType::Top,    AnchorType::TopRight,
        AnchorType::Left,    AnchorType::Center, AnchorType::Right,
        AnchorType::BotLeft, AnchorType::Bot,    AnchorType::BotRight,
    };

    // The object's ClickTrigger (added when missing) gets the int callback and its argument; the text
    // callback is left as it is.
    static void AddClickEvent(engine::GameObject& object, std::function<void(int)> callback, int par);
    // The same for the text callback.
    static void AddClickEvent(engine::GameObject& object, std::function<void(const std::string&)> callback,
                              std::string par);
    // Columns by x (<= 0.01 left, >= 0.99 right, 0.49 .. 0.51 centre, otherwise left) and rows by y
    // (<= 0.01 bottom, >= 0.99 top, 0.49 .. 0.51 middle, otherwise bottom).
    static AnchorType GetAnchorType(const engine::RectTransform& rtform);
};

}  // namespace QORUI
