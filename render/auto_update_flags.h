#pragma once
// Which shader values the render hub writes into a registered material each frame. A bit set; the
// helpers below are the only way the rendering code tests and changes it.
#include <cstdint>

namespace QORRendering {

enum class AutoUpdateFlags : std::int32_t {
    None = 0,
    WorldCamera = 1,
    ScreenInfo = 2,  // carried by the presets; nothing is written for it
    FrameInfo = 4,
    Fog = 8,
    Fog_2 = 16,
    Fog_Dimensions = 32,  // carried by the presets; the fog dimensions go to every material
    Ambient = 64,
    GUI = 128,
    ReflectionCube = 256,  // no effect
    DiffuseCube = 512,     // no effect
    All = 47,
    All_Fog2 = 55,
};

namespace AutoUpdateFlags_Extensions {

constexpr std::int32_t Bits(AutoUpdateFlags f) { return static_cast<std::int32_t>(f); }
// True when every bit of flag is set: a test for None is always true.
constexpr bool HasFlag(AutoUpdateFlags me, AutoUpdateFlags flag) {
    return (Bits(me) & Bits(flag)) == Bits(flag);
}
constexpr bool HasMask(AutoUpdateFlags me, AutoUpdateFlags mask) { return (Bits(me) & Bits(mask)) != 0; }
constexpr bool HasMaskExact(AutoUpdateFlags me, AutoUpdateFlags mask) {
    return (Bits(me) & Bits(mask)) == Bits(mask);
}
constexpr AutoUpdateFlags AddFlag(AutoUpdateFlags me, AutoUpdateFlags flag) {
    return static_cast<AutoUpdateFlags>(Bits(me) | Bits(flag));
}
constexpr AutoUpdateFlags RemFlag(AutoUpdateFlags me, AutoUpdateFlags flag) {
    return static_cast<AutoUpdateFlags>(Bits(me) & ~Bits(flag));
}

}  // namespace AutoUpdateFlags_Extensions

// The level objects' and rims' preset: All plus Ambient.
constexpr AutoUpdateFlags AutoUpdate_AllAmbient = static_cast<AutoUpdateFlags>(111);

}  // namespace QORRendering
