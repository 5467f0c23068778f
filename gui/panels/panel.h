#pragma once
// Panel components connect a screen (or a set of root objects) to the panel manager: at creation a
// component registers its names with flags and a fade colour, it turns the panel events of those
// names into showing and hiding its screen or roots, and when destroyed it unregisters them.
#include <string>
#include <vector>

#include "core/plain_behavior.h"
#include "engine/math/color.h"
#include "engine/scene/handle.h"
#include "gui/panels/panel_types.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Helixor {
class GUI_Base;
}

namespace QORCore::Panels {

class Panel : public PlainBehavior {
public:
    enum class StartMode : int {
        AutoDisableOnStart = 0,
        ForceThisMenuOnAwake = 1,
        Nothing = 2,
        AutoFastHideOnStart = 3
    };

    Helixor::GUI_Base* guiMenu = nullptr;
    std::string panelName;
    StartMode autoStartMode = StartMode::Nothing;
    std::vector<engine::Handle<engine::GameObject>> rootsMenu;
    std::vector<std::string> registeredNames;

    Panel() { registeredNames.reserve(10); }

    void RegisterName(engine::Color color, PanelConfig flags) { registerName(panelName, color, flags); }
    void RegisterName(const std::string& customName, engine::Color color, PanelConfig flags) {
        registerName(customName, color, flags);
    }
    void UnregisterName() { UnregisterName(panelName); }
    void UnregisterName(const std::string& customName);
    void showRoots(bool show);
    virtual void OnEvent(PanelEvent /*event*/) {}

    void Start() override;
    void OnDestroy() override;

private:
    void registerName(const std::string& name, engine::Color color, PanelConfig flags);
};

// Shows and hides its screen; flags set in the scene.
class Panel_Generic : public Panel {
public:
    PanelConfig flags = static_cast<PanelConfig>(2085);
    void Awake() override;
    void OnEvent(PanelEvent event) override;
};

// The blank panel of a run's set-up; shows nothing.
class Panel_Empty : public Panel {
public:
    void Awake() override;

private:
    PanelConfig flags = static_cast<PanelConfig>(6181);
};

// An overlay that shows and hides its roots.
class Panel_Config : public Panel {
public:
    void Awake() override;
    void OnEvent(PanelEvent event) override;
};

// The framework's menu panel: its roots follow the events; it opens the game input gate.
class Panel_MainMenu : public Panel {
public:
    void Awake() override;
    void OnEvent(PanelEvent event) override;
};

// The framework's frame-rate panel marker; it has no behaviour.
class Panel_FPS : public PlainBehavior {};

}  // namespace QORCore::Panels

namespace Helixor {

// The game's menu panel: shows and hides the menu screen, and when enabled activates every screen
// under rootForMenus once and forces it hidden, so every screen has run its creation steps before the
// first switch (a screen that fails is skipped; the next one follows).
class Panel_MainMenu : public QORCore::Panels::Panel {
public:
    engine::Transform* rootForMenus = nullptr;
    void Awake() override;
    void OnEnable() override;
    void OnEvent(QORCore::Panels::PanelEvent event) override;

private:
    QORCore::Panels::PanelConfig flags = static_cast<QORCore::Panels::PanelConfig>(26661);
};

}  // namespace Helixor
