/*
 * Turns SDL's mouse, finger and arrow-key events into begin, move and end entries of one
 * TouchRing, which GetAllSamples reads out. HandleEvent writes mouse and finger entries at once,
 * but only notes a key press; Step begins the key's touch when a steering layer is topmost at its
 * point. Fingers and keys share the ids 1 to 31 through two bit masks, while the mouse has its own
 * pointer id. Step must run once after each frame's events, because it also frees the ids released
 * in that frame.
 */
#include "engine/platform/desktop_touch_ring.h"

#include <SDL2/SDL.h>

#include <array>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

constexpr int kFingerSlots = DesktopTouchRing::kLastFingerId - DesktopTouchRing::kFirstFingerId + 1;

// One touch in progress. SDL's two ids find it again, and id is the number it goes by in the ring.
struct Finger {
    bool down = false;
    SDL_TouchID touchId = 0;
    SDL_FingerID fingerId = 0;
    int id = 0;
};

// A key that is held with id -1 is waiting for a steering layer. The time is that of the key
// press, even if the touch begins frames later.
struct Key {
    SDL_Scancode scancode;
    float xFraction;
    bool held = false;
    int id = -1;  // ring id while pressed
    std::int32_t time = 0;
};

struct State {
    TouchRing ring;
    DesktopTouchRing::TopmostLayerQuery query;
    bool mouseDown = false;
    std::array<Finger, kFingerSlots> fingers{};
    std::array<Key, 2> keys{Key{SDL_SCANCODE_LEFT, DesktopTouchRing::kLeftKeyX},
                            Key{SDL_SCANCODE_RIGHT, DesktopTouchRing::kRightKeyX}};
    std::uint32_t usedIds = 0;      // bit per ring id held by a finger or a key
    std::uint32_t releasedIds = 0;  // released in this frame: free again from the next step on
};

State& TheState() {
    static auto* state = new State();  // never destroyed: events may still be pumped during exit
    return *state;
}

// Clears the top bit so that SDL's unsigned milliseconds stay non-negative when signed: 0x80000005
// becomes 5.
std::int32_t EventTime(Uint32 timestamp) { return static_cast<std::int32_t>(timestamp & 0x7FFFFFFFu); }

void LogIdsTaken() {
    Log::WarningOnce(LogChannel::Engine,
                     "DesktopTouchRing: all 31 finger ids are taken; a further touch is ignored");
}

// The lowest free id of 1..31, or -1.
int TakeId() {
    State& state = TheState();
    // An id released in this frame still counts as taken, so one frame never holds the end of one
    // touch and the start of another under the same id. With 1 and 2 in use and 1 just released,
    // the next id is 3.
    const std::uint32_t busy = state.usedIds | state.releasedIds;
    for (int id = DesktopTouchRing::kFirstFingerId; id <= DesktopTouchRing::kLastFingerId; ++id) {
        if ((busy & (1u << id)) == 0) {
            state.usedIds |= 1u << id;
            return id;
        }
    }
    LogIdsTaken();
    return -1;
}

void ReleaseId(int id) {
    State& state = TheState();
    state.usedIds &= ~(1u << id);
    state.releasedIds |= 1u << id;
}

// The key's finger, as pixels from the left and from the top.
float KeyX(const Key& key) { return key.xFraction * static_cast<float>(Screen::width()); }
float KeyYFromBottom() { return DesktopTouchRing::kKeyY * static_cast<float>(Screen::height()); }
// The layer query counts from the bottom, the ring from the top. In a window 960 high, 100 pixels
// from the bottom is 960 - 1 - 100 = 859 from the top.
float KeyYFromTop() { return static_cast<float>(Screen::height()) - 1.0f - KeyYFromBottom(); }

bool OverSteering(const Key& key) {
    const auto& query = TheState().query;
    // Without a query no key can begin a touch.
    if (!query) return false;
    const int layer = query(KeyX(key), KeyYFromBottom());
    return layer >= DesktopTouchRing::kFirstSteeringLayer && layer <= DesktopTouchRing::kLastSteeringLayer;
}

// Tried again in each Step while the key is held, so a key pressed early begins its touch when the
// steering layer appears. Once begun, the touch no longer depends on the layer.
void PressKeyIfOverSteering(Key& key) {
    if (!key.held || key.id >= 0 || !OverSteering(key)) return;
    const int id = TakeId();
    if (id < 0) return;
    // When the ring refuses the entry, the id goes back and the key stays held for the next Step
    // to try.
    if (!TheState().ring.Push(TouchRingEvent::Begin, id, KeyX(key), KeyYFromTop(), key.time)) {
        ReleaseId(id);
        return;
    }
    key.id = id;
}

