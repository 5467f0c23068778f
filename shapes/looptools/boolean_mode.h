#pragma once

namespace QORMaths::QORLoopTools {

// Merge = union, Drill = subtraction, Common = intersection.
enum class BooleanMode { Merge = 0, Drill = 1, Common = 2 };

}  // namespace QORMaths::QORLoopTools
