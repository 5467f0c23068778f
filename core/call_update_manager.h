#pragma once
// The frame loop's lists. UpdateSetupTemplate<T> is one phase list: members in registration order in a
// plain array (grown in steps of 30, always two slots spare) with an identity map member -> slot.
// CallGroupSetup holds the eight lists and the two pending queues (room for 700 each, so a burst of
// enables does not grow them). CallUpdateManager applies the queues. Main thread only.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/jobs/update_dispatcher.h"
#include "core/lumo_update_interfaces.h"

namespace QORCore::QORThreading2 {

class CallUpdateManager {
public:
    static constexpr int arrayExpandStep = 30;
    static constexpr int INTRA_FRAME_FUNCADD_SPACE = 700;

    template <class T>
    class UpdateSetupTemplate {
    public:
        struct Slot {
            T* member = nullptr;
            ILumoUpdateBaseInterface* key = nullptr;
            std::uint32_t calledInWalk = 0;  // the walk that last called this member
        };

        std::vector<Slot> iCalls;  // its size is the array's length
        int iCalls_Count = 0;
        std::unordered_map<ILumoUpdateBaseInterface*, int> cachedIndexLocationInICalls;
        std::unique_ptr<UpdateDispatcher::Job> job;

        // A member already in the list is ignored.
        void addCall(ILumoUpdateBaseInterface* key, T* func) {
            if (cachedIndexLocationInICalls.contains(key)) return;
            checkArrays();
            iCalls[static_cast<std::size_t>(iCalls_Count)] = Slot{func, key, 0};
            cachedIndexLocationInICalls.emplace(key, iCalls_Count);
            ++iCalls_Count;
        }

        // Removing a non-member does nothing. Later members move down one slot, order kept.
        void remCall(ILumoUpdateBaseInterface* key) {
            auto found = cachedIndexLocationInICalls.find(key);
            if (found == cachedIndexLocationInICalls.end()) return;
            int index = found->second;
            cachedIndexLocationInICalls.erase(found);
            for (int j = index; j < iCalls_Count - 1; ++j) {
                iCalls[static_cast<std::size_t>(j)] = iCalls[static_cast<std::size_t>(j + 1)];
                cachedIndexLocationInICalls[iCalls[static_cast<std::size_t>(j)].key] = j;
            }
            --iCalls_Count;
            iCalls[static_cast<std::size_t>(iCalls_Count)] = Slot{};
        }

        bool Contains(const ILumoUpdateBaseInterface* key) const {
            return cachedIndexLocationInICalls.contains(const_cast<ILumoUpdateBaseInterface*>(key));
        }
        int ArrayLength() const { return static_cast<int>(iCalls.size()); }

        // Walks from the last slot down, re-reading the list at every step so removals made by a call
        // take effect at once. Each member is called at most once per walk: when a call removes members
        // below it, it slides down and would otherwise be met again.
        template <class Call>
        void Walk(Call&& call) {
            const std::uint32_t walk = ++walkCounter_;
            for (int i = iCalls_Count - 1; i >= 0; --i) {
                if (i >= iCalls_Count) i = iCalls_Count - 1;
                if (i < 0) break;
                Slot& slot = iCalls[static_cast<std::size_t>(i)];
                if (slot.calledInWalk == walk) continue;
                slot.calledInWalk = walk;
                call(slot.member);
            }
        }

        void Clear() {
            iCalls.clear();
            iCalls_Count = 0;
            cachedIndexLocationInICalls.clear();
        }

    private:
        void checkArrays() {
            if (iCalls.empty()) {
                iCalls.resize(arrayExpandStep);
                cachedIndexLocationInICalls.reserve(arrayExpandStep);
            } else if (iCalls_Count + 2 >= static_cast<int>(iCalls.size())) {
                iCalls.resize(iCalls.size() + arrayExpandStep);
            }
        }
        std::uint32_t walkCounter_ = 0;
    };

    enum class Phase { First, Pre, Update, Update_T, Late, Late_T, Last, End };

    class CallGroupSetup {
    public:
        CallGroupSetup() {
            queuedAdd.reserve(INTRA_FRAME_FUNCADD_SPACE);
            queuedKill.reserve(INTRA_FRAME_FUNCADD_SPACE);
        }

        UpdateSetupTemplate<ILumoUpdate_FirstSingle> iCallsFirst;
        UpdateSetupTemplate<ILumoUpdate_PreSingle> iCallsPre;
        UpdateSetupTemplate<ILumoUpdate_UpdateSingle> iCallsUpdate;
        UpdateSetupTemplate<ILumoUpdate_UpdateThreaded> iCallsUpdate_T;
        UpdateSetupTemplate<ILumoUpdate_LateSingle> iCallsLate;
        UpdateSetupTemplate<ILumoUpdate_LateThreaded> iCallsLate_T;
        UpdateSetupTemplate<ILumoUpdate_LastSingle> iCallsLast;
        UpdateSetupTemplate<ILumoUpdate_EndSingle> iCallsEnd;

        std::vector<ILumoUpdateBaseInterface*> queuedAdd;
        std::vector<ILumoUpdateBaseInterface*> queuedKill;

        // Queued for the next frame step; a member already queued for addition is ignored.
        void AddCalls(ILumoUpdateBaseInterface* func);
        // Leaves every list at once.
        void RemoveCalls(ILumoUpdateBaseInterface* func);
        // Runs one main-thread phase; the threaded phases are run by their jobs, not here.
        void CallByType(Phase phase);
        // Whether func is in any phase list (tests and diagnostics).
        bool IsRegistered(const ILumoUpdateBaseInterface* func) const;
        void Clear();
    };

    static void queuedAddNow(CallGroupSetup& us);
    static void queuedKillNow(CallGroupSetup& us);
};

}  // namespace QORCore::QORThreading2
