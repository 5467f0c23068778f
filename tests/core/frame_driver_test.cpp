#include "core/execution_order_pre.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/game_hooks.h"
#include "core/lumo_behavior.h"
#include "core/screen_resizer.h"
#include "engine/scene/layers.h"
#include "engine/scene/log.h"
#include "engine/scene/memory.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/touch_input_module.h"
#include "tests/core/frame_fixture.h"
#include "tests/core/game_neighbours_double.h"
#include "tests/support/log_capture.h"

using namespace QORCore;
using QORCore::QORThreading2::ExecutionManager;
using QORCore::QORThreading2::ExecutionOrderPre;

namespace {

std::vector<std::string> calls;

struct Counter : ILumoUpdate_UpdateSingle {
    void OnUpdate() override { calls.push_back("counter"); }
};

class Ticker : public LumoBehavior, public ILumoUpdate_UpdateSingle {
public:
    bool disableSelf = false;
    int updates = 0;
    void OnUpdate() override {
        ++updates;
        if (disableSelf) SetEnabled(false);
    }
};

void FocusA(bool focus) { calls.push_back(std::string("A ") + (focus ? "1" : "0")); }
void FocusThrows(bool) { throw std::runtime_error("listener failed"); }
void FocusB(bool focus) { calls.push_back(std::string("B ") + (focus ? "1" : "0")); }

int CountObjectsNamed(const std::string& name) {
    int n = 0;
    std::vector<ExecutionOrderPre*> drivers;
    engine::World::Instance().FindObjectsOfType(drivers);
    for (auto* d : drivers)
        if (d->gameObject().name() == name) ++n;
    return n;
}

class FrameDriverTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        calls.clear();
    }
};

}  // namespace

TEST_F(FrameDriverTest, ManyRegistrationsBuildOneKeptAliveFrameworkObject) {
    Counter c1, c2, c3;
    ExecutionManager::AddUpdate(&c1);
    ExecutionManager::AddUpdate(&c2);
    ExecutionManager::AddUpdate(&c3);
    EXPECT_EQ(CountObjectsNamed("ExecutionOrderPre"), 1);
    auto* driver = engine::World::Instance().FindObjectOfType<ExecutionOrderPre>();
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(driver->gameObject().persistent());
    EXPECT_TRUE(driver->gameObject().isStatic);
    EXPECT_EQ(driver->gameObject().layer, engine::Layers::NameToLayer("Ignore"));
    EXPECT_EQ(engine::World::Instance().frameDriver(), driver);
    const auto& components = driver->gameObject().components();
    // The transform, the three in order, then (no event system existing) the UI's event system and its
    // touch module.
    ASSERT_EQ(components.size(), 6u);
    EXPECT_NE(dynamic_cast<Persistent*>(components[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<ExecutionOrderPre*>(components[2].get()), nullptr);
    auto* memory = dynamic_cast<MemoryManager*>(components[3].get());
    ASSERT_NE(memory, nullptr);
    EXPECT_NE(dynamic_cast<engine::EventSystem*>(components[4].get()), nullptr);
    auto* touch = dynamic_cast<engine::TouchInputModule*>(components[5].get());
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(touch->forceModuleActive);
    int unloads = engine::Memory::unloadRequests();
    memory->ReceivedMemoryWarning("low memory");
    EXPECT_EQ(engine::Memory::unloadRequests(), unloads + 1);

    // A single scene load leaves it (and the frame step it runs) in place.
    engine::SceneManager::Register("FrameDriverNext",
                                   [](engine::Scene&) { engine::GameObject::Create("other"); });
    ASSERT_TRUE(engine::SceneManager::LoadScene("FrameDriverNext"));
    EXPECT_NE(engine::World::Instance().Find("other"), nullptr);
    EXPECT_EQ(engine::World::Instance().FindObjectOfType<ExecutionOrderPre>(), driver);
    EXPECT_EQ(CountObjectsNamed("ExecutionOrderPre"), 1);
    engine::World::Instance().RunFrame(1.0 / 60.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"counter", "counter", "counter"}));
}

TEST_F(FrameDriverTest, BuildingTheFrameworkObjectOffersItToTheEventSystemSetupOnce) {
    int offers = 0;
    int threshold = -1;
    helixor::testing::GameNeighboursDouble neighbours;
    neighbours.addEventSystemIfMissing = [&](engine::GameObject& object, int drag) {
        ++offers;
        threshold = drag;
        EXPECT_EQ(object.name(), "ExecutionOrderPre");
    };
    Counter a, b;
    ExecutionManager::AddUpdate(&a);
    ExecutionManager::AddUpdate(&b);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(threshold, ScreenResizer::FingerPixelSize());
}

