#include "maths/random/series.h"

#include <cmath>

namespace QORMaths {

namespace {
// A single-precision cosine as the engine's: computed in double and rounded once.
float Cos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
}  // namespace

float Series::Sine4Animation(float v, float step) {
    const float x = 0.5f * v + 1.987f * step;
    return Cos(x) + Cos(0.94f * x + 0.144f) + Cos(1.145f * x + 10.87f) + Cos(1.645f * x + 23.87f);
}

}  // namespace QORMaths
