/*
 * Builds SDL events from script calls and passes each one through Send. Mouse positions go through
 * ToPoints and finger positions are scaled in SendFinger, both flipping y from bottom-up to
 * top-down. Send prefers SDL's queue and otherwise calls the two event handlers itself, Input
 * first. Since SDL_PushEvent copies the event, the callers can build theirs on the stack.
 */
#include "engine/platform/scripted_input.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "engine/platform/application.h"
#include "engine/platform/desktop_touch_ring.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

// The touch device that scripted fingers belong to (any id but SDL's mouse-made one).
constexpr SDL_TouchID kScriptTouchDevice = 1;

// Without a window the id is 0, so events can still be built in a run that has none.
Uint32 WindowId() {
    void* window = Application::nativeWindow();
    return window != nullptr ? SDL_GetWindowID(static_cast<SDL_Window*>(window)) : 0;
}

// Pixels from the bottom-left to SDL's window points from the top-left.
void ToPoints(Vector2 pixel, Sint32& x, Sint32& y) {
    // The size of one point in pixels, used as the divisor for both axes.
    const Vector2 perPoint = Input::PointToPixels(1.0f, 1.0f);
    // The extra 1 makes the bottom row 0 map to the last row: at height 720, y = 0 becomes 719
    // from the top, and y = 19 becomes 700, which is point 350 at 2 pixels a point.
    const float fromTop = static_cast<float>(Screen::height()) - 1.0f - pixel.y;
    x = static_cast<Sint32>(std::lround(pixel.x / perPoint.x));
    y = static_cast<Sint32>(std::lround(fromTop / perPoint.y));
}

// A number other than 1 or 2 counts as the left button.
Uint8 SdlButton(int button) {
    switch (button) {
        case 1:
            return SDL_BUTTON_RIGHT;
        case 2:
            return SDL_BUTTON_MIDDLE;
        default:
            return SDL_BUTTON_LEFT;
    }
}

void Send(SDL_Event& event) {
    event.common.timestamp = SDL_GetTicks();
    // SDL_PushEvent returns 0 when an event filter dropped the event. That counts as handled here,
    // so a filtered event is not delivered by hand below.
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0 && SDL_PushEvent(&event) >= 0) return;
    // A push that failed although the queue exists is logged, then the event still goes to the
    // handlers directly.
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
        Log::Warning(LogChannel::Engine,
                     std::string("ScriptedInput: cannot queue an event: ") + SDL_GetError());
    }
    Input::HandleEvent(event);
    DesktopTouchRing::HandleEvent(event);
}

void SendFinger(Uint32 type, std::int64_t finger, Vector2 pixel) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = kScriptTouchDevice;
    event.tfinger.fingerId = finger;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // SDL gives finger positions as fractions of the window. A zero side yields 0 instead of a
    // division by zero. At height 720, y = 359 gives 360 / 720 = 0.5.
    event.tfinger.x = width > 0.0f ? pixel.x / width : 0.0f;
    event.tfinger.y = height > 0.0f ? (height - 1.0f - pixel.y) / height : 0.0f;
    event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    event.tfinger.windowID = WindowId();
    Send(event);
}

}  // namespace

void ScriptedInput::MouseButton(int button, bool down, Vector2 pixel) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = WindowId();
    // Mouse 0 is not SDL_TOUCH_MOUSEID, so the event does not look like one SDL made from a touch.
    event.button.which = 0;
    event.button.button = SdlButton(button);
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    ToPoints(pixel, event.button.x, event.button.y);
    Send(event);
}

void ScriptedInput::MouseMove(Vector2 pixel) {
    // Only the position is filled in; the relative movement and the held-button mask stay zero.
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = WindowId();
    event.motion.which = 0;
    ToPoints(pixel, event.motion.x, event.motion.y);
    Send(event);
}

void ScriptedInput::FingerDown(std::int64_t finger, Vector2 pixel) {
    SendFinger(SDL_FINGERDOWN, finger, pixel);
}
void ScriptedInput::FingerMove(std::int64_t finger, Vector2 pixel) {
    SendFinger(SDL_FINGERMOTION, finger, pixel);
}
void ScriptedInput::FingerUp(std::int64_t finger, Vector2 pixel) { SendFinger(SDL_FINGERUP, finger, pixel); }

void ScriptedInput::Key(ScriptedKey key, bool down, bool repeat) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = WindowId();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    // Every key but LeftArrow is sent as the right arrow, so a new ScriptedKey needs its own
    // mapping here.
    const bool left = key == ScriptedKey::LeftArrow;
    event.key.keysym.scancode = left ? SDL_SCANCODE_LEFT : SDL_SCANCODE_RIGHT;
    event.key.keysym.sym = left ? SDLK_LEFT : SDLK_RIGHT;
    Send(event);
}

}  // namespace engine
