#pragma once
// The 2D box types the loop records carry: the maths library's boxes.
#include "maths/boxes/oobb_2d_edges.h"
#include "maths/boxes/oobb_2d_thin.h"

namespace QORMaths::QORLoopTools {

using QORMaths::OOBB_2D_Edges;
using QORMaths::OOBB_2D_Thin;

}  // namespace QORMaths::QORLoopTools
