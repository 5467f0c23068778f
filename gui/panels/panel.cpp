/*
 * Connects scene components to the panel manager by name. Registration in Awake hands the manager
 * a callback to OnEvent, and the derived classes turn Show and Hide into calls on their screen or
 * their root objects. Start then applies the start mode through the registered panelName, so Awake
 * has to run first. Destruction withdraws the names that are still registered.
 */
#include "gui/panels/panel.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gui/panels/gui_base.h"
#include "gui/panels/panel_manager.h"
#include "input/lumo_touch_module.h"

namespace QORCore::Panels {

namespace {
const engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
}

void Panel::registerName(const std::string& name, engine::Color color, PanelConfig flags) {
    registeredNames.push_back(name);
    // The callback holds a plain pointer to this panel, so the name must be unregistered before
    // the panel goes; the list filled above lets OnDestroy do that.
    PanelManager::RegisterPanel(
        name, [this](PanelEvent event) { OnEvent(event); }, guiMenu, color, flags, this);
}

void Panel::UnregisterName(const std::string& customName) {
    for (auto it = registeredNames.begin(); it != registeredNames.end(); ++it) {
        if (*it != customName) continue;
        registeredNames.erase(it);
        // The loop has to end here because the erase invalidates the iterator. If a name was
        // registered twice, one entry stays in the list.
        break;
    }
    PanelManager::UnregisterPanel(customName, this);
}

void Panel::showRoots(bool show) {
    for (const auto& root : rootsMenu)
        if (engine::GameObject* object = root.Get()) object->SetActive(show);
}

void Panel::Start() {
    switch (autoStartMode) {
        case StartMode::ForceThisMenuOnAwake:
            PanelManager::ShowView_Force(panelName);
            break;
        case StartMode::AutoDisableOnStart:
            showRoots(false);
            break;
        case StartMode::AutoFastHideOnStart:
            // The manager sends this Hide only to panels that are in its group stack; a panel that
            // is merely registered gets no event.
            PanelManager::ForceHidePanel(panelName);
            break;
        case StartMode::Nothing:
            break;
    }
}

void Panel::OnDestroy() {
    std::vector<std::string> names;
    // The list is emptied before the manager is called, since unregistering can send events back
    // to this panel while the loop runs.
    names.swap(registeredNames);
    for (const std::string& name : names) PanelManager::UnregisterPanel(name, this);
}

void Panel_Generic::Awake() { RegisterName(kBlack, flags); }

void Panel_Generic::OnEvent(PanelEvent event) {
    // A panel without a screen ignores its events, and events other than Show and Hide have no
    // effect here.
    if (guiMenu == nullptr) return;
    if (event == PanelEvent::Show) guiMenu->RestoreVisibility();
    if (event == PanelEvent::Hide) guiMenu->HidePanel();
}

void Panel_Empty::Awake() { RegisterName(kBlack, flags); }

void Panel_Config::Awake() { RegisterName(kBlack, PanelConfig::Overlayed); }

void Panel_Config::OnEvent(PanelEvent event) {
    if (event == PanelEvent::Show) showRoots(true);
    if (event == PanelEvent::Hide) showRoots(false);
}

void Panel_MainMenu::Awake() {
    RegisterName(kBlack, static_cast<PanelConfig>(257));
    QORInput::LumoTouchModule::GameInputActive(true);
}

void Panel_MainMenu::OnEvent(PanelEvent event) {
    if (event == PanelEvent::Show) showRoots(true);
    if (event == PanelEvent::Hide) showRoots(false);
}

}  // namespace QORCore::Panels

namespace Helixor {

using QORCore::Panels::PanelEvent;

void Panel_MainMenu::Awake() { RegisterName(engine::Color(0.0f, 0.0f, 0.0f, 1.0f), flags); }

void Panel_MainMenu::OnEnable() {
    if (rootForMenus == nullptr) return;
    // Looks at direct children only; a child without a screen component is passed over.
    for (int i = 0; i < rootForMenus->childCount(); ++i) {
        engine::Transform* child = rootForMenus->GetChild(i);
        if (child == nullptr) continue;
        try {
            if (GUI_Base* screen = child->gameObject().GetComponent<GUI_Base>()) screen->InitialForceEnable();
        } catch (...) {
        }
    }
}

void Panel_MainMenu::OnEvent(PanelEvent event) {
    if (guiMenu == nullptr) return;
    if (event == PanelEvent::Show) guiMenu->RestoreVisibility();
    if (event == PanelEvent::Hide) guiMenu->HidePanel();
}

}  // namespace Helixor
