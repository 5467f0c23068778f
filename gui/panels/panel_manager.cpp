/*
 * Keeps a stack of panel groups, each a main panel with its overlay tabs, and switches between
 * groups behind a full-screen fade. A request ends in showPanel, which changes overlays at once or
 * sets nextGroupToShow and starts the fade to colour. At full colour the leaving groups get Hide,
 * the target gets Show and the fade back begins; its end clears nextGroupToShow. Until then
 * unforced switches are refused, and stacked requests wait for the frame tick. Events that change
 * what a panel shows also refresh the pause, battery and clear-colour settings.
 */
#include "gui/panels/panel_manager.h"

#include <algorithm>

#include "app/startup/game_runtime_setup.h"
#include "core/jobs/qor_threading_rx.h"
#include "core/screen_resizer.h"
#include "core/signal.h"
#include "core/tick.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "gui/panels/gui_base.h"
#include "gui/panels/gui_blackout.h"
#include "gui/screens/gui_overlay.h"
#include "render/camera_clear_handler.h"
#include "render/global_screen_fader.h"

namespace QORCore::Panels {

namespace {

// Calls a panel callback where the switch must go on whatever the screen does.
template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (...) {
    }
}

}  // namespace

// The running fade routine: which one, how far, and what it calls at its end.
struct FadeRoutine {
    enum class Kind { None, ToColor, End };
    Kind kind = Kind::None;
    int step = 0;          // steps run so far
    bool clamped = false;  // the level was set exactly to its end value
    // The completion has been called; the next step only resets the routine.
    bool completed = false;
    int idle = 0;  // idle steps left before the fade back starts falling
    std::function<void()> completion;
};

struct PanelManager::State {
    std::vector<PanelRef> registeredPanels;
    std::vector<GroupRef> groupStack;
    // Set from the start of a group switch to the end of its fade back, and null otherwise. It
    // also serves as the lock that turns away unforced requests.
    GroupRef nextGroupToShow;
    float currentFadeSpeed = 0.0f;
    // A plain function is its own owner key, so removal takes out the occurrence added last.
    Signal<> listenPanelChangeEvents{engine::LogChannel::Ui, "PanelManager: a panel-change listener"};
    bool lastShowModeForCredits = false;
    TransitionType transitionType = TransitionType::Continuing;
    std::vector<std::string> stackedPanelChanges;
    // Groups that get their Hide only when the screen is fully covered, so they stay visible while
    // the colour comes up.
    std::vector<GroupRef> sendHideAtSwitch;
    bool sendHideAtSwitchCreated = false;
    float switchFadeSpeed = QORPersistent::GameRuntimeSetup::globalFadeInOutSpeed;
    std::function<void()> onDoneCallback;
    FadeRoutine fade;
    engine::ScheduleHandle fadeHandle;
    // -1 matches no frame, so the next step is not refused as a second one in the same frame.
    std::int64_t lastStepFrame = -1;
    engine::ScheduleHandle handleLazyBanner;
    // 0 leaves the screen clear and 1 covers it. During a fade it can pass either end for one step
    // before it is set exactly.
    float blackValue = 1.0f;

    State() {
        registeredPanels.reserve(10);
        groupStack.reserve(5);
        stackedPanelChanges.reserve(5);
    }
};

PanelManager::State& PanelManager::state() {
    // Built at the first call, so code that runs early does not depend on the order of static
    // initialisation.
    static State s;
    return s;
}
std::vector<PanelManager::GroupRef>& PanelManager::groupStack() { return state().groupStack; }
PanelManager::GroupRef& PanelManager::nextGroupToShow() { return state().nextGroupToShow; }

PanelManager::TransitionType PanelManager::curTransitionType() { return state().transitionType; }
bool PanelManager::IsAnyPanelRegistered() { return !state().registeredPanels.empty(); }
float PanelManager::blackValue() { return state().blackValue; }
const std::vector<std::string>& PanelManager::stackedPanelChanges() { return state().stackedPanelChanges; }

