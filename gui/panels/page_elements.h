#pragma once
// What a page needs of the fade animators, controls and orderers it groups: a tick, show and hide with a fade
// mode, and (animators) whether anything is still visible and whether a fade still runs. The UI toolkit's
// fade animators, controls and orderers are reached through these interfaces, so the page tree does not
// depend on how they draw. Both are implemented by components; a page holds them without owning them.
namespace engine {
class GameObject;
}

namespace Helixor {

// Why an element fades: a user action, a panel change, or at once without animation.
enum class FadeMode : int { Interaction = 0, PanelChange = 1, Force = 2 };

class PageAnimator {
public:
    virtual ~PageAnimator() = default;
    virtual void OnUpdateTick(float guiTick) = 0;
    virtual void OnPanelShow(FadeMode mode) = 0;
    virtual void OnPanelHide(FadeMode mode) = 0;
    virtual bool IsVisible() const = 0;
    // Still on its way to what it was last told (shown or hidden); one that jumps never is.
    virtual bool IsFading() const { return false; }
    // Shown by its owner's code, never by its page (hiding still reaches it).
    virtual bool IsScriptControlled() const = 0;
    virtual engine::GameObject& animatorObject() = 0;
};

class PageControl {
public:
    virtual ~PageControl() = default;
    virtual void OnControlTick(float guiTick) = 0;
    virtual void OnPanelShow() = 0;
    virtual void OnPanelHide() = 0;
    virtual engine::GameObject& controlObject() = 0;
};

// A layout orderer under a page (the toolkit's grid and line orderers): realigned when the page shows.
class PageOrderer {
public:
    virtual ~PageOrderer() = default;
    virtual void ForceRealign(bool now) = 0;
};

}  // namespace Helixor
