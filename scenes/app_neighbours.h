#pragma once
// What the start-up's configuration, the advert manager, the input folder and the interface toolkit
// ask of the layers above them, answered for the program: the viewports' cameras and the labels' size
// table, the touch module's advert gate, the viewports' turn of input vectors and the HUD's steering
// hints, the panel manager's
// change listeners and "back", and the game font's atlas for the font warm-up. Each Install puts one
// program-lifetime instance in place; Uninstall puts the default back (tests). Main thread only.
#include "app/services/ads_neighbours.h"
#include "app/startup/font_warmer.h"
#include "app/startup/runtime_neighbours.h"
#include "input/input_neighbours.h"
#include "uikit/viewports/panel_neighbours.h"

namespace helixor_scenes {

class RuntimeNeighbours final : public QORPersistent::RuntimeNeighbours {
public:
    bool ViewportCamera(int index, engine::Handle<engine::Camera>& camera) override;
    void SetTextSize(QORPersistent::FontSizeCode code, int size) override;

    static void Install();
    static void Uninstall();
};

class AdsNeighbours final : public QORCore::QORAds::AdsNeighbours {
public:
    void SetAdInputEnabled(bool enabled) override;

    static void Install();
    static void Uninstall();
};

class InputNeighbours final : public QORCore::QORInput::InputNeighbours {
public:
    bool TransformInput(int viewportId, engine::Vector2& vector) override;
    // The in-play HUD's steering hints follow the counts (none while no HUD is up).
    void TutorialCounted() override;

    static void Install();
    static void Uninstall();
};

class PanelNeighbours final : public QORUI::PanelNeighbours {
public:
    void AddPanelChangeListener(PanelChangeListener listener) override;
    void RemovePanelChangeListener(PanelChangeListener listener) override;
    void GoBackUser() override;

    static void Install();
    static void Uninstall();
};

// Renders into the engine's default font (the game font) at the pixel size; the font's name is not
// needed, the game has one.
class FontAtlasNeighbours final : public QORCore::Localization::FontAtlasNeighbours {
public:
    void RenderIntoAtlas(const std::string& font, std::string_view characters, int pixelSize) override;

    static void Install();
};

}  // namespace helixor_scenes
