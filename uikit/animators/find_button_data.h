#pragma once
// The shape effects behind a fading animator, for the screens that recolour or dim a button's
// shapes: the UIShapeEffect on the object of each of its effects, in order, copied into slots 0..
// of outEffects (grown when shorter). An animator that is not a fader leaves outEffects alone.
#include <vector>

#include "engine/scene/handle.h"
#include "helpers/engine/extensions_gui.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/setups/ui_shape_effect.h"

namespace QORUI::Components {

inline void FindButtonData(UIAnimatorBase* animBase,
                           std::vector<engine::Handle<Helixor::UIShapeEffect>>& outEffects) {
    QORHelpers::ExtensionsGUI::FindButtonData<UIFadeAnimator, Helixor::UIShapeEffect>(animBase, outEffects);
}

}  // namespace QORUI::Components
