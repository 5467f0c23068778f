#pragma once
// LogoController: the company-logo intro of the scene "CompanyLogo" and the start-up's loading schedule.
// After a fade-in and a short wait its cursor steps over the logo's character places (a random step
// length drawn from the engine's generator, the step clock advancing on every fourth frame); at listed
// places it loads the warm-up templates (warmup_registry.h) and, through the two static flags of the
// warm-up protocol, pauses while their warmers work. Each wait for a flag ends after 100 frames, so a
// warmer that never signals cannot stall the start. When the typing is done it loads "StarExtruder"
// additively and "Game_Settings_Init" by the game's load mode (at once when additive, after a fade-out
// otherwise). The intro logic later fades it out (DoFadeOutNow) and it unloads its scene.
//
// This is the intro's schedule without its pictures: the logo images, cursor, block, glow, viewer quad,
// typing click and cloud scroller come with the logo's content. `viewerQuadAlphaFade` already runs the
// fades they will show. One per logo scene; main thread only.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/resources.h"
#include "engine/scene/routine.h"

namespace QORCode::QORCompanyLogo {

class LogoController : public engine::Component {
public:
    struct WarmupLevelSettings {
        // How a warm-up template is loaded, and what the typing then waits for: Wait (synchronous,
        // nothing), AsyncWait (its warmers to start and to finish), AsyncDontWait (them to finish),
        // AsyncForcedDontWait (nothing). The last template of the list is always loaded as AsyncWait.
        enum class LoadMode { Wait = 0, AsyncWait = 1, AsyncDontWait = 2, AsyncForcedDontWait = 3 };
        std::string levelNameToCache;  // the template's resource path
        LoadMode loadMode = LoadMode::Wait;
    };
    using LoadMode = WarmupLevelSettings::LoadMode;

    // Frames each wait for a protocol flag lasts at most.
    static constexpr int kMaxFramesPerWait = 100;
    static constexpr float minimumFilledbugFix = 0.001f;

    // --- the protocol's flags (raised by the warmers, lowered by the typing's loads) ---
    // The last loaded warmer has started (or nothing is pending).
    static inline bool CanStartLoadingNextLevel = true;
    // The last started warmer has finished its work.
    static inline bool CanAndroidLoadNextLevel = true;
    static inline int levelLoadingIndex = 0;
    static inline int AndroidMultithreadFrameWaitCountFix = 3;
    static inline int waitForFramesUntilUpdate = 0;
    static inline bool allowUserCompanyLogoSkipClick = false;
    static inline bool isFadeOutStarted = false;
    // The logo is done (the intro logic reads it with the star extruder's flag).
    static inline bool HasFinished = false;

    // --- editor data ---
    std::vector<WarmupLevelSettings> warmupLevelSettings;
    std::vector<int> cacheAtCharPos;  // per entry, the character place it is loaded at
    bool runGCCollectAfterAllLoaded = true;
    std::string sceneNameToUnload;
    float waitSecondsBeforePrintingStarts = 0.7f;
    float waitSecondsAfterPrintingFinished = 1.0f;
    float cursorAdvanceSpeed = 0.02f;
    float fadeInOutSpeed = 15.0f;
    std::array<float, 16> charPlaces{63,  130, 185, 241, 290, 325, 379, 429,
                                     487, 540, 581, 631, 696, 755, 797, 865};
    float offsetCharPlace = -2.0f;
    // The logo's interface root, hidden by HideLogo (none until the logo's pictures exist).
    engine::Handle<engine::GameObject> rootPos;

    // --- state ---
    float viewerQuadAlphaFade = 0.0f;  // 0 hidden .. 1 shown
    int cursorPrintingPos = 0;
    bool isAlreadySkipped = false;
    bool useLoadAdditive = false;
    bool useAsyncLoading = false;
    bool gameSettingsLoaded = false;

    static LogoController* instance() { return _instance.Get(); }
    // Hides the live logo's interface root.
    static void HideLogo();
    // The intro logic's fade-out: the first call with a live logo fades it and unloads its scene, then
    // raises HasFinished; any other call raises HasFinished at once.
    static void DoFadeOutNow();
    // The user's skip; only when the game is initialised and skipping is allowed (never in this game).
    void OnSkip();

    // The logo filled up to the cursor's place (0.001 .. 1), for the logo's pictures.
    float FillAmount() const;
    // Moves the cursor one place on and loads the warm-up entries due there; false past the last place.
    bool stepCursor();

    // The static state of a new process (tests).
    static void ResetForTests();

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    float nextAdvanceTime() const;
    void startFadeIn();
    void checkGameLoadingModeFromSettings();
    void onSkip();
    void loadNextLevel();
    engine::Routine CoFadeIn();
    engine::Routine CoWaitStart();
    engine::Routine CoDoWriter();
    engine::Routine CoEnd();
    engine::Routine CoFadeOut(bool thenLoadNextLevel);
    engine::Routine CoWaitDestroy();

    static inline engine::Handle<LogoController> _instance;
    // Asynchronous template loads awaiting completion.
    struct PendingTemplate {
        engine::TemplateRequest request;
        std::string path;
    };
    static inline std::vector<PendingTemplate> resQueue;

    engine::RoutineHandle fadeIn_;
    engine::RoutineHandle waitStart_;
    engine::RoutineHandle writer_;
    engine::RoutineHandle fadeOut_;
};

}  // namespace QORCode::QORCompanyLogo
