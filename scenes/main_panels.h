#pragma once
// The screens of the main panels scene (drawn through the shared GUI camera, QORUI::BuildGuiCamera),
// under one root: the underlay, the score screen, the in-play HUD, the stage selection, settings, coin
// shop and promotion video, the popup overlay, the games-service screen, the black-out, the blank "empty"
// panel and, last, the main menu, whose panel readies every screen under the root when it is enabled.
// The first switch to a panel comes frames later (from the intro logic), after every fade animator has
// started hidden.
namespace engine {
class GameObject;
}

namespace helixor_scenes {

class MainPanels {
public:
    // Every screen under a new root "Panels"; returns the root.
    static engine::GameObject& BuildScreens();
};

}  // namespace helixor_scenes