// The plain pointer does not keep the record alive; code that runs callbacks while using a record
// should hold the shared one from findRef.
PanelManager::RegisteredPanels* PanelManager::find(const std::string& name) { return findRef(name).get(); }

PanelManager::PanelRef PanelManager::findRef(const std::string& name) {
    // If a name is registered twice, the record added first is found.
    for (const PanelRef& record : state().registeredPanels)
        if (record->panelName == name) return record;
    return nullptr;
}

// ---- records and groups --------------------------------------------------------------------------

void PanelManager::RegisteredPanels::SendEvent(PanelEvent mode) {
    // Only None, Show and Hide are remembered. After Show, WillHide, Show the second Show is
    // dropped, because WillHide did not replace the remembered Show. The value is stored before
    // the callback runs, so a callback that sends the same event again does not recurse.
    if (mode == reportedEvent) return;
    if (mode == PanelEvent::None || mode == PanelEvent::Show || mode == PanelEvent::Hide) {
        reportedEvent = mode;
        lazyUpdateSettingsFromPanels();
    }
    if (eventDelegate) eventDelegate(mode);
}

// One panel without NoGamePause is enough to pause, but of the overlays only the topmost counts. A
// main panel with the flag under a top overlay without it gives a paused game.
bool PanelManager::ViewGroup::isGamePaused() const {
    if (!mainPanel->HasFlag(PanelConfig::NoGamePause)) return true;
    return !tabs.empty() && !tabs.back()->HasFlag(PanelConfig::NoGamePause);
}

bool PanelManager::ViewGroup::isBatterySaving() const {
    if (!tabs.empty() && tabs.back()->HasFlag(PanelConfig::BatterySaver)) return true;
    return mainPanel->HasFlag(PanelConfig::BatterySaver);
}

bool PanelManager::ViewGroup::isForce60() const {
    if (!tabs.empty() && tabs.back()->HasFlag(PanelConfig::Full60)) return true;
    return mainPanel->HasFlag(PanelConfig::Full60);
}

void PanelManager::ViewGroup::SendEvent(PanelEvent mode) {
    // Lower overlays are hidden before the topmost is shown, and the main panel gets its event
    // last. Modes other than Show and Hide go to the main panel alone.
    if (mode == PanelEvent::Show && !tabs.empty()) {
        for (std::size_t i = 0; i + 1 < tabs.size(); ++i) tabs[i]->SendEvent(PanelEvent::Hide);
        tabs.back()->SendEvent(PanelEvent::Show);
    } else if (mode == PanelEvent::Hide) {
        for (const PanelRef& tab : tabs) tab->SendEvent(PanelEvent::Hide);
    }
    mainPanel->SendEvent(mode);
}

void PanelManager::ViewGroup::HideOverlays() {
    for (const PanelRef& tab : tabs) tab->SendEvent(PanelEvent::Hide);
}

// ---- registration --------------------------------------------------------------------------------

void PanelManager::RegisterPanel(const std::string& viewName, EventCallback onEvent,
                                 Helixor::GUI_Base* guiBase, engine::Color color, PanelConfig flags,
                                 Panel* /*debugCaller*/) {
    State& s = state();
    if (!s.sendHideAtSwitchCreated) {
        s.sendHideAtSwitch.reserve(3);
        s.sendHideAtSwitchCreated = true;
    }
    // Each registration sets full colour; only the first record in an empty list can bring the
    // level down to 0, depending on its flags.
    s.blackValue = 1.0f;
    auto record = std::make_shared<RegisteredPanels>();
    record->panelName = viewName;
    record->eventDelegate = std::move(onEvent);
    record->guiBase = guiBase;
    record->fadeColor = color;
    record->panelFlags = flags;
    s.registeredPanels.push_back(std::move(record));
    if (s.registeredPanels.size() == 1)
        s.blackValue = (flags & PanelConfig::IgnoreInitialBlackFade) == PanelConfig::IgnoreInitialBlackFade
                           ? 1.0f
                           : 0.0f;
}

