// The glow of the UI shape graphic: a polygon of glowSegmentCount corners at full power (power
// glowBrightnessScale) around the centre of everything the graphic drew, and a band outside it that
// fades to black glowOuterRadius − glowInnerRadius further out. Corners: 0 plain (the band's outer
// corners lie on the radial directions), 1 mitred, 2 one triangle across each corner, above 2 an arc
// of glowCornerSmoothing − 2 points.
//
// Angle 0 points up and angles grow clockwise, so with glowHalfAngleRotate a square has its corners at
// 45, 135, 225 and 315 degrees and without it at up, right, down and left.
//
// Where corners coincide (an inner radius of 0, a glowAspect of 0) the edge directions are zero and
// the mitre would divide by zero: such a corner takes its radial direction, and a rounded glow with
// a zero-length edge is built with plain corners, so no vertex is ever NaN.
#include <cmath>

#include "core/qor_mathf.h"
#include "game/decoration/visual_helpers.h"
#include "maths/geometry/points_and_lines.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace QORUI::Components {

using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using Helixor::VisualHelpers;
using QORCore::QORMathf;
using QORMaths::OOBB_2D_Thin;

namespace {

Vector4 FullPower(float power) {
    const Vector2 uv = VisualHelpers::CalcLightingUV_HalfTexelFix(power);
    return Vector4(uv.x, uv.y, 0.0f, 0.0f);
}

Vector4 ZeroPower() {
    const Vector2 uv = VisualHelpers::CalcLightingUV(0.0f);
    return Vector4(uv.x, uv.y, 0.0f, 0.0f);
}

Vector2 RightOf(Vector2 v) { return Vector2(v.y, -v.x); }

bool IsZero(Vector2 v) { return v.x == 0.0f && v.y == 0.0f; }

}  // namespace

std::vector<Vector2>& UIShapeSolid::radialPoints() {
    static std::vector<Vector2> list = [] {
        std::vector<Vector2> v;
        v.reserve(32);
        return v;
    }();
    return list;
}

OOBB_2D_Thin UIShapeSolid::calcOOBB() const {
    OOBB_2D_Thin box;
    if (cachedVerts.empty()) return box;
    box.Init(Vector2(cachedVerts[0].position.x, cachedVerts[0].position.y));
    for (std::size_t i = 1; i < cachedVerts.size(); ++i)
        box.Update(Vector2(cachedVerts[i].position.x, cachedVerts[i].position.y));
    return box;
}

void UIShapeSolid::preCalcCornerData() {
    std::vector<GlowPoint>& corners = cornerPoints();
    corners.clear();
    const int n = glowSegmentCount;
    if (n < 1) return;
    corners.reserve(static_cast<std::size_t>(n));
    // 2π as the float the angle steps were tuned with.
    const float step = QORMathf::F_PI2 / static_cast<float>(n);
    float a = glowHalfAngleRotate ? engine::Mathf::PI / static_cast<float>(n) : 0.0f;
    for (int i = 0; i < n; ++i, a += step) {
        const Vector2 u(std::sin(a), std::cos(a));
        GlowPoint& corner = corners.emplace_back();
        corner.extrNormals = u.normalized();
        corner.point = Vector2(u.x * glowInnerRadius * glowAspect, u.y * glowInnerRadius) + glowCenterOffset;
    }
    for (int i = 0; i < n; ++i) {
        GlowPoint& corner = corners[static_cast<std::size_t>(i)];
        const Vector2 prev = corners[static_cast<std::size_t>(QORMathf::Mod(i - 1, n))].point;
        const Vector2 next = corners[static_cast<std::size_t>(QORMathf::Mod(i + 1, n))].point;
        corner.incDir = (corner.point - prev).normalized();
        corner.outDir = (next - corner.point).normalized();
        const Vector2 m = RightOf(corner.incDir + corner.outDir).normalized();
        const float square = Vector2::Dot(m, RightOf(corner.outDir));
        // Coinciding neighbours or an outline that turns straight back give no mitre: the corner
        // is pushed out along its radial direction instead.
        if (IsZero(corner.incDir) || IsZero(corner.outDir) || std::abs(square) < 1e-6f)
            corner.miterNorm = corner.extrNormals;
        else
            corner.miterNorm = -(m / square);
    }
}

