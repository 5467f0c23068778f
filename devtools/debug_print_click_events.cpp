/*
 * Turns pointer events into lines of a label and keeps markers on the screen. The event handlers
 * feed update, which puts the newest line first, redraws the label and restarts the countdown held
 * in timer. OnUpdate runs that countdown down, empties the log when it ends and moves the two
 * finger markers; Start places the three size markers once.
 */
#include "devtools/debug_print_click_events.h"

#include "app/startup/game_runtime_setup.h"
#include "core/screen_resizer.h"
#include "core/tick.h"
#include "engine/platform/input.h"
#include "uikit/text/text.h"

namespace QORxDebugging {

using QORCore::ScreenResizer;

// At 254 dots per inch the three offsets are 50, 100 and 254 pixels.
float DebugPrintClickEvents::mm5Offset() { return static_cast<float>(ScreenResizer::DPI()) * 0.19685039f; }
float DebugPrintClickEvents::cmOffset() { return static_cast<float>(ScreenResizer::DPI()) * 0.39370078f; }
float DebugPrintClickEvents::inchOffset() { return static_cast<float>(ScreenResizer::DPI()); }

void DebugPrintClickEvents::Start() {
    if (engine::Text* label = labelDebugInfo.Get()) {
        label->SetFont(engine::Text::defaultFont.Get());
        // Only the framework's own label type takes a size code; a plain engine label keeps the
        // size it has.
        if (auto* gameLabel = dynamic_cast<QORUI::Text*>(label))
            gameLabel->SetFontSizeCode(QORUI::FontSizeCode::Medium);
    }
    const auto place = [](engine::RectTransform* marker, float offset) {
        if (marker != nullptr) marker->SetAnchoredPosition(ScreenResizer::ScreenPixelToGUI({0.0f, offset}));
    };
    place(mm5Pos.Get(), mm5Offset());
    place(cm1Pos.Get(), cmOffset());
    place(inch1Pos.Get(), inchOffset());
}

void DebugPrintClickEvents::OnUpdate() {
    timer -= QORCore::Tick::deltaTimeUnscaled();
    if (timer <= 0.0f) {
        // The long restart keeps an idle log from being cleared and redrawn every frame; update
        // shortens it to one second again.
        timer = 100.0f;
        curLines.clear();
        showLines();
    }
    // Without a touch the point stays at pixel (0, 0), and both markers are placed from there.
    engine::Vector2 point{0.0f, 0.0f};
    if (engine::Input::touchCount() > 0) point = engine::Input::GetTouch(0).position;
    if (engine::RectTransform* marker = fingerPos.Get())
        marker->SetAnchoredPosition(ScreenResizer::ScreenPixelToGUI(point));
    if (engine::RectTransform* marker = fixedPos.Get()) {
        marker->SetAnchoredPosition(
            ScreenResizer::ScreenPixelToGUI({point.x, point.y - ScreenResizer::fingerYOffset}));
    }
}

// Trimming before the insert keeps the limit: 21 lines drop to 20, then the new one makes 21
// again.
void DebugPrintClickEvents::update(const std::string& txt) {
    while (static_cast<int>(curLines.size()) >= kMaxLines) curLines.pop_back();
    curLines.insert(curLines.begin(), txt);
    showLines();
    timer = 1.0f;
}

void DebugPrintClickEvents::showLines() {
    engine::Text* label = labelDebugInfo.Get();
    if (label == nullptr) return;
    std::string text;
    for (const std::string& line : curLines) text += line + "\n";
    label->SetText(text);
}

void DebugPrintClickEvents::OnPointerDown(engine::PointerEventData&) { update("DOWN"); }
void DebugPrintClickEvents::OnPointerUp(engine::PointerEventData&) { update("UP"); }
void DebugPrintClickEvents::OnPointerClick(engine::PointerEventData&) { update("CLICK"); }
void DebugPrintClickEvents::OnInitializePotentialDrag(engine::PointerEventData&) {}
void DebugPrintClickEvents::OnBeginDrag(engine::PointerEventData&) { update("BEGIN DRAG"); }
// A drag in progress only keeps the log.
void DebugPrintClickEvents::OnDrag(engine::PointerEventData&) { timer = 1.0f; }
void DebugPrintClickEvents::OnEndDrag(engine::PointerEventData&) { update("END DRAG"); }
void DebugPrintClickEvents::OnDrop(engine::PointerEventData&) {}
void DebugPrintClickEvents::OnCancel(engine::BaseEventData&) { update("CANCEL"); }

}  // namespace QORxDebugging
