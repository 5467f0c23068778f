#pragma once
// Common base of the shape components: a shape yields closed, clockwise 2D point loops in
// world XY, built once on first request (FullShapeRef) and kept until cleared. Editor values
// that would divide by zero or make not-a-number are refused when the shape is built: the
// shape then yields no loops and logs a line naming itself.
#include <string>
#include <string_view>
#include <vector>

#include "shapes/looptools/boolean_mode.h"
#include "shapes/looptools/region_fit_mode.h"
#include "shapes/shape_creator.h"
#include "shapes/shape_node.h"

namespace QORMaths::QORShape {

class ShapeBase {
public:
    virtual ~ShapeBase() = default;

    QORLoopTools::BooleanMode blending = QORLoopTools::BooleanMode::Merge;
    bool imSourceForOtherShapes = false;
    // A disabled component hides only itself from its group.
    bool enabled = true;
    // The object the component sits on; null means the world origin, unnamed.
    ShapeNode* node = nullptr;
    std::vector<ShapeLoop> shapeList;

    ShapeBase() { shapeList.reserve(10); }

    // Builds the loops when needed and returns them.
    std::vector<ShapeLoop>& FullShapeRef() {
        init();
        return shapeList;
    }
    virtual void init() {}
    void clear() { shapeList.clear(); }
    // Every point into world XY through the object's local-to-world matrix.
    void doTransform();

    // Centres one loop on its own box.
    static void AlignFit(ShapeLoop& pnts);
    // Fits all loops by their joint box; false (with a log line) when the fit would divide by
    // a zero box side.
    bool AlignFit(RegionFitMode fitType, engine::Vector2 fitArea);

    std::string_view Name() const;

protected:
    // Logs why the shape was refused and leaves it without loops.
    void refuse(std::string_view why);
};

}  // namespace QORMaths::QORShape
