#pragma once
// The slots of a seeded stream set. Each concern of course generation draws from its own slot,
// so a change in how one concern draws never shifts another's sequence.
#include <cstdint>

namespace QORMaths {

enum class RandomGenerator : std::int32_t {
    Walls_1st = 0,
    Walls_2nd = 1,
    Enemy_1st = 2,
    Enemy_2nd = 3,
    Item_1st = 4,
    Item_2nd = 5,
    Turns_1st = 6,
    Turns_2nd = 7,
    Visual_1st = 8,
    Visual_2nd = 9,
    Boss_Move_1 = 10,
    Boss_Attack_1 = 11,
    Random_1 = 12,
    Last = 13,  // the number of slots, not a slot
};

constexpr int kRandomGeneratorSlotCount = static_cast<int>(RandomGenerator::Last);

// True for the thirteen real slots (Last and anything outside 0..12 are not slots).
constexpr bool IsValidSlot(RandomGenerator genID) {
    const auto value = static_cast<std::int32_t>(genID);
    return value >= 0 && value < kRandomGeneratorSlotCount;
}

}  // namespace QORMaths
