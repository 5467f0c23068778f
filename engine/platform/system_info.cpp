#include "engine/platform/system_info.h"

#include <unistd.h>

#include <thread>

namespace engine {

void SystemInfo::Initialize(const DeviceProfileOverride& overrides) {
    model_ = "desktop";
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        systemMemoryMB_ = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    }
    const unsigned cores = std::thread::hardware_concurrency();
    processorCount_ = cores > 0 ? static_cast<int>(cores) : 1;
    graphicsMemoryMB_ = 2048;
    Apply(overrides);
}

void SystemInfo::Apply(const DeviceProfileOverride& overrides) {
    if (overrides.model) model_ = *overrides.model;
    if (overrides.systemMemoryMB) systemMemoryMB_ = *overrides.systemMemoryMB;
    if (overrides.processorCount) processorCount_ = *overrides.processorCount;
    if (overrides.graphicsMemoryMB) graphicsMemoryMB_ = *overrides.graphicsMemoryMB;
}

}  // namespace engine
