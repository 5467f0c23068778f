/*
 * Keeps frame-loop membership in step with what callers ask for. An addition waits in a queue
 * until queuedAddNow sorts the member into the phase lists its type matches, while a removal
 * drains its queue before returning. Both queues and the eight lists sit in one CallGroupSetup,
 * which the static functions change in place.
 */
#include "core/call_update_manager.h"

#include <algorithm>

namespace QORCore::QORThreading2 {

void CallUpdateManager::CallGroupSetup::AddCalls(ILumoUpdateBaseInterface* func) {
    if (func == nullptr) return;
    // Adding withdraws a pending kill, so a member that is still listed keeps its slot and its
    // place in the call order.
    auto killed = std::find(queuedKill.begin(), queuedKill.end(), func);
    if (killed != queuedKill.end()) queuedKill.erase(killed);
    if (std::find(queuedAdd.begin(), queuedAdd.end(), func) != queuedAdd.end()) return;
    queuedAdd.push_back(func);
}

void CallUpdateManager::CallGroupSetup::RemoveCalls(ILumoUpdateBaseInterface* func) {
    if (func == nullptr) return;
    // A pending addition has to go too, otherwise the next frame step would list a member that has
    // already left. One erase is enough because AddCalls refuses a second entry.
    auto added = std::find(queuedAdd.begin(), queuedAdd.end(), func);
    if (added != queuedAdd.end()) queuedAdd.erase(added);
    queuedKill.push_back(func);
    // Draining here can shrink a list in the middle of its own walk; Walk copes because it reads
    // the count again at each step.
    queuedKillNow(*this);
}

void CallUpdateManager::CallGroupSetup::CallByType(Phase phase) {
    switch (phase) {
        case Phase::First:
            iCallsFirst.Walk([](ILumoUpdate_FirstSingle* m) { m->OnFirstUpdate(); });
            break;
        case Phase::Pre:
            iCallsPre.Walk([](ILumoUpdate_PreSingle* m) { m->OnPreUpdate(); });
            break;
        case Phase::Update:
            iCallsUpdate.Walk([](ILumoUpdate_UpdateSingle* m) { m->OnUpdate(); });
            break;
        case Phase::Late:
            iCallsLate.Walk([](ILumoUpdate_LateSingle* m) { m->OnLateUpdate(); });
            break;
        case Phase::Last:
            iCallsLast.Walk([](ILumoUpdate_LastSingle* m) { m->OnLastUpdate(); });
            break;
        case Phase::End:
            iCallsEnd.Walk([](ILumoUpdate_EndSingle* m) { m->OnEndUpdate(); });
            break;
        case Phase::Update_T:
        case Phase::Late_T:
            break;
    }
}

// Looks at the lists only: for a new member the answer stays false until queuedAddNow has run.
bool CallUpdateManager::CallGroupSetup::IsRegistered(const ILumoUpdateBaseInterface* func) const {
    return iCallsFirst.Contains(func) || iCallsPre.Contains(func) || iCallsUpdate.Contains(func) ||
           iCallsUpdate_T.Contains(func) || iCallsLate.Contains(func) || iCallsLate_T.Contains(func) ||
           iCallsLast.Contains(func) || iCallsEnd.Contains(func);
}

// Leaves each list's job in place; ExecutionManager::Reset drops the two threaded ones itself.
void CallUpdateManager::CallGroupSetup::Clear() {
    iCallsFirst.Clear();
    iCallsPre.Clear();
    iCallsUpdate.Clear();
    iCallsUpdate_T.Clear();
    iCallsLate.Clear();
    iCallsLate_T.Clear();
    iCallsLast.Clear();
    iCallsEnd.Clear();
    queuedAdd.clear();
    queuedKill.clear();
}

namespace {
template <class T>
void AddIfImplements(CallUpdateManager::UpdateSetupTemplate<T>& list, ILumoUpdateBaseInterface* func) {
    // The cast may yield another address than func when a class implements several interfaces, so
    // the list stores both: func as the identity, typed for the call.
    if (T* typed = dynamic_cast<T*>(func)) list.addCall(func, typed);
}
}  // namespace

void CallUpdateManager::queuedAddNow(CallGroupSetup& us) {
    if (us.queuedAdd.empty()) return;
    // Queue order becomes slot order: with A then B pending, B lands above A in a list both join,
    // and the downward walk calls B first.
    for (std::size_t i = 0; i < us.queuedAdd.size(); ++i) {
        ILumoUpdateBaseInterface* func = us.queuedAdd[i];
        AddIfImplements(us.iCallsFirst, func);
        AddIfImplements(us.iCallsPre, func);
        AddIfImplements(us.iCallsUpdate, func);
        AddIfImplements(us.iCallsUpdate_T, func);
        AddIfImplements(us.iCallsLate, func);
        AddIfImplements(us.iCallsLate_T, func);
        AddIfImplements(us.iCallsLast, func);
        AddIfImplements(us.iCallsEnd, func);
    }
    us.queuedAdd.clear();
}

void CallUpdateManager::queuedKillNow(CallGroupSetup& us) {
    if (us.queuedKill.empty()) return;
    // Removal goes by identity, not by type: a member being destroyed can no longer be asked what it
    // implements.
    for (ILumoUpdateBaseInterface* func : us.queuedKill) {
        us.iCallsFirst.remCall(func);
        us.iCallsPre.remCall(func);
        us.iCallsUpdate.remCall(func);
        us.iCallsUpdate_T.remCall(func);
        us.iCallsLate.remCall(func);
        us.iCallsLate_T.remCall(func);
        us.iCallsLast.remCall(func);
        us.iCallsEnd.remCall(func);
    }
    us.queuedKill.clear();
}

}  // namespace QORCore::QORThreading2
