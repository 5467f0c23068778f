#pragma once
// Calls repeated every few frames after a delay, and the frame count of a duration. Stands in
// for QORThreadingRx::InvokeIntervalFrameDelayed and Tick::FrameCountBySeconds of the core
// runtime until they land; then these forward there. Until then nothing advances frames but
// AdvanceFrame(), which the tests (and later the frame loop) call once per frame.
#include <cstdint>
#include <functional>
#include <memory>

namespace QORPersistent {

class FrameIntervalCalls {
public:
    // Cancels its call when disposed or destroyed.
    class Handle {
    public:
        Handle() = default;
        explicit Handle(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
        Handle(Handle&&) = default;
        Handle& operator=(Handle&& other) noexcept;
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle() { Dispose(); }
        void Dispose();
        explicit operator bool() const { return alive_ != nullptr; }

    private:
        std::shared_ptr<bool> alive_;
    };

    // After delayFrames frames, calls action once every intervalFrames frames until disposed.
    static Handle InvokeIntervalFrameDelayed(int intervalFrames, int delayFrames,
                                             std::function<void()> action);
    // Ends one frame: runs the calls that are due.
    static void AdvanceFrame();
    static int ActiveCount();
    static void ClearForTests();

    // Frames a duration lasts at the target frame rate: integer part of rate x seconds, 1..500.
    static int FrameCountBySeconds(float seconds);
    static inline int targetFrameRate = 30;
};

}  // namespace QORPersistent
