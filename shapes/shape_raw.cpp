/*
 * Builds a circle, arc or star outline as a loop of points and lays out copies of it. init starts
 * a build only while the loop list is empty; build shapes one outline, stores it, has cloneOutline
 * multiply it, then fits, scales, turns and winds the whole list. Each step edits the points the
 * previous one left, so their order is part of the result. A step that cannot go on returns false,
 * and init then empties the list.
 */
#include "shapes/shape_raw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace QORMaths::QORShape {

using engine::Vector2;

void ShapeRaw::init() {
    if (!shapeList.empty()) return;
    if (!build()) shapeList.clear();
}

bool ShapeRaw::build() {
    std::size_t wanted = static_cast<std::size_t>(std::max(cloneCount, 1));
    // Rounds up to a higher multiple of 50: 3 copies reserve 50 places, 50 copies reserve 100.
    if (shapeList.capacity() < wanted) shapeList.reserve(50 * (wanted / 50 + 1));
    shapeList.clear();

    ShapeLoop outline;
    if (angleStartEnd.x == angleStartEnd.y || shape == ShapeType::Star) {
        ShapeCreator::GetCircle(outline, radiusInnerOuter.y, subdivision);
    } else {
        ShapeCreator::GetArc(outline, radiusInnerOuter.x, radiusInnerOuter.y, angleStartEnd.x,
                             angleStartEnd.y, arcShifter.x, arcShifter.y, subdivision);
    }
    if (outline.size() < 3) {
        refuse("the outline has fewer than 3 points");
        return false;
    }
    switch (flipMode) {
        case HelperFlip::Flip_X:
            ShapeCreator::FlipX(outline);
            break;
        case HelperFlip::Flip_Y:
            ShapeCreator::FlipY(outline);
            break;
        case HelperFlip::Flip_90:
            ShapeCreator::Rotate(outline, 90.0f);
            break;
        default:
            break;
    }
    if (shape == ShapeType::Star) {
        for (std::size_t i = 1; i < outline.size(); i += 2) outline[i] = outline[i] * radiusInnerOuter.y;
    }
    // Half the angle between neighbouring points: 360 / (2 * 4) = 45 degrees for 4 subdivisions.
    if (rotateHalfSubdivisionAngle)
        ShapeCreator::Rotate(outline, 360.0f / (2.0f * static_cast<float>(subdivision)));
    if (preScale.x != 1.0f || preScale.y != 1.0f) ShapeCreator::Scale(outline, preScale);
    if (preAngle != 0.0f) ShapeCreator::Rotate(outline, preAngle);

    // Top and bottom squeeze: x scaled by a factor running from the bottom's to the top's.
    float yMin = outline.front().y;
    float yMax = yMin;
    for (Vector2 p : outline) {
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    // A flat outline would divide by zero below. It is refused only if a squeeze is asked for;
    // otherwise it passes on unchanged.
    if (yMax == yMin) {
        if (squeezeTopBot.x != 1.0f || squeezeTopBot.y != 1.0f) {
            refuse("the top/bottom squeeze needs an outline with height");
            return false;
        }
    } else {
        for (Vector2& p : outline) {
            // t is 0 at the bottom and 1 at the top. With squeezeTopBot (0.5, 1), a point at half
            // height with x = 2 moves to 0.5 * 2 * 0.5 + 0.5 * 2 * 1 = 1.5.
            float t = (p.y - yMin) / (yMax - yMin);
            p.x = t * p.x * squeezeTopBot.x + (1.0f - t) * p.x * squeezeTopBot.y;
        }
    }
    ShapeCreator::MakeCW(outline);
    shapeList.push_back(std::move(outline));

    if (!cloneOutline()) return false;
    if (!AlignFit(fitType, fitArea)) return false;
    if (finalScale.x != 1.0f || finalScale.y != 1.0f) {
        for (ShapeLoop& loop : shapeList) ShapeCreator::Scale(loop, finalScale);
    }
    if (finalRotation != 0.0f) {
        for (ShapeLoop& loop : shapeList) ShapeCreator::Rotate(loop, finalRotation);
    }
    doTransform();
    // A mirroring finalScale such as (-1, 1) reverses the winding, so it is set again here.
    // Inverse comes after MakeCW, which would otherwise undo it.
    for (ShapeLoop& loop : shapeList) {
        ShapeCreator::MakeCW(loop);
        if (debugInverseAllStripDirections) ShapeCreator::Inverse(loop);
    }
    return true;
}

bool ShapeRaw::cloneOutline() {
    if (cloneCount <= 1 || cloneType == CloneType::None) return true;
    // Checked first because the grid branch divides by cloneColumns.
    if (cloneType == CloneType::Grid && cloneColumns < 1) {
        refuse("grid copies need at least 1 column (cloneColumns)");
        return false;
    }
    // A separate copy is needed: assign must not be given a reference into the list it overwrites.
    ShapeLoop first = shapeList.front();
    shapeList.assign(static_cast<std::size_t>(cloneCount), first);
    switch (cloneType) {
        case CloneType::Linear: {
            for (int i = 1; i < cloneCount; ++i) {
                ShapeCreator::Move(shapeList[static_cast<std::size_t>(i)],
                                   cloneSpacing * static_cast<float>(i));
            }
            if (cloneCenterResultAfter) {
                QORLoopTools::OOBB_2D_Thin box = ShapeCreator::CalcOOBB(shapeList.front());
                for (const ShapeLoop& loop : shapeList) box.Update(ShapeCreator::CalcOOBB(loop));
                Vector2 centre = box.Center();
                for (ShapeLoop& loop : shapeList) ShapeCreator::Move(loop, Vector2() - centre);
            }
            break;
        }
        case CloneType::Grid:
            for (int i = 0; i < cloneCount; ++i) {
                int column = i % cloneColumns;
                int row = i / cloneColumns;
                // Copies fill row by row. With 3 columns, spacing (1, 1) and the half shift, copy
                // 5 is in column 2 of row 1 and moves by (2.5, 1).
                float h = (cloneHalfShiftEveryLine && row % 2 == 1) ? cloneSpacing.x * 0.5f : 0.0f;
                ShapeCreator::Move(shapeList[static_cast<std::size_t>(i)],
                                   Vector2(cloneSpacing.x * static_cast<float>(column) + h,
                                           cloneSpacing.y * static_cast<float>(row)));
            }
            break;
        case CloneType::Radial: {
            float d = cloneAngleRange.y - cloneAngleRange.x;
            // Over a full turn the last copy must not land on the first, so the range is split
            // into cloneCount steps: 4 copies over 0 to 360 stand at 0, 90, 180 and 270. Over a
            // partial range both ends are used: 4 copies over 0 to 90 stand at 0, 30, 60 and 90.
            bool full = std::fabs(std::fabs(d) - 360.0f) < 0.001f;
            int n = full ? cloneCount : cloneCount - 1;
            for (int i = 0; i < cloneCount; ++i) {
                ShapeLoop& loop = shapeList[static_cast<std::size_t>(i)];
                ShapeCreator::Move(loop, cloneSpacing);
                ShapeCreator::Rotate(loop,
                                     cloneAngleRange.x + static_cast<float>(i) * d / static_cast<float>(n));
            }
            break;
        }
        default:
            break;
    }
    return true;
}

}  // namespace QORMaths::QORShape