void PanelManager::UnregisterPanel(const std::string& viewName, Panel* /*debugCaller*/) {
    State& s = state();
    PanelRef record = findRef(viewName);
    if (record != nullptr) {
        // A switch towards this panel can no longer finish, so it is undone while the record is
        // still listed; the undo uses the number of listed records.
        if (s.nextGroupToShow && s.nextGroupToShow->mainPanel == record) cancelFaderNextGroupAndDestroy();
        s.registeredPanels.erase(std::find(s.registeredPanels.begin(), s.registeredPanels.end(), record));
    }
    // With no panel left, the groups are dropped and the delayed settings call is cancelled.
    if (s.registeredPanels.empty()) {
        s.groupStack.clear();
        s.blackValue = 1.0f;
        s.handleLazyBanner.Dispose();
    }
}

// Records hold a plain pointer to their screen, so it must be cleared before the screen goes; the
// frame tick skips records without one. The panel itself stays registered.
void PanelManager::ForgetScreen(const Helixor::GUI_Base* screen) {
    for (const PanelRef& record : state().registeredPanels)
        if (record->guiBase == screen) record->guiBase = nullptr;
}

void PanelManager::cancelFaderNextGroupAndDestroy() {
    State& s = state();
    GroupRef target = s.nextGroupToShow;
    Guarded([&] { target->SendEvent(PanelEvent::Hide); });
    auto it = std::find(s.groupStack.begin(), s.groupStack.end(), target);
    // The target leaves the stack and the routine is cancelled before the current group is asked
    // for, so the group that is shown again is not the one being dropped and no later fade step
    // completes the old switch.
    if (it != s.groupStack.end()) s.groupStack.erase(it);
    cancelRoutine();
    s.nextGroupToShow = nullptr;
    // The record being unregistered is still in the list here.
    s.blackValue = s.registeredPanels.size() <= 1 ? 1.0f : 0.0f;
    if (ViewGroup* current = CurrentGroup()) Guarded([&] { current->SendEvent(PanelEvent::Show); });
    sendChangedToAll();
}

// ---- requests ------------------------------------------------------------------------------------

bool PanelManager::ShowView_Stacked(const std::string& panelname, TransitionType transType) {
    State& s = state();
    s.transitionType = transType;
    const std::string& name = panelname.empty() ? common_Empty : panelname;
    // True is returned only when the request goes to showPanel now. A registered panel that cannot
    // be switched to yet is queued and an unknown one is dropped, and both return false.
    if (CanSwitchToPanel(name)) {
        showPanel(name, false);
        return true;
    }
    if (!IsPanelExists(name)) {
        engine::Log::Warning(engine::LogChannel::Ui,
                             "Panel '" + name + "' is not registered: request dropped");
        return false;
    }
    s.stackedPanelChanges.push_back(name);
    return false;
}

// Forcing passes only the check for a running switch; an unknown name is still ignored.
void PanelManager::ShowView_Force(const std::string& panelname) { showPanel(panelname, true); }

void PanelManager::ForceHidePanel(const std::string& panelName) {
    // Sends the event without a fade and without changing the stack, so a hidden overlay stays in
    // its group's tabs.
    for (const GroupRef& group : groupStack()) {
        if (group->mainPanel->panelName == panelName) {
            group->mainPanel->SendEvent(PanelEvent::Hide);
            continue;
        }
        for (const PanelRef& tab : group->tabs)
            if (tab->panelName == panelName) tab->SendEvent(PanelEvent::Hide);
    }
}

