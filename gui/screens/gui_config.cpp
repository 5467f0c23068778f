/*
 * Writes each settings tap into the player's record or the saved settings first, then redraws
 * every indicator from those stored values, so the screen keeps no second copy that could drift.
 * The steering handlers reach the record through Record() and give up when there is none; the
 * sign-in handler works on ConfigPersistent instead. checkSelectedControllers is the single place
 * that turns stored values into visuals, and it relies on Awake having matched the animators to
 * their roots.
 */
#include "gui/screens/gui_config.h"

#include <string>

#include "app/persistent/config_persistent.h"
#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "app/services/open_links.h"
#include "app/services/social_api.h"
#include "audio/audio_manager.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/page_elements.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/gui_main_menu.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/text.h"

namespace Helixor {

using QORCore::Panels::PanelManager;
using QORPersistent::ConfigPersistent;
using Player_Helixor = QORPersistent::PlayerDataPersistent::Player_Helixor;
using ControllerType = Player_Helixor::ControllerType;

namespace {

// Looked up on every call instead of being kept, so a handler works on the current default player.
// The result may be null and callers must test it.
Player_Helixor* Record() {
    auto* player = QORPersistent::PlayerManager::Default();
    if (player == nullptr) {
        engine::Log::WarningOnce(engine::LogChannel::Game, "GUI_Config: no default player record");
        return nullptr;
    }
    return &player->Games().Helixor();
}

// Sets an absolute angle, so repeated redraws leave a mirrored arrow at 180 degrees instead of
// turning it further.
void TurnArrow(engine::RectTransform* arrow, float degrees) {
    if (arrow != nullptr) arrow->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

}  // namespace

GUI_Config* GUI_Config::instance() {
    if (_instance == nullptr) _instance = engine::World::Instance().FindObjectOfType<GUI_Config>();
    return _instance;
}

void GUI_Config::Awake() {
    _instance = this;
    // Keeps animators that were already assigned, pads with null and cuts any surplus, so that
    // index i means the same selector in both lists.
    animSelectors.resize(rootSelectors.size(), nullptr);
    for (std::size_t i = 0; i < rootSelectors.size(); ++i)
        if (animSelectors[i] == nullptr && rootSelectors[i] != nullptr)
            animSelectors[i] = rootSelectors[i]->gameObject().GetComponentInChildren<PageAnimator>(true);
    if (rootPlayGames != nullptr) {
        if (animPlayGames == nullptr)
            animPlayGames = rootPlayGames->gameObject().GetComponentInChildren<PageAnimator>(true);
        if (textPlayGames == nullptr)
            textPlayGames = rootPlayGames->gameObject().GetComponentInChildren<QORUI::Text>(true);
    }
}

void GUI_Config::OnDestroy() {
    GUI_Base::OnDestroy();
    // A newer screen may have registered itself in Awake already; its pointer must survive the
    // destruction of this one.
    if (_instance == this) _instance = nullptr;
}

void GUI_Config::RestoreVisibility() {
    QORAudio::AudioManager::Helixor_ChangeMusic_Mainmenu();
    GUI_Base::RestoreVisibility();
    checkSelectedControllers();
}

void GUI_Config::OnClickBack() {
    // Reversing is the counterpart of the Continuing transition with which the main menu opens
    // this panel.
    PanelManager::ShowView_Stacked(PanelManager::common_MainMenu, PanelManager::TransitionType::Reversing);
}

void GUI_Config::OnClickControllerType(int type) {
    // The number arrives as a plain int and is stored as it is, so it is checked before the record
    // is touched.
    if (type != static_cast<int>(ControllerType::MovementClicks) &&
        type != static_cast<int>(ControllerType::MovementSwiper)) {
        engine::Log::Warning(engine::LogChannel::Ui,
                             "GUI_Config: no steering mode " + std::to_string(type) + "; nothing changed");
        return;
    }
    Player_Helixor* record = Record();
    if (record == nullptr) return;
    record->CurrentControllerType(type);
    // The chosen mode's tutorial runs again, even for the mode already chosen.
    if (type == static_cast<int>(ControllerType::MovementSwiper))
        record->TutorialMovementSwipeCount(0);
    else
        record->TutorialsMovementClickCount(0);
    checkSelectedControllers();
}

void GUI_Config::OnClickReversed() {
    Player_Helixor* record = Record();
    if (record == nullptr) return;
    // Flips between 0 and 1: 0 gives (0 + 1) % 2 = 1, and 1 gives 2 % 2 = 0.
    record->FlipControlsX((record->FlipControlsX() + 1) % 2);
    checkSelectedControllers();
}

void GUI_Config::OnClickSocialEnable() {
    auto& settings = ConfigPersistent::saved();
    // The flag is stored inverted: nonzero means signed out by choice. It is set before the
    // service is called, so the mark shows the player's setting and not the outcome of the
    // sign-in.
    if (settings.isSocialDisabled() != 0) {
        settings.isSocialDisabled(0);
        QORCore::QORSocial::SocialAPI::SociaLogIn();
    } else {
        settings.isSocialDisabled(1);
        QORCore::QORSocial::SocialAPI::SocialLogOut();
    }
    checkSelectedControllers();
}

void GUI_Config::OnClickPrivacy() {
    GUI_MainMenu::OpenExternalURL(QORCore::QORURL::Open::callbackPrivacy, false);
}

void GUI_Config::OnClickGames() {
    GUI_MainMenu::OpenExternalURL(QORCore::QORURL::Open::callbackOpenOtherGames, false);
}

void GUI_Config::checkSelectedControllers() {
    Player_Helixor* record = Record();
    // The mode's number doubles as the selector's index. Without a record, index 0 is highlighted.
    const int chosen = record != nullptr ? static_cast<int>(record->CurrentControllerType()) : 0;
    // Every selector present is forced one way or the other, which also clears the previous
    // choice: with chosen = 1, slot 1 is shown and slot 0 hidden.
    for (std::size_t i = 0; i < animSelectors.size(); ++i) {
        PageAnimator* selector = animSelectors[i];
        if (selector == nullptr) continue;
        if (static_cast<int>(i) == chosen)
            selector->OnPanelShow(FadeMode::Force);
        else
            selector->OnPanelHide(FadeMode::Force);
    }
    // Only a stored 1 counts as mirrored; a missing record leaves the arrows unturned.
    const float turn = record != nullptr && record->FlipControlsX() == 1 ? 180.0f : 0.0f;
    TurnArrow(reverseArrowLeft, turn);
    TurnArrow(reverseArrowRight, turn);
    if (textPlayGames_X != nullptr)
        QORUI::ExtensionsText::Text(*textPlayGames_X,
                                    ConfigPersistent::saved().isSocialDisabled() != 0 ? "" : "X");
}

}  // namespace Helixor
