#pragma once
// VolumeLaserIDs: volume lasers handed to the level objects by integer id (0: none), over a fixed table of
// slots, so that the objects' layer never holds a laser itself. An id names one taking of one laser:
// once freed, the id reads as none even after its slot serves another laser, so a stale id can neither
// move nor free somebody else's beam. When every slot is in use a request gets 0 (logged once).
// FreeAll gives back every laser still taken (the owner's end). Main thread only; no allocation.
#include <array>
#include <cstdint>

#include "effects/volume_lasers/volume_laser.h"
#include "helpers/engine/color_set.h"

namespace Helixor {

class VolumeLaserIDs {
public:
    static constexpr int kCapacity = 256;

    VolumeLaserIDs() = default;
    ~VolumeLaserIDs() { FreeAll(); }
    VolumeLaserIDs(const VolumeLaserIDs&) = delete;
    VolumeLaserIDs& operator=(const VolumeLaserIDs&) = delete;

    // A laser of that colour (ClipAll), or 0 when the table is full.
    std::int32_t Take(QORHelpers::ColorSet color);
    // The laser of a live id, or none.
    VolumeLaser* Find(std::int32_t id) const;
    // Gives the laser back; a stale or unknown id does nothing.
    void Free(std::int32_t id);
    void FreeAll();
    int InUse() const { return inUse_; }

private:
    struct Slot {
        VolumeLaser* laser = nullptr;
        std::int32_t id = 0;
        std::int32_t serial = 0;  // takings of this slot so far
    };
    int slotOf(std::int32_t id) const;
    std::array<Slot, kCapacity> slots_{};
    int inUse_ = 0;
};

}  // namespace Helixor
