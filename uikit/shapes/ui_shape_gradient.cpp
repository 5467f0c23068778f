// The gradient panel of the UI shape graphic: the rect filled with a power lower at two opposite
// edges (gradientMinMaxValues x) than inside (its y), the change over gradientWidthInPixels from
// each edge, and narrow outer bands effectScale wide beyond those edges at the edge power.
// GradientVertical changes the power across x (bands above and below), GradientHorizontal across y
// (bands left and right). The gradient is the whole rebuilt mesh, so its indices are absolute; a
// glow may follow it.
#include <algorithm>
#include <cmath>

#include "game/decoration/visual_helpers.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace QORUI::Components {

using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// The stop as a fraction of the panel: held inside 0.1 % .. 49.9 %, and at 0.1 % on a panel
// without extent (where the division gives no number).
float StopFraction(int widthInPixels, float extent) {
    if (!(extent > 0.0f)) return 0.001f;
    return std::clamp(static_cast<float>(widthInPixels) / extent, 0.001f, 0.499f);
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void UIShapeSolid::doGradient_gloop() {
    const float left = LocalLeft(), right = LocalRight(), bottom = LocalBot(), top = LocalTop();
    float edgePower = 1.0f, innerPower = 1.0f;
    if (gradientWidthInPixels != 0) {
        edgePower = gradientMinMaxValues.x;
        innerPower = gradientMinMaxValues.y;
    }
    const Vector2 a = Helixor::VisualHelpers::CalcLightingUV_HalfTexelFix(edgePower);
    const Vector2 b = Helixor::VisualHelpers::CalcLightingUV_HalfTexelFix(innerPower);
    const Vector4 uvA(a.x, a.y, 0.0f, 0.0f);
    const Vector4 uvB(b.x, b.y, 0.0f, 0.0f);
    const auto add = [this](float x, float y, Vector4 uv) {
        UIVertex v = UIVertex::simpleVert();
        v.position = Vector3(x, y, zOffset);
        v.uv0 = uv;
        addVertex(v);
    };

    const bool vertical = shapeMode == ShapeSolidMode::GradientVertical;
    if (vertical) {
        const float t = StopFraction(gradientWidthInPixels, right - left);
        const float x1 = Lerp(left, right, t), x2 = Lerp(left, right, 1.0f - t);
        add(left, top, uvA);
        add(left, bottom, uvA);
        add(x1, top, uvB);
        add(x1, bottom, uvB);
        add(x2, top, uvB);
        add(x2, bottom, uvB);
        add(right, top, uvA);
        add(right, bottom, uvA);
    } else {
        const float t = StopFraction(gradientWidthInPixels, top - bottom);
        const float y1 = Lerp(bottom, top, t), y2 = Lerp(bottom, top, 1.0f - t);
        add(left, bottom, uvA);
        add(right, bottom, uvA);
        add(left, y1, uvB);
        add(right, y1, uvB);
        add(left, y2, uvB);
        add(right, y2, uvB);
        add(left, top, uvA);
        add(right, top, uvA);
    }

    // Outer bands: copies of the even vertices moved by offset (8..11) and of the odd ones moved
    // back (12..15), all at the edge power whatever the power of the vertex copied.
    const Vector2 offset = vertical ? Vector2(0.0f, effectScale) : Vector2(-effectScale, 0.0f);
    const std::size_t base = cachedVerts.size() - 8;
    for (int side = 0; side < 2; ++side) {
        const Vector2 move = side == 0 ? offset : -offset;
        for (int k = side; k < 8; k += 2) {
            const Vector3 p = cachedVerts[base + static_cast<std::size_t>(k)].position;
            add(p.x + move.x, p.y + move.y, uvA);
        }
    }

    for (int i = 0; i <= 4; i += 2) {
        addTri(i, i + 2, i + 1, false);
        addTri(i + 1, i + 2, i + 3, false);
    }
    for (int r = 0; r < 2; ++r) {
        int e = 9 + 4 * r;
        for (int j = 0; j <= 4; j += 2) {
            addQuad(r + j, e - 1, e, r + j + 2, j == 0, r == 1);
            ++e;
        }
    }
}

}  // namespace QORUI::Components
