/*
 * Runs the launcher as a sequence of two fades that share currentFade. Start publishes the panel
 * and fades in; OnLoadGame stores a name and starts the fade-out on the published panel; once the
 * screen is black, that routine clears the buttons and passes the stored name to the loader.
 * Starting either fade stops both routines first, so two never pull the value in opposite
 * directions. The layout helpers stand apart from this flow.
 */
#include "devtools/main_menu_panel.h"

#include <cmath>

#include "app/startup/game_runtime_setup.h"
#include "app/startup/loaders.h"
#include "core/qor_engine.h"
#include "core/tick.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/layout_group.h"
#include "helpers/engine/extensions_rect_transforms.h"
#include "render/camera_clear_handler.h"
#include "render/global_screen_fader.h"

namespace QORxDebugging {

using QORRendering::GlobalScreenFader;

const std::vector<std::pair<std::string, int>>& MainMenuPanel::Catalogue() {
    // The kinds are bits of one number: SpaceFlight | SplineTrack is 1 + 128 = 129.
    static const std::vector<std::pair<std::string, int>> games = {{"helixor", SpaceFlight | SplineTrack}};
    return games;
}

std::array<engine::Color, MainMenuPanel::kGameTypeCount> MainMenuPanel::DefaultTypeColors() {
    const auto c = [](int r, int g, int b) {
        return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                             static_cast<float>(b) / 255.0f, 1.0f);
    };
    return {c(255, 234, 255), c(255, 72, 4),  c(199, 255, 0),  c(0, 255, 23),   c(255, 195, 0),
            c(0, 107, 255),   c(234, 0, 255), c(169, 130, 27), c(255, 255, 255)};
}

void MainMenuPanel::Start() {
    // OnLoadGame finds the panel through this handle, so a choice made before Start fades nothing.
    _instance = engine::HandleOf(*this);
    // The run-time set-up's clear colour: the global clear camera's background and the clear handler's.
    const engine::Color black(0.0f, 0.0f, 0.0f, 1.0f);
    if (engine::Camera* clear = QORPersistent::GameRuntimeSetup::clearCamera())
        clear->backgroundColor = black;
    QORRendering::CameraClearHandler::UpdateClearColor(black);
    DoFadeIn();
    for (const auto& [name, kinds] : Catalogue()) gameTypeCodes[name] = kinds;
}

float MainMenuPanel::fadeStep() const {
    // A tick of 0.02 at speed 2 moves the fade by 0.04, so a full fade takes about 25 steps. The
    // unpaused tick is used for both directions.
    return QORCore::Tick::fDeltaUnpausedTick() * QORPersistent::GameRuntimeSetup::globalFadeInOutSpeed;
}

