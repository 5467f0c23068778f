#pragma once
// AdTouchGate: the touch module's advert input gate, which closes while an advert covers the
// screen. The touch module is not built yet, so this flag stands for its gate: the touch module
// reads adInputEnabled() (or installs onChanged) when it lands, and this stand-in goes. Changing the
// value calls onChanged (the touch module drops all current input there). Main thread.
#include <functional>

namespace QORCore::QORAds {

class AdTouchGate {
public:
    static bool adInputEnabled() { return enabled_; }
    static void SetAdInputEnabled(bool enabled) {
        if (enabled == enabled_) return;
        enabled_ = enabled;
        if (onChanged) onChanged(enabled);
    }
    static inline std::function<void(bool enabled)> onChanged;
    static void ResetForTests() {
        enabled_ = true;
        onChanged = nullptr;
    }

private:
    static inline bool enabled_ = true;
};

}  // namespace QORCore::QORAds
