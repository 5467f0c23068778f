/*
 * Turns the native samples into engine touches once per frame and serves them by index, or
 * forwards to the engine's list while native input is inactive. ReadInput has to come before
 * touchCount and GetTouch in a frame, because on the native path they read a list that only
 * ReadInput fills.
 */
#include "input/inputs.h"

#include <vector>

#include "engine/platform/input.h"
#include "input/android_native_input.h"

namespace QORCore::QORInput {
namespace {

using Event = AndroidNativeInput::AndroidTouchEvent;

std::vector<engine::Touch>& thisFrameSamples() {
    // Room for BufferSize touches is reserved once; clear keeps that capacity, so later frames
    // fill the list without allocating up to that size.
    static std::vector<engine::Touch> touches = [] {
        std::vector<engine::Touch> list;
        list.reserve(AndroidNativeInput::BufferSize);
        return list;
    }();
    return touches;
}

engine::TouchPhase PhaseOf(Event mode) {
    switch (mode) {
        case Event::Begin:
            return engine::TouchPhase::Began;
        case Event::End:
            return engine::TouchPhase::Ended;
        case Event::Move:
            return engine::TouchPhase::Moved;
        case Event::Cancel:
            return engine::TouchPhase::Canceled;
    }
    // Reached only by a value outside the enumerators; Canceled makes such a sample end a press,
    // not begin one.
    return engine::TouchPhase::Canceled;
}

}  // namespace

void Inputs::ReadInput() {
    if (!tryInitializedOnce) {
        // Set before the plugin is tried, so a plugin that stays inactive is not initialised again
        // every frame.
        tryInitializedOnce = true;
        AndroidNativeInput::Init();
        AndroidNativeInput::Enable();
    }
    if (!AndroidNativeInput::isActive()) return;
    AndroidNativeInput::checkNewInput();
    std::vector<engine::Touch>& touches = thisFrameSamples();
    touches.clear();
    std::vector<AndroidNativeInput::TouchSamples>& samples = AndroidNativeInput::samples();
    for (const AndroidNativeInput::TouchSamples& sample : samples) {
        engine::Touch touch;
        touch.fingerId = sample.fingerId;
        touch.phase = PhaseOf(sample.mode);
        touch.position = sample.pos;
        touch.rawPosition = sample.pos;
        touch.deltaTime = kTouchDeltaTime;
        touch.type = engine::TouchType::Direct;
        touches.push_back(touch);
    }
    // samples refers to AndroidNativeInput's own list; emptying it after the conversion keeps
    // these samples from being turned into touches again next frame.
    samples.clear();
}

bool Inputs::isNative() { return AndroidNativeInput::isActive(); }

int Inputs::touchCount() {
    if (!isNative()) return engine::Input::touchCount();
    return static_cast<int>(thisFrameSamples().size());
}

const engine::Touch& Inputs::GetTouch(int i) {
    if (!isNative()) return engine::Input::GetTouch(i);
    // Static, because the function returns a reference that must outlive the call.
    static const engine::Touch none{};
    const std::vector<engine::Touch>& touches = thisFrameSamples();
    if (i < 0 || i >= static_cast<int>(touches.size())) return none;
    return touches[static_cast<std::size_t>(i)];
}

void Inputs::Reset() {
    tryInitializedOnce = false;
    thisFrameSamples().clear();
}

}  // namespace QORCore::QORInput
