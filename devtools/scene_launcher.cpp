// "launcher": the developer launcher. The screen fades in from black; a grid holds one button per game
// of the catalogue ("helixor"), with a colour mark per kind of game along its top; a tap fades out,
// clears the buttons and starts the game's chain through the game loader. The scene checks that the
// fade-in ended with the fader clear and the button waiting; it chooses nothing itself.
#include "devtools/dev_scene_builders.h"
#include "devtools/dev_scene_parts.h"
#include "devtools/main_menu_panel.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "gui/screens/layout_parts.h"
#include "render/global_screen_fader.h"

namespace QORxDebugging::DevSceneBuilders {
namespace {

using namespace DevSceneParts;
using Helixor::ScreenParts::kCentre;

constexpr engine::Vector2 kCell{560.0f, 140.0f};

void GameButton(MainMenuPanel& panel, engine::RectTransform& grid, const std::string& name, int kinds) {
    engine::RectTransform& cell = Element("Game_" + name, grid, {0.0f, 0.0f}, kCell, kCentre);
    auto& face = cell.gameObject().AddComponent<engine::Image>();
    face.SetColor(engine::Color(0.12f, 0.3f, 0.36f, 1.0f));
    cell.gameObject().AddComponent<engine::Button>().onClick.push_back(
        [name] { MainMenuPanel::OnLoadGame(name); });
    Label("Name", cell, name, {0.0f, -18.0f}, {kCell.x, 80.0f}, kCentre, QORUI::FontSizeCode::Big);
    // The marks hang from the cell's top-left corner, one slot per kind.
    engine::RectTransform& marks = Element("Kinds", cell, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f});
    for (int kind = 0; kind < MainMenuPanel::kGameTypeCount; ++kind) {
        if ((kinds & (1 << kind)) == 0) continue;
        if (engine::Image* mark = panel.createMaskAt(kind, marks)) {
            mark->SetColor(panel.typeColors[static_cast<std::size_t>(kind)]);
            mark->gameObject().SetActive(true);
        }
    }
}

}  // namespace

void Launcher(engine::Scene&) {
    PrepareScene();
    MakeBackdropCamera();
    QORUI::BuildGuiCamera();
    engine::Canvas& canvas = MakeCanvas("Launcher");
    Caption(canvas, "Developer launcher: choose a game");
    engine::GameObject& root = canvas.gameObject();
    MainMenuPanel& panel = root.AddComponent<MainMenuPanel>();

    // The colour mark's template: a small image, kept inactive.
    engine::RectTransform& prototype =
        Element("TypeMark", canvas.transform(), {0.0f, 0.0f}, {10.0f, 10.0f}, kCentre);
    prototype.gameObject().AddComponent<engine::Image>().SetRaycastTarget(false);
    prototype.gameObject().SetActive(false);
    panel.prefabTypeColor = engine::HandleOf(prototype.gameObject());

    engine::RectTransform& buttons =
        Element("Buttons", canvas.transform(), {0.0f, 0.0f}, {kCell.x, 600.0f}, kCentre);
    engine::RectTransform& gridRect = Helixor::ScreenParts::FullElement("Grid", buttons);
    auto& grid = gridRect.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(kCell);
    grid.SetSpacing({0.0f, 20.0f});
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    grid.childAlignment = engine::TextAnchor::MiddleCenter;
    panel.rootButtons = engine::HandleOf(grid);
    for (const auto& [name, kinds] : MainMenuPanel::Catalogue()) GameButton(panel, gridRect, name, kinds);

    engine::Handle<MainMenuPanel> held = engine::HandleOf(panel);
    engine::Handle<engine::GameObject> helixorButton = engine::HandleOf(gridRect.GetChild(0)->gameObject());
    AddCheck(40, [=](DevSceneCheck& check) {
        using QORRendering::GlobalScreenFader;
        if (!check.Expect(held.IsSet() && held, "the launcher panel")) return;
        check.Expect(held->currentFade == 0.0f && !held->isFading(), "the fade-in finished at 0");
        check.Expect(GlobalScreenFader::Fade() == 0.0f && !GlobalScreenFader::IsShown(), "the fader clear");
        check.Expect(held->gameTypeCodes.size() == 1 && held->gameTypeCodes.count("helixor") == 1,
                     "the catalogue of one game, \"helixor\"");
        check.Expect(static_cast<bool>(helixorButton), "the \"helixor\" button waiting");
    });
}

}  // namespace QORxDebugging::DevSceneBuilders
