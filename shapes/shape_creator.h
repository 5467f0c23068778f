#pragma once
// Outline generators and point-loop operations of the shape modeller. A loop is a list of
// points in walking order, closed back to the first; clockwise (y up) when the shoelace sum
// of (x[k+1] - x[k]) * (y[k+1] + y[k]) is not negative. Angles in degrees; a positive angle
// turns clockwise. Every operation edits the given loop in place.
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "shapes/looptools/loop_boxes.h"

namespace QORMaths::QORShape {

using ShapeLoop = std::vector<engine::Vector2>;

struct ShapeCreator {
    // `segments` points on the circle, clockwise from straight up (from 45 degrees for 4),
    // snapped to exact symmetry for 3 to 6 points. An existing list must have that length.
    static void GetCircle(ShapeLoop& list, float radius, int segments);
    // A ring segment from angleStart to angleEnd, clockwise: the outer arc there, the inner
    // arc (widened and turned) back. With inner radius 0 it is a pie slice: the outer arc,
    // then the centre.
    static void GetArc(ShapeLoop& list, float outerRadius, float innerRadius, float angleStart,
                       float angleEnd, float innerAngleOffset, float innerAngleWidth, int segments);
    static void GetStar(ShapeLoop& list, float radius, float innerRadius, int spikes, bool halfRotate);
    static void Rotate(ShapeLoop& list, float angleDeg);
    static bool IsCW(const ShapeLoop& list);
    static void MakeCW(ShapeLoop& list);
    // Mirrors and reverses, so the winding stays.
    static void FlipX(ShapeLoop& list);
    static void FlipY(ShapeLoop& list);
    static void Scale(ShapeLoop& list, float scale);
    static void Scale(ShapeLoop& list, engine::Vector2 scale);
    static void Scale(ShapeLoop& list, engine::Vector2 scale, engine::Vector2 alignCorner);
    static void Move(ShapeLoop& list, engine::Vector2 offset);
    static void Inverse(ShapeLoop& list);
    static void Clone(ShapeLoop& final, const ShapeLoop& list) { final = list; }
    static QORLoopTools::OOBB_2D_Thin CalcOOBB(const ShapeLoop& list);
    // x and y of `tform` applied to (x, y, 0).
    static void Tform(ShapeLoop& list, const engine::Matrix4x4& tform);
};

}  // namespace QORMaths::QORShape
