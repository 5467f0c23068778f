/*
 * Attaches click callbacks to scene objects and classifies a rectangle's anchor. Both
 * AddClickEvent overloads go through TriggerOf, so an object's int and text callbacks share one
 * ClickTrigger.
 */
#include "uikit/layout/helpers.h"

#include <utility>

#include "uikit/clicks/click_trigger.h"

namespace QORUI {
namespace {
ClickTrigger& TriggerOf(engine::GameObject& object) {
    if (auto* trigger = object.GetComponent<ClickTrigger>()) return *trigger;
    return object.AddComponent<ClickTrigger>();
}
}  // namespace

void Helpers::AddClickEvent(engine::GameObject& object, std::function<void(int)> callback, int par) {
    TriggerOf(object).AddCallback(std::move(callback), par);
}

void Helpers::AddClickEvent(engine::GameObject& object, std::function<void(const std::string&)> callback,
                            std::string par) {
    TriggerOf(object).AddCallback(std::move(callback), std::move(par));
}

// Adds a row offset (0, 3 or 6) to a column (0 to 2) to index anchorOrder: a minimum anchor of
// (0.5, 1.0) gives 0 + 1, Top. The maximum anchor is not read, so a rectangle stretched from (0,
// 0) to (1, 1) counts as BotLeft.
AnchorType Helpers::GetAnchorType(const engine::RectTransform& rtform) {
    const engine::Vector2 a = rtform.anchorMin();
    int column = 0;
    if (a.x >= 0.99f) {
        column = 2;
    } else if (a.x > 0.01f && a.x >= 0.49f && a.x <= 0.51f) {
        column = 1;
    }
    int row = 6;
    if (a.y >= 0.99f) {
        row = 0;
    } else if (a.y > 0.01f && a.y >= 0.49f && a.y <= 0.51f) {
        row = 3;
    }
    return anchorOrder[static_cast<std::size_t>(row + column)];
}

}  // namespace QORUI
