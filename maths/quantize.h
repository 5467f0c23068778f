#pragma once
// Quantising a float to a step and mirroring it around a centre, all truncating towards zero.
// Part of the number helpers of helpers/text/extensions_number.h, kept here so that the maths
// library (the draw arithmetic of the random streams) can snap to steps without the text helpers.

namespace QORHelpers::ExtensionsIntFloatDouble {

float RoundToClosestStepping(float value, float stepSize);
float QuantizeRounded(float value, float stepSize);
float QuantizeFloor(float value, float stepSize);
// The smallest multiple strictly above value (4 with step 2 gives 6).
float QuantizeCeil(float value, float stepSize);
float MirrorAround(float value, float centerValue);

}  // namespace QORHelpers::ExtensionsIntFloatDouble
