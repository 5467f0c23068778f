/*
 * Keeps each callback next to the argument it will get and fires them on a click, after the sound.
 */
#include "uikit/clicks/click_trigger.h"

#include <utility>

#include "audio/audio_manager.h"

namespace QORUI {

// Replaces the previous int callback but leaves a text callback set, so both would then fire.
void ClickTrigger::AddCallback(std::function<void(int)> callback, int param) {
    onCallInt = std::move(callback);
    parInt = param;
}

void ClickTrigger::AddCallback(std::function<void(const std::string&)> callback, std::string param) {
    onCallString = std::move(callback);
    parString = std::move(param);
}

void ClickTrigger::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (!isSilent) QORAudio::AudioManager::PlayUIClick();
    if (onCallInt) onCallInt(parInt);
    if (onCallString) onCallString(parString);
}

}  // namespace QORUI
