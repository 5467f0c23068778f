#pragma once
// The base of the UI animators: screens show and hide their items through these, never through
// the effects. The base's four operations do nothing.
#include <cstdint>

#include "core/lumo_behavior.h"

namespace QORUI::Components {

class UIAnimatorBase : public QORCore::LumoBehavior {
public:
    enum class AutoShowMode : std::int32_t { AutoShowWithPanel = 0, ScriptControlled = 1 };
    // PanelChange uses the panel fade times, Interaction the interaction ones, Force jumps at once.
    enum class FadeMode : std::int32_t { Interaction = 0, PanelChange = 1, Force = 2 };

    AutoShowMode autoShowMode = AutoShowMode::AutoShowWithPanel;

    virtual void OnActiveBlink() {}
    virtual void DoBlinkOnce() {}
    virtual void OnPanelShow(FadeMode /*showMode*/) {}
    virtual void OnPanelHide(FadeMode /*fadeMode*/) {}

    void OnItemVis(bool show, FadeMode showMode, FadeMode hideMode) {
        if (show)
            OnPanelShow(showMode);
        else
            OnPanelHide(hideMode);
    }
};

}  // namespace QORUI::Components