void PanelManager::showPanel(const std::string& name, bool forced) {
    State& s = state();
    if (s.nextGroupToShow && !forced) return;
    PanelRef record = findRef(name);
    if (record == nullptr) return;
    if (record->HasFlag(PanelConfig::Overlayed)) {
        // An overlay lies on a group, so without one the request is ignored.
        if (s.groupStack.empty()) return;
        trySwitchOverlayInGroup(CurrentGroup(), record);
        return;
    }
    ViewGroup* current = CurrentGroup();
    if (current != nullptr && current->mainPanel == record) {
        // Asking for the main panel that is already current means closing its overlays, with no
        // fade.
        if (current->IsOverlaysShown()) {
            for (const PanelRef& tab : current->tabs) tab->SendEvent(PanelEvent::Hide);
            current->tabs.clear();
            lazyUpdateSettingsFromPanels();
        }
        return;
    }
    // A panel already on the stack is returned to, not added again, so one main panel does not get
    // two groups.
    for (const GroupRef& group : s.groupStack) {
        if (group->mainPanel == record) {
            showGroupFromStack(group);
            return;
        }
    }
    showNewGroup(record);
}

void PanelManager::showNewGroup(const PanelRef& record) {
    State& s = state();
    if (!s.groupStack.empty()) {
        GroupRef leaving = s.groupStack.back();
        // WillHide goes out now, while the screen is still visible; Hide follows at full colour.
        s.sendHideAtSwitch.push_back(leaving);
        Guarded([&] { leaving->SendEvent(PanelEvent::WillHide); });
    }
    auto group = std::make_shared<ViewGroup>();
    group->mainPanel = record;
    s.groupStack.push_back(group);
    s.nextGroupToShow = group;
    // The new group is passed as both sides, so its own flags choose the speed and those of the
    // group being left do not count.
    calcFadeSpeed(*group, *group);
    startFadeToColor(s.switchFadeSpeed, &PanelManager::onFadedToBlackSwitchGroupsNow);
}

// Going from Shop back to Menu on the stack Menu, Map, Shop removes Shop and Map; Shop gets
// WillHide now and Hide at full colour, Map gets no event here. The target may refer to an element
// of the stack itself, which stays valid because only groups above it are removed.
void PanelManager::showGroupFromStack(const GroupRef& target) {
    State& s = state();
    GroupRef current = s.groupStack.back();
    const PanelConfig leavingFlags = current->mainPanel->panelFlags;
    s.sendHideAtSwitch.push_back(current);
    s.nextGroupToShow = target;
    calcFadeSpeed(*current, *target);
    Guarded([&] { current->SendEvent(PanelEvent::WillHide); });
    while (s.groupStack.size() > 1 && s.groupStack.back() != target) s.groupStack.pop_back();
    // A group with BackToMain returns to the bare main panel; otherwise the target comes back with
    // the overlays it had.
    if ((leavingFlags & PanelConfig::BackToMain) == PanelConfig::BackToMain) target->tabs.clear();
    startFadeToColor(s.switchFadeSpeed, &PanelManager::onFadedToBlackSwitchGroupsNow);
}

void PanelManager::calcFadeSpeed(const ViewGroup& leaving, const ViewGroup& entering) {
    State& s = state();
    s.switchFadeSpeed = QORPersistent::GameRuntimeSetup::globalFadeInOutSpeed;
    // InstantFade on the leaving side wins over everything else. After that, FastSwitch on either
    // main panel is enough for the fast speed.
    if (leaving.HasFlag(PanelConfig::InstantFade)) {
        s.switchFadeSpeed = INSTANT_FADE_SPEED;
        return;
    }
    if (leaving.mainPanel->HasFlag(PanelConfig::FastSwitch)) s.switchFadeSpeed = fastFadeSpeed;
    if (entering.mainPanel->HasFlag(PanelConfig::FastSwitch)) s.switchFadeSpeed = fastFadeSpeed;
}

// ---- the fade routines ---------------------------------------------------------------------------

void PanelManager::cancelRoutine() {
    State& s = state();
    // The waiting completion is dropped uncalled and the level stays where it is. The frame
    // callback remains subscribed and does nothing while no routine runs.
    s.fade = FadeRoutine{};
}

