#pragma once
// One frame of the clocks the UI animators read, at a fixed step: the engine's unscaled delta and
// the game tick's unpaused delta.
#include "core/tick.h"
#include "engine/scene/time.h"

namespace uikit_test {

inline void ClockFrame(double seconds = 1.0 / 60.0) {
    engine::Time::BeginFrame(seconds);
    QORCore::Tick::OnTimeUpdate();
}

}  // namespace uikit_test
