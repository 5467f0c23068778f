/*
 * Supplies the click sound and the blink as separate steps, so that derived controls can run their
 * own action between them.
 */
#include "uikit/controls/ui_control_base.h"

#include "audio/audio_manager.h"
#include "uikit/animators/ui_fade_animator.h"

namespace QORUI::Components {

void UIControlBase::clickFeedback(bool playUIClickSound) {
    if (playUIClickSound) QORAudio::AudioManager::PlayUIClick();
}

void UIControlBase::blinkAll() {
    for (UIFadeAnimator* animator : autoClickBlinkAnimators)
        if (animator != nullptr) animator->OnActiveBlink();
}

}  // namespace QORUI::Components