void PanelManager::startFadeToColor(float speed, std::function<void()> completion) {
    State& s = state();
    s.currentFadeSpeed = speed;
    s.onDoneCallback = completion;
    cancelRoutine();
    // The whole switch happens inside this call: the completion runs first, then the change
    // listeners, and no frame step is used.
    if (speed >= INSTANT_FADE_SPEED) {
        s.blackValue = 1.0f;
        if (completion) completion();
        callChangeListeners();
        return;
    }
    s.fade.kind = FadeRoutine::Kind::ToColor;
    s.fade.completion = std::move(completion);
    // The colour comes from the panel being switched to, then from the current one, and is black
    // if there is neither.
    const RegisteredPanels* colourOf = s.nextGroupToShow ? s.nextGroupToShow->mainPanel.get()
                                       : CurrentGroup()  ? CurrentGroup()->mainPanel.get()
                                                         : nullptr;
    QORRendering::GlobalScreenFader::Color(colourOf != nullptr ? colourOf->fadeColor
                                                               : engine::Color(0, 0, 0, 1));
    if (!s.fadeHandle.active()) s.fadeHandle = QORThreadingRx::InvokeUpdate(&PanelManager::stepRoutine);
    // Lets the first step run in this call even if another routine has already stepped in this
    // frame, as happens when the fade back starts from a completion.
    s.lastStepFrame = -1;
    stepRoutine();
}

void PanelManager::startFadeEnd(float speed, std::function<void()> completion) {
    State& s = state();
    s.currentFadeSpeed = speed;
    s.onDoneCallback = completion;
    cancelRoutine();
    if (speed >= INSTANT_FADE_SPEED) {
        if (s.nextGroupToShow) {
            applyClearColor(s.nextGroupToShow->mainPanel->clearColor);
            // When the switch has already sent Show, the record drops this repeat; the clear
            // colour is applied either way.
            s.nextGroupToShow->SendEvent(PanelEvent::Show);
        }
        s.blackValue = 0.0f;
        if (completion) completion();
        return;
    }
    s.fade.kind = FadeRoutine::Kind::End;
    s.fade.completion = std::move(completion);
    if (!s.fadeHandle.active()) s.fadeHandle = QORThreadingRx::InvokeUpdate(&PanelManager::stepRoutine);
    s.lastStepFrame = -1;
    stepRoutine();
}

// One step of the running routine, at most one per engine frame: the first inside the start call,
// the others from the frame's update step.
void PanelManager::stepRoutine() {
    State& s = state();
    FadeRoutine& r = s.fade;
    if (r.kind == FadeRoutine::Kind::None) return;
    const std::int64_t frame = engine::Time::frameCount();
    if (frame == s.lastStepFrame) return;
    s.lastStepFrame = frame;
    const int step = r.step++;
    const float frameTime = Tick::fDeltaUnpausedTick();

    if (r.completed) {  // the wait after the completion: the routine ends
        cancelRoutine();
        return;
    }
    if (r.kind == FadeRoutine::Kind::ToColor) {
        // At speed 4 and a frame time of 0.1, a start from 0 gives 0.4, 0.8 and 1.2; the fourth
        // step sets exactly 1 and the fifth calls the completion. The groups are therefore
        // exchanged only after a step at exact full colour.
        if (s.blackValue < 1.0f && !r.clamped) {
            s.blackValue += frameTime * s.currentFadeSpeed;
            return;
        }
        if (!r.clamped) {
            s.blackValue = 1.0f;
            r.clamped = true;
            return;
        }
        r.completed = true;
        // The completion may replace the routine, which would destroy the stored function while it
        // runs, so a copy is called. Afterwards the reference above describes the new routine and
        // must not be written through.
        std::function<void()> completion = r.completion;
        if (completion) completion();  // may start the fade back, which replaces this routine
        callChangeListeners();
        return;
    }
    // Fade back: two idle steps; a third that finds full colour adds two more.
    if (step < 2) return;
    // From full colour, steps 0 to 4 leave the level alone and it first falls at step 5. From a
    // lower level it already falls at step 2.
    if (step == 2 && s.blackValue >= 1.0f) {
        r.idle = 2;
        return;
    }
    if (r.idle > 0) {
        --r.idle;
        return;
    }
    if (s.blackValue > 0.0f && !r.clamped) {
        s.blackValue -= frameTime * s.currentFadeSpeed;
        return;
    }
    // The last subtraction can go below 0, so the level is set exactly one step before the
    // completion runs.
    if (!r.clamped) {
        s.blackValue = 0.0f;
        r.clamped = true;
        return;
    }
    r.completed = true;
    std::function<void()> completion = r.completion;
    if (completion) completion();
}

