#pragma once
// GamesServiceScreen: the local games service's own screen, over the menus: the achievements with their
// unlocked state, or a board's local bests (today, this week, all time). It lies over the screens, the
// popups and the HUD, under the black-out; while it shows, a backdrop over the whole window takes every
// tap, so nothing beneath reacts, and a tap closes it. Its rows are built once with the screen and
// written through the labels' edit buffers, so showing it allocates nothing, and while hidden it does
// nothing at all. One at a time: the last one woken is current() until it goes. Main thread only.
#include <array>
#include <memory>
#include <span>

#include "app/services/games_service_screen_neighbours.h"
#include "engine/scene/component.h"
#include "engine/ui/events/event_interfaces.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
namespace QORUI {
class Text;
}

namespace Helixor {

// Over the HUD (30), under the black-out (50).
inline constexpr int kGamesServiceSortOrder = 40;

class GamesServiceScreen : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerClickHandler {
public:
    // Rows of the list; achievements past the last but one are summed up in the last row.
    static constexpr int kRows = 16;
    // Characters a label's edit buffer is made with (a row's longest text fits well within it).
    static constexpr int kTextCapacity = 40;

    struct Row {
        engine::GameObject* object = nullptr;
        QORUI::Text* name = nullptr;
        QORUI::Text* state = nullptr;
    };
    engine::GameObject* shownRoot = nullptr;  // backdrop and card, active while shown
    engine::RectTransform* card = nullptr;    // the plate, as tall as the rows shown
    engine::RectTransform* frame = nullptr;   // its border
    QORUI::Text* title = nullptr;
    QORUI::Text* subtitle = nullptr;
    QORUI::Text* hint = nullptr;
    std::array<Row, kRows> rows{};

    static GamesServiceScreen* current() { return current_; }

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void Awake() override;
    void OnDestroy() override;

    void ShowAchievements(std::span<const QORCore::QORSocial::AchievementLine> lines);
    void ShowBoard(const QORCore::QORSocial::BoardScreenPage& page);
    void Close();
    bool shown() const { return shown_; }
    // The rows in use since the last showing.
    int rowsShown() const { return rowsShown_; }

    // The backdrop's taps: a press is taken so the screen beneath never sees it; the tap closes.
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerClick(engine::PointerEventData&) override { Close(); }

private:
    void Open(int rowsUsed);

    bool shown_ = false;
    int rowsShown_ = 0;
    static inline GamesServiceScreen* current_ = nullptr;
};

// The screen's own canvas (sort order kGamesServiceSortOrder) under parent, hidden until shown.
engine::GameObject& BuildGamesServiceScreen(engine::Transform& parent);

}  // namespace Helixor
