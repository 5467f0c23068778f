/*
 * Serves views from a fixed array until another implementation is installed; Init decides how many
 * slots GetView hands out.
 */
#include "app/startup/viewport_neighbours.h"

#include <algorithm>

#include "core/game_hooks.h"

namespace QORGame {

ViewportNeighbours& ViewportNeighbours::Get() {
    // Views made in the fallback do not move over when another object is installed later.
    static ViewportNeighbours fallback;
    return _installed != nullptr ? *_installed : fallback;
}

void ViewportNeighbours::Init(int players) {
    // Out-of-range counts are clamped: 6 players give 4 views, and -1 gives none, so GetView(0)
    // returns null.
    viewCount_ = std::clamp(players, 0, kMaxViews);
    for (int i = 0; i < kMaxViews; ++i) {
        views_[static_cast<std::size_t>(i)] = View{};
        views_[static_cast<std::size_t>(i)].index = i;
    }
}

ViewportNeighbours::View* ViewportNeighbours::GetView(int index) {
    if (index < 0 || index >= viewCount_) return nullptr;
    return &views_[static_cast<std::size_t>(index)];
}

void ViewportNeighbours::AttachHUDAndAlign(View&, engine::GameObject&) {
    QORCore::DefaultReached<"ViewportNeighbours::AttachHUDAndAlign">();
}

void ViewportNeighbours::Finished() { QORCore::DefaultReached<"ViewportNeighbours::Finished">(); }

}  // namespace QORGame
