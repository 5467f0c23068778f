/*
 * Queues touch entries under ever-growing sequence numbers and copies them in order into the ring
 * that the decoder reads. An entry's slot is its number modulo the capacity, and the entries from
 * firstSeq_ up to nextSeq_ are the ones still waiting.
 */
#include "engine/platform/touch_ring.h"

#include <cmath>

namespace engine {
namespace {

std::int32_t Quarter(float pixels, std::int32_t low, std::int32_t high) {
    if (!(pixels == pixels)) return 0;  // NaN
    // Clamped as a double, since casting an out-of-range value to an integer is undefined. 10.3
    // pixels give 41.2, so 41.
    const double quarters = std::round(static_cast<double>(pixels) * 4.0);
    if (quarters < low) return low;
    if (quarters > high) return high;
    return static_cast<std::int32_t>(quarters);
}

}  // namespace

std::int32_t TouchRing::PackPosition(float x, float yFromTop) {
    const std::int32_t qx = Quarter(x, -32768, 32767);
    const std::int32_t qy = Quarter(yFromTop, 0, 65535);
    // The 16-bit cast keeps a negative x inside its half: -1 pixel is -4 quarters, stored as
    // 0xFFFC. Position (10, 20) packs to 0x00280050.
    const std::uint32_t word =
        (static_cast<std::uint32_t>(static_cast<std::uint16_t>(qx)) << 16) | static_cast<std::uint32_t>(qy);
    return static_cast<std::int32_t>(word);
}

bool TouchRing::Push(TouchRingEvent event, int pointerId, float x, float yFromTop, std::int32_t time) {
    if (pointerId < 0 || pointerId > kMaxPointerId) return false;
    const std::int32_t xy = PackPosition(x, yFromTop);
    if (time < 0) time = 0;  // negative marks historical points; a live entry never is one
    std::uint64_t& move = queuedMove_[pointerId];
    // A number below firstSeq_ was already fetched and its slot may be reused, so that Move is not
    // updated.
    if (event == TouchRingEvent::Move && move != 0 && move - 1 >= firstSeq_) {
        Entry& queued = At(move - 1);
        queued.xy = xy;
        queued.time = time;
        return true;
    }
    // Begin and Move stop at 512 - 64 = 448 queued entries.
    const int limit = event == TouchRingEvent::End || event == TouchRingEvent::Cancel
                          ? kQueueCapacity
                          : kQueueCapacity - kEndReserve;
    if (queuedCount() >= limit) return false;
    Entry& entry = At(nextSeq_);
    entry.typeId = static_cast<std::int16_t>((static_cast<int>(event) << 8) | pointerId);
    entry.time = time;
    entry.xy = xy;
    ++nextSeq_;
    // nextSeq_ is now this entry's number + 1. Other events store 0, so a later Move cannot merge
    // into one from before them.
    move = event == TouchRingEvent::Move ? nextSeq_ : 0;
    return true;
}

const TouchRingArrays& TouchRing::Fetch() {
    int write = ring_.readWrite[1];
    // Whatever the previous fetch delivered now counts as read. From write position 98, three
    // entries land in 99, 0 and 1.
    ring_.readWrite[0] = static_cast<std::uint8_t>(write);
    for (int n = 0; n < kMaxPerFetch && firstSeq_ < nextSeq_; ++n) {
        const Entry& entry = At(firstSeq_++);
        write = (write + 1) % TouchRingArrays::kSize;
        ring_.typesIds[write] = entry.typeId;
        ring_.times[write] = entry.time;
        ring_.xys[write] = entry.xy;
    }
    ring_.readWrite[1] = static_cast<std::uint8_t>(write);
    return ring_;
}

void TouchRing::Clear() {
    ring_ = TouchRingArrays{};
    firstSeq_ = nextSeq_ = 0;
    // Must be reset with the counters, or old numbers would match new entries.
    queuedMove_.fill(0);
}

}  // namespace engine
