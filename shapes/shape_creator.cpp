/*
 * Generates circle, arc and star outlines and edits point loops in place, keeping no state between
 * calls. Circles and arcs take their points from onCircle, and a star is a circle whose points are
 * rescaled alternately. Loops are meant to run clockwise, so the mirroring operations reverse the
 * point order afterwards, and MakeCW does so when IsCW finds the wrong direction.
 */
#include "shapes/shape_creator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/math/mathf.h"

namespace QORMaths::QORShape {

using engine::Mathf;
using engine::Vector2;

namespace {

// (sin a, cos a) for a in degrees, reduced to a quarter turn first: mirrored angles then give
// exactly mirrored values (the 45-degree square comes out at exactly +-0.70710677).
Vector2 onCircle(float radius, float angleDeg) {
    // Rounding down keeps rest from going negative for negative angles: -90 gives turns -1 and
    // rest 0. The remainder -1 is then lifted to quadrant 3, which yields (-1, 0) at radius 1.
    float turns = std::floor(angleDeg / 90.0f);
    float rest = angleDeg - turns * 90.0f;
    int quadrant = static_cast<int>(turns) % 4;
    if (quadrant < 0) quadrant += 4;
    double a = static_cast<double>(rest * Mathf::Deg2Rad);
    float s = static_cast<float>(std::sin(a));
    float c = static_cast<float>(std::cos(a));
    Vector2 v;
    switch (quadrant) {
        case 1:
            v = Vector2(c, -s);
            break;
        case 2:
            v = Vector2(-s, -c);
            break;
        case 3:
            v = Vector2(-c, s);
            break;
        default:
            v = Vector2(s, c);
            break;
    }
    return v * radius;
}

}  // namespace

void ShapeCreator::GetCircle(ShapeLoop& list, float radius, int segments) {
    if (segments < 1) {
        list.clear();
        return;
    }
    list.resize(static_cast<std::size_t>(segments));
    float start = segments == 4 ? 45.0f : 0.0f;
    float step = 360.0f / static_cast<float>(segments);
    for (int k = 0; k < segments; ++k)
        list[static_cast<std::size_t>(k)] = onCircle(radius, start + static_cast<float>(k) * step);
    // Sines and cosines of mirrored angles differ in their last bits: copy them across so
    // that outlines meant to be symmetric are exactly symmetric.
    switch (segments) {
        case 3:
            list[0].x = 0.0f;
            list[1] = Vector2(-list[2].x, list[2].y);
            break;
        case 4:
            list[0].x = list[1].x;
            list[2].x = list[3].x;
            list[0].y = list[3].y;
            list[2].y = list[1].y;
            break;
        case 5:
            list[0].x = 0.0f;
            list[2] = Vector2(-list[3].x, list[3].y);
            list[1] = Vector2(-list[4].x, list[4].y);
            break;
        case 6:
            list[1].x = list[2].x;
            list[4].x = list[5].x;
            break;
        default:
            break;
    }
}

void ShapeCreator::GetArc(ShapeLoop& list, float outerRadius, float innerRadius, float angleStart,
                          float angleEnd, float innerAngleOffset, float innerAngleWidth, int segments) {
    if (outerRadius < innerRadius) std::swap(outerRadius, innerRadius);
    // Clamping to exactly 0 sends a negative inner radius to the pie slice branch below.
    if (innerRadius < 0.0f) innerRadius = 0.0f;
    if (angleEnd < angleStart) std::swap(angleStart, angleEnd);
    list.clear();
    // A single segment would make divisions 0, and equal angles leave no span; both give an empty
    // loop.
    if (angleStart == angleEnd || segments < 2) return;
    float span = angleEnd - angleStart;
    float divisions = static_cast<float>(segments - 1);
    if (innerRadius == 0.0f) {
        // A pie slice: the outer arc, then the centre, which closes it clockwise.
        list.resize(static_cast<std::size_t>(segments) + 1);
        for (int k = 0; k < segments; ++k) {
            list[static_cast<std::size_t>(k)] =
                onCircle(outerRadius, angleStart + static_cast<float>(k) * span / divisions);
        }
        list[static_cast<std::size_t>(segments)] = Vector2();
        return;
    }
    list.resize(2 * static_cast<std::size_t>(segments));
    // The inner arc reaches innerAngleWidth past both ends and is then turned by innerAngleOffset.
    // For 0 to 90 degrees with width 10 and offset 5, innerSpan is 110 and b runs from -5 to 105.
    float innerSpan = 2.0f * innerAngleWidth + span;
    for (int k = 0; k < segments; ++k) {
        float a = angleStart + static_cast<float>(k) * span / divisions;
        float b =
            angleStart - innerAngleWidth + innerAngleOffset + static_cast<float>(k) * innerSpan / divisions;
        list[static_cast<std::size_t>(k)] = onCircle(outerRadius, a);
        // Filled from the back so that the walk returns along the inner arc: with 3 segments, k =
        // 0 goes to slot 5 and k = 2 to slot 3.
        list[static_cast<std::size_t>(2 * segments - 1 - k)] = onCircle(innerRadius, b);
    }
}

void ShapeCreator::GetStar(ShapeLoop& list, float radius, float innerRadius, int spikes, bool halfRotate) {
    list.clear();
    // Two points per spike, even ones the tips when radius is the larger. Zero or fewer spikes
    // leave the list empty, and two spikes use the four-point circle, so they start at 45 degrees.
    GetCircle(list, 1.0f, 2 * spikes);
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = list[i] * (i % 2 == 0 ? radius : innerRadius);
    // Half the spike spacing: 5 spikes turn by 36 degrees, which brings an inner point straight
    // up.
    if (halfRotate && spikes > 0) Rotate(list, 360.0f / static_cast<float>(spikes) * 0.5f);
}

void ShapeCreator::Rotate(ShapeLoop& list, float angleDeg) {
    // Negated because the formula below turns counterclockwise for a positive a; 90 degrees takes
    // (0, 1) to (1, 0).
    float a = -angleDeg * Mathf::Deg2Rad;
    float c = std::cos(a);
    float s = std::sin(a);
    for (Vector2& p : list) p = Vector2(c * p.x - s * p.y, s * p.x + c * p.y);
}

// A loop with a zero sum, such as an empty one, counts as clockwise, so MakeCW leaves it alone.
bool ShapeCreator::IsCW(const ShapeLoop& list) {
    float sum = 0.0f;
    for (std::size_t k = 0; k < list.size(); ++k) {
        const Vector2& a = list[k];
        const Vector2& b = list[(k + 1) % list.size()];
        sum += (b.x - a.x) * (b.y + a.y);
    }
    return sum >= 0.0f;
}

void ShapeCreator::MakeCW(ShapeLoop& list) {
    if (!list.empty() && !IsCW(list)) Inverse(list);
}

// Negating one axis alone would flip the winding. The reversal also makes the former last point
// the first.
void ShapeCreator::FlipX(ShapeLoop& list) {
    for (Vector2& p : list) p.x = -p.x;
    Inverse(list);
}

void ShapeCreator::FlipY(ShapeLoop& list) {
    for (Vector2& p : list) p.y = -p.y;
    Inverse(list);
}

void ShapeCreator::Scale(ShapeLoop& list, float scale) {
    for (Vector2& p : list) p = p * scale;
}

// A negative factor on just one axis mirrors the loop and so flips its winding; the point order
// stays.
void ShapeCreator::Scale(ShapeLoop& list, Vector2 scale) {
    for (Vector2& p : list) p = Vector2(p.x * scale.x, p.y * scale.y);
}

// alignCorner stays fixed: with corner (1, 1) and scale (2, 2), the point (2, 1) moves to (3, 1).
void ShapeCreator::Scale(ShapeLoop& list, Vector2 scale, Vector2 alignCorner) {
    for (Vector2& p : list)
        p = Vector2((p.x - alignCorner.x) * scale.x + alignCorner.x,
                    (p.y - alignCorner.y) * scale.y + alignCorner.y);
}

void ShapeCreator::Move(ShapeLoop& list, Vector2 offset) {
    for (Vector2& p : list) p += offset;
}

void ShapeCreator::Inverse(ShapeLoop& list) { std::reverse(list.begin(), list.end()); }

QORLoopTools::OOBB_2D_Thin ShapeCreator::CalcOOBB(const ShapeLoop& list) {
    QORLoopTools::OOBB_2D_Thin box;
    if (list.empty()) return box;
    box.Init(list.front());
    for (const Vector2& p : list) box.Update(p);
    return box;
}

// The resulting z is dropped, so a tilt out of the plane foreshortens the loop.
void ShapeCreator::Tform(ShapeLoop& list, const engine::Matrix4x4& tform) {
    for (Vector2& p : list) {
        engine::Vector3 world = tform.MultiplyPoint3x4(engine::Vector3(p.x, p.y, 0.0f));
        p = Vector2(world.x, world.y);
    }
}

}  // namespace QORMaths::QORShape
