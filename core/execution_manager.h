#pragma once
// ExecutionManager: the phased frame loop. Members (anything implementing the phase interfaces of
// lumo_update_interfaces.h) register with AddUpdate and are called once per frame, phase after phase:
//   First, Pre, Update, threaded Update, Late, threaded Late, Last, End.
// Within a phase the member registered last is called first. Registration takes effect at the next
// frame step (kill queue applied before add queue); RemoveUpdate takes a member out of every list at
// once, so it is never called again, not even later in the same walk. Every member is called at most
// once per phase walk, and a second registration of a member is ignored.
// The frame driver (ExecutionOrderPre) calls StartUpdatorForThisFrame once per frame, right after the
// game clock advanced; tests may call it directly. Nothing here catches a member's error: it ends the
// frame step (the driver logs it) and the next frame runs normally. Main thread only.
#include "core/call_update_manager.h"

namespace QORCore::QORThreading2 {

class ExecutionManager {
public:
    static void AddUpdate(ILumoUpdateBaseInterface* func);
    static void RemoveUpdate(ILumoUpdateBaseInterface* func);
    static void StartUpdatorForThisFrame();
    // Starts the task queue's and the fork-join helper's worker threads early.
    static void WarmupThreading();

    static CallUpdateManager::CallGroupSetup& mainGroup();
    // Forgets every member and pending registration (tests, and shutdown after the engine's reset).
    static void Reset();

    // Worker bodies and completion callbacks of the two threaded phases.
    static int T_WorkerUpdate(int threadIndex);
    static int T_WorkerLateUpdate(int threadIndex);

private:
    static void updateQueuesForThisFrame();
    static void onNextUpdatorStep();
    static void onNextUpdatorLastStep();
};

}  // namespace QORCore::QORThreading2
