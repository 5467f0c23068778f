#pragma once
// The six faces of a box or of the tunnel's cross-section as seen from the player: the four sides,
// forward (away from the player along the tunnel) and back (towards the player).
#include <cstdint>

namespace QORMaths {

enum class Direction : std::int32_t {
    ToLeft = 0,
    ToUp = 1,
    ToRight = 2,
    ToDown = 3,
    ToForward = 4,
    ToBack = 5,
    Default = 3,   // same as ToDown
    ToPlayer = 5,  // same as ToBack
};

class Direction_Extensions {
public:
    // The opposite face. A value outside 0..5 is a caller error: logged, answered unchanged.
    static Direction Opposide(Direction dir);
    // dir for whichSide 0, else its opposite.
    static Direction Opposide(Direction dir, std::int32_t whichSide);
    // The direction numbered index mod 6 (any integer).
    static Direction GetAnyDirectionByIndex(std::int32_t index);
    // One of the four sides for index mod 4: 0 ToRight, 1 ToDown, 2 ToLeft, 3 ToUp.
    static Direction GetAnySideByIndex(std::int32_t index);
    // Steps nextAxis places from dir through the axis cycle left, up, back, right, down, forward
    // (each entry's opposite three places on): NextAxis(d, 3) is d's opposite, NextAxis(d, 0) is d.
    static Direction NextAxis(Direction dir, std::int32_t nextAxis);
};

}  // namespace QORMaths
