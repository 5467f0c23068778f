#pragma once
// A GL object name together with the context it was made under. After the device stops (or starts
// anew) the name is stale: it is never deleted or used again, the owner makes a new one.
#include <cstdint>

#include "engine/render/graphics_device.h"

namespace engine {

struct GpuName {
    std::uint32_t name = 0;
    std::uint32_t generation = 0;

    bool current() const {
        return name != 0 && GraphicsDevice::isRunning() && generation == GraphicsDevice::contextGeneration();
    }
    void Adopt(std::uint32_t made) {
        name = made;
        generation = GraphicsDevice::contextGeneration();
    }
    // Forgets a stale name, keeps a current one; true when a current one is held.
    bool Refresh() {
        if (current()) return true;
        name = 0;
        return false;
    }
};

}  // namespace engine
