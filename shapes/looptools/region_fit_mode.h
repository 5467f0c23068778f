#pragma once
// How a shape or loop is moved and scaled into a target area.

namespace QORMaths::QORShape {

enum class RegionFitMode {
    None = 0,
    CenteredOOBB = 1,
    FitRectangle_OrigoToUpRight = 2,
    FitCentered = 3,
    CenteredMass = 4,
    BottomYZero = 5,
    FitRectangle_LeftOrigo_Height = 6,
    SimpleScale = 7,
    FitHeightKeepAspect = 8,
};

}  // namespace QORMaths::QORShape