TEST_F(FrameDriverTest, MissingStandInTemplatesMakeNothingAndLogOnce) {
    std::vector<std::string> lines;
    auto previous = engine::Log::SetSink(
        [&](engine::LogLevel, engine::LogChannel, std::string_view line) { lines.emplace_back(line); });
    engine::Log::ResetOnce();
    engine::Resources::ClearRegistry();
    std::size_t objectsBefore = engine::World::Instance().liveObjectCount();
    QORCore::game_hooks_defaults::EnsureAudioListener();
    QORCore::game_hooks_defaults::EnsureAudioListener();
    engine::Log::SetSink(std::move(previous));
    EXPECT_EQ(engine::World::Instance().liveObjectCount(), objectsBefore);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Prefabs/AudioListener"), std::string::npos);
}

TEST_F(FrameDriverTest, PauseNoticesReachEveryListenerEvenWhenOneThrows) {
    helixor::testing::LogCapture log(engine::LogChannel::Core, engine::LogLevel::Error);
    ExecutionOrderPre::doAppPause(true);  // no listener: nothing happens
    ExecutionOrderPre::AddFocusListener(&FocusA);
    ExecutionOrderPre::AddFocusListener(&FocusThrows);
    ExecutionOrderPre::AddFocusListener(&FocusB);
    ExecutionOrderPre::AddFocusListener(&FocusA);
    ExecutionOrderPre::doAppPause(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"A 0", "B 0", "A 0"}));
    EXPECT_EQ(log.Lines().size(), 1u);
    calls.clear();
    ExecutionOrderPre::RemoveFocusListener(&FocusA);
    ExecutionOrderPre::RemoveFocusListener(&FocusThrows);
    ExecutionOrderPre::RemoveFocusListener(&FocusThrows);
    ExecutionOrderPre::doAppPause(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"A 1", "B 1"}));
}

TEST_F(FrameDriverTest, EnginePauseArrivesAsFocusThroughTheDriver) {
    Counter c;
    ExecutionManager::AddUpdate(&c);
    ExecutionOrderPre::AddFocusListener(&FocusA);
    engine::World::Instance().SendApplicationPause(true);
    engine::World::Instance().SendApplicationPause(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"A 0", "A 1"}));
}

TEST_F(FrameDriverTest, LumoBehaviourIsCalledFromTheFrameAfterItWasEnabled) {
    auto object = engine::GameObject::Create("ticker");
    auto& ticker = object->AddComponent<Ticker>();
    EXPECT_EQ(ticker.updates, 0);
    engine::World::Instance().RunFrame(1.0 / 60.0);
    EXPECT_EQ(ticker.updates, 1);
    ticker.disableSelf = true;
    engine::World::Instance().RunFrame(1.0 / 60.0);
    engine::World::Instance().RunFrame(1.0 / 60.0);
    EXPECT_EQ(ticker.updates, 2);
    EXPECT_FALSE(ExecutionManager::mainGroup().IsRegistered(&ticker));
    ticker.disableSelf = false;
    ticker.SetEnabled(true);
    engine::World::Instance().RunFrame(1.0 / 60.0);
    EXPECT_EQ(ticker.updates, 3);
    const ILumoUpdateBaseInterface* key = &ticker;  // taken while the component is alive
    EXPECT_TRUE(ExecutionManager::mainGroup().IsRegistered(key));
    engine::World::Instance().DestroyImmediate(object.Get());
    EXPECT_FALSE(ExecutionManager::mainGroup().IsRegistered(key));
}

TEST_F(FrameDriverTest, WaitForRealSecondsEndsAtOnceForNoDelay) {
    engine::Routine zero = LumoBehavior::WaitForRealSeconds(0.0f);
    EXPECT_FALSE(zero.Step());
    engine::Routine negative = LumoBehavior::WaitForRealSeconds(-2.0f);
    EXPECT_FALSE(negative.Step());
    engine::Routine second = LumoBehavior::WaitForRealSeconds(1.0f);
    EXPECT_TRUE(second.Step());
    engine::Time::BeginFrame(0.5);
    EXPECT_TRUE(second.Step());
    engine::Time::BeginFrame(0.6);
    EXPECT_FALSE(second.Step());
}
