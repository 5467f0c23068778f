#pragma once
// An auto-reset event: Set() releases one waiter (or the next Wait, when none waits), after which the
// event is unsignalled again. Threads of the task queue, fork-join helpers and dispatchers park on these.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace QORCore {

class AutoResetEvent {
public:
    void Set() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            signalled_ = true;
        }
        cv_.notify_one();
    }
    void Reset() {
        std::lock_guard<std::mutex> hold(lock_);
        signalled_ = false;
    }
    void Wait() {
        std::unique_lock<std::mutex> hold(lock_);
        cv_.wait(hold, [this] { return signalled_; });
        signalled_ = false;
    }
    // False when the time ran out first.
    bool WaitFor(std::chrono::milliseconds timeout) {
        std::unique_lock<std::mutex> hold(lock_);
        if (!cv_.wait_for(hold, timeout, [this] { return signalled_; })) return false;
        signalled_ = false;
        return true;
    }

private:
    std::mutex lock_;
    std::condition_variable cv_;
    bool signalled_ = false;
};

// The result a job reports to its completion callback.
enum class FinishResult { Finished = 0, Cancelled = 1, Crashed = 2 };

}  // namespace QORCore
