/*
 * Gives scene tests an emptied world, a manually stepped clock and a captured log. SetUp resets
 * the engine's global state and redirects log lines into a list; the test builds objects and steps
 * frames; TearDown empties the world and puts the log and clock back. A Tracer attached to an
 * object appends its handler calls to a list supplied by the test, so call order can be compared
 * as text.
 */
#pragma once
// A clean World and a manual clock for each scene test, and a component that writes what the engine
// calls on it into a shared trace.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace scene_test {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Instance().Reset();
        engine::Time::Reset();
        engine::Time::UseManualClock(true);
        engine::Log::ResetOnce();
        // The sink captures this fixture, so it must be taken out again before the fixture is
        // destroyed.
        previousSink_ = engine::Log::SetSink([this](engine::LogLevel, engine::LogChannel,
                                                    std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override {
        // Reset comes before the sink is restored, so lines logged while objects are torn down
        // still land in logLines.
        engine::World::Instance().Reset();
        engine::Log::SetSink(std::move(previousSink_));
        engine::Time::UseManualClock(false);
    }
    void Frames(int count, double step = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) engine::World::Instance().RunFrame(step);
    }
    engine::World& world() { return engine::World::Instance(); }

    std::vector<std::string> logLines;

private:
    engine::Log::Sink previousSink_;
};

// Writes "<name>.<handler>" for every handler the engine calls.
class Tracer : public engine::Component {
public:
    // The trace is borrowed: it must be non-null and outlive the component, because the handlers
    // write through it unchecked.
    Tracer(std::vector<std::string>* trace, std::string label) : trace_(trace), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    void Note(const std::string& what) { trace_->push_back(label_ + "." + what); }
    const std::string& label() const { return label_; }
    std::function<void(Tracer&)> onStart;
    std::function<void(Tracer&)> onUpdate;

private:
    std::vector<std::string>* trace_;
    std::string label_;
};

}  // namespace scene_test
