#pragma once
// Copies the loops of another shape (`copyFrom`) deformed: grown or shrunk along the outline,
// rotated, sheared or squeezed.
#include "shapes/shape_base.h"

namespace QORMaths::QORShape {

class ShapeEffect : public ShapeBase {
public:
    enum class EffectType {
        GrowShrink = 0,
        Rotate = 1,
        Shear_X = 2,
        Shear_Y = 3,
        Squeeze_Linear_X = 4,
        Squeeze_Radial_Y = 5
    };

    EffectType effectType = EffectType::GrowShrink;
    ShapeBase* copyFrom = nullptr;
    float effectValue = 0.0f;
    float effectCenter = 0.0f;
    engine::Vector2 effectSpecial{0.2f, 0.8f};

    void init() override;

private:
    bool build();
};

}  // namespace QORMaths::QORShape
