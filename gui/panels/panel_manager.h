#pragma once
// PanelManager: every screen registers one or more names here (through its panel component) and all
// navigation is by name. What is shown is a stack of view groups, each one main panel with the
// overlays over it; the last group is the current one, the groups below are the way back. A switch
// between main panels fades to the target's colour, hides the leaving groups and shows the target at
// full colour, then fades back; one switch at a time, and a request made meanwhile waits in a queue
// that DoUpdateTick4AllPanels serves, at most one per frame. Overlays open and close at once. After
// every change the shown panels' settings are applied: screen kept awake, frame-rate mode, game pause
// and the camera's clear colour.
//
// A fade routine's first step runs inside the call that starts it and every further step one frame
// later (in the frame's update step; one step per engine frame), taking the unpaused frame time of the
// game clock. So from level 0 at speed 5 the level needs 13 steps in single floats; the switch happens
// two steps after the level reached 1 and ends two steps after it is back at 0.
//
// A request for a name nobody registered is logged and dropped (it would hold back every request
// queued after it for good); a request for a registered name made while a switch runs is queued.
// Exceptions of panel callbacks are caught where a switch step delivers events, so a faulty screen
// cannot stop a switch halfway. Static; main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/scheduler.h"
#include "gui/panels/panel_types.h"

namespace Helixor {
class GUI_Base;
}

namespace QORCore::Panels {

class Panel;

class PanelManager {
public:
    static inline const std::string common_Empty = "empty";
    static inline const std::string common_FPSRootMenu = "fps_rootmenu";
    static inline const std::string common_MainMenu = "mainmenu";
    static inline const std::string common_StageSelector = "stageselection";
    static inline const std::string common_GameView = "game";
    static inline const std::string common_Score = "score";
    static inline const std::string common_GameHUD = "gamehud";
    static inline const std::string common_Config = "config";
    static inline const std::string common_CoinsShop = "shopcoins";
    static inline const std::string common_AdsPlayer = "adsplayer";

    static constexpr float INSTANT_FADE_SPEED = 1000.0f;
    static constexpr float fastFadeSpeed = 60.0f;

    enum class TransitionType : int { Continuing = 0, Reversing = 1 };

    using EventCallback = std::function<void(PanelEvent)>;
    using delegatePanelChangeEvent = void (*)();

    // One registered name.
    class RegisteredPanels {
    public:
        std::string panelName;
        PanelEvent reportedEvent = PanelEvent::None;
        EventCallback eventDelegate;
        Helixor::GUI_Base* guiBase = nullptr;
        bool useFade = true;
        engine::Color fadeColor{0.0f, 0.0f, 0.0f, 1.0f};
        engine::Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
        std::string currentPanelMusic;
        PanelConfig panelFlags = PanelConfig::Blocking;

        // Show and Hide are recorded and never sent twice in a row; WillHide and Changed always pass.
        void SendEvent(PanelEvent mode);
        bool HasFlag(PanelConfig flag) const { return (panelFlags & flag) == flag; }
        int GetBannerType() const { return ToInt(panelFlags) & 1792; }
    };
    using PanelRef = std::shared_ptr<RegisteredPanels>;

    // One level of the stack: a main panel and its overlays (the last one on top).
    class ViewGroup {
    public:
        PanelRef mainPanel;
        std::vector<PanelRef> tabs;

        ViewGroup() { tabs.reserve(3); }
        const RegisteredPanels& top() const { return tabs.empty() ? *mainPanel : *tabs.back(); }
        RegisteredPanels& top() { return tabs.empty() ? *mainPanel : *tabs.back(); }
        const std::string& panelName() const { return top().panelName; }
        const std::string& currentPanelMusic() const { return top().currentPanelMusic; }
        void currentPanelMusic(const std::string& music) { top().currentPanelMusic = music; }
        bool HasFlag(PanelConfig flag) const { return top().HasFlag(flag); }
        int GetBannerType() const { return top().GetBannerType(); }
        bool IsOverlaysShown() const { return !tabs.empty(); }
        bool isGamePaused() const;
        bool isBatterySaving() const;
        bool isForce60() const;
        void SendEvent(PanelEvent mode);
        void HideOverlays();
    };
    using GroupRef = std::shared_ptr<ViewGroup>;

