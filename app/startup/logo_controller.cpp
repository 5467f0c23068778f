/*
 * Types the company logo place by place while it loads the warm-up templates, then moves on to the
 * settings scene. After a delayed start, one routine fades the picture in, and another waits and
 * then starts the cursor blinker and the writer. The writer calls stepCursor, which moves the
 * cursor and starts the loads due at that place; Update instantiates the finished ones, and two
 * static flags hold the writer back meanwhile. The normal end and a user's skip both pass through
 * onSkip, which completes the remaining steps and loads the next scene.
 */
#include "app/startup/logo_controller.h"

#include <algorithm>

#include "app/persistent/config_persistent.h"
#include "app/startup/company_star_field.h"
#include "app/startup/device_info.h"
#include "app/startup/game_runtime_setup.h"
#include "app/startup/logo_neighbours.h"
#include "core/execution_manager.h"
#include "core/jobs/qor_threading_rx.h"
#include "core/qor_engine.h"
#include "core/tick.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "helpers/general/helpers.h"
#include "maths/color/color_helpers.h"

namespace QORCode::QORCompanyLogo {

using QORPersistent::GameRuntimeSetup;

void LogoController::ResetForTests() {
    CanStartLoadingNextLevel = true;
    CanAndroidLoadNextLevel = true;
    levelLoadingIndex = 0;
    AndroidMultithreadFrameWaitCountFix = 3;
    waitForFramesUntilUpdate = 0;
    allowUserCompanyLogoSkipClick = false;
    isFadeOutStarted = false;
    HasFinished = false;
    _instance = {};
    resQueue.clear();
}

void LogoController::Start() {
    _instance = engine::HandleOf(*this);
    resQueue.reserve(10);
    LogoNeighbours::Get().SetClearManagerActive(false);
    QORCore::QORThreading2::ExecutionManager::WarmupThreading();
    LogoNeighbours::Get().SetScreenFader(0.0f);
    // The colour and position must be read before the first update below: updateCursorAlpha writes
    // the saved colour back with a new alpha, and stepCursor places the blocker relative to the
    // saved position.
    if (cursorImage) cursorOriginalColor = cursorImage->color();
    if (blockerSprite) blockerOriginalStartPos = blockerSprite->localPosition();
    updateVisibility(viewerQuadAlphaFade);
    updateCursorAlpha();
    setFillersColorAndAmount(0.0f, minimumFilledbugFix);
    // Also recomputes the fixed frame time by which the waits and the blinker count.
    GameRuntimeSetup::Battery_SaveMode();
    installVolumeListener();
    // The delayed call holds a handle, not a bare pointer, because the component may be gone one
    // frame later.
    engine::Handle<LogoController> self = engine::HandleOf(*this);
    QORCore::QORThreadingRx::InvokeFrameDelayed(1, [self] {
        if (self) self->startFadeIn();
    });
}

void LogoController::OnDisable() {
    // Cleared only when it still points here, so that a newer logo's registration survives the
    // disabling of an older one.
    if (_instance.Get() == this) _instance = {};
    removeVolumeListener();
}

void LogoController::installVolumeListener() {
    // The flag stays set after the listener is removed, so a component mutes its source and
    // registers at most once.
    if (configListenerAdded) return;
    configListenerAdded = true;
    if (audioSource) audioSource->SetMute(true);
    engine::Handle<LogoController> self = engine::HandleOf(*this);
    configListenerToken_ = QORPersistent::ConfigPersistent::listenOnConfigLoaded.Add([self] {
        if (!self) return;
        // A quiet effects setting keeps the click muted.
        if (self->audioSource && QORPersistent::ConfigPersistent::saved().sfxVolume() >= 0.5f) {
            self->audioSource->SetMute(false);
        }
        self->removeVolumeListener();
    });
}

void LogoController::removeVolumeListener() {
    // Zero means that no listener is registered. Both the event itself and OnDisable come here,
    // and the second call then does nothing.
    if (configListenerToken_ == 0) return;
    // Removing inside the event's own call is safe: the signal drops it once the call has returned.
    QORPersistent::ConfigPersistent::listenOnConfigLoaded.Remove(configListenerToken_);
    configListenerToken_ = 0;
}

void LogoController::updateVisibility(float f) {
    // The fade routines step past their ends by part of a frame, so the value can arrive slightly
    // below 0 or above 1.
    const float a = std::clamp(f, 0.0f, 1.0f);
    if (viewerQuad == nullptr) return;
    viewerQuad->SetColor("_Color", QORMaths::QORColor::ColorGUI::FadedWhite(a));
    viewerQuad->SetFloat("_GammaPer1", QORMaths::QORColor::ColorEffects::AlphaTo1Film(a));
    const int width = engine::Screen::width();
    viewerQuad->SetVector("_UVShift",
                          engine::Vector4(width > 0 ? 1.0f / static_cast<float>(width) : 0.0f, 0, 0, 0));
}

void LogoController::updateCursorAlpha() {
    if (!cursorImage) return;
    engine::Color c = cursorOriginalColor;
    c.a = cursorVisible ? 1.0f : 0.0f;
    cursorImage->SetColor(c);
}

void LogoController::setFillersColorAndAmount(float alpha, float amount) {
    for (const auto& filler : logoFillers) {
        if (!filler) continue;
        engine::Color c = filler->color();
        c.a = alpha;
        filler->SetColor(c);
        filler->SetFillAmount(amount);
    }
}

void LogoController::setLogoFillAmount(float amount) {
    // Below the minimum the fillers are made transparent and keep the minimum amount instead of
    // going to zero.
    if (amount < minimumFilledbugFix) {
        setFillersColorAndAmount(0.0f, minimumFilledbugFix);
    } else {
        setFillersColorAndAmount(1.0f, amount);
    }
}

void LogoController::hideCursor() {
    // The blinker has to stop first, or its next toggle could show the cursor again.
    StopRoutine(blinker_);
    cursorVisible = false;
    updateCursorAlpha();
}

void LogoController::setup4Game() {
    LogoNeighbours::Get().SetClearManagerActive(true);
    LogoNeighbours::Get().SetGameInputActive(false);
}

void LogoController::Update() {
    // Templates whose load has completed are instantiated; their warmers start before their first frame.
    for (std::size_t i = resQueue.size(); i-- > 0;) {
        if (!resQueue[i].request.isDone()) continue;
        const bool loaded = static_cast<bool>(resQueue[i].request.prototype());
        // The path is moved out before the erase destroys its entry, as the instantiation below
        // still needs it.
        const std::string path = std::move(resQueue[i].path);
        resQueue.erase(resQueue.begin() + static_cast<std::ptrdiff_t>(i));
        // By path: a template whose components cannot be copied is built again for the copy.
        if (loaded) engine::Resources::Instantiate(std::string_view(path));
    }
}

void LogoController::startFadeIn() {
    updateVisibility(viewerQuadAlphaFade);
    setFillersColorAndAmount(0.0f, minimumFilledbugFix);
    updateCursorAlpha();
    StartRoutine(CoWaitSplashToFinish());
}

engine::Routine LogoController::CoWaitSplashToFinish() {
    fadeIn_ = StartRoutine(CoFadeIn());
    waitStart_ = StartRoutine(CoWaitStart());
    co_return;
}

engine::Routine LogoController::CoFadeIn() {
    updateVisibility(viewerQuadAlphaFade);
    while (viewerQuadAlphaFade < 1.0f) {
        co_yield engine::NextFrame();
        viewerQuadAlphaFade += QORCore::Tick::fDeltaUnpausedTick() * fadeInOutSpeed;
        updateVisibility(viewerQuadAlphaFade);
    }
}

engine::Routine LogoController::CoWaitStart() {
    while (waitSecondsBeforePrintingStarts > 0.0f) {
        // Counts fixed frame times, not measured ones: at 30 frames per second a wait of 1 s takes
        // about 30 frames, however long each one lasted.
        waitSecondsBeforePrintingStarts -= QORCore::DeviceInfo::fFrameTimeForFPS;
        co_yield engine::NextFrame();
    }
    blinker_ = StartRoutine(CoCursorBlinker());
    writer_ = StartRoutine(CoDoWriter());
}

engine::Routine LogoController::CoCursorBlinker() {
    while (true) {
        tim += QORCore::DeviceInfo::fFrameTimeForFPS;
        if (tim > blinkSpeed) {
            // Subtracting the period instead of setting zero carries the remainder over, which
            // keeps the average blink rate steady.
            tim -= blinkSpeed;
            cursorVisible = !cursorVisible;
            updateCursorAlpha();
        }
        co_yield engine::NextFrame();
    }
}

float LogoController::nextAdvanceTime() const {
    // The result lies between 1.2 and 5.4 times the base, so a base of 0.1 s gives steps of 0.12
    // to 0.54 s and the typing looks uneven.
    return cursorAdvanceSpeed + engine::Random::Range(0.2f * cursorAdvanceSpeed, 4.4f * cursorAdvanceSpeed);
}

engine::Routine LogoController::CoDoWriter() {
    cursorPrintingPos = 0;
    float stepClock = 0.0f;
    float stepLength = nextAdvanceTime();
    const int places = static_cast<int>(charPlaces.size());
    while (cursorPrintingPos < places) {
        // Waits for a load that stepCursor marked as blocking. The frame limit forces the flag
        // open, so a load that never reports back cannot hold the logo forever.
        for (int f = 0; !CanStartLoadingNextLevel; ++f) {
            if (f >= kMaxFramesPerWait) {
                CanStartLoadingNextLevel = true;
                break;
            }
            --waitForFramesUntilUpdate;
            co_yield engine::NextFrame();
        }
        for (int f = 0; !CanAndroidLoadNextLevel && f < kMaxFramesPerWait; ++f) co_yield engine::NextFrame();
        // Set afresh on each pass, so the countdown in the wait above does not carry over. With 3,
        // the loop below yields three frames and the end of the pass one more, so the step clock
        // moves once in four frames.
        waitForFramesUntilUpdate = AndroidMultithreadFrameWaitCountFix;
        CanAndroidLoadNextLevel = true;

        // A few idle frames after every wait (loads that finish late on some devices), then one
        // advance of the step clock by at most 1/60 s.
        while (waitForFramesUntilUpdate-- >= 1) co_yield engine::NextFrame();
        // The cap keeps one long frame, such as one spent loading, from counting as more than 1/60
        // s of typing time.
        stepClock += std::clamp(engine::Time::unscaledDeltaTime(), 0.0f, 1.0f / 60.0f);
        if (stepClock >= stepLength) {
            stepClock = 0.0f;
            stepLength = nextAdvanceTime();
            stepCursor();
        }
        co_yield engine::NextFrame();
    }
    // Covers the last warm-up template, which stepCursor loads in the blocking mode, so it
    // normally completes before the end sequence begins.
    for (int f = 0; !CanStartLoadingNextLevel; ++f) {
        if (f >= kMaxFramesPerWait) break;
        --waitForFramesUntilUpdate;
        co_yield engine::NextFrame();
    }
    CanStartLoadingNextLevel = true;
    if (runGCCollectAfterAllLoaded) QORHelpers::Helpers::GCCollect();
    StartRoutine(CoEnd());
}

// Repeats the formula of stepCursor for the current place without moving the cursor. The result
// has a lower bound, the minimum amount, but no upper one.
float LogoController::FillAmount() const {
    const int places = static_cast<int>(charPlaces.size());
    const int at = std::clamp(cursorPrintingPos, 0, places - 1);
    const float x = charPlaces[static_cast<std::size_t>(at)] - charPlaces[0] + offsetCharPlace;
    const float fill = (x - 3.0f) / charPlaces[static_cast<std::size_t>(places - 2)];
    return fill < minimumFilledbugFix ? minimumFilledbugFix : fill;
}

bool LogoController::stepCursor() {
    // The increment comes first, so place 0 is where the cursor starts and gets no step of its
    // own. Once the position reaches the number of places the result is false, which ends the loop
    // in onSkip.
    ++cursorPrintingPos;
    const int places = static_cast<int>(charPlaces.size());
    if (cursorPrintingPos >= places) return false;
    if (audioSource && audioWriter) audioSource->PlayOneShot(audioWriter);
    const float x = charPlaces[static_cast<std::size_t>(cursorPrintingPos)] - charPlaces[0] + offsetCharPlace;
    if (blockerSprite)
        blockerSprite->SetLocalPosition(blockerOriginalStartPos + engine::Vector3(x, 0.0f, 0.0f));
    // The divisor is the next-to-last place. With places 0, 10, 20, 30 and an offset of 3,
    // position 1 gives x = 13 and a fill of 10 / 20 = 0.5, and position 2 gives 20 / 20 = 1.
    const float fill = (x - 3.0f) / charPlaces[static_cast<std::size_t>(places - 2)];
    setLogoFillAmount(fill);
    if (glowFiller) glowFiller->SetFillAmount(fill);
    cursorVisible = true;
    updateCursorAlpha();

    // Starts the entries whose place has been reached, in list order, and stops at the end of the
    // shorter list. With places 2, 2 and 5, position 2 starts the first two entries unless the
    // first loads synchronously.
    while (levelLoadingIndex < static_cast<int>(cacheAtCharPos.size()) &&
           cacheAtCharPos[static_cast<std::size_t>(levelLoadingIndex)] <= cursorPrintingPos &&
           levelLoadingIndex < static_cast<int>(warmupLevelSettings.size())) {
        const WarmupLevelSettings& entry = warmupLevelSettings[static_cast<std::size_t>(levelLoadingIndex)];
        const bool last = levelLoadingIndex + 1 == static_cast<int>(warmupLevelSettings.size());
        // The final entry blocks whatever mode it was given, so that the writer has something to
        // wait for before it ends.
        const LoadMode mode = last ? LoadMode::AsyncWait : entry.loadMode;
        // Advanced before the template is looked up, so a missing one is passed over once and not
        // tried again.
        ++levelLoadingIndex;
        if (!engine::Resources::HasTemplate(entry.levelNameToCache)) {
            // Nothing to wait for: the flags stay as they are.
            engine::Log::WarningOnce(engine::LogChannel::Game, "LogoController: no warm-up template '" +
                                                                   entry.levelNameToCache + "'; skipped");
            continue;
        }
        switch (mode) {
            case LoadMode::Wait:
                engine::Resources::Instantiate(std::string_view(entry.levelNameToCache));
                CanStartLoadingNextLevel = true;
                break;
            case LoadMode::AsyncWait:
                resQueue.push_back(
                    {engine::Resources::LoadTemplateAsync(entry.levelNameToCache), entry.levelNameToCache});
                CanStartLoadingNextLevel = false;
                break;
            case LoadMode::AsyncDontWait:
            case LoadMode::AsyncForcedDontWait:
                resQueue.push_back(
                    {engine::Resources::LoadTemplateAsync(entry.levelNameToCache), entry.levelNameToCache});
                CanStartLoadingNextLevel = true;
                break;
        }
        // The other two modes also hold the writer at its second wait, which gives up after the
        // frame limit; the writer then sets this flag itself.
        CanAndroidLoadNextLevel = mode == LoadMode::Wait || mode == LoadMode::AsyncForcedDontWait;
        // The template after a synchronous one waits for the next place.
        if (mode == LoadMode::Wait) break;
    }
    return true;
}

engine::Routine LogoController::CoEnd() {
    // Must come before the wait, since it can set the waiting time to zero.
    checkGameLoadingModeFromSettings();
    while (waitSecondsAfterPrintingFinished > 0.0f) {
        waitSecondsAfterPrintingFinished -= QORCore::DeviceInfo::fFrameTimeForFPS;
        co_yield engine::NextFrame();
    }
    hideCursor();
    onSkip();
}

void LogoController::checkGameLoadingModeFromSettings() {
    // Does nothing while the gate is shut, so the later call from onSkip can still pick up
    // settings that arrive in between. Once read, the choice is fixed.
    if (gameSettingsLoaded || !GameRuntimeSetup::IsGameInitialized()) return;
    gameSettingsLoaded = true;
    using Mode = GameRuntimeSetup::FirstGameLoadLevelMode;
    const Mode m = GameRuntimeSetup::firstLevelLoadMode;
    useLoadAdditive = m == Mode::LoadAdditive || m == Mode::LoadAsyncAdditive;
    useAsyncLoading = m == Mode::LoadAsync || m == Mode::LoadAsyncAdditive;
    if (useLoadAdditive || useAsyncLoading) waitSecondsAfterPrintingFinished = 0.0f;
}

void LogoController::OnSkip() {
    // Applies to the user's request only; CoEnd calls onSkip directly, so the normal end does not
    // depend on this option.
    if (GameRuntimeSetup::IsGameInitialized() && allowUserCompanyLogoSkipClick) onSkip();
}

void LogoController::onSkip() {
    checkGameLoadingModeFromSettings();
    // A user's skip and the normal end can both arrive here. The second one stops, so the scene
    // change starts once.
    if (isAlreadySkipped) return;
    isAlreadySkipped = true;
    setup4Game();
    LogoNeighbours::Get().StopRenderTexturer();
    QORCore::QOREngine::TryLoadScene("StarExtruder", true);
    // The writer has to be stopped before the loop below, because both advance the same cursor
    // position.
    StopRoutine(waitStart_);
    StopRoutine(writer_);
    // The rest of the logo is written at once, and every warm-up entry still due is loaded.
    while (stepCursor()) {
    }
    // A running fade-in would raise the same alpha that the fade-out lowers.
    StopRoutine(fadeIn_);
    StopRoutine(fadeOut_);
    // An additive load leaves this scene in place, so it starts at once and the picture stays
    // until DoFadeOutNow. Otherwise the picture fades out before the scene is replaced.
    if (useLoadAdditive) {
        loadNextLevel();
    } else {
        fadeOut_ = StartRoutine(CoFadeOut(true));
    }
}

void LogoController::loadNextLevel() {
    LogoNeighbours::Get().StopRenderTexturer();
    setup4Game();
    hideCursor();
    if (useAsyncLoading) {
        CompanyStarField::StopParticles();
        LogoNeighbours::Get().SetScreenFader(0.0f);
        QORCore::QOREngine::LoadSceneA("Game_Settings_Init", useLoadAdditive);
    } else {
        LogoNeighbours::Get().SetScreenFader(1.0f);
        QORCore::QOREngine::LoadScene("Game_Settings_Init", useLoadAdditive);
    }
    // Comes last because this method can run inside CoFadeOut, which is one of the routines
    // stopped here.
    StopAllRoutines();
}

engine::Routine LogoController::CoFadeOut(bool thenLoadNextLevel) {
    while (viewerQuadAlphaFade > 0.0f) {
        viewerQuadAlphaFade -= QORCore::Tick::fDeltaUnpausedTick() * fadeInOutSpeed;
        updateVisibility(viewerQuadAlphaFade);
        co_yield engine::NextFrame();
    }
    // The loop usually ends a little below zero; the exact value leaves a clean end state for
    // CoWaitDestroy, which watches this field.
    viewerQuadAlphaFade = 0.0f;
    updateVisibility(0.0f);
    hideCursor();
    if (!thenLoadNextLevel) co_return;
    // Gives the fully faded picture one frame before the load begins.
    co_yield engine::NextFrame();
    loadNextLevel();
}

void LogoController::HideLogo() {
    LogoController* logo = instance();
    if (logo != nullptr && logo->rootPos) logo->rootPos->SetActive(false);
}

void LogoController::DoFadeOutNow() {
    LogoController* logo = instance();
    // Without a logo there is nothing to fade, so the end is reported at once and a caller polling
    // HasFinished is not left waiting.
    if (isFadeOutStarted || logo == nullptr) {
        HasFinished = true;
        return;
    }
    isFadeOutStarted = true;
    logo->StartRoutine(logo->CoWaitDestroy());
}

engine::Routine LogoController::CoWaitDestroy() {
    HideLogo();
    fadeOut_ = StartRoutine(CoFadeOut(false));
    while (viewerQuadAlphaFade > 0.0f) co_yield engine::NextFrame();
    // The unloading waits until the fade is over, and HasFinished is set after it was requested,
    // not after it completed.
    if (!sceneNameToUnload.empty()) engine::SceneManager::UnloadSceneAsync(sceneNameToUnload);
    LogoNeighbours::Get().ForceUpdateClearCameraNow();
    HasFinished = true;
}

}  // namespace QORCode::QORCompanyLogo