void MainMenuPanel::DoFadeIn() {
    currentFade = 1.0f;
    GlobalScreenFader::Color(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    GlobalScreenFader::Fade(1.0f);
    stopAll();
    fadeIn_ = StartRoutine(CoFadeIn());
}

engine::Routine MainMenuPanel::CoFadeIn() {
    co_yield engine::NextFrame();
    while (currentFade > 0.0f) {
        currentFade -= fadeStep();
        GlobalScreenFader::Fade(currentFade);
        co_yield engine::NextFrame();
    }
    // The last step usually overshoots below 0, so the value is set exactly; a later fade-out
    // starts from it.
    currentFade = 0.0f;
    GlobalScreenFader::Fade(0.0f);
    co_yield engine::NextFrame();
    // isFading reads this handle, so it must be emptied when the routine ends by itself.
    fadeIn_ = {};
}

void MainMenuPanel::OnLoadGame(const std::string& gameName) {
    nextLevelNameToStart = gameName;
    // Without a started panel the name is stored and nothing is loaded.
    if (MainMenuPanel* panel = instance()) panel->DoFadeOut();
}

void MainMenuPanel::DoFadeOut() {
    stopAll();
    fadeOut_ = StartRoutine(CoFadeOut());
}

engine::Routine MainMenuPanel::CoFadeOut() {
    // Starts from the current value: a fade-in interrupted at 0.4 darkens from 0.4 to 1 without a
    // jump.
    while (currentFade < 1.0f) {
        currentFade += fadeStep();
        GlobalScreenFader::Fade(currentFade);
        co_yield engine::NextFrame();
    }
    currentFade = 1.0f;
    GlobalScreenFader::Fade(1.0f);
    // The grid and everything beside it go.
    if (engine::GridLayoutGroup* grid = rootButtons.Get()) {
        if (engine::Transform* parent = grid->transform().parent()) {
            // Walks forward over the live child list and so relies on Destroy not removing
            // children from it at once; otherwise every second one would be skipped.
            for (int i = 0; i < parent->childCount(); ++i)
                engine::Destroy(&parent->GetChild(i)->gameObject());
        }
    }
    co_yield engine::NextFrame();
    // Emptied before the load, so isFading is already false while the loader runs.
    fadeOut_ = {};
    QORCore::Loader::GameLoader::Thin_LoadNewGame(nextLevelNameToStart);
    // Cleared after the call, since the loader is given this very string.
    nextLevelNameToStart.clear();
}

void MainMenuPanel::loadGameNow(const std::string& gameName) {
    QORCore::Loader::GameLoader::Thin_LoadNewGame(gameName);
}

void MainMenuPanel::stopAll() {
    StopRoutine(fadeIn_);
    StopRoutine(fadeOut_);
    fadeIn_ = {};
    fadeOut_ = {};
}

engine::Image* MainMenuPanel::createMaskAt(int enumIndex, engine::RectTransform& tform) {
    engine::GridLayoutGroup* grid = rootButtons.Get();
    engine::GameObject* prefab = prefabTypeColor.Get();
    if (grid == nullptr || prefab == nullptr) return nullptr;
    const engine::Vector2 cell = grid->cellSize();
    // Splits the cell's inner width into nine equal slots, rounded down so they never exceed it. A
    // cell 200 wide with an edge of 10 gives 180 / 9 = 20: the mark at index 2 sits at x = 50 and
    // is 12 wide, leaving a gap of 8.
    const float w = std::floor((cell.x - 2.0f * static_cast<float>(buttonEdgeSize)) / kGameTypeCount);
    engine::Handle<engine::GameObject> mark = QORCore::QOREngine::Inst(*prefab, &tform, false);
    if (!mark) return nullptr;
    auto* rect = dynamic_cast<engine::RectTransform*>(&mark->transform());
    auto* image = mark->GetComponent<engine::Image>();
    if (rect == nullptr || image == nullptr) return nullptr;
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({static_cast<float>(buttonEdgeSize) + static_cast<float>(enumIndex) * w, 0.0f});
    QORHelpers::ExtensionsRectTransforms::SetSize(image->rectTransform(), w - 8.0f, cell.y * 0.5f,
                                                  QORUI::AnchorType::Center);
    return image;
}

engine::RectTransform& MainMenuPanel::createHorizontalGroup(engine::RectTransform& at) {
    engine::Handle<engine::GameObject> object =
        engine::GameObject::CreateWith<engine::RectTransform>("HorizontalGroup");
    auto& rect = static_cast<engine::RectTransform&>(object->transform());
    rect.SetParent(&at, false);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    auto& group = object->AddComponent<engine::HorizontalLayoutGroup>();
    group.padding = engine::RectOffset{10, 10, 10, 10};
    return rect;
}

void MainMenuPanel::OnUpdate() {
    engine::GridLayoutGroup* grid = rootButtons.Get();
    // The optional tells "not gathered yet" from "gathered and none found", so a grid without
    // images is searched once as well.
    if (grid == nullptr || images.has_value()) return;
    std::vector<engine::Image*> found;
    grid->gameObject().GetComponentsInChildren<engine::Image>(found, true);
    images.emplace();
    for (engine::Image* image : found) images->push_back(engine::HandleOf(*image));
}

}  // namespace QORxDebugging
