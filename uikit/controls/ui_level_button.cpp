/*
 * Gives a stage button its zero-based index; only the label counts from one.
 */
#include "uikit/controls/ui_level_button.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/ui/text/text.h"

namespace QORUI::Components {

void UILevelButton::SetupLevelIndex(int i) {
    gameObject().SetName("Level_Button_" + std::to_string(i));
    // Index 0 names the object Level_Button_0, while its label text ends in 1.
    if (text != nullptr) text->SetText("MENU_LABEL_STAGE; " + std::to_string(i + 1));
    myLevelID = i;
}

void UILevelButton::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    engine::Log::Info(engine::LogChannel::Ui,
                      "click: " + std::to_string(myLevelID) + " (" + gameObject().name() + ")");
}

}  // namespace QORUI::Components