    // --- registration ---
    static void RegisterPanel(const std::string& viewName, EventCallback onEvent, Helixor::GUI_Base* guiBase,
                              engine::Color color, PanelConfig flags, Panel* debugCaller = nullptr);
    static void UnregisterPanel(const std::string& viewName, Panel* debugCaller = nullptr);
    // A screen being destroyed: records that tick it keep their names but tick nothing any more.
    static void ForgetScreen(const Helixor::GUI_Base* screen);

    // --- navigation ---
    // Switches now (true) or queues the name (false); an unregistered name is logged and dropped.
    static bool ShowView_Stacked(const std::string& panelname, TransitionType transType);
    static bool ShowEmpty_User() { return ShowView_Stacked(common_Empty, TransitionType::Continuing); }
    static void ShowView_Force(const std::string& panelname);
    static void ForceHidePanel(const std::string& panelName);
    static void GoBack_User();
    static void GoBackForced();
    // Once per frame (the game manager's Last phase): serves the queue and ticks every screen.
    static void DoUpdateTick4AllPanels(float gameTick, float guiTick);

    // --- queries ---
    static ViewGroup* CurrentGroup() { return groupStack().empty() ? nullptr : groupStack().back().get(); }
    static bool CanSwitchPanel() { return !nextGroupToShow(); }
    static bool CanSwitchToPanel(const std::string& panelname) {
        return CanSwitchPanel() && IsPanelExists(panelname);
    }
    static bool IsPanelExists(const std::string& name) { return find(name) != nullptr; }
    static bool IsAnyPanelRegistered();
    static bool IsOverlayPanel(const std::string& name);
    static bool IsShowingPanel(const std::string& name);
    static bool IsPausingPanel();
    static bool IsBlackOutOrGoing();
    static bool IsTransitioning() { return !CanSwitchPanel() || IsBlackOutOrGoing(); }
    static bool IsShouldShowUnderlayPanel();
    static TransitionType curTransitionType();
    static float blackValue();
    static const std::vector<GroupRef>& debugGetPanelStack() { return groupStack(); }
    static const std::vector<std::string>& stackedPanelChanges();

    // --- flags, colours, music ---
    static PanelConfig GetFlagsForPanel(const std::string& name);
    static void SetFlagsForPanel(const std::string& name, PanelConfig flags);
    static void AddFlagForPanel(const std::string& name, PanelConfig flags);
    static void RemFlagForPanel(const std::string& name, PanelConfig flags);
    static void SetCameraClearColor(const std::string& panelname, engine::Color clearColor);
    static void SetCameraClearColor4AllPanels(engine::Color clearColor);
    static void UpdateCurrentMusicToPanel(const std::string& musicFilename);

    // Told when a switch completes, in the order added (a QORCore::Signal: one that throws is logged
    // and the others are still told); removal takes out the occurrence added last.
    static void AddListener_PanelChange(delegatePanelChangeEvent listener);
    static void RemoveListener_PanelChange(delegatePanelChangeEvent listener);

    // Back to the start state (tests): nothing registered, level 1, no routine, no listeners.
    static void ResetForTests();

private:
    struct State;
    static State& state();
    static std::vector<GroupRef>& groupStack();
    static GroupRef& nextGroupToShow();
    static RegisteredPanels* find(const std::string& name);
    static PanelRef findRef(const std::string& name);

    static void showPanel(const std::string& name, bool forced);
    static void showNewGroup(const PanelRef& record);
    static void showGroupFromStack(const GroupRef& target);
    static void calcFadeSpeed(const ViewGroup& leaving, const ViewGroup& entering);
    static void startFadeToColor(float speed, std::function<void()> completion);
    static void startFadeEnd(float speed, std::function<void()> completion);
    static void onFadedToBlackSwitchGroupsNow();
    static void trySwitchOverlayInGroup(ViewGroup* group, const PanelRef& overlay);
    static void goBackFromOverlay();
    static void lazyUpdateSettingsFromPanels();
    static void delayedSettings();
    static void cancelFaderNextGroupAndDestroy();
    static void sendChangedToAll();
    static void callChangeListeners();
    static void stepRoutine();
    static void cancelRoutine();
    static void applyClearColor(const engine::Color& color);
};

}  // namespace QORCore::Panels