void UIShapeSolid::addLoop(Vector2 centre, float dist, bool secondaryLoop, Vector4 uv) {
    for (GlowPoint& corner : cornerPoints()) {
        UIVertex v = UIVertex::simpleVert();
        Vector2 p;
        if (secondaryLoop) {
            const Vector2 dir = glowCornerSmoothing == 1 ? corner.miterNorm : corner.extrNormals;
            p = corner.prevPoint + dir * dist;
        } else {
            p = centre + corner.point;
            corner.prevPoint = p;
        }
        v.position = Vector3(p.x, p.y, zOffset);
        v.uv0 = uv;
        addVertex(v);
    }
}

void UIShapeSolid::doGlow() {
    const int n = glowSegmentCount;
    Vector2 centre;
    if (!cachedVerts.empty()) {
        const OOBB_2D_Thin box = calcOOBB();
        centre = (box.Min + box.Max) / 2.0f;
    } else {
        // Centred on the rect in the graphic's own space (the space the vertices are built in).
        centre = rectTransform().rect().center();
    }
    preCalcCornerData();
    if (n < 1) return;
    const std::vector<GlowPoint>& corners = cornerPoints();

    const int c0 = static_cast<int>(cachedVerts.size());
    addLoop(centre, glowInnerRadius, false, FullPower(glowBrightnessScale));
    if (glowInnerRadius > 0.0f) {
        for (int i = 1; i <= n - 2; ++i) addTri(c0, c0 + i, c0 + (i + 1) % n, false);
    }

    const int c1 = static_cast<int>(cachedVerts.size());
    const float d = glowOuterRadius - glowInnerRadius;
    bool zeroEdge = false;
    for (const GlowPoint& corner : corners) zeroEdge = zeroEdge || IsZero(corner.outDir);
    // A rounded corner needs both of its edges: with a zero-length edge the corners stay plain.
    if (glowCornerSmoothing < 2 || zeroEdge) {
        addLoop(centre, d, true, ZeroPower());
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            addTri(c0 + i, c1 + i, c1 + j, false);
            addTri(c1 + j, c0 + j, c0 + i, false);
        }
        return;
    }

    // Edge bands: edge i's outer vertices are c1 + 2i and c1 + 2i + 1.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const Vector2 e = -RightOf(corners[static_cast<std::size_t>(i)].outDir);
        const int m = static_cast<int>(cachedVerts.size());
        for (const Vector2& p : {corners[static_cast<std::size_t>(i)].prevPoint + e * d,
                                 corners[static_cast<std::size_t>(j)].prevPoint + e * d}) {
            UIVertex v = UIVertex::simpleVert();
            v.position = Vector3(p.x, p.y, zOffset);
            v.uv0 = ZeroPower();
            addVertex(v);
        }
        addTri(c0 + i, m, m + 1, false);
        addTri(c0 + i, m + 1, c0 + j, false);
    }

    // Corner fills between the bands of the edges meeting at corner g.
    std::vector<Vector2>& arc = radialPoints();
    for (int f = 0; f < n; ++f) {
        const int g = (f + 1) % n;
        const int prevIndex = c1 + 2 * f + 1;
        const int nextIndex = c1 + 2 * g;
        if (glowCornerSmoothing == 2) {
            addTri(c0 + g, prevIndex, nextIndex, false);
            continue;
        }
        const auto at = [this](int index) {
            const Vector3& p = cachedVerts[static_cast<std::size_t>(index)].position;
            return Vector2(p.x, p.y);
        };
        QORMaths::PointsAndLines::CalcRadialPointsBetween2Vectors(at(c0 + g), at(prevIndex), at(nextIndex),
                                                                  glowCornerSmoothing - 2, arc);
        int last = prevIndex;
        for (std::size_t k = 1; k + 1 < arc.size(); ++k) {
            UIVertex v = UIVertex::simpleVert();
            v.position = Vector3(arc[k].x, arc[k].y, zOffset);
            v.uv0 = ZeroPower();
            addVertex(v);
            const int added = static_cast<int>(cachedVerts.size()) - 1;
            addTri(c0 + g, last, added, false);
            last = added;
        }
        addTri(c0 + g, last, nextIndex, false);
    }
}

}  // namespace QORUI::Components
