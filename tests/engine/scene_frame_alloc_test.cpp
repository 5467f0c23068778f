// Steady-state frames of the frame runner allocate nothing.
#include <gtest/gtest.h>

#include "engine/scene/scheduler.h"
#include "engine/scene/tween_runner.h"
#include "tests/engine/scene_test_world.h"
#include "tests/support/allocation_counter.h"

namespace {

struct Spinner : engine::Component {
    int updates = 0;
    void Update() override {
        ++updates;
        transform().Rotate({0, 1, 0});
    }
    void LateUpdate() override {
        transform().SetPosition(transform().position() + engine::Vector3(0, 0, 0.1f));
    }
};

engine::Routine Forever(int* steps) {
    for (;;) {
        ++*steps;
        co_yield engine::NextFrame();
    }
}

using FrameAllocationTest = scene_test::SceneTest;

TEST_F(FrameAllocationTest, ThousandFramesAllocateNothing) {
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 50; ++i) {
        auto object = engine::GameObject::Create("spinner");
        spinners.push_back(&object->AddComponent<Spinner>());
        if (i > 0) object->transform().SetParent(&spinners[0]->transform());
    }
    int steps = 0;
    int updates = 0;
    int lates = 0;
    int intervals = 0;
    float faded = 0.0f;
    spinners[0]->StartRoutine(Forever(&steps));
    world().scheduler().EveryUpdate([&] { ++updates; });
    world().scheduler().EveryLateUpdate([&] { ++lates; });
    world().scheduler().EveryFrames(10, [&] { ++intervals; });
    world().tweens().To(0.0f, 1.0f, 100.0f, engine::TweenClock::Realtime, [&](float v) { faded = v; });
    Frames(10);  // warm-up: start pass, first growth of the lists

    helixor::testing::AllocationScope scope;
    Frames(1000);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(spinners[49]->updates, 1010);
    EXPECT_EQ(steps, 1011);
    EXPECT_EQ(updates, 1010);
    EXPECT_EQ(lates, 1010);
    EXPECT_EQ(intervals, 101);
    EXPECT_GT(faded, 0.1f);
}

// Objects recycled outside the World's frame (a pool stepped by its own loop) switch components on and
// off many times between two compactions of the update list: the holes they leave are reused, the list
// does not grow, and the next frame still updates every enabled one in enabling order.
TEST_F(FrameAllocationTest, ComponentsSwitchedOnAndOffBetweenFramesAllocateNothing) {
    struct Counted : engine::Component {
        std::vector<int>* order = nullptr;
        int id = 0;
        void Update() override { order->push_back(id); }
    };
    std::vector<int> order;
    order.reserve(64);
    std::vector<Counted*> pool;
    for (int i = 0; i < 8; ++i) {
        auto object = engine::GameObject::Create("pooled");
        Counted& counted = object->AddComponent<Counted>();
        counted.order = &order;
        counted.id = i;
        pool.push_back(&counted);
    }
    Frames(2);  // started

    helixor::testing::AllocationScope scope;
    for (int round = 0; round < 5000; ++round) {
        Counted& recycled = *pool[static_cast<std::size_t>(round % 8)];
        recycled.SetEnabled(false);
        recycled.SetEnabled(true);
    }
    EXPECT_EQ(scope.Count(), 0u);
    order.clear();
    Frames(1);
    // 5000 rounds over 8 components: the last re-enabled were 0..7 in turn, ending with 7 (round 4999).
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
