#pragma once
// PageLayoutBase: one page of a screen's page tree. A page groups the fade animators and controls of
// one part of a screen, ticks them each frame, shows and hides them together, and slides its mover
// in from one side of the screen and out to another (smoothstep over the slide time). Child pages
// are shown one at a time (a page flip) or all together.
//
// Side of a slide: a forward transition brings a page in from its primary side and sends it out to
// its secondary side; a reversing transition (the panel manager's latest direction) mirrors both.
// Hidden positions lie one GUI width left or right, or 1080 units up or down, of the visible one.
// Main thread only.
#include <vector>

#include "core/plain_behavior.h"
#include "engine/math/vector2.h"
#include "gui/panels/page_elements.h"

namespace engine {
class RectTransform;
}

namespace Helixor {

class GUI_Base;

class PageLayoutBase : public QORCore::PlainBehavior {
public:
    enum class AnimationDirection : int { None = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };
    enum class PageShowMode : int { ShowOnePageAtATime = 0, ShowAll = 1 };
    enum class HackVisibilityMode : int { Normal = 0, ForceCentered = 1, ForceHide = 2 };
    // Child page ids; the values repeat per screen.
    enum PageFlipIDs : int {
        Main = 0,
        Page_Second = 1,
        Page_Levels = 0,
        Page_Weapons = 1,
        Page_Upgrade = 2,
        Page_Config_General = 0,
        Page_Config_Controls = 1,
        Page_Config_Social = 2,
        Page_Config_MoreGames = 3,
        StageArea = 0,
        StageEmpty = 1,
        Helixor_Score_Rush = 0,
        Helixor_Score_Stars = 1,
    };

    int pageHierarchyCapacity = 0;
    HackVisibilityMode hackVisMode = HackVisibilityMode::Normal;
    PageLayoutBase* myParentLayout = nullptr;
    GUI_Base* myPanel = nullptr;
    PageShowMode pageVisibilityMode = PageShowMode::ShowOnePageAtATime;
    std::vector<PageLayoutBase*> childPageLayouts;
    std::vector<PageAnimator*> allAnimators;  // empty slots allowed
    std::vector<PageControl*> allControls;    // empty slots allowed
    engine::RectTransform* moverTform = nullptr;
    AnimationDirection fadePrimaryDirection = AnimationDirection::None;
    AnimationDirection fadeSecondaryDirection = AnimationDirection::None;
    float animSpeedInSeconds = 0.33f;
    float animSpeedOutSeconds = 0.25f;
    float animDirection = 0.0f;
    float curAnimLerp = 0.0f;
    int curChildLayoutShown = Main;
    engine::Vector2 visibilePosition{0.0f, 0.0f};
    std::vector<PageOrderer*> hackAllUIOrders;  // found under the page at creation when not set

    void Awake() override;
    void OnEnable() override;

    virtual void OnPageTick(float guiTick);
    virtual void WillShow();
    virtual void WillHide() {}

    void ShowLastPages_R(FadeMode fadeMode);
    void HideAll_R(FadeMode fadeMode);
    void DoPageFlip(int newPage);
    void InitialForceEnable_R();
    void InitialForceHide() { forceHide_R(); }

    bool IsAnimFullyVisible() const { return curAnimLerp >= 1.0f; }
    bool IsAnimating() const { return animDirection != 0.0f; }
    bool IsVisible() const;
    void IsVisible(bool visible);
    bool IsAnyElementVisible() const;
    // This page or a page under it (shown or not) still slides, or one of their elements still fades.
    bool IsStillPlaying() const;
    PageLayoutBase* GetShownPage() const;
    int GetShownPageIndex() const { return curChildLayoutShown; }
    bool ImRoot() const { return myParentLayout == nullptr; }
    PageLayoutBase* GetRootPage();
    void AddedNewFadeAnimator(PageAnimator* newAnim);
    void RemoveDestroyedFadeAnimator(PageAnimator* remAnim);

    // The mover's anchored position for the current slide state.
    void updatePagePosition();
    engine::Vector2 calcHiddenPosition(AnimationDirection side) const;

protected:
    bool _isVisible = false;

private:
    void forceHide_R();
    void doPageTransition(float guiTick);
    bool placedOnce_ = false;
};

}  // namespace Helixor
