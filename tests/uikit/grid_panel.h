#pragma once
// A test graphic that fills its rect with columns × rows quads of its colour (two clockwise triangles
// each): a finely triangulated panel, as shape fills and labels are. The cut-out tests and benchmark
// drill it, since the cutter leaves a triangle whole when a loop lies wholly inside it.
#include "engine/ui/graphic.h"

namespace uikit_test {

class GridPanel : public engine::MaskableGraphic {
public:
    int columns = 10;
    int rows = 10;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override {
        vh.Clear();
        const engine::Rect r = rectTransform().rect();
        const engine::Color32 c(color());
        for (int y = 0; y <= rows; ++y)
            for (int x = 0; x <= columns; ++x)
                vh.AddVert(engine::Vector3(
                               r.xMin() + r.width * static_cast<float>(x) / static_cast<float>(columns),
                               r.yMin() + r.height * static_cast<float>(y) / static_cast<float>(rows), 0.0f),
                           c, engine::Vector4());
        const int w = columns + 1;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x) {
                const int bl = y * w + x;
                vh.AddTriangle(bl, bl + w, bl + w + 1);
                vh.AddTriangle(bl + w + 1, bl + 1, bl);
            }
    }
};

}  // namespace uikit_test
