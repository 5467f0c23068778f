#include "core/jobs/task_queue.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "core/game_hooks.h"
#include "engine/scene/log.h"

namespace QORCore::QORThreading2 {

namespace {

struct ThreadData {
    std::mutex listLock;
    std::vector<TaskQueue::Task*> taskQueue;
    std::unique_ptr<AutoResetEvent> workEvent;  // side-thread slots only
    std::thread thread;                         // side-thread slots only
};

struct QueueState {
    int allThreadsCount = 2;
    int sideThreadCount = 1;
    bool isInitialized = false;
    bool isProcessing = false;
    TaskQueue::Task* lastJobToWait = nullptr;
    std::vector<std::unique_ptr<ThreadData>> threadController;
    std::atomic<bool> stopping{false};

    ~QueueState() { Stop(); }

    void Stop() {
        stopping = true;
        for (int i = 0; i < static_cast<int>(threadController.size()); ++i) {
            ThreadData& slot = *threadController[static_cast<std::size_t>(i)];
            if (slot.workEvent) slot.workEvent->Set();
            if (slot.thread.joinable()) slot.thread.join();
        }
        threadController.clear();
        stopping = false;
        isInitialized = false;
        isProcessing = false;
        lastJobToWait = nullptr;
    }
};

QueueState& S() {
    static QueueState state;
    return state;
}

void RunJob(TaskQueue::Task* job, int threadIndex, int threadCount) {
    try {
        if (job->workerFunction) job->workerFunction(threadIndex, threadCount);
        if (job->finishedFunction) job->finishedFunction(job);
    } catch (const std::exception& e) {
        engine::Log::Error(engine::LogChannel::Core,
                           std::string("TaskQueue: a job threw and was dropped: ") + e.what());
    } catch (...) {
        engine::Log::Error(engine::LogChannel::Core, "TaskQueue: a job threw and was dropped");
    }
}

// A side thread: parked on its work event; when woken it runs the jobs of its own list.
void WorkerFunc(int slotIndex) {
    QueueState& s = S();
    ThreadData& slot = *s.threadController[static_cast<std::size_t>(slotIndex)];
    const int threadCount = s.allThreadsCount;
    // Park first: the lists fill every frame for the main thread's pass; a side thread touches its
    // list only after it was woken.
    slot.workEvent->Wait();
    while (!s.stopping) {
        TaskQueue::Task* job = nullptr;
        {
            std::lock_guard<std::mutex> hold(slot.listLock);
            if (!slot.taskQueue.empty()) {
                job = slot.taskQueue.front();
                slot.taskQueue.erase(slot.taskQueue.begin());
            }
        }
        if (job == nullptr) {
            slot.workEvent->Wait();
            continue;
        }
        RunJob(job, slotIndex, threadCount);
        if (slotIndex < static_cast<int>(job->jobFinishedEvents.size()))
            job->jobFinishedEvents[static_cast<std::size_t>(slotIndex)]->Set();
    }
}

void Init() {
    QueueState& s = S();
    if (s.isInitialized) return;
    s.isInitialized = true;
    s.allThreadsCount = GameNeighbours::numCores();
    s.sideThreadCount = TaskQueue::useMainThreadAlso ? s.allThreadsCount - 1 : s.allThreadsCount;
    s.threadController.clear();
    for (int i = 0; i < s.allThreadsCount; ++i) {
        auto slot = std::make_unique<ThreadData>();
        slot->taskQueue.reserve(5);
        if (i < s.sideThreadCount) slot->workEvent = std::make_unique<AutoResetEvent>();
        s.threadController.push_back(std::move(slot));
    }
    // Threads start after every slot exists: a thread reads only its own slot.
    for (int i = 0; i < s.sideThreadCount; ++i)
        s.threadController[static_cast<std::size_t>(i)]->thread = std::thread(WorkerFunc, i);
}

void QueueJob(TaskQueue::Task* job) {
    QueueState& s = S();
    s.lastJobToWait = job;
    for (auto& slot : s.threadController) {
        std::lock_guard<std::mutex> hold(slot->listLock);
        slot->taskQueue.push_back(job);
    }
}

void ClearJobQueue() {
    for (auto& slot : S().threadController) {
        std::lock_guard<std::mutex> hold(slot->listLock);
        slot->taskQueue.clear();
    }
}

}  // namespace

void TaskQueue::Task::AddToQueue() {
    Init();
    for (auto& e : jobFinishedEvents) e->Reset();
    QueueJob(this);
}

bool TaskQueue::Task::WaitFinish() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(EVENT_TIMEOUT_MS);
    std::size_t waitFor =
        S().sideThreadCount >= 2 ? jobFinishedEvents.size() : (jobFinishedEvents.empty() ? 0 : 1);
    for (std::size_t i = 0; i < waitFor; ++i) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() < 0) left = std::chrono::milliseconds(0);
        if (!jobFinishedEvents[i]->WaitFor(left)) {
            engine::Log::Error(engine::LogChannel::Core,
                               "TaskQueue: waiting for a job timed out after 1000 ms");
            return false;
        }
    }
    return true;
}

bool TaskQueue::PreWarmup() {
    if (S().isInitialized) return true;
    Init();
    return false;
}

std::unique_ptr<TaskQueue::Task> TaskQueue::CreateJob(std::function<void(int, int)> workerFunc,
                                                      std::function<void(Task*)> finishFunc) {
    Init();
    auto task = std::make_unique<Task>();
    task->workerFunction = std::move(workerFunc);
    task->finishedFunction = std::move(finishFunc);
    for (int i = 0; i < S().sideThreadCount; ++i)
        task->jobFinishedEvents.push_back(std::make_unique<AutoResetEvent>());
    return task;
}

void TaskQueue::StartAllJobs() {
    Init();
    QueueState& s = S();
    s.isProcessing = false;
    ThreadData& mainSlot = *s.threadController.front();
    for (std::size_t index = 0;; ++index) {
        Task* job = nullptr;
        {
            // Re-read every step: a job queued during the pass runs in this pass.
            std::lock_guard<std::mutex> hold(mainSlot.listLock);
            if (index >= mainSlot.taskQueue.size()) break;
            job = mainSlot.taskQueue[index];
        }
        RunJob(job, 0, 1);
    }
    ClearJobQueue();
}

void TaskQueue::WaitAll() {
    QueueState& s = S();
    if (!s.isProcessing) return;
    if (s.lastJobToWait != nullptr) s.lastJobToWait->WaitFinish();
    s.isProcessing = false;
}

void TaskQueue::Shutdown() { S().Stop(); }

bool TaskQueue::IsInitialized() { return S().isInitialized; }
int TaskQueue::AllThreadsCount() { return S().allThreadsCount; }
int TaskQueue::SideThreadCount() { return S().sideThreadCount; }
int TaskQueue::QueuedCount() {
    QueueState& s = S();
    if (s.threadController.empty()) return 0;
    std::lock_guard<std::mutex> hold(s.threadController.front()->listLock);
    return static_cast<int>(s.threadController.front()->taskQueue.size());
}

}  // namespace QORCore::QORThreading2
