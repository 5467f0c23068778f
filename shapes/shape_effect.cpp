/*
 * Builds the deformed loops once and keeps them in the inherited shapeList. init() calls build(),
 * which reads the source loops through copyFrom, measures one box around all of them and appends
 * one changed loop per source loop; doTransform() then runs on the finished list. A build that
 * fails leaves the list empty.
 */
#include "shapes/shape_effect.h"

#include <cmath>
#include <cstddef>

#include "engine/math/mathf.h"
#include "maths/geometry/points_and_lines.h"

namespace QORMaths::QORShape {

using engine::Mathf;
using engine::Vector2;

void ShapeEffect::init() {
    // A filled list counts as built, so a field changed later has no effect while the list stays
    // filled. After a failed build the next call tries again.
    if (!shapeList.empty()) return;
    if (!build()) {
        shapeList.clear();
        return;
    }
    doTransform();
}

bool ShapeEffect::build() {
    if (copyFrom == nullptr || copyFrom == this) {
        refuse("an effect needs a source shape (copyFrom)");
        return false;
    }
    const std::vector<ShapeLoop>& source = copyFrom->FullShapeRef();
    if (source.empty()) return false;
    if (shapeList.capacity() < source.size()) shapeList.reserve(20 * (source.size() / 20 + 1));
    shapeList.clear();
    QORLoopTools::OOBB_2D_Thin box = ShapeCreator::CalcOOBB(source.front());
    for (const ShapeLoop& loop : source) box.Update(ShapeCreator::CalcOOBB(loop));

    switch (effectType) {
        case EffectType::Rotate:
            for (const ShapeLoop& loop : source) {
                shapeList.push_back(loop);
                ShapeCreator::Rotate(shapeList.back(), effectValue);
            }
            return true;
        case EffectType::Shear_X: {
            // effectCenter 0 puts the pivot at the bottom of the shared box, 1 at the top. With y
            // from 0 to 10, effectCenter 0.5 and effectValue 0.2, the pivot is 5 and a point at y
            // = 10 moves by 1 in x.
            float pivot = box.Min.y + (box.Max.y - box.Min.y) * effectCenter;
            for (const ShapeLoop& loop : source) {
                shapeList.push_back(loop);
                for (Vector2& p : shapeList.back()) p.x += (p.y - pivot) * effectValue;
            }
            return true;
        }
        case EffectType::Shear_Y: {
            float pivot = box.Min.x + (box.Max.x - box.Min.x) * effectCenter;
            for (const ShapeLoop& loop : source) {
                shapeList.push_back(loop);
                for (Vector2& p : shapeList.back()) p.y += (p.x - pivot) * effectValue;
            }
            return true;
        }
        case EffectType::Squeeze_Linear_X: {
            float height = box.Max.y - box.Min.y;
            if (height == 0.0f) {
                refuse("the squeeze needs a source with height");
                return false;
            }
            for (const ShapeLoop& loop : source) {
                shapeList.push_back(loop);
                for (Vector2& p : shapeList.back()) {
                    float t = (p.y - box.Min.y) / height;
                    float factor = effectSpecial.x + (effectSpecial.y - effectSpecial.x) * Mathf::Clamp01(t);
                    p.x = p.x * (std::atan(t) / (2.0f * Mathf::PI)) * factor;
                }
            }
            return true;
        }
        default:
            for (const ShapeLoop& loop : source) {
                ShapeLoop grown(loop.size());
                std::size_t n = loop.size();
                for (std::size_t k = 0; k < n; ++k) {
                    // Neighbours wrap around (k = 0 of 4 reads 3, 0 and 1); adding n first keeps
                    // the unsigned index from underflowing. Results go into a separate loop so
                    // that later corners still read unmoved points.
                    QORMaths::PointsAndLines::CornerExtrude(loop[(k + n - 1) % n], loop[k], loop[(k + 1) % n],
                                                            effectValue, grown[k]);
                }
                shapeList.push_back(std::move(grown));
            }
            return true;
    }
}

}  // namespace QORMaths::QORShape
