#pragma once
// Timed value changes (fades of volume and UI values), interpolated by tweeny and driven once per
// frame by the frame runner from a named time source:
//   TweenClock::Game      scaled engine time (Time::deltaTime);
//   TweenClock::Realtime  real, unscaled time (Time::unscaledDeltaTime), which runs on while the
//                         game is paused or time-scaled (audio fades).
// A tween calls onValue every frame with the eased value, and onComplete once when it reaches the end.
// Kill(handle, false) stops it where it is without completing; Kill(handle, true) jumps to the end
// value and completes. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

enum class TweenClock { Game, Realtime };
enum class TweenEase {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
};

// Evaluates one easing between from and to at progress 0..1 (clamped), through tweeny.
float EvaluateEase(TweenEase ease, float from, float to, float progress);

struct TweenHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class TweenRunner {
public:
    TweenRunner();
    TweenHandle To(float from, float to, float seconds, TweenClock clock, std::function<void(float)> onValue,
                   std::function<void()> onComplete = {}, TweenEase ease = TweenEase::Linear);
    void Kill(TweenHandle handle, bool complete = false);
    bool IsRunning(TweenHandle handle) const;
    // Advances every tween by its clock's delta of this frame.
    void Step();
    void Clear();
    std::size_t runningCount() const;

private:
    struct Tween {
        std::uint64_t id = 0;
        float from = 0.0f;
        float to = 0.0f;
        double duration = 0.0;
        double elapsed = 0.0;
        TweenClock clock = TweenClock::Game;
        TweenEase ease = TweenEase::Linear;
        bool dead = false;
        std::function<void(float)> onValue;
        std::function<void()> onComplete;
        std::function<float(float)> curve;
    };
    void Finish(Tween& tween);
    void Compact();

    std::vector<Tween> tweens_;
    std::vector<Tween> added_;
    std::uint64_t nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace engine
