#pragma once
// Float-colour to 32-bit-colour arrays, alpha replacement and channel-wise multiply, add and mix of
// 32-bit colours. Results keep the alpha of `me`. Channel values go through the fast conversion
// QORMathf::FloorToInt_0_16383 (the mean 127.5 becomes 127).
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace QORHelpers::ExtensionsColors {

inline constexpr float onePer255 = 0.003921568859368563f;

std::vector<engine::Color32> ToColor32(std::span<const engine::Color> me);
engine::Color SetAlpha(engine::Color me, float a);
engine::Vector3 ToVector3(engine::Color32 me);
engine::Color32 MultRGB(engine::Color32 me, engine::Color32 with);
engine::Color32 AddRGB(engine::Color32 me, engine::Color32 with);
engine::Color32 MixRGB(engine::Color32 me, engine::Color32 with);

}  // namespace QORHelpers::ExtensionsColors
