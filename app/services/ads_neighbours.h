#pragma once
// AdsNeighbours: what the advert manager asks of the input layer above it: the touch module's advert
// gate (taps stop while an advert covers the screen). The program installs one object at start-up
// (Install); until then the call reaches a default that does nothing and only reports once that it
// was reached (tests install their own).
#include "core/game_hooks.h"

namespace QORCore::QORAds {

class AdsNeighbours {
public:
    virtual ~AdsNeighbours() = default;

    // The touch module takes taps (true) or drops them while an advert shows (false).
    virtual void SetAdInputEnabled(bool /*enabled*/) {
        QORCore::DefaultReached<"AdsNeighbours::SetAdInputEnabled">();
    }

    static AdsNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(AdsNeighbours* neighbours) { installed_ = neighbours; }

private:
    static AdsNeighbours& defaults() {
        static AdsNeighbours none;
        return none;
    }
    static inline AdsNeighbours* installed_ = nullptr;
};

}  // namespace QORCore::QORAds