void PanelManager::onFadedToBlackSwitchGroupsNow() {
    State& s = state();
    std::vector<GroupRef> leaving;
    // The list is taken out before the callbacks run, so a Hide handler that starts another switch
    // does not change it under the loop.
    leaving.swap(s.sendHideAtSwitch);
    for (const GroupRef& group : leaving) Guarded([&] { group->SendEvent(PanelEvent::Hide); });
    leaving.clear();
    leaving.swap(s.sendHideAtSwitch);  // keeps the reserved storage
    s.sendHideAtSwitch.clear();
    if (s.nextGroupToShow) {
        // The copy keeps the group alive if its Show handler leads to a change of nextGroupToShow.
        GroupRef target = s.nextGroupToShow;
        Guarded([&] { target->SendEvent(PanelEvent::Show); });
    }
    sendChangedToAll();
    // The lock is released only when the fade back is complete, so unforced requests stay refused
    // while the new group is being uncovered.
    startFadeEnd(s.switchFadeSpeed, [] { state().nextGroupToShow = nullptr; });
}

void PanelManager::sendChangedToAll() {
    // A callback may register or unregister panels: walk a copy.
    std::vector<PanelRef> records = state().registeredPanels;
    for (const PanelRef& record : records) Guarded([&] { record->SendEvent(PanelEvent::Changed); });
}

void PanelManager::callChangeListeners() { state().listenPanelChangeEvents.Call(); }

// ---- overlays and going back ---------------------------------------------------------------------

void PanelManager::trySwitchOverlayInGroup(ViewGroup* group, const PanelRef& overlay) {
    if (group == nullptr || !overlay->HasFlag(PanelConfig::Overlayed)) return;
    // An overlay already on top is left as it is. One further down moves to the top: with tabs
    // Settings, Shop a request for Settings gives Shop, Settings. The covered overlays are hidden
    // but keep their place for going back.
    if (!group->tabs.empty() && group->tabs.back() == overlay) return;
    auto it = std::find(group->tabs.begin(), group->tabs.end(), overlay);
    if (it != group->tabs.end()) group->tabs.erase(it);
    for (const PanelRef& tab : group->tabs) tab->SendEvent(PanelEvent::Hide);
    group->tabs.push_back(overlay);
    Guarded([&] { overlay->SendEvent(PanelEvent::Show); });
    sendChangedToAll();
}

void PanelManager::goBackFromOverlay() {
    ViewGroup* group = CurrentGroup();
    if (group == nullptr || group->tabs.empty()) return;
    // The shared copy keeps the record usable after its tab is removed below.
    PanelRef top = group->tabs.back();
    Guarded([&] { top->SendEvent(PanelEvent::Hide); });
    // BackToMain closes all overlays of the group at once; without it the overlay beneath is shown
    // again.
    if (top->HasFlag(PanelConfig::BackToMain)) {
        group->tabs.clear();
    } else {
        group->tabs.pop_back();
        if (!group->tabs.empty()) {
            PanelRef next = group->tabs.back();
            Guarded([&] { next->SendEvent(PanelEvent::Show); });
        }
    }
    sendChangedToAll();
}

void PanelManager::GoBack_User() {
    State& s = state();
    // Going back is ignored during a switch. Otherwise it closes the top overlay if there is one,
    // and only then leaves the group, which needs at least two groups on the stack.
    if (s.nextGroupToShow) return;
    ViewGroup* current = CurrentGroup();
    if (current != nullptr && current->IsOverlaysShown()) {
        goBackFromOverlay();
        lazyUpdateSettingsFromPanels();
        return;
    }
    lazyUpdateSettingsFromPanels();
    if (s.groupStack.size() >= 2) {
        // Set before the switch starts, so pages that read the direction slide the opposite way.
        s.transitionType = TransitionType::Reversing;
        showGroupFromStack(s.groupStack[s.groupStack.size() - 2]);
    }
}

