#include "core/jobs/qor_threading_rx.h"

#include <atomic>
#include <exception>
#include <memory>
#include <string>

#include "core/game_hooks.h"
#include "core/qor_mathf.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace QORCore {

namespace {
engine::Scheduler& Scheduler() { return engine::World::Instance().scheduler(); }
}  // namespace

int QORThreadingRx::DelayFramesForSeconds(float seconds) {
    // Unlike Tick::FrameCountBySeconds, no 500-frame cap: a 20 s delay waits 20 s.
    int frames = QORMathf::FloorToInt(static_cast<float>(GameNeighbours::Get().CurrentFPS()) * seconds);
    return frames < 1 ? 1 : frames;
}

engine::ScheduleHandle QORThreadingRx::InvokeSecondDelayed(float delaySeconds, Callback callback) {
    return InvokeFrameDelayed(DelayFramesForSeconds(delaySeconds), std::move(callback));
}

engine::ScheduleHandle QORThreadingRx::InvokeFrameDelayed(int delayFrames, Callback callback) {
    if (delayFrames == 0) {
        if (callback) callback();
        return {};
    }
    return Scheduler().AfterFrames(delayFrames, std::move(callback));
}

engine::ScheduleHandle QORThreadingRx::InvokeFrameDelayed(int delayFrames, IntCallback callback, int par) {
    return Scheduler().AfterFrames(delayFrames, [callback = std::move(callback), par] {
        if (callback) callback(par);
    });
}

engine::ScheduleHandle QORThreadingRx::InvokeInterval(int frameInterval, Callback callback) {
    return Scheduler().EveryFrames(frameInterval, std::move(callback));
}

engine::ScheduleHandle QORThreadingRx::InvokeIntervalFrameDelayed(int frameInterval, int delayFrames,
                                                                  Callback callback) {
    return Scheduler().EveryFrames(frameInterval, std::move(callback), delayFrames);
}

engine::ScheduleHandle QORThreadingRx::InvokeUpdate(Callback callback) {
    return Scheduler().EveryUpdate(std::move(callback));
}

engine::ScheduleHandle QORThreadingRx::InvokeLateUpdate(Callback callback) {
    return Scheduler().EveryLateUpdate(std::move(callback));
}

engine::ScheduleHandle QORThreadingRx::Parallel(int threads, asyncCall threadCall, Callback completion) {
    const int n = (threads == 2 || threads == 3) ? threads : 4;
    auto failed = std::make_shared<std::atomic<bool>>(false);
    auto work = [threadCall = std::move(threadCall), failed](int k) {
        try {
            if (threadCall) threadCall(k);
        } catch (const std::exception& e) {
            *failed = true;
            engine::Log::Error(engine::LogChannel::Core,
                               std::string("QORThreadingRx.Parallel: a call threw: ") + e.what());
        } catch (...) {
            *failed = true;
            engine::Log::Error(engine::LogChannel::Core, "QORThreadingRx.Parallel: a call threw");
        }
    };
    auto done = [completion = std::move(completion), failed] {
        if (!*failed && completion) completion();
    };
    return Scheduler().Parallel(n, std::move(work), std::move(done));
}

engine::ScheduleHandle QORThreading::InvokeSecondsDelayed(float delaySeconds, Callback callback) {
    return InvokeFrameDelayed(QORThreadingRx::DelayFramesForSeconds(delaySeconds), std::move(callback));
}

engine::ScheduleHandle QORThreading::InvokeSecondsDelayed(float delaySeconds, IntCallback callback, int par) {
    return InvokeFrameDelayed(QORThreadingRx::DelayFramesForSeconds(delaySeconds), std::move(callback), par);
}

engine::ScheduleHandle QORThreading::InvokeFrameDelayed(int delayFrames, Callback callback) {
    return QORThreadingRx::InvokeFrameDelayed(delayFrames, std::move(callback));
}

engine::ScheduleHandle QORThreading::InvokeFrameDelayed(int delayFrames, IntCallback callback, int par) {
    if (delayFrames == 0) {
        if (callback) callback(par);
        return {};
    }
    return QORThreadingRx::InvokeFrameDelayed(delayFrames, std::move(callback), par);
}

engine::ScheduleHandle QORThreading::InvokeInterval(int frameInterval, Callback callback) {
    return QORThreadingRx::InvokeInterval(frameInterval, std::move(callback));
}

engine::ScheduleHandle QORThreading::InvokeIntervalFrameDelayed(int frameInterval, int delayFrames,
                                                                Callback callback) {
    return QORThreadingRx::InvokeIntervalFrameDelayed(frameInterval, delayFrames, std::move(callback));
}

engine::ScheduleHandle QORThreading::InvokeUpdate(Callback callback) {
    return QORThreadingRx::InvokeUpdate(std::move(callback));
}

engine::ScheduleHandle QORThreading::Parallel(int threads, asyncCall threadCall, Callback completion) {
    return QORThreadingRx::Parallel(threads, std::move(threadCall), std::move(completion));
}

}  // namespace QORCore
