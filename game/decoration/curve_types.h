#pragma once
// The kinds of the lightning curve store on their own, for the records that name a lookup texture
// without needing the store (the level objects' look settings). CurveLightningStore::CurveType is this.
#include <cstdint>

namespace QORRendering {

enum class LightningCurveType : std::int32_t {
    Laser1 = 0,
    Laser2,
    Laser3,
    Laser4,
    GlowWide,
    GlowSmooth,
    GlowCutout,
    Secondary1,
    Secondary2,
    Star1,
    Star2,
    Linear,
    Gamma,
    Last
};

}  // namespace QORRendering