void ReleaseKey(Key& key, std::int32_t time) {
    key.held = false;
    // The key never began a touch, so there is none to end.
    if (key.id < 0) return;
    TheState().ring.Push(TouchRingEvent::End, key.id, KeyX(key), KeyYFromTop(), time);
    ReleaseId(key.id);
    key.id = -1;
}

// Both ids are compared, since a finger id is only meaningful within its own touch device.
Finger* FindFinger(SDL_TouchID touchId, SDL_FingerID fingerId) {
    for (Finger& finger : TheState().fingers) {
        if (finger.down && finger.touchId == touchId && finger.fingerId == fingerId) return &finger;
    }
    return nullptr;
}

void HandleFinger(const SDL_TouchFingerEvent& event, Uint32 type) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    State& state = TheState();
    // Fingers report fractions of the window.
    const float x = event.x * static_cast<float>(Screen::width());
    const float y = event.y * static_cast<float>(Screen::height());
    const std::int32_t time = EventTime(event.timestamp);
    Finger* finger = FindFinger(event.touchId, event.fingerId);
    if (type == SDL_FINGERDOWN) {
        // A second down for a finger already tracked would begin it twice.
        if (finger != nullptr) return;
        for (Finger& slot : state.fingers) {
            if (slot.down) continue;
            const int id = TakeId();
            if (id < 0) return;
            if (!state.ring.Push(TouchRingEvent::Begin, id, x, y, time)) {
                ReleaseId(id);
                return;
            }
            // Filled only after the ring took the begin, so a refused touch gets no moves and no
            // end later.
            slot = Finger{true, event.touchId, event.fingerId, id};
            return;
        }
        LogIdsTaken();
        return;
    }
    // Moves and ups of a finger that was refused or never seen stop here.
    if (finger == nullptr) return;
    if (type == SDL_FINGERMOTION) {
        state.ring.Push(TouchRingEvent::Move, finger->id, x, y, time);
        return;
    }
    state.ring.Push(TouchRingEvent::End, finger->id, x, y, time);
    ReleaseId(finger->id);
    *finger = Finger{};
}

}  // namespace

void DesktopTouchRing::SetTopmostLayerQuery(TopmostLayerQuery query) { TheState().query = std::move(query); }

const TouchRingArrays& DesktopTouchRing::GetAllSamples() { return TheState().ring.Fetch(); }

void DesktopTouchRing::HandleEvent(const SDL_Event& event) {
    State& state = TheState();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            const bool motion = event.type == SDL_MOUSEMOTION;
            // A mouse event made from a touch would count the same finger twice.
            if ((motion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) return;
            if (!motion && event.button.button != SDL_BUTTON_LEFT) return;
            // Mouse positions come in window points; converted to pixels, they match the finger
            // positions.
            const Vector2 pixel = motion ? Input::PointToPixels(static_cast<float>(event.motion.x),
                                                                static_cast<float>(event.motion.y))
                                         : Input::PointToPixels(static_cast<float>(event.button.x),
                                                                static_cast<float>(event.button.y));
            const std::int32_t time = EventTime(event.common.timestamp);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                if (state.mouseDown) return;
                // Remembers whether the ring took the begin; if not, the moves and the release
                // that follow are skipped, as are moves without a pressed button.
                state.mouseDown =
                    state.ring.Push(TouchRingEvent::Begin, kMousePointer, pixel.x, pixel.y, time);
            } else if (state.mouseDown) {
                const bool up = event.type == SDL_MOUSEBUTTONUP;
                state.ring.Push(up ? TouchRingEvent::End : TouchRingEvent::Move, kMousePointer, pixel.x,
                                pixel.y, time);
                if (up) state.mouseDown = false;
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, event.type);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            for (Key& key : state.keys) {
                if (event.key.keysym.scancode != key.scancode) continue;
                if (event.type == SDL_KEYUP) {
                    ReleaseKey(key, EventTime(event.key.timestamp));
                } else if (event.key.repeat == 0 && !key.held) {
                    key.held = true;
                    key.time = EventTime(event.key.timestamp);
                }
            }
            break;
        default:
            break;
    }
}

void DesktopTouchRing::Step() {
    State& state = TheState();
    // Runs before the released ids are freed, so a key cannot take over an id that ended in this
    // frame.
    for (Key& key : state.keys) PressKeyIfOverSteering(key);
    state.releasedIds = 0;
}

// Forgets touches without sending their ends and keeps the layer query. A key still down must be
// pressed anew, as its repeats do not count.
void DesktopTouchRing::Reset() {
    State& state = TheState();
    state.ring.Clear();
    state.mouseDown = false;
    state.fingers.fill(Finger{});
    for (Key& key : state.keys) {
        key.held = false;
        key.id = -1;
    }
    state.usedIds = 0;
    state.releasedIds = 0;
}

}  // namespace engine
