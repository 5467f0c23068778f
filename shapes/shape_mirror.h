/*
 * Holds the settings for one set of copies and the init() that turns them into loops. init() goes
 * through build(), which picks one private builder by copyMode, and that builder fills the
 * inherited shapeList. Set the fields before init(), since a filled list is not rebuilt; a field
 * the chosen mode does not read has no effect.
 */
#pragma once
// Copies the loops of another shape (`copyFrom`) mirrored, or repeated along a line, on a
// grid, around a circle or into circular sectors. Every copy stays clockwise.
#include "shapes/shape_base.h"

namespace QORMaths::QORShape {

class ShapeMirror : public ShapeBase {
public:
    enum class CopyMode {
        Copy = 0,
        Mirror_X = 1,
        Mirror_Y = 2,
        Mirror_XY = 3,
        Clone_Grid_Columns = 4,
        Clone_Grid_Rows = 5,
        Clone_Linear = 6,
        Clone_Radial = 7,
        Clone_Sectors = 8
    };
    enum class HalfShiftMode { None = 0, Sideways = 1, UpDown = 2 };
    enum class EachRotationMode { None = 0, Each = 1, Column = 2, Row = 3 };
    enum class EachScalingMode { None = 0, Each_Centered = 1, Each_Bottom = 2, Each_Top = 3 };

    CopyMode copyMode = CopyMode::Mirror_X;
    bool centerInputBeforeUsing = false;
    // A plain pointer that is not owned here; null or this object itself is refused.
    ShapeBase* copyFrom = nullptr;
    // Grid and linear modes refuse fewer than 2; radial and sector modes raise a smaller value to
    // 3.
    int cloneCount = 5;
    int gridModulus = 1;
    HalfShiftMode halfShiftMode = HalfShiftMode::None;
    EachRotationMode rotationMode = EachRotationMode::None;
    engine::Vector2 eachAngleRange{-10.0f, 10.0f};
    engine::Vector2 eachPosOffset{0.1f, 0.1f};
    EachScalingMode sizeMode = EachScalingMode::None;
    engine::Vector2 sizeStart{1.0f, 1.0f};
    engine::Vector2 sizeEnd{1.0f, 1.0f};
    // Degrees, from the first copy to the last one counted by cloneCount.
    engine::Vector2 cloneArcRange{-90.0f, 90.0f};
    engine::Vector2 cloneArcOffset{0.0f, 1.0f};
    bool skipLastClone = false;
    float sectorSpacing = 0.0f;

    void init() override;

private:
    bool build();
    void doMirror(const std::vector<ShapeLoop>& source, engine::Vector2 flip);
    bool doGrid(const std::vector<ShapeLoop>& source, bool columnWise);
    bool doLinear(const std::vector<ShapeLoop>& source);
    bool doRadial(const std::vector<ShapeLoop>& source, bool squeezeSectors);
};

}  // namespace QORMaths::QORShape