void PanelManager::GoBackForced() {
    // Clearing the target lifts the lock, so the step back can start in the middle of a switch;
    // its own fade then replaces the running one from the level reached.
    state().nextGroupToShow = nullptr;
    GoBack_User();
}

// ---- per frame -----------------------------------------------------------------------------------

void PanelManager::DoUpdateTick4AllPanels(float /*gameTick*/, float guiTick) {
    State& s = state();
    if (!s.stackedPanelChanges.empty() && CanSwitchToPanel(s.stackedPanelChanges.front())) {
        // The name is copied because the erase below would leave a reference to it dangling. One
        // queued request at most is started each frame, oldest first.
        const std::string name = s.stackedPanelChanges.front();
        s.stackedPanelChanges.erase(s.stackedPanelChanges.begin());
        engine::Log::Info(engine::LogChannel::Ui, "Switch to stacked panel '" + name + "'");
        showPanel(name, false);
    }
    // Index walk: a screen's tick may register another panel (the list may grow, never reorders).
    for (std::size_t i = 0; i < s.registeredPanels.size(); ++i) {
        Helixor::GUI_Base* screen = s.registeredPanels[i]->guiBase;
        if (screen != nullptr) screen->OnUpdateTick(guiTick);
    }
}

// ---- settings ------------------------------------------------------------------------------------

void PanelManager::applyClearColor(const engine::Color& color) {
    if (engine::Camera* camera = QORPersistent::GameRuntimeSetup::clearCamera())
        camera->backgroundColor = color;
    // The settings' clear camera is disabled: the colour reaches the screen through the clearing camera.
    QORRendering::CameraClearHandler::UpdateClearColor(color);
}

void PanelManager::lazyUpdateSettingsFromPanels() {
    State& s = state();
    ViewGroup* group = CurrentGroup();
    // Cancels the call still waiting, so several events in one frame lead to a single delayed run.
    s.handleLazyBanner.Dispose();
    if (group == nullptr) {
        ScreenResizer::ScreenLit(false);
        Tick::RemPauseMode(Tick::GamePaused);
        QORPersistent::GameRuntimeSetup::Battery_SaveMode();
        return;
    }
    // Screen lighting and battery mode wait one frame and then follow whichever group is current;
    // pause and clear colour are applied here at once.
    s.handleLazyBanner = QORThreadingRx::InvokeFrameDelayed(1, &PanelManager::delayedSettings);
    if (group->isGamePaused()) {
        Tick::SetPauseMode(Tick::GamePaused);
    } else {
        Tick::RemPauseMode(Tick::GamePaused);
    }
    applyClearColor(group->mainPanel->clearColor);
}

void PanelManager::delayedSettings() {
    // The group is looked up again because it may have changed or gone during the frame of delay.
    ViewGroup* group = CurrentGroup();
    if (group == nullptr) return;
    ScreenResizer::ScreenLit(group->HasFlag(PanelConfig::KeepLit));
    if (!group->currentPanelMusic().empty())
        engine::Log::Warning(engine::LogChannel::Ui, "Panel RESTORE MUSIC DISABLED");
    // Battery saving wins when both it and the full frame rate are asked for; the user's own mode
    // applies when neither is.
    if (group->isBatterySaving()) {
        QORPersistent::GameRuntimeSetup::Battery_SaveMode();
    } else if (group->isForce60()) {
        QORPersistent::GameRuntimeSetup::Battery_DrainMode();
    } else {
        QORPersistent::GameRuntimeSetup::Battery_UserMode();
    }
}

// ---- queries and small setters -------------------------------------------------------------------

bool PanelManager::IsOverlayPanel(const std::string& name) {
    const RegisteredPanels* record = find(name);
    return record != nullptr && record->HasFlag(PanelConfig::Overlayed);
}

