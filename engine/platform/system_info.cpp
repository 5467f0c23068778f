/*
 * Fills the static device values from sysconf, the thread library and the interface list, then
 * lets the overrides replace them. Initialize calls Apply last for that reason; Apply alone
 * changes just the values that are set.
 */
#include "engine/platform/system_info.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace engine {

namespace {
bool AnyNetworkInterfaceUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool up = false;
    for (const ifaddrs* i = interfaces; i != nullptr && !up; i = i->ifa_next) {
        // An entry may have no address, so this check must come before the family is read.
        if (i->ifa_addr == nullptr) continue;
        const int family = i->ifa_addr->sa_family;
        const bool running = (i->ifa_flags & IFF_UP) != 0 && (i->ifa_flags & IFF_RUNNING) != 0;
        // The loop ends at the first match, so a later entry cannot overwrite a true result.
        up = running && (i->ifa_flags & IFF_LOOPBACK) == 0 && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return up;
}
}  // namespace

void SystemInfo::Initialize(const DeviceProfileOverride& overrides) {
    model_ = "desktop";
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure; the earlier memory size is then kept.
    if (pages > 0 && pageSize > 0) {
        // Widened before multiplying: 4194304 pages of 4096 bytes are 16384 MB.
        systemMemoryMB_ = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    }
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 for "unknown".
    processorCount_ = cores > 0 ? static_cast<int>(cores) : 1;
    graphicsMemoryMB_ = 2048;
    networkReachable_ = AnyNetworkInterfaceUp();
    Apply(overrides);
}

void SystemInfo::Apply(const DeviceProfileOverride& overrides) {
    if (overrides.model) model_ = *overrides.model;
    if (overrides.systemMemoryMB) systemMemoryMB_ = *overrides.systemMemoryMB;
    if (overrides.processorCount) processorCount_ = *overrides.processorCount;
    if (overrides.graphicsMemoryMB) graphicsMemoryMB_ = *overrides.graphicsMemoryMB;
    if (overrides.networkReachable) networkReachable_ = *overrides.networkReachable;
}

}  // namespace engine
