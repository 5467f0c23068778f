/*
 * Holds the settings of one outline, which init turns into loops. The settings are read during a
 * build only, so a change made while loops exist shows after CleanAllAndReInit, which clears the
 * loops first because init returns early when it finds some.
 */
#pragma once
// A primitive outline (polygon, circle, arc or ring, star) with cloning, fitting and flips.
// Fields keep their editor defaults.
#include "shapes/shape_base.h"

namespace QORMaths::QORShape {

class ShapeRaw : public ShapeBase {
public:
    enum class ShapeType { Primitive = 0, Star = 1 };
    enum class CloneType { None = 0, Linear = 1, Grid = 2, Radial = 3 };
    enum class HelperFlip { None = 0, Flip_X = 1, Flip_Y = 2, Flip_90 = 3 };

    ShapeType shape = ShapeType::Primitive;
    int subdivision = 4;
    engine::Vector2 radiusInnerOuter{0.8f, 1.0f};
    engine::Vector2 preScale{1.0f, 1.0f};
    float preAngle = 0.0f;
    // Equal values give a full circle of the outer radius.
    engine::Vector2 angleStartEnd{0.0f, 0.0f};
    engine::Vector2 arcShifter{0.0f, 0.0f};
    // x is the width factor at the top, y the one at the bottom.
    engine::Vector2 squeezeTopBot{1.0f, 1.0f};
    CloneType cloneType = CloneType::None;
    // 0 and 1 both leave a single outline.
    int cloneCount = 0;
    int cloneColumns = 0;
    engine::Vector2 cloneSpacing{0.0f, 0.1f};
    engine::Vector2 cloneAngleRange{0.0f, 0.0f};
    bool cloneHalfShiftEveryLine = false;
    bool cloneCenterResultAfter = false;
    RegionFitMode fitType = RegionFitMode::None;
    engine::Vector2 fitArea{1.0f, 1.0f};
    engine::Vector2 finalScale{1.0f, 1.0f};
    float finalRotation = 0.0f;
    HelperFlip flipMode = HelperFlip::None;
    bool debugInverseAllStripDirections = false;
    bool rotateHalfSubdivisionAngle = false;

    void init() override;
    void Clean() { clear(); }
    void CleanAllAndReInit() {
        clear();
        init();
    }

private:
    bool build();
    bool cloneOutline();
};

}  // namespace QORMaths::QORShape
