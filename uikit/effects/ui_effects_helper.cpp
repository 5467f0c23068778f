/*
 * Rewrites a triangle list in place, moving each vertex away from its triangle's centre and
 * shifting its texture coordinate by the matching amount. The settings and the open region live in
 * statics between the calls, so extrusions can't be nested or interleaved. A region grows vertex
 * by vertex and is stored when a flat triangle or the end of the extrusion closes it.
 */
#include "uikit/effects/ui_effects_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/math/vector4.h"
#include "uikit/effects/ui_glow_creator.h"

namespace QORUI {
namespace {
// Zero counts as positive, so the result is never 0 and can't cancel a shift.
float SignOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// The texture shift per unit of position along an edge; an edge of length 0 shifts nothing.
engine::Vector2 ShiftPerUnit(engine::Vector2 textureDelta, engine::Vector2 edge) {
    const float length = edge.magnitude();
    if (length == 0.0f) return engine::Vector2();
    return textureDelta * (1.0f / length);
}

engine::Vector2 XY(const engine::Vector3& v) { return engine::Vector2(v.x, v.y); }
engine::Vector2 XY(const engine::Vector4& v) { return engine::Vector2(v.x, v.y); }
}  // namespace

void UIEffectsHelper::StartExtrusion(const engine::Transform* t, engine::Vector2 ss, UIGlowCreator* glow) {
    tform = t;
    sizeHorizontal = ss.x;
    sizeVertical = ss.y;
    glowMesh = glow;
    limitsStarted = false;
    if (glowMesh != nullptr) {
        glowMesh->glowRegions.clear();
    }
}

void UIEffectsHelper::StoreRegion() {
    if (glowMesh != nullptr)
        glowMesh->glowRegions.push_back(engine::Vector4(lastMin.x, lastMin.y, lastMax.x, lastMax.y));
}

void UIEffectsHelper::EndExtrusion() {
    // The last run has no flat triangle after it, so it is stored here; a mesh of flat triangles
    // only stores nothing.
    if (limitsStarted) StoreRegion();
    limitsStarted = false;
}

void UIEffectsHelper::CalcExtrusion(std::vector<engine::UIVertex>& list, std::size_t i, float zOffset) {
    // The originals are copied first, because the loop below overwrites the same list entries.
    for (std::size_t k = 0; k < 3; ++k) tempTri[k] = list[i + k];
    const engine::Vector2 p0 = XY(tempTri[0].position), p1 = XY(tempTri[1].position),
                          p2 = XY(tempTri[2].position);
    const engine::Vector2 t0 = XY(tempTri[0].uv0), t1 = XY(tempTri[1].uv0), t2 = XY(tempTri[2].uv0);

    // The edge closer to horizontal moves the texture along x, the other along y.
    const float a = std::fabs((p1 - p0).normalized().x);
    const float b = std::fabs((p2 - p1).normalized().x);
    engine::Vector2 eh, th, ev, tv;
    // For corners (0, 0), (10, 0), (10, -20), a is 1 and b is 0, so the first edge serves as
    // horizontal. On a tie the second edge does.
    if (a > b) {
        eh = p1 - p0;
        th = t1 - t0;
        ev = p2 - p1;
        tv = t2 - t1;
    } else {
        eh = p2 - p1;
        th = t2 - t1;
        ev = p1 - p0;
        tv = t1 - t0;
    }

    // The texture rectangle, with two of its components corrected by the world scale's ratios.
    engine::Vector4 texRect(std::min({t0.x, t1.x, t2.x}), std::min({t0.y, t1.y, t2.y}),
                            std::max({t0.x, t1.x, t2.x}), std::max({t0.y, t1.y, t2.y}));
    if (tform != nullptr) {
        // A uniform world scale makes both ratios 1 and leaves the rectangle as it is; a zero
        // divisor skips its correction.
        const engine::Vector3 s = tform->lossyScale();
        if (s.y != 0.0f) texRect.y *= s.x / s.y;
        if (s.z != 0.0f) texRect.z *= s.x / s.z;
    }

    const engine::Vector2 centre = (p0 + p1 + p2) * (1.0f / 3.0f);
    const bool flat =
        tempTri[0].position.y == tempTri[1].position.y && tempTri[1].position.y == tempTri[2].position.y;
    // Of two flat triangles in a row only the first stores a region, as the flag is already down
    // for the second.
    if (limitsStarted && flat) {
        StoreRegion();
        limitsStarted = false;
    }

    const engine::Vector2 shiftH = ShiftPerUnit(th, eh);
    const engine::Vector2 shiftV = ShiftPerUnit(tv, ev);
    // The shift is measured along the edge's own direction, so the sign turns a move in x into a
    // move along the edge. With an edge from x 10 to 0 and a texture change of -0.1, the shift is
    // -0.01 per unit; moving by +5 gives -0.01 * -5 = +0.05.
    const float sh = SignOf(eh.x);
    const float sv = SignOf(ev.y);
    for (std::size_t k = 0; k < 3; ++k) {
        engine::UIVertex v = tempTri[k];
        const float x = v.position.x, y = v.position.y;
        const engine::Vector2 t = XY(v.uv0);
        // "Not greater than" the centre moves left and down.
        const float dx = x > centre.x ? sizeVertical : -sizeVertical;
        const float dy = y > centre.y ? sizeHorizontal : -sizeHorizontal;
        const engine::Vector2 uv = t + shiftH * (dx * sh) + shiftV * (dy * sv);
        v.position = engine::Vector3(x + dx, y + dy, zOffset);
        v.normal = engine::Vector3(std::fabs(uv.x - t.x), std::fabs(uv.y - t.y), 0.0f);
        v.uv0 = engine::Vector4(uv.x, uv.y, v.uv0.z, v.uv0.w);
        v.tangent = texRect;
        list[i + k] = v;
        // Flat triangles are still moved and written back, but they don't widen any region.
        if (flat) continue;
        const engine::Vector2 moved(x + dx, y + dy);
        if (!limitsStarted) {
            limitsStarted = true;
            // The first moved vertex seeds both corners, so the box needs no artificial starting
            // limits.
            lastMin = lastMax = moved;
        } else {
            lastMin = engine::Vector2(std::min(lastMin.x, moved.x), std::min(lastMin.y, moved.y));
            lastMax = engine::Vector2(std::max(lastMax.x, moved.x), std::max(lastMax.y, moved.y));
        }
    }
}

}  // namespace QORUI
