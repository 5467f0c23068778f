/*
 * Each slot's position and a per-slot serial are packed into one integer, so a lookup is
 * arithmetic plus one comparison. Take fills the first slot without a laser; Find and Free both
 * resolve ids through slotOf, and FreeAll goes through Free so that the count in use stays right.
 */
#include "effects/volume_lasers/volume_laser_ids.h"

#include <limits>

#include "effects/volume_lasers/volume_laser_manager.h"
#include "engine/scene/log.h"

namespace Helixor {

namespace {
// Serials wrap long before an id could overflow.
constexpr std::int32_t kMaxSerial = std::numeric_limits<std::int32_t>::max() / VolumeLaserIDs::kCapacity - 1;
}  // namespace

int VolumeLaserIDs::slotOf(std::int32_t id) const {
    if (id <= 0) return -1;
    const int slot = (id - 1) % kCapacity;
    return slots_[static_cast<std::size_t>(slot)].id == id ? slot : -1;
}

std::int32_t VolumeLaserIDs::Take(QORHelpers::ColorSet color) {
    for (int i = 0; i < kCapacity; ++i) {
        Slot& slot = slots_[static_cast<std::size_t>(i)];
        if (slot.laser != nullptr) continue;
        VolumeLaserManager::GetRecycledVolumeLaser(slot.laser, color);
        slot.serial = slot.serial >= kMaxSerial ? 0 : slot.serial + 1;
        // Slot 2 at serial 1 gives 1 * 256 + 2 + 1 = 259, and slotOf turns it back with 258 % 256
        // = 2. The + 1 keeps 0 free to mean no laser, even at serial 0.
        slot.id = slot.serial * kCapacity + i + 1;
        ++inUse_;
        return slot.id;
    }
    engine::Log::WarningOnce(engine::LogChannel::Render,
                             "VolumeLaserIDs: every laser slot is in use; a beam is not drawn");
    return 0;
}

VolumeLaser* VolumeLaserIDs::Find(std::int32_t id) const {
    const int slot = slotOf(id);
    return slot < 0 ? nullptr : slots_[static_cast<std::size_t>(slot)].laser;
}

void VolumeLaserIDs::Free(std::int32_t id) {
    const int index = slotOf(id);
    if (index < 0) return;
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    VolumeLaserManager::FreeLaserVolume(slot.laser);
    slot.laser = nullptr;
    slot.id = 0;
    --inUse_;
}

void VolumeLaserIDs::FreeAll() {
    for (Slot& slot : slots_)
        if (slot.laser != nullptr) Free(slot.id);
}

}  // namespace Helixor
