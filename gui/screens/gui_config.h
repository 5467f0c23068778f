#pragma once
// GUI_Config: the screen of the panel "config" (the main menu's "more"): the steering mode (taps or
// swipes), the mirrored steering, the games-service sign-in, the privacy page and the maker's other
// games. Choosing a mode, even the one already chosen, starts that mode's tutorial counter again. The
// indicators follow the player's and the settings' values on every showing and every change: the
// chosen mode's selector, the mirror arrows turned half round while mirrored, and an "X" on the sign-in
// button while the sign-in is on. Main thread only.
#include <vector>

#include "gui/panels/gui_base.h"

namespace engine {
class RectTransform;
}

namespace QORUI {
class Text;
}

namespace Helixor {

class PageAnimator;

class GUI_Config : public GUI_Base {
public:
    // One selector per steering mode, in the order of the controller types (found at creation).
    std::vector<engine::RectTransform*> rootSelectors;
    std::vector<PageAnimator*> animSelectors;
    engine::RectTransform* reverseArrowLeft = nullptr;
    engine::RectTransform* reverseArrowRight = nullptr;
    engine::RectTransform* rootPlayGames = nullptr;  // optional
    PageAnimator* animPlayGames = nullptr;
    QORUI::Text* textPlayGames = nullptr;
    QORUI::Text* textPlayGames_X = nullptr;  // the sign-in tick

    static GUI_Config* instance();

    void Awake() override;
    void OnDestroy() override;
    void RestoreVisibility() override;

    void OnClickBack();
    // A type outside the two modes is logged and changes nothing.
    void OnClickControllerType(int type);
    void OnClickReversed();
    void OnClickSocialEnable();
    void OnClickPrivacy();
    void OnClickGames();
    void OnClickCredits() {}
    void OnClickEULA() {}

    void checkSelectedControllers();

private:
    static inline GUI_Config* _instance = nullptr;
};

}  // namespace Helixor
