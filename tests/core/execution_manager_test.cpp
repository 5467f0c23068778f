#include "core/execution_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/core/frame_fixture.h"
#include "tests/support/log_capture.h"

using namespace QORCore;
using QORCore::QORThreading2::ExecutionManager;

namespace {

std::vector<std::string> trace;

struct Member : ILumoUpdate_UpdateSingle {
    std::string name;
    std::function<void()> onCall;
    explicit Member(std::string n) : name(std::move(n)) {}
    void OnUpdate() override {
        trace.push_back(name);
        if (onCall) onCall();
    }
};

struct AllPhases : ILumoUpdate_FirstSingle,
                   ILumoUpdate_PreSingle,
                   ILumoUpdate_UpdateSingle,
                   ILumoUpdate_LateSingle,
                   ILumoUpdate_LastSingle,
                   ILumoUpdate_EndSingle {
    void OnFirstUpdate() override { trace.push_back("First"); }
    void OnPreUpdate() override { trace.push_back("Pre"); }
    void OnUpdate() override { trace.push_back("Update"); }
    void OnLateUpdate() override { trace.push_back("Late"); }
    void OnLastUpdate() override { trace.push_back("Last"); }
    void OnEndUpdate() override { trace.push_back("End"); }
};

struct Threaded : ILumoUpdate_UpdateSingle,
                  ILumoUpdate_UpdateThreaded,
                  ILumoUpdate_LateThreaded,
                  ILumoUpdate_LastSingle {
    std::thread::id updateThread, lateThread;
    int calls = 0;
    void OnUpdate() override { trace.push_back("Update"); }
    void T_Update() override {
        updateThread = std::this_thread::get_id();
        ++calls;
    }
    void T_LateUpdate() override { lateThread = std::this_thread::get_id(); }
    void OnLastUpdate() override { trace.push_back("Last"); }
};

using V = std::vector<std::string>;

class ExecutionManagerTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        trace.clear();
    }
};

}  // namespace

TEST_F(ExecutionManagerTest, MembersRegisteredLastAreCalledFirst) {
    Member a("A"), b("B"), c("C");
    ExecutionManager::AddUpdate(&a);
    ExecutionManager::AddUpdate(&b);
    ExecutionManager::AddUpdate(&c);
    EXPECT_TRUE(trace.empty());
    Step();
    Step();
    EXPECT_EQ(trace, (V{"C", "B", "A", "C", "B", "A"}));
}

TEST_F(ExecutionManagerTest, AMemberAddedMidFrameFirstRunsNextFrame) {
    Member late("late"), a("A");
    a.onCall = [&] { ExecutionManager::AddUpdate(&late); };
    ExecutionManager::AddUpdate(&a);
    Step();
    EXPECT_EQ(trace, (V{"A"}));
    a.onCall = nullptr;
    trace.clear();
    Step();
    EXPECT_EQ(trace, (V{"late", "A"}));
}

TEST_F(ExecutionManagerTest, RemovingItselfAndALowerMemberCallsEveryOtherOnce) {
    Member a("A"), y("Y"), b("B"), x("X"), c("C");
    for (Member* m : {&a, &y, &b, &x, &c}) ExecutionManager::AddUpdate(m);
    x.onCall = [&] {
        ExecutionManager::RemoveUpdate(&x);
        ExecutionManager::RemoveUpdate(&y);
    };
    Step();
    EXPECT_EQ(trace, (V{"C", "X", "B", "A"}));
    trace.clear();
    Step();
    EXPECT_EQ(trace, (V{"C", "B", "A"}));
}

TEST_F(ExecutionManagerTest, RemovingSeveralLowerMembersNeverCallsOneTwice) {
    Member a("A"), b("B"), c("C"), d("D");
    for (Member* m : {&a, &b, &c, &d}) ExecutionManager::AddUpdate(m);
    d.onCall = [&] {
        ExecutionManager::RemoveUpdate(&b);
        ExecutionManager::RemoveUpdate(&c);
    };
    Step();
    EXPECT_EQ(trace, (V{"D", "A"}));
}

TEST_F(ExecutionManagerTest, DuplicateRegistrationIsIgnored) {
    Member a("A");
    ExecutionManager::AddUpdate(&a);
    ExecutionManager::AddUpdate(&a);
    Step();
    ExecutionManager::AddUpdate(&a);
    Step();
    EXPECT_EQ(trace, (V{"A", "A"}));
    ExecutionManager::RemoveUpdate(&a);
    Step();
    EXPECT_EQ(trace, (V{"A", "A"}));
}

TEST_F(ExecutionManagerTest, ReenabledMemberMovesToTheEndAndIsCalledFirst) {
    Member a("A"), b("B");
    ExecutionManager::AddUpdate(&a);
    ExecutionManager::AddUpdate(&b);
    Step();
    ExecutionManager::RemoveUpdate(&a);
    ExecutionManager::AddUpdate(&a);
    trace.clear();
    Step();
    EXPECT_EQ(trace, (V{"A", "B"}));
}

TEST_F(ExecutionManagerTest, PhasesRunInOrderWithoutThreadHandOver) {
    AllPhases all;
    ExecutionManager::AddUpdate(&all);
    Step();
    EXPECT_EQ(trace, (V{"First", "Pre", "Update", "Late", "Last", "End"}));
    EXPECT_EQ(ExecutionManager::mainGroup().iCallsUpdate_T.job, nullptr);
}

TEST_F(ExecutionManagerTest, ListArraysKeepTwoSlotsSpareAndGrowBy30) {
    std::vector<std::unique_ptr<Member>> members;
    auto& list = ExecutionManager::mainGroup().iCallsUpdate;
    for (int i = 0; i < 29; ++i) {
        members.push_back(std::make_unique<Member>("m"));
        ExecutionManager::AddUpdate(members.back().get());
        Step();
        EXPECT_EQ(list.ArrayLength(), i < 28 ? 30 : 60) << "member " << i + 1;
    }
}

TEST_F(ExecutionManagerTest, AThrowingMemberEndsTheStepAndTheNextFrameRunsNormally) {
    helixor::testing::LogCapture log(engine::LogChannel::Core, engine::LogLevel::Error);
    Member a("A"), b("B");
    bool fail = true;
    b.onCall = [&] {
        if (fail) throw std::runtime_error("member failed");
    };
    ExecutionManager::AddUpdate(&a);
    ExecutionManager::AddUpdate(&b);
    QORThreading2::ExecutionOrderPre::RunFrameStep();
    EXPECT_EQ(trace, (V{"B"}));
    EXPECT_EQ(log.Lines().size(), 1u);
    fail = false;
    trace.clear();
    QORThreading2::ExecutionOrderPre::RunFrameStep();
    EXPECT_EQ(trace, (V{"B", "A"}));
}

TEST_F(ExecutionManagerTest, ThreadedPhasesRunOnTheDispatcherAndTheFrameContinues) {
    Threaded t;
    ExecutionManager::AddUpdate(&t);
    ASSERT_NE(ExecutionManager::mainGroup().iCallsUpdate_T.job, nullptr);
    Step();
    EXPECT_EQ(trace, (V{"Update", "Last"}));
    EXPECT_EQ(t.calls, 1);
    EXPECT_NE(t.updateThread, std::this_thread::get_id());
    EXPECT_NE(t.lateThread, std::thread::id());
    // The job keeps running every frame once made, also with no member.
    ExecutionManager::RemoveUpdate(&t);
    trace.clear();
    Step();
    EXPECT_EQ(t.calls, 1);
}
