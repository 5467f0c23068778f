#pragma once
// A ring of 100 touch entries in the four-array layout that the game's touch decoder reads on every
// platform (on phones a touch plugin fills it; on the desktop DesktopTouchRing does):
//
//   readWrite[2]    [0] read position: the last entry delivered by the previous fetch;
//                   [1] write position: the last entry written. The new entries of a fetch are those
//                   after [0] up to and including [1], stepping (index + 1) mod 100. Equal: none.
//   typesIds[100]   event (TouchRingEvent) in the high byte, pointer id in the low byte.
//   times[100]      time stamp in milliseconds (a negative value would mark a historical point; none
//                   is ever written here).
//   xys[100]        x in the high 16 bits (signed), y in the low 16 bits (unsigned), both in quarter
//                   pixels, y counted down from the top edge: a pixel (x, y) counted from the
//                   bottom-left of a screen H pixels high comes back as (x, H - y_ring / 4 - 1).
//
// Writing: entries queue until the next Fetch, which moves at most 99 of them into the ring (100 would
// wrap onto the read position and read as "none"); the rest wait for the following fetch. A Move of a
// pointer whose latest queued entry is a Move replaces that entry's position and time, so a finger's
// moves between two fetches arrive as one entry. The queue holds kQueueCapacity entries; Begin and Move
// are refused kEndReserve entries short of that, so the End of every pointer that began always fits.
#include <array>
#include <cstdint>

namespace engine {

enum class TouchRingEvent : std::uint8_t { Begin = 0, End = 1, Move = 2, Cancel = 3 };

struct TouchRingArrays {
    static constexpr int kSize = 100;
    std::array<std::uint8_t, 2> readWrite{};
    std::array<std::int16_t, kSize> typesIds{};
    std::array<std::int32_t, kSize> times{};
    std::array<std::int32_t, kSize> xys{};
};

class TouchRing {
public:
    static constexpr int kMaxPerFetch = TouchRingArrays::kSize - 1;
    static constexpr int kQueueCapacity = 512;
    static constexpr int kEndReserve = 64;
    static constexpr int kMaxPointerId = 255;

    // Queues one entry; x in pixels from the left, y in pixels from the top. False when it was refused
    // (queue full, or a pointer id outside 0..255).
    bool Push(TouchRingEvent event, int pointerId, float x, float yFromTop, std::int32_t time);
    // Moves up to 99 queued entries into the ring and returns it.
    const TouchRingArrays& Fetch();
    const TouchRingArrays& arrays() const { return ring_; }
    int queuedCount() const { return static_cast<int>(nextSeq_ - firstSeq_); }
    void Clear();

    // The packed coordinate word of a position (quarter pixels, clamped to the fields' ranges).
    static std::int32_t PackPosition(float x, float yFromTop);

private:
    struct Entry {
        std::int16_t typeId = 0;
        std::int32_t time = 0;
        std::int32_t xy = 0;
    };
    Entry& At(std::uint64_t seq) { return queue_[seq % kQueueCapacity]; }

    TouchRingArrays ring_;
    std::array<Entry, kQueueCapacity> queue_{};
    std::uint64_t firstSeq_ = 0;  // oldest queued entry
    std::uint64_t nextSeq_ = 0;   // one past the newest
    // Per pointer: sequence number + 1 of its latest queued entry when that entry is a Move (0: none).
    std::array<std::uint64_t, kMaxPointerId + 1> queuedMove_{};
};

}  // namespace engine
