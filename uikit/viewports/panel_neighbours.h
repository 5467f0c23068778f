#pragma once
// PanelNeighbours: what the interface toolkit (the viewport manager, the credits) asks of the panel
// manager above it: to be told when a panel change completes, and the user's "back". The program
// installs one object at start-up (Install); until then each call reaches a default that does nothing
// and only reports once that it was reached (tests install their own).
#include "core/game_hooks.h"

namespace QORUI {

class PanelNeighbours {
public:
    using PanelChangeListener = void (*)();
    virtual ~PanelNeighbours() = default;

    virtual void AddPanelChangeListener(PanelChangeListener /*listener*/) {
        QORCore::DefaultReached<"PanelNeighbours::AddPanelChangeListener">();
    }
    virtual void RemovePanelChangeListener(PanelChangeListener /*listener*/) {
        QORCore::DefaultReached<"PanelNeighbours::RemovePanelChangeListener">();
    }
    // Back to the previous panel, as the user's back button does.
    virtual void GoBackUser() { QORCore::DefaultReached<"PanelNeighbours::GoBackUser">(); }

    static PanelNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(PanelNeighbours* neighbours) { installed_ = neighbours; }

private:
    static PanelNeighbours& defaults() {
        static PanelNeighbours none;
        return none;
    }
    static inline PanelNeighbours* installed_ = nullptr;
};

}  // namespace QORUI
