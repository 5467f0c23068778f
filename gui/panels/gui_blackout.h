#pragma once
// GUI_BlackOut: the screen that covers everything with black before a link opens, a video starts or a
// gift is granted. ShowNow fades in over 0.45 s and closes the touch module's fader gate; the armed
// callback runs in the frame after full black, once; with auto-close the screen then waits 0.5 s,
// fades out over 0.45 s (saving the records once on the way) and opens the fader gate in the step
// that reaches clear. While it is visible its image takes every touch.
//
// The fade direction is set to +-0.45 by show and hide, never accumulated: a CloseNow in the middle
// of a fade-in fades out normally (adding the two left the screen frozen black). A fade-in stops at
// full black even without an armed callback. While an advert covers the screen nothing proceeds.
// Ticked in the frame loop's Late phase with the unpaused frame time. Main thread only.
#include <functional>

#include "core/lumo_update_interfaces.h"
#include "engine/scene/handle.h"
#include "gui/panels/gui_base.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace Helixor {

class GUI_BlackOut : public GUI_Base, public QORCore::ILumoUpdate_LateSingle {
public:
    engine::RectTransform* blockerTform = nullptr;
    engine::Graphic* raycastBlocker = nullptr;
    float fadeSpeed = 0.45f;
    float timerToWaitAnythingToHappen = 0.0f;
    float currentFadeValue = 0.5f;
    float fadeDirection = 0.0f;
    bool autoShowGameAfterReachingBlack = false;
    bool isCallbackSet = false;
    bool onCalledYet = false;
    std::function<void()> callbackWhenReachedBlack;
    std::function<void()> callbackWhenBackFromBlack;
    bool nextFrameIsTheCallbackTime = false;
    static inline bool savedDuringThisFadeout = false;

    static GUI_BlackOut* instance();
    // Visible, or its level is above 0; callers show the black-out only while this is false.
    static bool IsBlackout();
    static void ShowNow();
    static void CloseNow();

    void SetOnBlackCallback(std::function<void()> callback, bool autoFadeOutAfterCallback);
    void SetOnBlackCallback_Finished(std::function<void()> callback) {
        callbackWhenBackFromBlack = std::move(callback);
    }

    void Awake() override;
    void OnDestroy() override;
    void RestoreVisibility() override;
    void HidePanel() override;
    void OnLateUpdate() override;
    // One step with the given unpaused frame time.
    void OnFadeTick(float guiTick);

private:
    void updateMaterialAlpha(float level);
    // The settings and the players, each saved when it changed.
    static void saveRecords();
    static inline GUI_BlackOut* _instance = nullptr;
};

}  // namespace Helixor
