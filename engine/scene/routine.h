#pragma once
// Routines: functions that run across frames, written as C++ coroutines.
//
//   engine::Routine Blink(Light& light) {
//       for (;;) { light.Toggle(); co_yield engine::WaitSeconds(0.5f); }
//   }
//   component.StartRoutine(Blink(light));
//
// The first step (up to the first co_yield) runs inside StartRoutine. Each co_yield says when the next
// step runs: NextFrame() one frame later, WaitFrames(n) n frames later, WaitSeconds(s) after s seconds of
// scaled engine time, WaitRealSeconds(s) after s seconds of real time, WaitUntil(f) in the first routine
// step in which f() is true, WaitForEndOfFrame() at the end of the frame, after every camera and the
// GUI have drawn and before the frame is shown (the end of this frame when the routine is at a step
// before that, else of the next), and co_yield Other() runs the routine Other to its end first (its
// first step at once, as if started there) and continues when it has finished. Other steps run at
// the routine step of the frame (after the updates, before the late updates). A routine is owned by
// the component that started it and stops with it.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

struct RoutineWait {
    enum class Kind { Frames, Seconds, RealSeconds, Until, EndOfFrame };
    Kind kind = Kind::Frames;
    int frames = 1;
    double seconds = 0.0;
    std::function<bool()> until;
};

inline RoutineWait NextFrame() { return RoutineWait{}; }
inline RoutineWait WaitFrames(int frames) {
    RoutineWait wait;
    wait.frames = frames;
    return wait;
}
inline RoutineWait WaitSeconds(double seconds) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Seconds;
    wait.seconds = seconds;
    return wait;
}
inline RoutineWait WaitRealSeconds(double seconds) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::RealSeconds;
    wait.seconds = seconds;
    return wait;
}
inline RoutineWait WaitForEndOfFrame() {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::EndOfFrame;
    return wait;
}
inline RoutineWait WaitUntil(std::function<bool()> condition) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Until;
    wait.until = std::move(condition);
    return wait;
}

// Move-only owner of one coroutine frame. Handing it to StartRoutine passes the ownership on.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        // The routine this one waits for (owned here), or none.
        std::coroutine_handle<promise_type> child;
        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type() {
            if (child) child.destroy();
        }
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(RoutineWait next) {
            wait = std::move(next);
            return {};
        }
        std::suspend_always yield_value(Routine nested) {
            if (child) child.destroy();
            child = std::exchange(nested.handle_, {});
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    // Runs one step (of the innermost routine it waits for, continuing outwards as inner ones finish);
    // returns false once the routine has finished.
    bool Step();
    // What the innermost running routine waits for.
    const RoutineWait& wait() const { return Innermost().promise().wait; }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> Innermost() const {
        auto at = handle_;
        while (at.promise().child) at = at.promise().child;
        return at;
    }
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

// Names a started routine so it can be stopped; empty when the routine ended in its first step.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
