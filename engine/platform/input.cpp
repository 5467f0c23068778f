/*
 * Gathers SDL finger and mouse events in one shared State and serves them as input that holds
 * still for a frame. Events write finger slots and button flags; EndFrame copies the occupied
 * slots into the dense list that GetTouch reads, while the mouse getters read the flags directly.
 * BeginFrame has to come before the events, because it clears the button edges and moves released
 * fingers on. The module steps live in the same State and run in a separate pass.
 */
#include "engine/platform/input.h"

#include <SDL2/SDL.h>

#include <array>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// One slot of the finger table. Its index is the touch id that EndFrame reports, so a finger keeps
// its slot until the frame after its Ended phase.
struct Finger {
    bool down = false;
    SDL_TouchID touchId = 0;
    SDL_FingerID fingerId = 0;
    Vector2 position;
    Vector2 frameStart;  // position when the frame began
    float pressure = 0.0f;
    bool began = false;
    bool moved = false;
    bool ended = false;
    bool endNextFrame = false;  // pressed and released in one frame
    Vector2 endPosition;        // where, for the Ended touch of the next frame
};

struct ModuleStep {
    int id;
    std::function<void()> step;
};

struct State {
    std::array<Finger, Input::kMaxTouches> fingers{};
    std::array<Touch, Input::kMaxTouches> touches{};
    int touchCount = 0;
    Vector2 mousePosition;
    std::array<bool, Input::kMouseButtons> held{};
    std::array<bool, Input::kMouseButtons> pressed{};
    std::array<bool, Input::kMouseButtons> released{};
    Vector2 pixelsPerPoint{1.0f, 1.0f};
    std::vector<ModuleStep> steps;
    // While this is true, a removed step is only emptied and not erased, so the running loop's
    // index stays valid.
    bool runningSteps = false;
    int nextStepId = 1;
};

State& TheState() {
    static auto* state = [] {
        auto* made = new State();  // never destroyed: modules may remove their steps during exit
        made->steps.reserve(8);
        return made;
    }();
    return *state;
}

int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

bool ValidButton(int button) { return button >= 0 && button < Input::kMouseButtons; }

// Finger coordinates are fractions of the window; the list counts pixels from the bottom-left.
Vector2 FingerPixel(float x, float y) {
    // SDL's y grows downwards, so it is flipped: with a height of 720, y = 0.25 gives 720 - 1 -
    // 180 = 539.
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    return {x * width, height - 1.0f - y * height};
}

// Both ids must match, since a finger id alone need not be unique across touch devices. A finger
// that has ended is still found until BeginFrame frees its slot.
Finger* FindFinger(SDL_TouchID touchId, SDL_FingerID fingerId) {
    for (Finger& finger : TheState().fingers) {
        if (finger.down && finger.touchId == touchId && finger.fingerId == fingerId) return &finger;
    }
    return nullptr;
}

void SetMousePosition(int x, int y) {
    // The scaling to pixels comes before the flip, because the height is in pixels: at 2 pixels
    // per point and a height of 1440, y = 100 becomes 1440 - 1 - 200 = 1239.
    const Vector2 pixel = Input::PointToPixels(static_cast<float>(x), static_cast<float>(y));
    TheState().mousePosition = {pixel.x, static_cast<float>(Screen::height()) - 1.0f - pixel.y};
}

void FingerDown(const SDL_TouchFingerEvent& event) {
    if (FindFinger(event.touchId, event.fingerId) != nullptr) return;
    for (Finger& finger : TheState().fingers) {
        if (finger.down) continue;
        // Clears what the slot's last finger left behind. The scan runs from slot 0, which is what
        // makes the lowest free id win.
        finger = Finger{};
        finger.down = true;
        finger.touchId = event.touchId;
        finger.fingerId = event.fingerId;
        finger.position = FingerPixel(event.x, event.y);
        finger.frameStart = finger.position;
        finger.pressure = event.pressure;
        finger.began = true;
        return;
    }
    Log::WarningOnce(LogChannel::Engine, "Input: more than 32 fingers down; the others are ignored");
}

void FingerMovedOrUp(const SDL_TouchFingerEvent& event, bool up) {
    Finger* finger = FindFinger(event.touchId, event.fingerId);
    // Once a release is recorded, later events of that finger are dropped, so its end position
    // stands.
    if (finger == nullptr || finger->ended || finger->endNextFrame) return;
    const Vector2 position = FingerPixel(event.x, event.y);
    finger->pressure = event.pressure;
    if (up && finger->began) {
        // This frame shows the press where it was; the release follows in the next frame.
        finger->endNextFrame = true;
        finger->endPosition = position;
        return;
    }
    // Only the last position in a frame is kept; EndFrame takes the whole movement from
    // frameStart.
    finger->position = position;
    if (up) {
        finger->ended = true;
    } else {
        finger->moved = true;
    }
}

}  // namespace

int Input::touchCount() { return TheState().touchCount; }

// The reference points into the list that the next EndFrame rewrites, so copy the touch to keep it
// longer.
const Touch& Input::GetTouch(int index) {
    static const Touch none{};
    const State& state = TheState();
    if (index < 0 || index >= state.touchCount) return none;
    return state.touches[index];
}

