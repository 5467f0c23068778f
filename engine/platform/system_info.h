#pragma once
// What the device reports about itself: model name, system memory, processor count, graphics memory
// and whether a network is reachable. Read from the machine when the shell starts; each value can be
// overridden by the configuration (--device-* flags) or by tests, so the weak and strong device paths
// (and an offline device) can be forced.
#include <string>

#include "engine/platform/app_config.h"

namespace engine {

class SystemInfo {
public:
    static const std::string& deviceModel() { return model_; }
    static int systemMemorySize() { return systemMemoryMB_; }  // MB
    static int processorCount() { return processorCount_; }
    static int graphicsMemorySize() { return graphicsMemoryMB_; }  // MB
    // A network interface other than the loopback is up with an address (a local area network or a
    // carrier's); before the shell starts, true.
    static bool networkReachable() { return networkReachable_; }

    // Reads the machine's values (the graphics memory is not queryable without a GL extension, so it
    // reports a desktop-class 2048 MB), then applies the overrides.
    static void Initialize(const DeviceProfileOverride& overrides = {});
    static void Apply(const DeviceProfileOverride& overrides);

private:
    static inline std::string model_ = "desktop";
    static inline int systemMemoryMB_ = 4096;
    static inline int processorCount_ = 4;
    static inline int graphicsMemoryMB_ = 2048;
    static inline bool networkReachable_ = true;
};

}  // namespace engine
