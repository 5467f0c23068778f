/*
 * Five stateless adapters pass calls from the lower layers on to the viewport manager, label
 * table, touch module, HUD, panel manager and default font. Each Install hands a function-local
 * static to its base interface, so the pointer stays valid between calls and a later Install puts
 * the same object back. Lookups happen at call time, so a viewport, HUD or font that appears after
 * Install is still found.
 */
#include "scenes/app_neighbours.h"

#include <cstddef>

#include "engine/ui/text/font.h"
#include "engine/ui/text/text.h"
#include "gui/hud/gui_game_hud.h"
#include "gui/panels/panel_manager.h"
#include "input/lumo_touch_module.h"
#include "uikit/text/text.h"
#include "uikit/viewports/viewport_manager.h"

namespace helixor_scenes {

// False means no such viewport, and the caller's handle keeps its old value.
bool RuntimeNeighbours::ViewportCamera(int index, engine::Handle<engine::Camera>& camera) {
    QORUI::ViewportManager::PlayerViewport* view = QORUI::ViewportManager::GetView(index);
    if (view == nullptr) return false;
    camera = view->viewCamera;
    return true;
}

// The labels' own table: a label takes the size of its code from it.
void RuntimeNeighbours::SetTextSize(QORPersistent::FontSizeCode code, int size) {
    // The table starts at slot 0 but the codes at 1, so code 3 writes slot 2. A code of 0 must not
    // come here: the unsigned subtraction would wrap to a huge index.
    QORUI::Text::overrideSizes[static_cast<std::size_t>(code) - 1] = size;
}

void RuntimeNeighbours::Install() {
    static RuntimeNeighbours instance;
    QORPersistent::RuntimeNeighbours::Install(&instance);
}

void RuntimeNeighbours::Uninstall() { QORPersistent::RuntimeNeighbours::Install(nullptr); }

void AdsNeighbours::SetAdInputEnabled(bool enabled) {
    QORCore::QORInput::LumoTouchModule::adInputEnabled(enabled);
}

void AdsNeighbours::Install() {
    static AdsNeighbours instance;
    QORCore::QORAds::AdsNeighbours::Install(&instance);
}

void AdsNeighbours::Uninstall() { QORCore::QORAds::AdsNeighbours::Install(nullptr); }

// Turned to the viewport's orientation, for players seated around a tablet.
bool InputNeighbours::TransformInput(int viewportId, engine::Vector2& vector) {
    // Looked up afresh on each call, so no pointer to a view is kept. With no view for the id the
    // vector stays unturned and false tells the caller so; otherwise it is replaced in place.
    const QORUI::ViewportManager::PlayerViewport* view = QORUI::ViewportManager::GetView(viewportId);
    if (view == nullptr) return false;
    vector = view->TransformInput(vector);
    return true;
}

void InputNeighbours::TutorialCounted() {
    if (Helixor::GUI_GameHUD* hud = Helixor::GUI_GameHUD::instance()) hud->tutorialStuffUpdate();
}

void InputNeighbours::Install() {
    static InputNeighbours instance;
    QORCore::QORInput::InputNeighbours::Install(&instance);
}

void InputNeighbours::Uninstall() { QORCore::QORInput::InputNeighbours::Install(nullptr); }

void PanelNeighbours::AddPanelChangeListener(PanelChangeListener listener) {
    QORCore::Panels::PanelManager::AddListener_PanelChange(listener);
}

void PanelNeighbours::RemovePanelChangeListener(PanelChangeListener listener) {
    QORCore::Panels::PanelManager::RemoveListener_PanelChange(listener);
}

void PanelNeighbours::GoBackUser() { QORCore::Panels::PanelManager::GoBack_User(); }

void PanelNeighbours::Install() {
    static PanelNeighbours instance;
    QORUI::PanelNeighbours::Install(&instance);
}

void PanelNeighbours::Uninstall() { QORUI::PanelNeighbours::Install(nullptr); }

void FontAtlasNeighbours::RenderIntoAtlas(const std::string&, std::string_view characters, int pixelSize) {
    // Without a default font the request is dropped, not kept for later, so the font must be set
    // before the warm-up runs.
    if (engine::Text::defaultFont)
        engine::Text::defaultFont->RequestCharactersInTexture(characters, static_cast<float>(pixelSize));
}

void FontAtlasNeighbours::Install() {
    static FontAtlasNeighbours instance;
    QORCore::Localization::FontAtlasNeighbours::Install(&instance);
}

}  // namespace helixor_scenes
