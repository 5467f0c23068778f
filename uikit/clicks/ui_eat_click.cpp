/*
 * Takes pointer events away from whatever lies behind, using graphics that draw nothing or a plain
 * quad.
 */
#include "uikit/clicks/ui_eat_click.h"

#include "engine/math/color.h"

namespace QORUI {

void UIEatClickArea::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    // With no drag target, the drag events that would follow have no receiver.
    eventData.SetPointerDrag(nullptr);
}

void UIEatClickArea::OnPopulateMesh(engine::VertexHelper& vh) { vh.Clear(); }

void UIEatClickColor::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    const engine::Rect r = GetPixelAdjustedRect();
    const engine::Color32 white(255, 255, 255, 255);
    const engine::Vector4 uv(0.0f, 0.0f, 0.0f, 0.0f);
    vh.AddVert(engine::Vector3(r.xMin(), r.yMin(), 0.0f), white, uv);
    vh.AddVert(engine::Vector3(r.xMin(), r.yMax(), 0.0f), white, uv);
    vh.AddVert(engine::Vector3(r.xMax(), r.yMax(), 0.0f), white, uv);
    vh.AddVert(engine::Vector3(r.xMax(), r.yMin(), 0.0f), white, uv);
    // Both triangles share the diagonal from corner 0 to corner 2 and wind the same way, which
    // depends on the order the corners were added.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void UIRaycastArea::OnPopulateMesh(engine::VertexHelper& vh) { vh.Clear(); }

}  // namespace QORUI
