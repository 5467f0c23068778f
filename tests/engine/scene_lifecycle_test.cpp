// The order in which the engine calls components: creation, enable, start, updates, disable, destroy,
// and how enabling follows the ancestors' active flags.
#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "tests/engine/scene_test_world.h"

namespace {

using scene_test::SceneTest;
using scene_test::Tracer;
using Trace = std::vector<std::string>;

// Google Test builds a new fixture for each test, so the trace starts empty. The Tracers hold a
// pointer to it and append their calls in the order they happen, which lets a test compare whole
// sequences.
class LifecycleTest : public SceneTest {
protected:
    Trace trace;
};

TEST_F(LifecycleTest, ScriptedRunFollowsTheDocumentedOrder) {
    auto object = engine::GameObject::Create("A");
    auto& a = object->AddComponent<Tracer>(&trace, "A");
    // Creation and enable happen inside AddComponent.
    EXPECT_EQ(trace, (Trace{"A.Awake", "A.OnEnable"}));
    trace.clear();

    a.onUpdate = [&](Tracer& self) {
        // The callback is installed before frame 1 but acts in frame 2, so the first frame shows a
        // plain start and update and the second shows the destroy.
        if (engine::Time::frameCount() == 2) {
            engine::Destroy(&self.gameObject());
            self.Note("destroy asked");
        }
    };
    Frames(1);
    EXPECT_EQ(trace, (Trace{"A.Start", "A.Update", "A.LateUpdate"}));
    trace.clear();

    // Taken while the component is alive, so that the checks after the frame can tell a handle
    // whose target has gone from one that was never set: IsSet stays true, IsDestroyed turns true,
    // and the handle tests false.
    auto handle = engine::HandleOf(a);
    Frames(1);
    // A deferred destroy lets the frame finish, then disables before destroying.
    EXPECT_EQ(trace, (Trace{"A.Update", "A.destroy asked", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_TRUE(handle.IsSet());
    EXPECT_TRUE(handle.IsDestroyed());
    EXPECT_FALSE(handle);
    EXPECT_TRUE(object.IsDestroyed());
    trace.clear();
    Frames(2);
    EXPECT_TRUE(trace.empty());
}

TEST_F(LifecycleTest, OneFrameRunsEveryStepInTheDocumentedOrder) {
    auto frameworkObject = engine::GameObject::Create("framework");
    auto& driver = frameworkObject->AddComponent<Tracer>(&trace, "driver");
    world().SetFrameDriver(driver);
    auto object = engine::GameObject::Create("A");
    auto& a = object->AddComponent<Tracer>(&trace, "A");
    auto doomed = engine::GameObject::Create("doomed");
    doomed->AddComponent<Tracer>(&trace, "doomed");
    engine::SceneManager::Register("Next", [&](engine::Scene&) { trace.push_back("scene built"); });
    world().AddFrameHook(engine::FramePhase::Input, [&] { trace.push_back("input"); });
    world().AddFrameHook(engine::FramePhase::CanvasRebuild, [&] { trace.push_back("canvas"); });
    world().AddFrameHook(engine::FramePhase::Render, [&] { trace.push_back("render"); });
    world().AddFrameHook(engine::FramePhase::EndOfFrame, [&] { trace.push_back("end of frame"); });
    // A delay of one frame counted from outside a frame is due in the very next one, so the
    // one-shot shows up in the single frame run below, as does the interval of 1.
    world().scheduler().AfterFrames(1, [&] { trace.push_back("one-shot"); });
    world().scheduler().EveryLateUpdate([&] { trace.push_back("late stream"); });
    world().scheduler().EveryFrames(1, [&] { trace.push_back("interval"); });
    // Ten seconds is far longer than the one frame, so the tween is still running and writes a
    // single step into the trace.
    world().tweens().To(0.0f, 1.0f, 10.0f, engine::TweenClock::Game,
                        [&](float) { trace.push_back("tween"); });
    auto routine = [](Trace* out) -> engine::Routine {
        co_yield engine::NextFrame();
        out->push_back("routine");
    };
    // The first step runs inside this call up to the yield and logs nothing, which leaves the
    // "routine" line to the frame under test.
    a.StartRoutine(routine(&trace));
    // The destroy and the scene load are both requested in the middle of the update pass. The
    // expected trace shows them held back: doomed still gets its Update and LateUpdate, and is
    // disabled and destroyed after the end-of-frame hook, with the new scene built last.
    a.onUpdate = [&](Tracer& self) {
        engine::Destroy(&doomed->transform().gameObject());
        engine::SceneManager::LoadScene("Next", engine::LoadSceneMode::Additive);
        self.onUpdate = nullptr;
    };
    // Drops the Awake and OnEnable lines of the three components, so that the comparison covers
    // the frame alone.
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, (Trace{"input",
                            "driver.Start",
                            "A.Start",
                            "doomed.Start",
                            "driver.Update",
                            "A.Update",
                            "doomed.Update",
                            "one-shot",
                            "routine",
                            "tween",
                            "driver.LateUpdate",
                            "A.LateUpdate",
                            "doomed.LateUpdate",
                            "late stream",
                            "canvas",
                            "render",
                            "interval",
                            "end of frame",
                            "doomed.OnDisable",
                            "doomed.OnDestroy",
                            "scene built"}));
    // The registry is reached through static calls and the builder captures this fixture, so the
    // entry must go before the fixture does.
    engine::SceneManager::ClearRegistry();
}

TEST_F(LifecycleTest, EmptyHandleIsNeitherSetNorDestroyed) {
    // A handle that never had a target differs from one whose target was destroyed: IsSet is false
    // here and stays true there, though both test false and give a null pointer.
    engine::Handle<Tracer> never;
    EXPECT_FALSE(never.IsSet());
    EXPECT_FALSE(never.IsDestroyed());
    EXPECT_FALSE(never);
    EXPECT_EQ(never.Get(), nullptr);
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateOnlyWhileEnabled) {
    auto object = engine::GameObject::Create("A");
    auto& a = object->AddComponent<Tracer>(&trace, "A");
    // Switched off before any frame has run, so Start is still owed. It must stay owed through the
    // two disabled frames and come once after the enable. The second off and on repeats OnEnable
    // but not Start.
    a.SetEnabled(false);
    trace.clear();
    Frames(2);
    EXPECT_TRUE(trace.empty());
    a.SetEnabled(true);
    Frames(1);
    a.SetEnabled(false);
    a.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnEnable",
                            "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsOfInactiveObjectsWaitForActivation) {
    auto parent = engine::GameObject::Create("P");
    auto child = engine::GameObject::Create("C");
    child->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    // The child's component is added before the parent's, yet P wakes first when the parent is
    // activated: the order follows the hierarchy, not the order of adding.
    child->AddComponent<Tracer>(&trace, "C");
    parent->AddComponent<Tracer>(&trace, "P");
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    // Parent before child, each awake and then enabled.
    EXPECT_EQ(trace, (Trace{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
    trace.clear();

    // C is disabled here through its own object, so switching the parent off next adds P.OnDisable
    // and no second line for C.
    child->SetActive(false);
    parent->SetActive(false);
    EXPECT_EQ(trace, (Trace{"C.OnDisable", "P.OnDisable"}));
    trace.clear();
    child->SetActive(true);  // still under an inactive parent
    EXPECT_TRUE(trace.empty());
    // Activating again brings OnEnable without Awake, since both components were already awake.
    parent->SetActive(true);
    EXPECT_EQ(trace, (Trace{"P.OnEnable", "C.OnEnable"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisables) {
    auto hidden = engine::GameObject::Create("hidden");
    hidden->SetActive(false);
    auto object = engine::GameObject::Create("A");
    object->AddComponent<Tracer>(&trace, "A");
    trace.clear();
    // The object's own active flag is not touched. Its component goes off because the new parent
    // is inactive, and comes on again when the object returns to the root.
    object->transform().SetParent(&hidden->transform());
    object->transform().SetParent(nullptr);
    EXPECT_EQ(trace, (Trace{"A.OnDisable", "A.OnEnable"}));
}

TEST_F(LifecycleTest, DriverIsCalledBeforeEveryOtherComponent) {
    auto first = engine::GameObject::Create("first");
    first->AddComponent<Tracer>(&trace, "other");
    auto framework = engine::GameObject::Create("framework");
    auto& driver = framework->AddComponent<Tracer>(&trace, "driver");
    // The driver is enabled after "other", so plain enabling order would call it second. Being the
    // driver moves it to the front in both the update and the late update pass. The first frame is
    // run and cleared to keep the Start lines out.
    world().SetFrameDriver(driver);
    Frames(1);
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, (Trace{"driver.Update", "other.Update", "driver.LateUpdate", "other.LateUpdate"}));
}

// Types that step in only one pass, or in none, sit among others in the update list: each pass calls
// exactly the components whose type has that step, in enabling order, frame after frame.
struct StepsEarly : engine::Component {
    // Must be set before the first frame, as Update writes through it without a check.
    Trace* trace = nullptr;
    void Update() override { trace->push_back(name() + ".Update"); }
};
struct StepsLate : engine::Component {
    Trace* trace = nullptr;
    void LateUpdate() override { trace->push_back(name() + ".LateUpdate"); }
};
// Overrides neither Update nor LateUpdate, so there is nothing to call on it in either pass.
struct NoSteps : engine::Component {};

TEST_F(LifecycleTest, EachPassCallsOnlyTheTypesWithThatStep) {
    // The idle components are placed between the stepping ones, so that taking them out of the
    // list would show if it skipped or reordered a neighbour. Two frames are compared to show that
    // the order holds.
    engine::GameObject::Create("idle")->AddComponent<NoSteps>();
    engine::GameObject::Create("early")->AddComponent<StepsEarly>().trace = &trace;
    engine::GameObject::Create("idle2")->AddComponent<NoSteps>();
    engine::GameObject::Create("late")->AddComponent<StepsLate>().trace = &trace;
    engine::GameObject::Create("both")->AddComponent<Tracer>(&trace, "both");
    Frames(1);
    trace.clear();
    Frames(2);
    EXPECT_EQ(trace, (Trace{"early.Update", "both.Update", "late.LateUpdate", "both.LateUpdate",
                            "early.Update", "both.Update", "late.LateUpdate", "both.LateUpdate"}));
}

TEST_F(LifecycleTest, TypesWithoutStepsLeaveTheWalkAndComeBackWhenEnabledAgain) {
    engine::World& world = engine::World::Instance();
    // Counts are compared with this starting value, so components the world already holds do not
    // matter.
    const std::size_t before = world.steppingComponents();
    NoSteps& idle = engine::GameObject::Create("idle")->AddComponent<NoSteps>();
    engine::GameObject::Create("early")->AddComponent<StepsEarly>().trace = &trace;
    engine::GameObject::Create("late")->AddComponent<StepsLate>().trace = &trace;
    // Enabling lists all three at once, whatever steps their types have. The first frame finds
    // nothing to call on idle and drops it, which leaves two.
    EXPECT_EQ(world.steppingComponents(), before + 3);
    Frames(1);
    EXPECT_EQ(world.steppingComponents(), before + 2);
    // Off and on again: listed again, met once, out again; the others step throughout.
    idle.SetEnabled(false);
    idle.SetEnabled(true);
    EXPECT_EQ(world.steppingComponents(), before + 3);
    trace.clear();
    Frames(2);
    EXPECT_EQ(world.steppingComponents(), before + 2);
    EXPECT_EQ(trace, (Trace{"early.Update", "late.LateUpdate", "early.Update", "late.LateUpdate"}));
    // Disabling one that left the walk, and destroying it, leave the list as it is.
    idle.SetEnabled(false);
    // Idle was already out of the list, so disabling it must not lower the count a second time, to
    // before + 1.
    EXPECT_EQ(world.steppingComponents(), before + 2);
    engine::World::Instance().DestroyImmediate(&idle.gameObject());
    Frames(1);
    EXPECT_EQ(world.steppingComponents(), before + 2);
}

TEST_F(LifecycleTest, StartOrderFollowsPriorityThenEnableOrder) {
    auto object = engine::GameObject::Create("A");
    object->AddComponent<Tracer>(&trace, "first");
    auto& late = object->AddComponent<Tracer>(&trace, "manager");
    late.startPriority = 0;
    auto& starter = object->AddComponent<Tracer>(&trace, "starter");
    (void)starter;
    // Priorities are read when the component is queued; set before enabling.
    auto other = engine::GameObject::Create("B");
    // Object B is kept inactive while the priority is set, so its components are queued by
    // SetActive(true) with -10 already in place. A lower number starts earlier: titleStarter
    // overtakes the three components of A, and even "plain", which sits before it on the same
    // object.
    other->SetActive(false);
    other->AddComponent<Tracer>(&trace, "plain");
    auto& early = other->AddComponent<Tracer>(&trace, "titleStarter");
    early.startPriority = -10;
    other->SetActive(true);
    trace.clear();
    Frames(1);
    Trace starts;
    // The frame also logs updates, so the Start lines are picked out before comparing.
    for (const auto& line : trace) {
        if (line.ends_with(".Start")) starts.push_back(line);
    }
    EXPECT_EQ(starts,
              (Trace{"titleStarter.Start", "first.Start", "manager.Start", "starter.Start", "plain.Start"}));
}

TEST_F(LifecycleTest, DisabledDuringAPassIsNotCalledAgainAndEnabledStartsNextFrame) {
    auto object = engine::GameObject::Create("A");
    auto& a = object->AddComponent<Tracer>(&trace, "A");
    auto& b = object->AddComponent<Tracer>(&trace, "B");
    Frames(1);
    trace.clear();
    engine::Handle<engine::GameObject> spawned;
    a.onUpdate = [&](Tracer&) {
        // B comes after A in the update pass and has not been reached yet, so it gets neither
        // Update nor LateUpdate in this frame.
        b.SetEnabled(false);
        if (!spawned.IsSet()) {
            spawned = engine::GameObject::Create("C");
            // Created in the middle of the pass, C wakes and is enabled at once, but is not
            // stepped in this frame. Its Start comes at the head of the next one, ahead of
            // A.Update.
            spawned->AddComponent<Tracer>(&trace, "C");
        }
    };
    Frames(1);
    EXPECT_EQ(trace, (Trace{"A.Update", "B.OnDisable", "C.Awake", "C.OnEnable", "A.LateUpdate"}));
    trace.clear();
    a.onUpdate = nullptr;
    Frames(1);
    EXPECT_EQ(trace, (Trace{"C.Start", "A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTwiceAndThroughStaleHandlesIsHarmless) {
    auto object = engine::GameObject::Create("A");
    auto& a = object->AddComponent<Tracer>(&trace, "A");
    auto component = engine::HandleOf(a);
    a.onUpdate = [&](Tracer& self) {
        // Three requests overlap here: the object twice, then a component that goes with it
        // anyway. They must still come to one OnDestroy.
        engine::Destroy(&self.gameObject());
        engine::Destroy(&self.gameObject());
        engine::Destroy(&self);
    };
    Frames(1);
    EXPECT_TRUE(object.IsDestroyed());
    EXPECT_TRUE(component.IsDestroyed());
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "A.OnDestroy"), 1);
    // Nothing to reach through the stale handles any more.
    engine::World::Instance().Destroy(object.Get());
    Frames(1);
}

TEST_F(LifecycleTest, SpawnedAndDestroyedInOneFrameNeverStarts) {
    auto spawner = engine::GameObject::Create("spawner");
    auto& s = spawner->AddComponent<Tracer>(&trace, "S");
    s.onUpdate = [&](Tracer&) {
        // Frame 1 gets past S.Start and is cleared, and the child is made in frame 2 alone. Its
        // Start would be due in frame 3, but it is gone at the end of frame 2. It was awake, so it
        // still gets its OnDestroy.
        if (engine::Time::frameCount() != 2) return;
        auto child = engine::GameObject::Create("brief");
        child->AddComponent<Tracer>(&trace, "C");
        engine::Destroy(child.Get());
    };
    Frames(1);
    trace.clear();
    // The spawned component is freed at the end of this frame, before any start pass reaches it.
    Frames(3);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "C.Start"), 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "C.OnDestroy"), 1);
}

TEST_F(LifecycleTest, DestroyedByAnEarlierStartInTheSamePassIsSkipped) {
    auto first = engine::GameObject::Create("first");
    auto& a = first->AddComponent<Tracer>(&trace, "A");
    auto second = engine::GameObject::Create("second");
    second->AddComponent<Tracer>(&trace, "B");
    // Both components wait for their Start in the same pass, and A comes first. An immediate
    // destroy is needed, because a deferred one would leave B alive until the end of the frame.
    // The second frame shows that B is not picked up later either.
    a.onStart = [&](Tracer&) { world().DestroyImmediate(second.Get()); };
    Frames(2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "B.Start"), 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "A.Start"), 1);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    auto object = engine::GameObject::Create("A");
    auto& a = object->AddComponent<Tracer>(&trace, "A");
    object->AddComponent<Tracer>(&trace, "B");
    trace.clear();
    world().DestroyImmediate(&a);
    EXPECT_EQ(trace, (Trace{"A.OnDisable", "A.OnDestroy"}));
    // An assertion that ends the test, because the next line dereferences the handle. GetComponent
    // finds B there, since A, which was added before it, is gone.
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetComponent<Tracer>()->label(), "B");
}

TEST_F(LifecycleTest, DestroyingAParentDisablesTheWholeTreeBeforeDestroyingIt) {
    auto parent = engine::GameObject::Create("P");
    auto child = engine::GameObject::Create("C");
    child->transform().SetParent(&parent->transform());
    parent->AddComponent<Tracer>(&trace, "P");
    child->AddComponent<Tracer>(&trace, "C");
    trace.clear();
    world().DestroyImmediate(parent.Get());
    // The whole tree is disabled first and then destroyed, parent before child in both rounds, so
    // P.OnDestroy runs when C is already disabled.
    EXPECT_EQ(trace, (Trace{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_TRUE(child.IsDestroyed());
    // No frame has run since the destroy, so the objects leave the count at once and not at the
    // end of a frame.
    EXPECT_EQ(world().liveObjectCount(), 0u);
}

TEST_F(LifecycleTest, AnObjectDestroyedInsideItsOwnHandlerIsSafe) {
    auto object = engine::GameObject::Create("A");
    auto& a = object->AddComponent<Tracer>(&trace, "A");
    a.onUpdate = [&](Tracer& self) {
        engine::World::Instance().DestroyImmediate(&self.gameObject());
        // Still safe to touch: the memory is released after the frame.
        self.Note("after");
    };
    Frames(2);
    // "A.after" being the last line after two frames also shows that the destroyed component got
    // no LateUpdate in its last frame and no Update in the next.
    EXPECT_EQ(trace.back(), "A.after");
    EXPECT_TRUE(object.IsDestroyed());
}

TEST_F(LifecycleTest, ApplicationNoticesReachEnabledComponentsDriverFirstThenListeners) {
    auto object = engine::GameObject::Create("A");
    object->AddComponent<Tracer>(&trace, "other");
    auto& disabled = object->AddComponent<Tracer>(&trace, "disabled");
    disabled.SetEnabled(false);
    auto& driver = object->AddComponent<Tracer>(&trace, "driver");
    // The driver was added last but hears the notices first. The disabled component hears nothing,
    // and the listener comes after the components. It is registered for pause alone, so the focus
    // notice ends with "other".
    world().SetFrameDriver(driver);
    world().AddPauseListener(
        [&](bool paused) { trace.push_back(paused ? "listener(true)" : "listener(false)"); });
    trace.clear();
    world().SendApplicationPause(true);
    world().SendApplicationFocus(false);
    EXPECT_EQ(trace, (Trace{"driver.Pause(true)", "other.Pause(true)", "listener(true)",
                            "driver.Focus(false)", "other.Focus(false)"}));
}

TEST_F(LifecycleTest, RoutineFirstStepRunsInsideTheStartingCall) {
    auto object = engine::GameObject::Create("A");
    auto& a = object->AddComponent<Tracer>(&trace, "A");
    Frames(1);
    trace.clear();
    auto routine = [](Trace* out) -> engine::Routine {
        out->push_back("step 1");
        co_yield engine::NextFrame();
        out->push_back("step 2");
        // A wait of two frames leaves one silent frame between the steps: step 2 runs in frame 2,
        // nothing in frame 3, step 3 in frame 4. Each resumed step falls between Update and
        // LateUpdate.
        co_yield engine::WaitFrames(2);
        out->push_back("step 3");
    };
    a.StartRoutine(routine(&trace));
    EXPECT_EQ(trace, (Trace{"step 1"}));
    Frames(1);
    EXPECT_EQ(trace, (Trace{"step 1", "A.Update", "step 2", "A.LateUpdate"}));
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, (Trace{"A.Update", "A.LateUpdate"}));
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, (Trace{"A.Update", "step 3", "A.LateUpdate"}));
    // A finished routine leaves the active count in the same frame as its last step.
    EXPECT_EQ(world().routines().activeCount(), 0u);
}

TEST_F(LifecycleTest, RoutinesWaitEngineSecondsAndStopWithTheirComponent) {
    auto object = engine::GameObject::Create("A");
    auto& a = object->AddComponent<Tracer>(&trace, "A");
    int steps = 0;
    auto counting = [](int* count) -> engine::Routine {
        for (;;) {
            ++*count;
            co_yield engine::WaitSeconds(0.5);
        }
    };
    a.StartRoutine(counting(&steps));
    EXPECT_EQ(steps, 1);
    Frames(30, 0.01);  // 0.3 s
    EXPECT_EQ(steps, 1);
    Frames(30, 0.01);  // 0.6 s
    EXPECT_EQ(steps, 2);
    // Disabling stops the routine for good, and enabling does not revive it. A surviving one would
    // have counted at least once more in the 1 s that follows, since its wait is 0.5 s.
    a.SetEnabled(false);
    a.SetEnabled(true);
    Frames(100, 0.01);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(world().routines().activeCount(), 0u);
}

TEST_F(LifecycleTest, RoutineCanStopOneOrAllOfItsComponentsRoutines) {
    auto object = engine::GameObject::Create("A");
    auto& a = object->AddComponent<Tracer>(&trace, "A");
    int first = 0;
    int second = 0;
    auto forever = [](int* count) -> engine::Routine {
        for (;;) {
            ++*count;
            co_yield engine::NextFrame();
        }
    };
    auto handle = a.StartRoutine(forever(&first));
    a.StartRoutine(forever(&second));
    Frames(2);
    a.StopRoutine(handle);
    Frames(2);
    // One step inside StartRoutine and one in each of two frames make 3. The second routine keeps
    // running for two more frames and reaches 5.
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 5);
    // A routine that stops every routine of its component in its first step ends at once.
    auto stopper = [](engine::Component* owner, int* count) -> engine::Routine {
        ++*count;
        owner->StopAllRoutines();
        co_yield engine::NextFrame();
        ++*count;
    };
    int stopped = 0;
    // The returned handle tests false because the routine was stopped during its own first step,
    // before StartRoutine returned. The code after its yield never runs, so stopped stays 1, and
    // the older routine stops with it and stays at 5.
    EXPECT_FALSE(a.StartRoutine(stopper(&a, &stopped)));
    Frames(2);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(second, 5);
}

// Starts a routine from Awake and can disable itself straight after, which covers a routine begun
// before the component's enabling is complete. steps must be set before Awake, because Count
// writes through it unchecked.
struct StartsInAwake : engine::Component {
    int* steps = nullptr;
    bool disableInAwake = false;
    static engine::Routine Count(int* steps) {
        for (;;) {
            ++*steps;
            co_yield engine::NextFrame();
        }
    }
    void Awake() override {
        StartRoutine(Count(steps));
        if (disableInAwake) SetEnabled(false);
    }
};

TEST_F(LifecycleTest, RoutinesNeedAnEnabledComponentOfAnActiveObject) {
    int running = 0;
    int stopped = 0;
    auto object = engine::GameObject::Create("A");
    // On an inactive object AddComponent does not call Awake, which leaves time to fill in the
    // fields that Awake reads.
    object->SetActive(false);
    auto& first = object->AddComponent<StartsInAwake>();
    first.steps = &running;
    auto& second = object->AddComponent<StartsInAwake>();
    second.steps = &stopped;
    second.disableInAwake = true;
    object->SetActive(true);  // both Awake now
    Frames(3);
    // One step in Awake and one in each of three frames make 4, so being started before OnEnable
    // does not cost the routine its place.
    EXPECT_EQ(running, 4);
    EXPECT_EQ(stopped, 1);  // its first step ran, then the disable stopped it

    auto& idle = object->AddComponent<Tracer>(&trace, "idle");
    idle.SetEnabled(false);
    int never = 0;
    EXPECT_FALSE(idle.StartRoutine(StartsInAwake::Count(&never)));
    // Count has been called, yet never is still 0: calling a routine function runs none of its
    // body, and a refused start does not run it either. The refusal leaves a log line.
    EXPECT_EQ(never, 0);
    EXPECT_FALSE(logLines.empty());
}

TEST_F(LifecycleTest, YieldedRoutineRunsToItsEndBeforeItsCallerContinues) {
    auto object = engine::GameObject::Create("A");
    auto& a = object->AddComponent<Tracer>(&trace, "A");
    Frames(1);
    trace.clear();
    auto inner = [](Trace* out) -> engine::Routine {
        out->push_back("inner 1");
        co_yield engine::WaitFrames(2);
        out->push_back("inner 2");
    };
    // A coroutine lambda reads its captures through the lambda object and not from its own frame,
    // so outer has to stay a named local that outlives the routine.
    auto outer = [inner](Trace* out) -> engine::Routine {
        out->push_back("outer 1");
        co_yield inner(out);
        out->push_back("outer 2");
        co_yield inner(out);
        out->push_back("outer 3");
    };
    a.StartRoutine(outer(&trace));
    // Yielding a routine starts it at once, so the first steps of both run inside the one
    // StartRoutine call.
    EXPECT_EQ(trace, (Trace{"outer 1", "inner 1"}));
    trace.clear();
    Frames(2);
    // The inner wait of two frames ends in the second frame; the caller goes on in the same step and
    // starts the next inner routine at once.
    EXPECT_EQ(trace, (Trace{"A.Update", "A.LateUpdate", "A.Update", "inner 2", "outer 2", "inner 1",
                            "A.LateUpdate"}));
    trace.clear();
    Frames(2);
    EXPECT_EQ(trace, (Trace{"A.Update", "A.LateUpdate", "A.Update", "inner 2", "outer 3", "A.LateUpdate"}));
    EXPECT_EQ(world().routines().activeCount(), 0u);
}

TEST_F(LifecycleTest, StoppingARoutineDestroysTheRoutinesItWaitsFor) {
    auto object = engine::GameObject::Create("A");
    auto& a = object->AddComponent<Tracer>(&trace, "A");
    // Its destructor leaves a line in the trace when the inner coroutine's frame is destroyed. The
    // loop in inner never ends by itself, so that line can come only from the routine being
    // stopped.
    struct Guard {
        Trace* out;
        ~Guard() { out->push_back("inner released"); }
    };
    auto inner = [](Trace* out) -> engine::Routine {
        Guard guard{out};
        for (;;) co_yield engine::NextFrame();
    };
    auto outer = [inner](Trace* out) -> engine::Routine { co_yield inner(out); };
    a.StartRoutine(outer(&trace));
    trace.clear();
    // Stopping the outer routine must also free the inner one it is waiting for, or "inner
    // released" would be missing here.
    a.SetEnabled(false);
    // Routines stop first, so OnDisable never races a routine step.
    EXPECT_EQ(trace, (Trace{"inner released", "A.OnDisable"}));
}

}  // namespace
