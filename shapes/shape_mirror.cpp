/*
 * Builds the repeated or mirrored loops once into the inherited shapeList. init() runs build(),
 * which checks the source and hands its loops to the builder for copyMode; doTransform() follows
 * only on success. The builders append as they go and may fail halfway, so init() clears the list
 * on failure and no partial result remains.
 */
#include "shapes/shape_mirror.h"

#include <cmath>
#include <cstddef>

#include "engine/math/mathf.h"

namespace QORMaths::QORShape {

using engine::Mathf;
using engine::Vector2;

void ShapeMirror::init() {
    if (!shapeList.empty()) return;
    if (!build()) {
        shapeList.clear();
        return;
    }
    doTransform();
}

bool ShapeMirror::build() {
    if (copyFrom == nullptr || copyFrom == this) {
        refuse("a mirror needs a source shape (copyFrom)");
        return false;
    }
    const std::vector<ShapeLoop>& source = copyFrom->FullShapeRef();
    // Capacity grows in steps of 20 loops: 7 source loops reserve 20, and 20 reserve 40.
    if (shapeList.capacity() < source.size()) shapeList.reserve(20 * (source.size() / 20 + 1));
    shapeList.clear();
    switch (copyMode) {
        case CopyMode::Mirror_Y:
            doMirror(source, Vector2(1, -1));
            return true;
        case CopyMode::Mirror_XY:
            doMirror(source, Vector2(-1, -1));
            return true;
        case CopyMode::Clone_Grid_Columns:
            return doGrid(source, true);
        case CopyMode::Clone_Grid_Rows:
            return doGrid(source, false);
        case CopyMode::Clone_Linear:
            return doLinear(source);
        case CopyMode::Clone_Radial:
            return doRadial(source, false);
        case CopyMode::Clone_Sectors:
            return doRadial(source, true);
        default:
            doMirror(source, Vector2(-1, 1));
            return true;
    }
}

void ShapeMirror::doMirror(const std::vector<ShapeLoop>& source, Vector2 flip) {
    for (const ShapeLoop& loop : source) {
        ShapeLoop copy = loop;
        ShapeCreator::Scale(copy, flip);
        // One flipped axis turns the winding around; two flipped axes keep it.
        if (!(flip.x < 0.0f && flip.y < 0.0f)) ShapeCreator::Inverse(copy);
        shapeList.push_back(std::move(copy));
    }
}

bool ShapeMirror::doGrid(const std::vector<ShapeLoop>& source, bool columnWise) {
    // Two copies are the least that keep cloneCount - 1 below from dividing by zero, and
    // gridModulus must not be 0 in the modulo.
    if (cloneCount < 2 || gridModulus < 1) {
        refuse("grid copies need at least 2 copies (cloneCount) and 1 per line (gridModulus)");
        return false;
    }
    float step = (eachAngleRange.y - eachAngleRange.x) / static_cast<float>(cloneCount - 1);
    for (int i = 0; i < cloneCount; ++i) {
        // gridModulus is the number of copies on one line. With gridModulus 2, copy i = 4 has c =
        // 0 and r = 2: column-wise it moves two steps in y, row-wise two steps in x.
        int c = i % gridModulus;
        int r = i / gridModulus;
        Vector2 offset(eachPosOffset.x * static_cast<float>(columnWise ? c : r),
                       eachPosOffset.y * static_cast<float>(columnWise ? r : c));
        // Sideways shifts every second line along y by half an x step, giving a brick pattern;
        // UpDown does the same with the axes exchanged.
        if (halfShiftMode == HalfShiftMode::Sideways && (columnWise ? r : c) % 2 == 1)
            offset.x += eachPosOffset.x * 0.5f;
        if (halfShiftMode == HalfShiftMode::UpDown && (columnWise ? c : r) % 2 == 1)
            offset.y += eachPosOffset.y * 0.5f;
        int along = rotationMode == EachRotationMode::Row      ? r
                    : rotationMode == EachRotationMode::Column ? c
                                                               : i;
        // The step spreads the range over all copies, not over lines. With -10 to 10 and 5 copies
        // it is 5 degrees, so under Row the copy in r = 2 turns to 0.
        float angle = eachAngleRange.x + step * static_cast<float>(along);
        for (const ShapeLoop& loop : source) {
            ShapeLoop copy = loop;
            // Rotation comes before the move so that the offset itself is not turned.
            ShapeCreator::Rotate(copy, angle);
            ShapeCreator::Move(copy, offset);
            shapeList.push_back(std::move(copy));
        }
    }
    return true;
}

bool ShapeMirror::doLinear(const std::vector<ShapeLoop>& source) {
    if (cloneCount < 2) {
        refuse("linear copies need at least 2 copies (cloneCount)");
        return false;
    }
    for (int i = 0; i < cloneCount; ++i) {
        // Copy 0 gets the start of the range and the last copy exactly its end; copy 0 also keeps
        // the source position.
        float angle = eachAngleRange.x + static_cast<float>(i) * (eachAngleRange.y - eachAngleRange.x) /
                                             static_cast<float>(cloneCount - 1);
        for (const ShapeLoop& loop : source) {
            ShapeLoop copy = loop;
            ShapeCreator::Rotate(copy, angle);
            ShapeCreator::Move(copy, eachPosOffset * static_cast<float>(i));
            shapeList.push_back(std::move(copy));
        }
    }
    return true;
}

bool ShapeMirror::doRadial(const std::vector<ShapeLoop>& source, bool squeezeSectors) {
    // This writes the member itself, so the raised count stays. It also keeps divisions at 2 or
    // more.
    if (cloneCount < 3) cloneCount = 3;
    // Over a full circle the last copy would land on the first: 0 to 360 with 5 copies gives 0,
    // 90, 180, 270 and 360. Skipping the last removes the duplicate without changing the 90 degree
    // step.
    int n = skipLastClone ? cloneCount - 1 : cloneCount;
    float divisions = static_cast<float>(cloneCount - 1);
    float arcStep = (cloneArcRange.y - cloneArcRange.x) / divisions;
    for (int k = 0; k < n; ++k) {
        for (const ShapeLoop& loop : source) {
            ShapeLoop copy = loop;
            if (centerInputBeforeUsing) AlignFit(copy);
            if (sizeMode != EachScalingMode::None) {
                // Size runs over the copies actually made, so the last kept one reaches sizeEnd
                // even when skipLastClone is set, while the angles still divide by cloneCount - 1.
                float t = n > 1 ? Mathf::Clamp01(static_cast<float>(k) / static_cast<float>(n - 1)) : 0.0f;
                Vector2 scale = sizeStart + (sizeEnd - sizeStart) * t;
                QORLoopTools::OOBB_2D_Thin box = ShapeCreator::CalcOOBB(copy);
                // The box is taken per loop, so a shape of several loops scales each one about its
                // own bottom or top.
                Vector2 corner = sizeMode == EachScalingMode::Each_Bottom ? Vector2(0, box.Min.y)
                                 : sizeMode == EachScalingMode::Each_Top  ? Vector2(0, box.Max.y)
                                                                          : Vector2();
                ShapeCreator::Scale(copy, scale, corner);
            }
            ShapeCreator::Rotate(
                copy,
                eachAngleRange.x + static_cast<float>(k) * (eachAngleRange.y - eachAngleRange.x) / divisions);
            // This offset acts as the radius: the last rotation swings the moved copy around the
            // circle. It must also precede the sector squeeze, which measures the wedge by the
            // distance from y = 0.
            ShapeCreator::Move(copy, cloneArcOffset);
            if (squeezeSectors) {
                float w = ShapeCreator::CalcOOBB(copy).Width();
                for (Vector2 p : copy) {
                    if (p.y == 0.0f || w == 0.0f) {
                        refuse("a sector copy has a point at y = 0 or no width");
                        return false;
                    }
                }
                float halfTan = std::fabs(std::tan(arcStep / 2.0f * Mathf::Deg2Rad));
                // At height y a wedge is 2 * |y| * tan(arcStep / 2) wide. With a 90 degree step,
                // no spacing and a loop 1 wide, the point (0.5, 2) goes to x = 2, right on the
                // wedge's edge.
                for (Vector2& p : copy) p.x *= (2.0f * std::fabs(p.y) * halfTan - sectorSpacing) / w;
            }
            ShapeCreator::Move(copy, eachPosOffset * static_cast<float>(k));
            ShapeCreator::Rotate(copy, cloneArcRange.x + static_cast<float>(k) * arcStep);
            shapeList.push_back(std::move(copy));
        }
    }
    return true;
}

}  // namespace QORMaths::QORShape
