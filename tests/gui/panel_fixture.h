#pragma once
// A clean world and frame loop for the panel tests, on an exact 1/60 s step of the game clock: the
// clock takes its delta from single-float real time, which wobbles by an ulp from frame to frame, so
// the frames run a little longer and the clock's per-frame cap cuts every delta to exactly 1/60 s in
// single floats (the step the fade timelines are counted in). A Last-phase driver ticks
// the panel manager (as the game manager does) and then runs what the test scheduled for that frame;
// panels registered through Record() log every event with the frame it arrived in.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/startup/game_runtime_setup.h"
#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/game_hooks.h"
#include "core/jobs/update_dispatcher.h"
#include "core/lumo_behavior.h"
#include "core/tick.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "gui/panels/gui_base.h"
#include "gui/panels/panel_manager.h"
#include "input/lumo_touch_module.h"

namespace gui_test {

using QORCore::Panels::PanelConfig;
using QORCore::Panels::PanelEvent;
using QORCore::Panels::PanelManager;

struct PanelLogEntry {
    std::string panel;
    PanelEvent event;
    std::int64_t frame;
};

// Calls the panel manager's per-frame tick in the Last phase, then the test's actions of the frame.
class PanelDriver : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_LastSingle {
public:
    void OnLastUpdate() override {
        if (tickPanels)
            PanelManager::DoUpdateTick4AllPanels(QORCore::Tick::fDeltaGameTick(),
                                                 QORCore::Tick::fDeltaUnpausedTick());
        auto it = actions.find(engine::Time::frameCount());
        if (it != actions.end()) {
            auto calls = std::move(it->second);
            actions.erase(it);
            for (auto& call : calls) call();
        }
        if (afterEachLast) afterEachLast();
    }
    bool tickPanels = true;
    std::map<std::int64_t, std::vector<std::function<void()>>> actions;
    std::function<void()> afterEachLast;
};

class PanelTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 59.0;
    static constexpr float kTick = 1.0f / 60.0f;

    void SetUp() override {
        ResetAll();
        engine::Log::ResetOnce();
        previousSink_ = engine::Log::SetSink([this](engine::LogLevel, engine::LogChannel,
                                                    std::string_view line) { logLines.emplace_back(line); });
        driverObject_ = engine::GameObject::Create("PanelDriver");
        driver = &driverObject_->AddComponent<PanelDriver>();
        Frames(2);  // the driver is registered and the clock runs
    }
    void TearDown() override {
        ResetAll();
        engine::Log::SetSink(std::move(previousSink_));
        engine::Time::UseManualClock(false);
        QORCore::GameNeighbours::dMaxDeltaTimePerFrame = 2.0 * (1.0 / 60.0);
        QORCore::QORThreading2::UpdateDispatcher::Shutdown();
    }
    static void ResetAll() {
        PanelManager::ResetForTests();
        Helixor::GUI_Base::ResetForTests();
        QORCore::QORInput::LumoTouchModule::ResetForTests();
        engine::World::Instance().Reset();
        QORCore::QORThreading2::ExecutionManager::Reset();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        QORCore::Tick::Reset();
        QORCore::Tick::RemPauseMode(QORCore::Tick::GamePaused);
        engine::Time::Reset();
        engine::Time::UseManualClock(true);
        QORCore::GameNeighbours::dMaxDeltaTimePerFrame = static_cast<double>(kTick);
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::World::Instance().RunFrame(kFrame);
    }
    static std::int64_t Frame() { return engine::Time::frameCount(); }
    // Runs frames until the condition holds (at most `limit`); false when it never did.
    static bool FramesUntil(const std::function<bool()>& condition, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }
    // Runs `call` in the Last phase of the next frame and returns that frame's number.
    std::int64_t InNextFrame(std::function<void()> call) {
        const std::int64_t frame = Frame() + 1;
        driver->actions[frame].push_back(std::move(call));
        Frames(1);
        return frame;
    }

    void Record(const std::string& name, PanelConfig flags = PanelConfig::Blocking,
                Helixor::GUI_Base* screen = nullptr) {
        PanelManager::RegisterPanel(
            name,
            [this, name](PanelEvent e) {
                events.push_back({name, e, Frame()});
            },
            screen, engine::Color(0.0f, 0.0f, 0.0f, 1.0f), flags);
    }
    // Frame of the first event of that panel and kind at or after `from`, or -1.
    std::int64_t FirstEvent(const std::string& name, PanelEvent e, std::int64_t from = 0) const {
        for (const PanelLogEntry& entry : events)
            if (entry.panel == name && entry.event == e && entry.frame >= from) return entry.frame;
        return -1;
    }
    int CountEvents(const std::string& name, PanelEvent e) const {
        int n = 0;
        for (const PanelLogEntry& entry : events) n += entry.panel == name && entry.event == e ? 1 : 0;
        return n;
    }
    int Mentions(const std::string& text) const {
        int count = 0;
        for (const std::string& line : logLines) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    PanelDriver* driver = nullptr;
    std::vector<PanelLogEntry> events;
    std::vector<std::string> logLines;

private:
    engine::Log::Sink previousSink_;
    engine::Handle<engine::GameObject> driverObject_;
};

}  // namespace gui_test
