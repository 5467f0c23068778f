/*
 * Runs the black fade as a small state machine stepped by OnFadeTick. SetOnBlackCallback arms the
 * work, ShowNow starts the fade-in, the step after full black runs the callback, and CloseNow or
 * the auto-close flag starts the way back. The sign of fadeDirection tells fading in from fading
 * out, and 0 means at rest. Arm the callback before ShowNow: arming puts the level back to 0, so
 * doing it in mid-fade starts the darkening again.
 */
#include "gui/panels/gui_blackout.h"

#include <algorithm>
#include <cmath>

#include "app/persistent/config_persistent.h"
#include "app/persistent/player_manager.h"
#include "core/game_hooks.h"
#include "core/tick.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "input/lumo_touch_module.h"

namespace Helixor {

using QORCore::QORInput::LumoTouchModule;

GUI_BlackOut* GUI_BlackOut::instance() {
    if (_instance == nullptr) _instance = engine::World::Instance().FindObjectOfType<GUI_BlackOut>();
    return _instance;
}

bool GUI_BlackOut::IsBlackout() {
    const GUI_BlackOut* blackOut = instance();
    return blackOut != nullptr && (blackOut->IsVisible() || blackOut->currentFadeValue > 0.0f);
}

void GUI_BlackOut::ShowNow() {
    if (GUI_BlackOut* blackOut = instance()) blackOut->RestoreVisibility();
    LumoTouchModule::faderInputEnabled(false);
}

void GUI_BlackOut::CloseNow() {
    if (GUI_BlackOut* blackOut = instance()) blackOut->HidePanel();
}

void GUI_BlackOut::Awake() {
    _instance = this;
    // The field starts at 0.5, which IsBlackout would report as a running black-out, so the level
    // is cleared here before anyone asks.
    currentFadeValue = 0.0f;
    fadeDirection = 0.0f;
    updateMaterialAlpha(0.0f);
}

void GUI_BlackOut::OnDestroy() {
    GUI_Base::OnDestroy();
    if (_instance == this) _instance = nullptr;
}

void GUI_BlackOut::SetOnBlackCallback(std::function<void()> callback, bool autoFadeOutAfterCallback) {
    currentFadeValue = 0.0f;
    onCalledYet = false;
    isCallbackSet = true;
    callbackWhenReachedBlack = std::move(callback);
    autoShowGameAfterReachingBlack = autoFadeOutAfterCallback;
    timerToWaitAnythingToHappen = 0.0f;
}

void GUI_BlackOut::RestoreVisibility() {
    GUI_Base::RestoreVisibility();
    timerToWaitAnythingToHappen = 0.0f;
    // Set before updateMaterialAlpha, which picks its curve by the sign of the direction.
    fadeDirection = fadeSpeed;
    // Just above 0, so that the blocker starts taking touches and IsBlackout is true from this
    // call on, not from the first step.
    currentFadeValue = 0.0001f;
    updateMaterialAlpha(currentFadeValue);
}

void GUI_BlackOut::HidePanel() {
    GUI_Base::HidePanel();
    // OnFadeTick counts this down before it moves the level, so the screen stays as it is for half
    // a second before it clears.
    timerToWaitAnythingToHappen = 0.5f;
    fadeDirection = -fadeSpeed;
}

void GUI_BlackOut::OnLateUpdate() { OnFadeTick(QORCore::Tick::fDeltaUnpausedTick()); }

void GUI_BlackOut::saveRecords() {
    QORPersistent::ConfigPersistent::DoSaveNOWIfNeeded();
    QORPersistent::PlayerManager::TrySaveNow();
}

void GUI_BlackOut::OnFadeTick(float guiTick) {
    if (QORCore::GameNeighbours::Get().IsADsCurrentlyShowing()) return;
    if (nextFrameIsTheCallbackTime) {
        nextFrameIsTheCallbackTime = false;
        if (callbackWhenReachedBlack) {
            onCalledYet = true;
            // Moved out and disarmed before the call, so the callback may arm a new one through
            // SetOnBlackCallback without replacing the function that is still running.
            std::function<void()> callback = std::move(callbackWhenReachedBlack);
            callbackWhenReachedBlack = nullptr;
            isCallbackSet = false;
            callback();
        }
        if (autoShowGameAfterReachingBlack) {
            autoShowGameAfterReachingBlack = false;
            CloseNow();
        }
        saveRecords();
        savedDuringThisFadeout = false;
    }
    if (fadeDirection == 0.0f) return;
    timerToWaitAnythingToHappen -= guiTick;
    if (timerToWaitAnythingToHappen > 0.0f) return;
    // fadeDirection is the signed time of a full fade in seconds, not a speed: at 0.45 a tick of
    // 0.045 s adds 0.1, at -0.45 it takes 0.1 away, so a bigger fadeSpeed fades more slowly.
    currentFadeValue += guiTick * (1.0f / fadeDirection);
    updateMaterialAlpha(currentFadeValue);
    if (fadeDirection > 0.0f) {
        if (currentFadeValue >= 1.0f) {
            currentFadeValue = 1.0f;
            fadeDirection = 0.0f;
            // Only noted here and run in the next step, so the callback does not run in the step
            // that first sets full black.
            nextFrameIsTheCallbackTime = isCallbackSet && !onCalledYet;
        }
        return;
    }
    if (!savedDuringThisFadeout) {
        saveRecords();
        savedDuringThisFadeout = true;
    }
    if (currentFadeValue <= 0.0f) {
        fadeDirection = 0.0f;
        if (callbackWhenBackFromBlack) {
            std::function<void()> callback = std::move(callbackWhenBackFromBlack);
            callbackWhenBackFromBlack = nullptr;
            callback();
        }
        LumoTouchModule::faderInputEnabled(true);
    }
}

void GUI_BlackOut::updateMaterialAlpha(float level) {
    const float a = std::clamp(level, 0.0f, 1.0f);
    if (raycastBlocker != nullptr) {
        // Target and position are touched only when the level leaves or reaches 0; in between just
        // the colour changes.
        if (a > 0.0f && !raycastBlocker->raycastTarget()) {
            if (blockerTform != nullptr) blockerTform->SetAnchoredPosition({0.0f, 0.0f});
            raycastBlocker->SetRaycastTarget(true);
        } else if (a == 0.0f && raycastBlocker->raycastTarget()) {
            if (blockerTform != nullptr) blockerTform->SetAnchoredPosition({0.0f, 5000.0f});
            raycastBlocker->SetRaycastTarget(false);
        }
        // The curve depends on the direction: at level 0.5 a fade-in gives an alpha of about 0.38
        // and a fade-out about 0.64, so black builds up late and also lingers on the way back.
        const float alpha = std::pow(a, fadeDirection > 0.0f ? 1.4f : 0.65f);
        raycastBlocker->SetColor(engine::Color(0.0f, 0.0f, 0.0f, alpha));
    }
}

}  // namespace Helixor
