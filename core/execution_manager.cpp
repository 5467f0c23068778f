/*
 * Runs one frame as a chain over a single shared group. StartUpdatorForThisFrame applies the
 * queues, calls the early phases and then either starts the threaded update job or goes straight
 * on to onNextUpdatorStep, which makes the same choice before onNextUpdatorLastStep. A job's
 * completion callback resumes the chain, so the step that calls Do() does nothing after it.
 */
#include "core/execution_manager.h"

#include "core/execution_order_pre.h"
#include "core/jobs/parallel.h"
#include "core/jobs/task_queue.h"

namespace QORCore::QORThreading2 {

namespace {
using Phase = CallUpdateManager::Phase;

// A threaded phase runs only once some member of it was ever registered (its job exists) and its
// member array exists; the test is on the array, not on the count.
template <class T>
bool HasThreadedRun(const CallUpdateManager::UpdateSetupTemplate<T>& list) {
    // Removing the last member leaves the array at its length, for example 30 slots with a count
    // of 0, so the job still runs and its workers find nothing to call. Only Clear brings the
    // length back to 0.
    return list.job != nullptr && list.ArrayLength() > 0;
}

template <class T, class Call>
void StripeOverThreads(CallUpdateManager::UpdateSetupTemplate<T>& list, int threadIndex, Call&& call) {
    const int n = UpdateDispatcher::ThreadCount();
    // No slot falls to two thread indexes: with 4 threads and 10 members, index 1 calls slots 1, 5
    // and 9, and index 3 calls 3 and 7. The list is covered when every index from 0 to n-1 runs
    // once.
    for (int slot = threadIndex; slot < list.iCalls_Count; slot += n)
        call(list.iCalls[static_cast<std::size_t>(slot)].member);
}
}  // namespace

CallUpdateManager::CallGroupSetup& ExecutionManager::mainGroup() {
    // Never destroyed: components unregister from their destructors, which may run after this file's
    // statics are gone when the engine's world is torn down at exit.
    static auto* group = new CallUpdateManager::CallGroupSetup();
    return *group;
}

void ExecutionManager::AddUpdate(ILumoUpdateBaseInterface* func) {
    if (func == nullptr) return;
    // Members registered while the framework object is built are queued ahead of func, and so are
    // called after it in a shared phase.
    ExecutionOrderPre::Initialize();
    auto& group = mainGroup();
    group.AddCalls(func);
    if (dynamic_cast<ILumoUpdate_UpdateThreaded*>(func) != nullptr && !group.iCallsUpdate_T.job) {
        group.iCallsUpdate_T.job =
            UpdateDispatcher::SetNewJob(&ExecutionManager::T_WorkerUpdate,
                                        [](UpdateDispatcher::Job*, FinishResult) { onNextUpdatorStep(); });
    }
    if (dynamic_cast<ILumoUpdate_LateThreaded*>(func) != nullptr && !group.iCallsLate_T.job) {
        group.iCallsLate_T.job = UpdateDispatcher::SetNewJob(
            &ExecutionManager::T_WorkerLateUpdate,
            [](UpdateDispatcher::Job*, FinishResult) { onNextUpdatorLastStep(); });
    }
}

void ExecutionManager::RemoveUpdate(ILumoUpdateBaseInterface* func) { mainGroup().RemoveCalls(func); }

void ExecutionManager::StartUpdatorForThisFrame() {
    updateQueuesForThisFrame();
    auto& group = mainGroup();
    group.CallByType(Phase::First);
    group.CallByType(Phase::Pre);
    group.CallByType(Phase::Update);
    if (HasThreadedRun(group.iCallsUpdate_T))
        group.iCallsUpdate_T.job->Do();  // its completion callback continues the frame
    else
        onNextUpdatorStep();
}

void ExecutionManager::onNextUpdatorStep() {
    auto& group = mainGroup();
    group.CallByType(Phase::Late);
    if (HasThreadedRun(group.iCallsLate_T))
        group.iCallsLate_T.job->Do();
    else
        onNextUpdatorLastStep();
}

void ExecutionManager::onNextUpdatorLastStep() {
    auto& group = mainGroup();
    group.CallByType(Phase::Last);
    group.CallByType(Phase::End);
}

void ExecutionManager::updateQueuesForThisFrame() {
    // With kills applied first, a member that stands in both queues ends up listed.
    CallUpdateManager::queuedKillNow(mainGroup());
    CallUpdateManager::queuedAddNow(mainGroup());
}

void ExecutionManager::WarmupThreading() {
    TaskQueue::PreWarmup();
    Parallel::PreWarmup();
}

int ExecutionManager::T_WorkerUpdate(int threadIndex) {
    StripeOverThreads(mainGroup().iCallsUpdate_T, threadIndex,
                      [](ILumoUpdate_UpdateThreaded* m) { m->T_Update(); });
    return 0;
}

int ExecutionManager::T_WorkerLateUpdate(int threadIndex) {
    StripeOverThreads(mainGroup().iCallsLate_T, threadIndex,
                      [](ILumoUpdate_LateThreaded* m) { m->T_LateUpdate(); });
    return 0;
}

void ExecutionManager::Reset() {
    auto& group = mainGroup();
    // AddUpdate creates a job only where none exists, so both must go here for the next threaded
    // registration to build fresh ones.
    group.iCallsUpdate_T.job.reset();
    group.iCallsLate_T.job.reset();
    group.Clear();
}

}  // namespace QORCore::QORThreading2
