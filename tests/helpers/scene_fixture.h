/*
 * Starts each test from a reset world and clock, then lets it build objects with Make and step
 * them with Frames. The world, the clock and the log sink are process-wide, so TearDown hands them
 * back for the next test. Traced components record their shutdown calls in a vector the test owns.
 */
#pragma once
// A clean engine world with a manual clock for each scene-helper test, and a component that writes
// the engine's calls into a shared trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace helpers_test {

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Instance().Reset();
        engine::Time::Reset();
        engine::Time::UseManualClock(true);
        previous_ = engine::Log::SetSink(
            [this](engine::LogLevel, engine::LogChannel, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        // The reset comes before the old sink returns, so lines written during the reset still
        // land in log.
        engine::World::Instance().Reset();
        engine::Log::SetSink(std::move(previous_));
        engine::Time::UseManualClock(false);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::World::Instance().RunFrame(1.0 / 60.0);
    }
    engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
        auto handle = engine::GameObject::Create(name);
        if (parent != nullptr) handle->transform().SetParent(&parent->transform(), false);
        return *handle;
    }

    std::vector<std::string> log;

private:
    engine::Log::Sink previous_;
};

class Traced : public engine::Component {
public:
    // The trace is held by raw pointer, so the vector must outlive the component and its last
    // callback.
    Traced(std::vector<std::string>* trace, std::string label) : trace_(trace), label_(std::move(label)) {}
    void OnDisable() override { trace_->push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { trace_->push_back(label_ + ".OnDestroy"); }

private:
    std::vector<std::string>* trace_;
    std::string label_;
};

}  // namespace helpers_test
