#include "maths/quantize.h"

#include <cmath>

namespace QORHelpers::ExtensionsIntFloatDouble {

namespace {
// Truncation towards zero of a float quotient, kept in float (the quotient is whole afterwards).
float TruncatedSteps(float q) { return std::trunc(q); }
}  // namespace

float RoundToClosestStepping(float value, float stepSize) {
    return TruncatedSteps((value + stepSize * 0.5f) / stepSize) * stepSize;
}
float QuantizeRounded(float value, float stepSize) { return RoundToClosestStepping(value, stepSize); }
float QuantizeFloor(float value, float stepSize) { return TruncatedSteps(value / stepSize) * stepSize; }
float QuantizeCeil(float value, float stepSize) {
    return TruncatedSteps((value + stepSize) / stepSize) * stepSize;
}
float MirrorAround(float value, float centerValue) { return centerValue - (value - centerValue); }

}  // namespace QORHelpers::ExtensionsIntFloatDouble
