#pragma once
// The scene placement a shape or a shape group reads: its object's name, active flag, local
// position, local-to-world matrix and children. It stands for the engine object the shape
// component sits on; the group walks the children in order.
#include <string>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace QORMaths::QORShape {

class ShapeBase;

struct ShapeNode {
    std::string name;
    bool activeSelf = true;
    engine::Vector3 localPosition;
    engine::Matrix4x4 localToWorld = engine::Matrix4x4::identity();
    // The shape component on this object, if any (not owned).
    ShapeBase* shape = nullptr;
    // Child objects in child order (not owned).
    std::vector<ShapeNode*> children;
};

}  // namespace QORMaths::QORShape
