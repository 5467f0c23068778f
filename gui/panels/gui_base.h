#pragma once
// GUI_Base: the base of every screen. A screen is one canvas with its raycaster and a page tree whose
// root is mainFlipper. The panel manager shows and hides it through its panel component and ticks it
// every frame with the unpaused frame time. Showing turns canvas and raycaster on and plays the pages
// in; hiding plays them out, and canvas and raycaster go off at the first tick in which no page
// element is visible any more (until then a hidden screen still takes touches).
//
// One screen hands over to the next: a screen shown while another one still plays its pages out (the
// screen it replaces, or the coin strip going with it) holds its own pages back, canvas and raycaster
// off and its pages not stepped, until the other has gone, at most kHandOverSeconds; then its pages
// play in from where its show set them. So a change never draws two screens' labels and plates over
// each other, and nothing of the new screen is tapped before it shows. It counts as shown (IsVisible)
// from the request on, and its own code runs as ever. A screen still on the screen itself, and one
// without a root page (the black-out, which covers what is there), never waits. Nor does a screen
// that must take touches from its first frame (the HUD, whose steering area steers the run that
// starts under it): it cuts short what still plays out instead, so it still draws alone.
//
// A screen without a root page or canvas cannot be ticked: it logs one line and its ticks do
// nothing. A static list keeps the screens shown most recently, newest first, at most 4.
#include <vector>

#include "core/lumo_behavior.h"
#include "engine/scene/handle.h"

namespace engine {
class Canvas;
class GraphicRaycaster;
class RectTransform;
}  // namespace engine

namespace Helixor {

class PageLayoutBase;

class GUI_Base : public QORCore::LumoBehavior {
public:
    static constexpr int kLastVisibleKept = 4;
    // The longest a screen waits for the screens it replaces to play out (their fade takes 0.3 s).
    static constexpr float kHandOverSeconds = 0.5f;

    PageLayoutBase* mainFlipper = nullptr;
    engine::Handle<engine::Canvas> myCanvas;
    engine::Handle<engine::GraphicRaycaster> myGraphicRaycaster;

    void OnEnable() override;
    void OnDisable() override;
    virtual void initRefs() {}
    virtual void RestoreVisibility();
    virtual void HidePanel();
    virtual void OnUpdateTick(float guiTick);

    void InitialForceEnable();
    void ForceHide();
    bool IsMyPanelVisible() const { return _imVisible; }
    bool IsVisible() const { return _imVisible; }
    bool IsComingFromBlackout() const;
    // Shown, but its pages held back while another screen plays out.
    bool IsWaitingForHandOver() const { return showHeld_; }
    // Hidden while some element of its pages still shows; the coin strip also while it is about to go.
    virtual bool IsLeaving() const;
    // On its way in or out: waiting to hand over, still drawn while hidden, or its pages still sliding
    // or fading. A screen whose canvas is off draws nothing and is still only while it waits.
    bool IsPlayingInOrOut() const;
    // The first enabled screen still playing in or out, or null once every one has come to rest.
    static const GUI_Base* ScreenPlayingInOrOut();
    // False for a screen that plays in at once, whatever still plays out.
    virtual bool WaitsForHandOver() const { return true; }
    // A screen that plays in at once ends this one's playing out: what still shows goes now.
    virtual void LeaveAtOnce();
    engine::RectTransform* rtform() const { return rtform_; }

    static const std::vector<GUI_Base*>& stackOfLastVisiblePanels() { return lastVisible(); }
    // Forgets the list (tests, and a screen that is destroyed leaves it).
    static void ResetForTests() { lastVisible().clear(); }
    void OnDestroy() override;

protected:
    void showMenu();
    void hideMenu();
    void checkVisibility();

    bool _imVisible = false;

private:
    static std::vector<GUI_Base*>& lastVisible();
    // The screens that are enabled, for the hand-over.
    static std::vector<GUI_Base*>& liveScreens();
    bool anotherScreenLeaving() const;
    void playIn();
    bool tickable();
    bool showHeld_ = false;
    float heldFor_ = 0.0f;
    engine::RectTransform* rtform_ = nullptr;
    bool loggedUntickable_ = false;
};

}  // namespace Helixor
