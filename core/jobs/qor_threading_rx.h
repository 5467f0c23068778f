#pragma once
// QORThreadingRx: one-line scheduling over the engine's scheduler. Every operation returns a cancel
// handle: disposing it before a one-shot ran cancels it, disposing it ends a repeating call (dropping
// it does not). With F the frame current at the call:
//   InvokeFrameDelayed(n, f)        at the update step of frame F + n; n = 0 calls f at once and returns
//                                   an empty handle;
//   InvokeFrameDelayed(n, f, par)   f(par) at the update step of frame F + n, also for n = 0 (the next
//                                   update step);
//   InvokeSecondDelayed(s, f)       InvokeFrameDelayed with the frames s seconds take at the current frame
//                                   rate (at least 1; long delays keep their full length);
//   InvokeInterval(k, f)            at the end of every k-th frame;
//   InvokeIntervalFrameDelayed(k, d, f)  the same, counting from d frames after the call;
//   InvokeUpdate / InvokeLateUpdate every update / late-update step;
//   Parallel(n, call, done)         call(0..n-1) on background workers (n = 2 or 3, otherwise 4); done()
//                                   once all returned, on a worker thread, never the main thread. A call
//                                   that throws is logged and done() is not called.
// Frame-based operations are called on and run on the main thread.
// QORThreading is the older twin: InvokeSecondsDelayed instead of InvokeSecondDelayed, an immediate call
// for a zero delay also in the int form, and no InvokeLateUpdate.
#include <functional>

#include "engine/scene/scheduler.h"

namespace QORCore {

class QORThreadingRx {
public:
    using Callback = std::function<void()>;
    using IntCallback = std::function<void(int)>;
    using asyncCall = std::function<int(int threadNum)>;

    static engine::ScheduleHandle InvokeSecondDelayed(float delaySeconds, Callback callback);
    static engine::ScheduleHandle InvokeFrameDelayed(int delayFrames, Callback callback);
    static engine::ScheduleHandle InvokeFrameDelayed(int delayFrames, IntCallback callback, int par);
    static engine::ScheduleHandle InvokeInterval(int frameInterval, Callback callback);
    static engine::ScheduleHandle InvokeIntervalFrameDelayed(int frameInterval, int delayFrames,
                                                             Callback callback);
    static engine::ScheduleHandle InvokeUpdate(Callback callback);
    static engine::ScheduleHandle InvokeLateUpdate(Callback callback);
    static engine::ScheduleHandle Parallel(int threads, asyncCall threadCall, Callback completion);

    // The frames a delay of `seconds` takes at the current frame rate: at least 1, no upper cap.
    static int DelayFramesForSeconds(float seconds);
};

class QORThreading {
public:
    using Callback = QORThreadingRx::Callback;
    using IntCallback = QORThreadingRx::IntCallback;
    using asyncCall = QORThreadingRx::asyncCall;

    static engine::ScheduleHandle InvokeSecondsDelayed(float delaySeconds, Callback callback);
    static engine::ScheduleHandle InvokeSecondsDelayed(float delaySeconds, IntCallback callback, int par);
    static engine::ScheduleHandle InvokeFrameDelayed(int delayFrames, Callback callback);
    static engine::ScheduleHandle InvokeFrameDelayed(int delayFrames, IntCallback callback, int par);
    static engine::ScheduleHandle InvokeInterval(int frameInterval, Callback callback);
    static engine::ScheduleHandle InvokeIntervalFrameDelayed(int frameInterval, int delayFrames,
                                                             Callback callback);
    static engine::ScheduleHandle InvokeUpdate(Callback callback);
    static engine::ScheduleHandle Parallel(int threads, asyncCall threadCall, Callback completion);
};

}  // namespace QORCore