Vector2 Input::mousePosition() { return TheState().mousePosition; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && TheState().held[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && TheState().pressed[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && TheState().released[button]; }

// Ids count up from 1 and are not handed out again after a removal, so removing the same id twice
// does nothing.
int Input::AddModuleStep(std::function<void()> step) {
    State& state = TheState();
    state.steps.push_back({state.nextStepId, std::move(step)});
    return state.nextStepId++;
}

void Input::RemoveModuleStep(int id) {
    // Cleared in place: a step may remove itself while the steps run.
    State& state = TheState();
    for (ModuleStep& entry : state.steps) {
        if (entry.id == id) entry.step = nullptr;
    }
    // Erasing during a run would shift later entries under the loop's index; in that case
    // RunModuleSteps sweeps the emptied ones out at its end.
    if (!state.runningSteps) std::erase_if(state.steps, [](const ModuleStep& entry) { return !entry.step; });
}

void Input::RunModuleSteps() {
    State& state = TheState();
    auto& steps = state.steps;
    const std::size_t count = steps.size();  // steps added meanwhile first run in the next frame
    state.runningSteps = true;
    for (std::size_t i = 0; i < count; ++i) {
        // A step that an earlier one removed in this pass is empty by now and is skipped.
        if (steps[i].step) steps[i].step();
    }
    state.runningSteps = false;
    std::erase_if(steps, [](const ModuleStep& entry) { return !entry.step; });
}

// Zero, negative and NaN scales fall back to 1, so positions never collapse to one point or change
// sign.
void Input::SetPixelsPerPoint(float x, float y) {
    TheState().pixelsPerPoint = {x > 0.0f ? x : 1.0f, y > 0.0f ? y : 1.0f};
}

Vector2 Input::PointToPixels(float x, float y) {
    const Vector2 scale = TheState().pixelsPerPoint;
    return {x * scale.x, y * scale.y};
}

void Input::BeginFrame() {
    State& state = TheState();
    for (Finger& finger : state.fingers) {
        if (!finger.down) continue;
        // The slot is freed only now, after a whole frame in which the list showed it as Ended; a
        // press in this frame may take its id again.
        if (finger.ended) {
            finger = Finger{};
            continue;
        }
        finger.began = false;
        finger.moved = false;
        // Must be taken before the position jumps to endPosition. A finger pressed at x = 100 and
        // released at x = 130 in one frame shows Began at 100, then Ended at 130 with a delta of
        // 30.
        finger.frameStart = finger.position;
        if (finger.endNextFrame) {
            finger.endNextFrame = false;
            finger.ended = true;
            finger.position = finger.endPosition;
        }
    }
    state.pressed.fill(false);
    state.released.fill(false);
}

void Input::HandleEvent(const SDL_Event& event) {
    State& state = TheState();
    switch (event.type) {
        case SDL_FINGERDOWN:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) FingerDown(event.tfinger);
            break;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
                FingerMovedOrUp(event.tfinger, event.type == SDL_FINGERUP);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) SetMousePosition(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const int button = ButtonIndex(event.button.button);
            if (button < 0) return;
            // Moves the pointer first, so that a click is seen where it happened even without a
            // motion event before it.
            SetMousePosition(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                // A second press without a release between them gives no new edge. Likewise a
                // release counts only for a button that is held, so one arriving after Reset is
                // ignored.
                if (!state.held[button]) state.pressed[button] = true;
                state.held[button] = true;
            } else if (state.held[button]) {
                state.held[button] = false;
                state.released[button] = true;
            }
            break;
        }
        default:
            break;
    }
}

void Input::EndFrame() {
    State& state = TheState();
    state.touchCount = 0;
    const float delta = Time::unscaledDeltaTime();
    for (int id = 0; id < kMaxTouches; ++id) {
        const Finger& finger = state.fingers[id];
        if (!finger.down) continue;
        // Packs the list without gaps: with fingers in slots 0 and 2, indexes 0 and 1 carry
        // fingerId 0 and 2.
        Touch& touch = state.touches[state.touchCount++];
        touch = Touch{};
        touch.fingerId = id;
        touch.position = finger.position;
        touch.rawPosition = finger.position;
        if (!finger.began) {
            touch.deltaPosition = {finger.position.x - finger.frameStart.x,
                                   finger.position.y - finger.frameStart.y};
        }
        touch.deltaTime = delta;
        touch.tapCount = 1;
        // The order decides when several flags are set: a finger that moved and lifted in one
        // frame reads Ended, and one that moved in its press frame reads Began.
        touch.phase = finger.began   ? TouchPhase::Began
                      : finger.ended ? TouchPhase::Ended
                      : finger.moved ? TouchPhase::Moved
                                     : TouchPhase::Stationary;
        touch.type = TouchType::Direct;
        touch.pressure = finger.pressure;
        touch.maximumPossiblePressure = 1.0f;
    }
}

void Input::Reset() {
    State& state = TheState();
    state.fingers.fill(Finger{});
    // Old entries stay in the touch array, but a count of zero hides them from GetTouch. The pixel
    // scale is kept too.
    state.touchCount = 0;
    state.mousePosition = {};
    state.held.fill(false);
    state.pressed.fill(false);
    state.released.fill(false);
}

}  // namespace engine
