#pragma once
// A shape that gives no loops of its own: when its group's queue reaches it, it edits the
// group's running result in place, in this order: debug cut-out box, shear, rotation, linear
// squeeze or sideways separation, corner bevel with vertex clean-up. Afterwards every loop is
// renumbered (i0, i1, myIndex follow the positions), so a later boolean step can read it.
#include <vector>

#include "shapes/looptools/edge_strip_info.h"
#include "shapes/shape_base.h"

namespace QORMaths::QORShape {

class ShapeModifier : public ShapeBase {
public:
    enum class EffectType {
        Rotate = 0,
        Shear_OBSOLETE = 1,
        Squeeze_Linear = 2,
        Bevel_OBSOLETE = 3,
        SeparateX = 4
    };
    enum class BevelMode { None = 0, RelativeRadiusToLineLength = 1, AbsoluteRadius = 2 };

    static constexpr float smallGapOffset = 0.0f;
    static constexpr float expand_threshold = 0.001f;

    EffectType effectType = EffectType::Rotate;
    bool flipAxis = false;
    float effectValue = 0.0f;
    float effectCenter = 0.0f;
    float rotateValue = 0.0f;
    float shearPower = 0.0f;
    engine::Vector2 squeezeParameters{0.2f, 0.8f};
    bool removeLineVertices = true;
    float removeStraightAngleThreshold = 0.5f;
    bool doInitialVertexMerging = true;
    float mergeInitialVerticesDistance = 0.0016f;
    BevelMode bevelMode = BevelMode::None;
    float bevelConvexAnglesBiggerThan = 50.0f;
    float bevelConcaveAnglesBiggerThan = 50.0f;
    int bevelSegments = 1;
    float bevelSegmentsPerRad = 10.0f;
    float bevelRadius = 0.018f;
    float bevelRadiusScale = 1.0f;
    float bevelRadiusLimit = 0.5f;
    bool doFinalVertexMerging = true;
    float mergeFinalVerticesDistance = 0.0067f;
    bool debugEnableBoxKiller = false;
    engine::Vector2 debugKillBoxCenter{0.0f, 0.0f};
    engine::Vector2 debugKillBoxSize{1.0f, 1.0f};

    void Evaluate(std::vector<QORLoopTools::EdgeStripInfo*>& strips);

    // Merges points closer than `distance` (after dropping points on straight lines); never
    // takes a loop below 4 points.
    void mergePoints(QORLoopTools::EdgeList& points, float distance) const;

private:
    void doBevel(QORLoopTools::EdgeStripInfo& loop);
    void removeVerticesOnStraightLines(QORLoopTools::EdgeList& points) const;
};

}  // namespace QORMaths::QORShape