bool PanelManager::IsShowingPanel(const std::string& name) {
    const ViewGroup* group = CurrentGroup();
    return group != nullptr && group->panelName() == name;
}

bool PanelManager::IsPausingPanel() {
    const ViewGroup* group = CurrentGroup();
    return group != nullptr && !group->HasFlag(PanelConfig::NoGamePause);
}

bool PanelManager::IsBlackOutOrGoing() { return Helixor::GUI_BlackOut::IsBlackout(); }

bool PanelManager::IsShouldShowUnderlayPanel() {
    State& s = state();
    // The underlay (the coin strip) stays hidden while a popup of the overlay screen is open.
    if (Helixor::GUI_Overlay::IsAnyPopupOpen()) return false;
    const ViewGroup* group = CurrentGroup();
    // With no group, or with the blank panel current, the last answer is kept, so the underlay
    // does not flicker. During a switch both the current group and the target must allow it.
    if (group != nullptr && group->panelName() != common_Empty) {
        s.lastShowModeForCredits = group->HasFlag(PanelConfig::ShowUnderlayPanel);
        if (s.nextGroupToShow)
            s.lastShowModeForCredits =
                s.lastShowModeForCredits && s.nextGroupToShow->HasFlag(PanelConfig::ShowUnderlayPanel);
    }
    return s.lastShowModeForCredits;
}

PanelConfig PanelManager::GetFlagsForPanel(const std::string& name) {
    const RegisteredPanels* record = find(name);
    return record != nullptr ? record->panelFlags : static_cast<PanelConfig>(0);
}

void PanelManager::SetFlagsForPanel(const std::string& name, PanelConfig flags) {
    // Changes the record only; pause and battery settings are not worked out again here.
    if (RegisteredPanels* record = find(name)) record->panelFlags = flags;
}

void PanelManager::AddFlagForPanel(const std::string& name, PanelConfig flags) {
    if (RegisteredPanels* record = find(name)) record->panelFlags = record->panelFlags | flags;
}

void PanelManager::RemFlagForPanel(const std::string& name, PanelConfig flags) {
    if (RegisteredPanels* record = find(name)) record->panelFlags = record->panelFlags & ~flags;
}

void PanelManager::SetCameraClearColor(const std::string& panelname, engine::Color clearColor) {
    RegisteredPanels* record = find(panelname);
    if (record == nullptr) return;
    // The colour is kept for when the panel becomes current, and reaches the camera now only if it
    // is already the current main panel.
    record->clearColor = clearColor;
    const ViewGroup* group = CurrentGroup();
    if (group != nullptr && group->mainPanel.get() == record) applyClearColor(clearColor);
}

void PanelManager::SetCameraClearColor4AllPanels(engine::Color clearColor) {
    std::vector<PanelRef> records = state().registeredPanels;
    for (const PanelRef& record : records) SetCameraClearColor(record->panelName, clearColor);
}

void PanelManager::UpdateCurrentMusicToPanel(const std::string& musicFilename) {
    ViewGroup* group = CurrentGroup();
    if (group == nullptr) return;
    if (group->IsOverlaysShown()) group->tabs.back()->currentPanelMusic.clear();
    group->mainPanel->currentPanelMusic = musicFilename;
}

void PanelManager::AddListener_PanelChange(delegatePanelChangeEvent listener) {
    if (listener != nullptr)
        state().listenPanelChangeEvents.Add(listener, reinterpret_cast<const void*>(listener));
}

void PanelManager::RemoveListener_PanelChange(delegatePanelChangeEvent listener) {
    state().listenPanelChangeEvents.RemoveLatestOf(reinterpret_cast<const void*>(listener));
}

void PanelManager::ResetForTests() {
    State& s = state();
    // Both scheduled callbacks are cancelled before the state is replaced, so neither runs against
    // the fresh one. Panels, groups and listeners go too, and the level is 1 again.
    s.fadeHandle.Dispose();
    s.handleLazyBanner.Dispose();
    s = State{};
}

}  // namespace QORCore::Panels
