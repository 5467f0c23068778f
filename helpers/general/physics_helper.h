/*
 * Gathers fixed physical values as compile-time constants, beside one gravity value that can be
 * changed while the program runs. That value starts as a copy of the Earth constant.
 */
#pragma once
// Physical constants: gravities in m/s^2, pressure in hPa, light levels in lux.
namespace QORHelpers {

class PhysicsHelper {
public:
    static constexpr float GRAVITY_SUN = 275.0f;
    static constexpr float GRAVITY_MERCURY = 3.7f;
    static constexpr float GRAVITY_VENUS = 8.87f;
    static constexpr float GRAVITY_EARTH = 9.80665f;
    static constexpr float GRAVITY_MOON = 1.6f;
    static constexpr float GRAVITY_MARS = 3.71f;
    static constexpr float GRAVITY_JUPITER = 23.12f;
    static constexpr float GRAVITY_SATURN = 8.96f;
    static constexpr float GRAVITY_URANUS = 8.69f;
    static constexpr float GRAVITY_NEPTUNE = 11.0f;
    static constexpr float GRAVITY_PLUTO = 0.6f;
    static constexpr float GRAVITY_DEATH_STAR_I = 3.5303614e-07f;
    static constexpr float GRAVITY_THE_ISLAND = 4.815162f;
    static constexpr float PRESSURE_STANDARD_ATMOSPHERE = 1013.25f;
    static constexpr float LIGHT_SUNLIGHT_MAX = 120000.0f;
    static constexpr float LIGHT_SUNLIGHT = 110000.0f;
    static constexpr float LIGHT_SHADE = 20000.0f;
    static constexpr float LIGHT_OVERCAST = 10000.0f;
    static constexpr float LIGHT_SUNRISE = 400.0f;
    static constexpr float LIGHT_CLOUDY = 100.0f;
    static constexpr float LIGHT_FULLMOON = 0.25f;
    static constexpr float LIGHT_NO_MOON = 0.001f;

    // Being inline and not const, this is one variable for the whole program: an assignment made
    // in one source file is seen by the others. It starts at 9.80665, and assigning to it leaves
    // GRAVITY_EARTH as it is.
    static inline float Gravity_G = GRAVITY_EARTH;
};

}  // namespace QORHelpers
