#pragma once
// The 2D box type the triangle geometry caches and compares against.
#include "maths/boxes/oobb_2d_thin.h"

namespace QORMesh::QORGeometry {

using TriangleBox = QORMaths::OOBB_2D_Thin;

}  // namespace QORMesh::QORGeometry
