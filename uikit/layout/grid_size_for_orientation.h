#pragma once
// Sizes the cells of the grid layout on its object for the screen's orientation: the portrait or the
// landscape grid (columns, rows) divides the GUI area (the screen width scaled to 1080 units high, by
// 1080), less the padding. The labels below it keep the font size they had at creation in landscape
// and get 0.6 of it otherwise (Unknown included). Runs at creation and on every screen-size change
// until destroyed.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/screen_resizer.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/layout/layout_group.h"
#include "uikit/text/text.h"

namespace QORUI {

class GridSizeForOrientation : public engine::Component {
public:
    GridSizeForOrientation() = default;
    // A copy gathers its own grid and labels at its creation.
    GridSizeForOrientation(const GridSizeForOrientation& other)
        : engine::Component(other),
          landscapeGrid(other.landscapeGrid),
          portraitGrid(other.portraitGrid),
          padding(other.padding) {}
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    engine::Vector2 landscapeGrid;
    engine::Vector2 portraitGrid;
    engine::Vector2 padding{10.0f, 3.0f};
    engine::Handle<engine::GridLayoutGroup> grid;
    std::vector<engine::Handle<engine::Text>> labels;
    // A label's text -> its font size at creation (the first size seen for a text is kept).
    std::unordered_map<std::string, int> fontSizes;

    void OnScreenResized(int width, int height, QORCore::ScreenResizer::LumoOrientation orient);

    void Awake() override;
    void OnDestroy() override;

private:
    static void OnAnyScreenResized(int width, int height, QORCore::ScreenResizer::LumoOrientation orient);
    static std::vector<GridSizeForOrientation*>& Live();
};

}  // namespace QORUI
