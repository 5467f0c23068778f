/*
 * Drives the button's look from a repeating scheduled call that flips one flag.
 */
#include "uikit/clicks/fake_button.h"

#include "core/jobs/qor_threading_rx.h"

namespace QORUI {
namespace {
constexpr int kToggleFrames = 60;
}

void FakeButton::Start() {
    engine::Button::Start();
    Toggle();
    handle = QORCore::QORThreadingRx::InvokeInterval(kToggleFrames, [this] { Toggle(); });
}

void FakeButton::OnDestroy() {
    // The scheduled lambda captures this, so it has to stop before the object is gone.
    handle.Dispose();
    engine::Button::OnDestroy();
}

void FakeButton::Toggle() {
    const bool wasClicked = click;
    click = !click;
    DoStateTransition(wasClicked ? SelectionState::Normal : SelectionState::Pressed, true);
}

}  // namespace QORUI
