#pragma once
// Reads a touch ring the way the game's decoder is laid out to: the entries after the read position up
// to and including the write position, type in the high byte and pointer in the low byte of the
// 16-bit word, x in the high and y in the low 16 bits of the coordinate word in quarter pixels, y from
// the top, turned into pixels from the bottom by y = height - y / 4 - 1. Written from the layout alone,
// without the engine's writer, so that a fault in the writer shows.
#include <cstdint>
#include <vector>

#include "engine/platform/touch_ring.h"

namespace input_test {

struct RingEntry {
    int type = 0;  // 0 Begin, 1 End, 2 Move, 3 Cancel
    int pointer = 0;
    float x = 0.0f;
    float y = 0.0f;  // from the bottom
    std::int32_t time = 0;
};

inline std::vector<RingEntry> ReadRing(const engine::TouchRingArrays& ring, int screenHeight) {
    std::vector<RingEntry> entries;
    int index = ring.readWrite[0];
    const int write = ring.readWrite[1];
    while (index != write) {
        index = (index + 1) % 100;
        const auto typeId = static_cast<std::uint16_t>(ring.typesIds[index]);
        const std::int32_t word = ring.xys[index];
        RingEntry entry;
        entry.type = typeId >> 8;
        entry.pointer = typeId & 0xFF;
        entry.x = static_cast<float>(word >> 16) / 4.0f;
        entry.y = static_cast<float>(screenHeight) - static_cast<float>(word & 0xFFFF) / 4.0f - 1.0f;
        entry.time = ring.times[index];
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace input_test
