/*
 * Grows, moves and tests an axis-aligned 2D box held as min and max. A box starts from an Init,
 * which seeds both bounds, and later points pass through the shared min/max growth step. The
 * inside and outside tests read min and max alone, while GetEdge and operator[] also read the two
 * derived corners, so code that writes the bounds has to end in fillCorners if edges are to be
 * walked afterwards.
 */
#include "maths/boxes/oobb_2d_edges.h"

#include "core/modulo.h"
#include "engine/math/vector3.h"
#include "maths/vectors/qor_vectors.h"

namespace QORMaths {

using engine::Vector2;
using engine::Vector3;

const OOBB_2D_Edges OOBB_2D_Edges::zero{};

Vector2 OOBB_2D_Edges::corner(int index) const {
    switch (index) {
        case 1:
            return max;
        case 2:
            return corner2;
        case 3:
            return min;
        default:
            return corner0;
    }
}

// Expects edgeIndex in 0..3: edge 3 ends at corner 0 through the modulo, but the start index is
// not wrapped and corner() turns anything outside 1..3 into left-top.
void OOBB_2D_Edges::GetEdge(int edgeIndex, Vector2& p0, Vector2& p1) const {
    p0 = corner(edgeIndex);
    p1 = corner(detail::NonNegativeMod(edgeIndex + 1, 4));
}

// For min (1, 2) and max (5, 4) this gives left-top (1, 4) and right-bottom (5, 2).
void OOBB_2D_Edges::fillCorners() {
    corner0 = Vector2(min.x, max.y);
    corner2 = Vector2(max.x, min.y);
}

void OOBB_2D_Edges::updateMinMax_RAW(Vector2 value) { QORVectors::UpdateMinMax(value, min, max); }

void OOBB_2D_Edges::updateMinMax(Vector2 value) {
    updateMinMax_RAW(value);
    fillCorners();
}

void OOBB_2D_Edges::Init(Vector2 p0) {
    min = p0;
    max = p0;
    fillCorners();
}

void OOBB_2D_Edges::Init(Vector2 p0, Vector2 p1) {
    Init(p0);
    updateMinMax(p1);
}

void OOBB_2D_Edges::Init(Vector2 p0, Vector2 p1, Vector2 p2) {
    Init(p0);
    updateMinMax(p1);
    updateMinMax(p2);
}

// The corners are rebuilt from the bounds instead of copied, so a source initialised with precalc
// false still yields current corners here.
void OOBB_2D_Edges::Init(const OOBB_2D_Edges& from) {
    min = from.min;
    max = from.max;
    fillCorners();
}

void OOBB_2D_Edges::Init(const OOBB_2D_Thin& raw, bool precalc) {
    min = raw.Min;
    max = raw.Max;
    if (precalc) fillCorners();
}

void OOBB_2D_Edges::Update(Vector2 p0) { updateMinMax(p0); }

void OOBB_2D_Edges::Update(Vector2 p0, Vector2 p1) {
    updateMinMax(p0);
    updateMinMax(p1);
}

void OOBB_2D_Edges::Update(Vector2 p0, Vector2 p1, Vector2 p2) {
    updateMinMax(p0);
    updateMinMax(p1);
    updateMinMax(p2);
}

void OOBB_2D_Edges::Update(const OOBB_2D_Edges& from) {
    updateMinMax(from.min);
    updateMinMax(from.max);
}

// Just the two stored corners are mapped, so a half turn about z takes (0, 0)..(2, 1) to min (0,
// 0), max (-2, -1) and Width() becomes -2.
void OOBB_2D_Edges::Transform(const engine::Matrix4x4& mat) {
    const Vector3 a = mat.MultiplyPoint3x4(Vector3(min.x, min.y, 0.0f));
    const Vector3 b = mat.MultiplyPoint3x4(Vector3(max.x, max.y, 0.0f));
    min = Vector2(a.x, a.y);
    max = Vector2(b.x, b.y);
    fillCorners();
}

void OOBB_2D_Edges::Expand(float amount) {
    min -= Vector2(amount, amount);
    max += Vector2(amount, amount);
    fillCorners();
}

bool OOBB_2D_Edges::IsOutside(const OOBB_2D_Edges& t) const {
    return max.x < t.min.x || max.y < t.min.y || min.x > t.max.x || min.y > t.max.y;
}

bool OOBB_2D_Edges::IsInside(const OOBB_2D_Edges& t) const {
    return t.min.x <= min.x && t.min.y <= min.y && max.x <= t.max.x && max.y <= t.max.y;
}

bool OOBB_2D_Edges::IsInside(const OOBB_2D_Thin& t) const {
    return t.Min.x <= min.x && t.Min.y <= min.y && max.x <= t.Max.x && max.y <= t.Max.y;
}

bool OOBB_2D_Edges::IsInside(Vector2 test) const {
    return min.x <= test.x && test.x <= max.x && min.y <= test.y && test.y <= max.y;
}

// Endpoints may come in either order, since Init sorts them per axis. False does not prove a
// crossing: (0, 0)-(4, 4) and (3, 0)-(4, 1) have overlapping boxes but never meet.
bool OOBB_2D_Edges::OOBBTest(Vector2 p0, Vector2 p1, Vector2 a0, Vector2 a1) {
    OOBB_2D_Edges first;
    first.Init(p0, p1);
    OOBB_2D_Edges second;
    second.Init(a0, a1);
    return first.IsOutside(second);
}

}  // namespace QORMaths
