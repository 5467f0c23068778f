#pragma once
// The scrolling credits roll: Init builds one label per line of the table under rootText (title
// lines are only named by their key, for a new-label listener to word them; the other lines show
// their text; blank lines are gaps of one line of their size) and shows the roll, which then scrolls
// up from 1080 units below its anchor at speed units per second of unscaled time until it is hidden
// or destroyed. Showing it again restarts it from −1080.
#include <array>
#include <cstdint>
#include <string>

#include "core/lumo_behavior.h"
#include "engine/scene/scheduler.h"
#include "uikit/text/text.h"

namespace engine {
class RectTransform;
}

namespace QORAnimation {

class AnimCredits : public QORCore::LumoBehavior {
public:
    enum class CreditSize : std::int32_t { Title = 0, Name = 1 };
    struct CreditLine {
        std::string code;  // key of a title line; empty for the others
        std::string text;  // shown text of a line without key
        CreditSize sizeSetting = CreditSize::Title;
    };
    static constexpr int kLineCount = 84;
    static constexpr float kStartPosition = -1080.0f;

    engine::RectTransform* rootText = nullptr;
    float lineSpacing = 1.1f;
    float titleSpacing = 1.5f;
    float speed = 100.0f;
    // Font size code by CreditSize (Title, Name).
    std::array<QORUI::FontSizeCode, 2> sizeMap{QORUI::FontSizeCode::Medium, QORUI::FontSizeCode::Large};
    engine::ScheduleHandle scroller;
    float pos = 0.0f;

    static const std::array<CreditLine, kLineCount>& credits();

    void Init();
    void ShowHide(bool show);
    void OnCloseCredits();
    void OnDestroy() override;

private:
    void scroll();
    // The roll's root is shown one frame after the scroll starts; hiding first cancels that too.
    engine::ScheduleHandle activator;
};

}  // namespace QORAnimation
