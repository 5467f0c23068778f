/*
 * Answers questions about the six faces from two constant tables, one of opposites and one holding
 * the axis cycle, and keeps no other state. The enum's numbers serve as indices into the opposites
 * table, so renumbering the enum means reordering that table too. A face argument is checked and
 * logged when invalid, while a plain integer is wrapped into range.
 */
#include "maths/direction.h"

#include <array>
#include <string>

#include "core/modulo.h"
#include "engine/scene/log.h"

namespace QORMaths {

namespace {

constexpr std::array<Direction, 6> kOpposites = {Direction::ToRight, Direction::ToDown, Direction::ToLeft,
                                                 Direction::ToUp,    Direction::ToBack, Direction::ToForward};
constexpr std::array<Direction, 6> kNextAxises = {Direction::ToLeft, Direction::ToUp,
                                                  Direction::ToBack, Direction::ToRight,
                                                  Direction::ToDown, Direction::ToForward};

// Guards the table lookup in Opposide: -1 cast to size_t would index far outside the array.
bool IsFace(Direction dir) {
    const auto value = static_cast<std::int32_t>(dir);
    return value >= 0 && value < 6;
}

}  // namespace

Direction Direction_Extensions::Opposide(Direction dir) {
    if (!IsFace(dir)) {
        engine::Log::Error(engine::LogChannel::Maths,
                           "Opposide: no direction " + std::to_string(static_cast<int>(dir)));
        return dir;
    }
    return kOpposites[static_cast<std::size_t>(dir)];
}

Direction Direction_Extensions::Opposide(Direction dir, std::int32_t whichSide) {
    return whichSide == 0 ? dir : Opposide(dir);
}

Direction Direction_Extensions::GetAnyDirectionByIndex(std::int32_t index) {
    return static_cast<Direction>(detail::NonNegativeMod(index, 6));
}

// Reads only the first four opposites, so index -1 wraps to 3 and gives ToUp.
Direction Direction_Extensions::GetAnySideByIndex(std::int32_t index) {
    return kOpposites[static_cast<std::size_t>(detail::NonNegativeMod(index, 4))];
}

Direction Direction_Extensions::NextAxis(Direction dir, std::int32_t nextAxis) {
    if (!IsFace(dir)) {
        engine::Log::Error(engine::LogChannel::Maths,
                           "NextAxis: no direction " + std::to_string(static_cast<int>(dir)));
        return dir;
    }
    std::int32_t position = 0;
    for (std::int32_t i = 0; i < 6; ++i) {
        if (kNextAxises[static_cast<std::size_t>(i)] == dir) position = i;
    }
    // Wrapping first lets negative steps walk backwards: from ToBack (position 2), -1 becomes 5,
    // and 7 % 6 = 1 gives ToUp.
    const std::int32_t step = detail::NonNegativeMod(nextAxis, 6);
    return kNextAxises[static_cast<std::size_t>((position + step) % 6)];
}

}  // namespace QORMaths
