/*
 * Moves, fits and names the loops of a shape, working directly on shapeList. doTransform carries
 * them through the node's matrix, while the member AlignFit measures all loops together and then
 * shifts or rescales them. A fit that cannot be computed goes through refuse, which empties the
 * list. Nothing here builds loops, so shapeList must be filled beforehand.
 */
#include "shapes/shape_base.h"

#include <string>

#include "engine/scene/log.h"

namespace QORMaths::QORShape {

using engine::Vector2;

std::string_view ShapeBase::Name() const {
    return node != nullptr ? std::string_view(node->name) : "(unplaced shape)";
}

void ShapeBase::refuse(std::string_view why) {
    shapeList.clear();
    std::string line = "Shape \"";
    line += Name();
    line += "\" refused: ";
    line += why;
    engine::Log::Error(engine::LogChannel::Shapes, line);
}

// Overwrites the points, so a second call applies the matrix twice. Without a node they stay as
// they are.
void ShapeBase::doTransform() {
    if (node == nullptr) return;
    for (ShapeLoop& loop : shapeList) ShapeCreator::Tform(loop, node->localToWorld);
}

void ShapeBase::AlignFit(ShapeLoop& pnts) {
    if (pnts.empty()) return;
    ShapeCreator::Move(pnts, Vector2() - ShapeCreator::CalcOOBB(pnts).Center());
}

bool ShapeBase::AlignFit(RegionFitMode fitType, Vector2 fitArea) {
    // None succeeds even on an empty shape, as it leaves before the point check below.
    if (fitType == RegionFitMode::None) return true;
    QORLoopTools::OOBB_2D_Thin box;
    bool first = true;
    Vector2 sum;
    int count = 0;
    for (const ShapeLoop& loop : shapeList) {
        for (Vector2 p : loop) {
            if (first) box.Init(p);
            box.Update(p);
            first = false;
            sum += p;
            ++count;
        }
    }
    if (first) {
        refuse("a fit needs at least one point");
        return false;
    }
    // Maps the joint box onto the target, each axis on its own, so proportions can change. A box
    // from (0, 0) to (4, 2) sent to (-10, -10)..(10, 10) gets factors 5 and 10, and its corner (4,
    // 2) lands on (10, 10).
    auto scaleData = [&](Vector2 targetMin, Vector2 targetMax) {
        Vector2 size = box.Size();
        if (size.x == 0.0f || size.y == 0.0f) {
            refuse("the fit would scale a box with a zero side");
            return false;
        }
        Vector2 factor = (targetMax - targetMin) / size;
        for (ShapeLoop& loop : shapeList) {
            for (Vector2& p : loop) p = (p - box.Min) * factor + targetMin;
        }
        return true;
    };
    switch (fitType) {
        case RegionFitMode::CenteredOOBB:
            for (ShapeLoop& loop : shapeList) ShapeCreator::Move(loop, Vector2() - box.Center());
            return true;
        case RegionFitMode::FitRectangle_OrigoToUpRight:
            return scaleData(Vector2(), fitArea);
        // fitArea acts as a half size here: the result spans twice fitArea, centred on the origin.
        case RegionFitMode::FitCentered:
        case RegionFitMode::SimpleScale:
            return scaleData(-fitArea, fitArea);
        // Averages the points, not the enclosed area, so a stretch with many points pulls the
        // centre towards it.
        case RegionFitMode::CenteredMass: {
            Vector2 mean = sum / static_cast<float>(count);
            for (ShapeLoop& loop : shapeList) ShapeCreator::Move(loop, Vector2() - mean);
            return true;
        }
        case RegionFitMode::BottomYZero:
            for (ShapeLoop& loop : shapeList) ShapeCreator::Move(loop, Vector2(0.0f, -box.Min.y));
            return true;
        case RegionFitMode::FitRectangle_LeftOrigo_Height:
            return scaleData(Vector2(0.0f, -fitArea.y / 2.0f), Vector2(fitArea.x, fitArea.y / 2.0f));
        case RegionFitMode::FitHeightKeepAspect: {
            Vector2 v(fitArea.y * (fitArea.x / fitArea.y), fitArea.y);
            return scaleData(-v, v);
        }
        default:
            return true;
    }
}

}  // namespace QORMaths::QORShape
