#pragma once
// GUI_Base: the base of every screen. A screen is one canvas with its raycaster and a page tree whose
// root is mainFlipper. The panel manager shows and hides it through its panel component and ticks it
// every frame with the unpaused frame time. Showing turns canvas and raycaster on and plays the pages
// in; hiding plays them out, and canvas and raycaster go off at the first tick in which no page
// element is visible any more (until then a hidden screen still takes touches).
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
    bool tickable();
    engine::RectTransform* rtform_ = nullptr;
    bool loggedUntickable_ = false;
};

}  // namespace Helixor
