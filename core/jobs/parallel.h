#pragma once
// Fork-join helpers. Parallel runs one worker callback on its worker threads (one per core, 2..4), each
// call with (its index, thread count) so the shares are disjoint, calls the main-thread hook meanwhile
// and blocks until all are done. Parallel2 is the two-way form: one worker thread plus the caller.
// MultiThreadingMode::No runs the hook with 1 and then worker(0, 1) on the calling thread.
// ForEach never throws: a worker's exception is caught (on whichever thread it ran), logged and reported
// as Crashed; a run with no failure reports Finished. Not re-entrant; main thread only.
// Shutdown() stops, wakes and joins the workers (it also runs at exit).
#include <functional>

#include "core/game_hooks.h"
#include "core/jobs/auto_reset_event.h"

namespace QORCore {

class Parallel {
public:
    using Worker = std::function<void(int threadIndex, int threadCount)>;
    using MainThreadHook = std::function<void(int threadCount)>;

    static int ThreadCount();
    static void PreWarmup();
    static FinishResult ForEach(MultiThreadingMode doMultiThreaded, const Worker& worker,
                                const MainThreadHook& callMainThreadBeforeWaiting);
    static void Shutdown();
    static bool IsInitialized();
};

class Parallel2 {
public:
    using Worker = std::function<void(int threadIndex, int threadCount)>;
    using MainThreadHook = std::function<void()>;

    static int ThreadCount() { return 1; }
    static void PreWarmup();
    static FinishResult ForEach(MultiThreadingMode doMultiThreaded, const Worker& worker,
                                const MainThreadHook& callMainThreadBeforeWaiting);
    static void Shutdown();
};

}  // namespace QORCore
