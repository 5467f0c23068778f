/*
 * Keeps each grid layout's cell size and its labels' font sizes matched to the screen's
 * orientation. Awake gathers the grid and labels, applies the current screen once, then enters the
 * object in the shared list behind Live. The first object listed adds the single static listener
 * and the last one to leave removes it, so Awake and OnDestroy must stay paired. A screen change
 * reaches OnAnyScreenResized, which passes it to OnScreenResized on each listed object.
 */
#include "uikit/layout/grid_size_for_orientation.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace QORUI {
namespace {
constexpr float kGuiHeight = 1080.0f;
constexpr float kReducedFontScale = 0.6f;
}  // namespace

std::vector<GridSizeForOrientation*>& GridSizeForOrientation::Live() {
    // Never destroyed: grids may still be destroyed while the process exits.
    static auto* live = new std::vector<GridSizeForOrientation*>();
    return *live;
}

// The screen-size event takes plain functions: one shared listener hands it to every live grid.
void GridSizeForOrientation::OnAnyScreenResized(int width, int height,
                                                QORCore::ScreenResizer::LumoOrientation orient) {
    // Loops over a copy, so an object that enters or leaves the list during a handler does not
    // invalidate the iteration.
    const std::vector<GridSizeForOrientation*> live = Live();
    for (GridSizeForOrientation* g : live) g->OnScreenResized(width, height, orient);
}

void GridSizeForOrientation::Awake() {
    grid = engine::HandleOf(gameObject().GetComponent<engine::GridLayoutGroup>());
    std::vector<engine::Text*> found;
    gameObject().GetComponentsInChildren<engine::Text>(found, true);
    for (engine::Text* label : found) {
        labels.push_back(engine::HandleOf(label));
        fontSizes.emplace(std::string(label->text()), label->fontSize());
    }
    // The listener only reports later changes, so the current screen is applied here by hand,
    // after the labels and their sizes are recorded.
    OnScreenResized(QORCore::ScreenResizer::screenWidth(), QORCore::ScreenResizer::screenHeight(),
                    QORCore::ScreenResizer::orientation());
    if (Live().empty()) QORCore::ScreenResizer::AddListener(&OnAnyScreenResized);
    Live().push_back(this);
}

void GridSizeForOrientation::OnDestroy() {
    std::erase(Live(), this);
    if (Live().empty()) QORCore::ScreenResizer::RemoveListener(&OnAnyScreenResized);
}

void GridSizeForOrientation::OnScreenResized(int /*width*/, int /*height*/,
                                             QORCore::ScreenResizer::LumoOrientation orient) {
    using Orientation = QORCore::ScreenResizer::LumoOrientation;
    // Anything but Portrait takes the landscape grid, while the fonts below are full size only in
    // Landscape; Unknown therefore pairs landscape cells with reduced fonts.
    const engine::Vector2 g = orient == Orientation::Portrait ? portraitGrid : landscapeGrid;
    // A grid with a zero column or row count would divide by zero, so the cell size is then left
    // alone. With a GUI width of 1920, a 4 x 6 grid and padding (10, 3), a cell is 1920 / 4 - 10 =
    // 470 by 1080 / 6 - 3 = 177.
    if (grid && g.x > 0.0f && g.y > 0.0f) {
        grid->SetCellSize(engine::Vector2(QORCore::ScreenResizer::guiWidth() / g.x - padding.x,
                                          kGuiHeight / g.y - padding.y));
    }
    for (const auto& handle : labels) {
        if (!handle || handle->text().empty()) continue;
        // The lookup goes by the label's current text, so a label now showing a text not recorded
        // in Awake keeps its present size.
        const auto size = fontSizes.find(std::string(handle->text()));
        if (size == fontSizes.end()) continue;
        // Scales the recorded size, not the current one, so repeated rotations do not shrink the
        // text further. The cast truncates: 24 becomes 14.4, then 14.
        handle->SetFontSize(orient == Orientation::Landscape
                                ? size->second
                                : static_cast<int>(static_cast<float>(size->second) * kReducedFontScale));
    }
}

}  // namespace QORUI
