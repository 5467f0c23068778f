#pragma once
// A UI shape graphic whose mesh population the tests run by hand, placed on a rect of a given
// size (pivot in the middle), and small readers of its cached mesh.
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace uikit_test {

class ShapeUnderTest : public QORUI::Components::UIShapeSolid {
public:
    void Populate() { OnPopulateMesh(vh_); }
    const engine::VertexHelper& built() const { return vh_; }

private:
    engine::VertexHelper vh_;
};

inline ShapeUnderTest& MakeShape(const std::string& refName, engine::Vector2 size = {100.0f, 100.0f}) {
    auto object = engine::GameObject::CreateWith<engine::RectTransform>("shape " + refName);
    object->layer = engine::Layers::NameToLayer("UI");
    auto& rect = static_cast<engine::RectTransform&>(object->transform());
    rect.SetSizeDelta(size);
    ShapeUnderTest& shape = object->AddComponent<ShapeUnderTest>();
    shape.refNameGUI = refName;
    shape.lineWidthMode = QORUI::Components::UIShapeSolid::LineWidthMode::InGUICoords1080;
    return shape;
}

inline std::vector<engine::Vector2> Positions(const QORUI::Components::UIShapeSolid& shape) {
    std::vector<engine::Vector2> out;
    for (const auto& v : shape.CachedVerts()) out.emplace_back(v.position.x, v.position.y);
    return out;
}

inline bool AllFinite(const QORUI::Components::UIShapeSolid& shape) {
    for (const auto& v : shape.CachedVerts())
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return false;
    return true;
}

}  // namespace uikit_test
