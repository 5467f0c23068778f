#pragma once
// A clean World, frame loop and game clock for the rendering tests that run whole frames (phased
// components, frame-delayed calls, scene objects), with the renderer's periphery forgotten in between.
// No graphics device: cameras, materials and textures are plain engine objects here.
#include <gtest/gtest.h>

#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/jobs/update_dispatcher.h"
#include "core/tick.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "tests/render/fixture_data.h"
#include "tests/support/log_capture.h"

namespace render_test {

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override {
        ResetAll();
        engine::Time::UseManualClock(false);
        QORCore::QORThreading2::UpdateDispatcher::Shutdown();
    }
    static void ResetAll() {
        ResetRendering();
        QORCore::QORThreading2::ExecutionManager::Reset();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        QORCore::Tick::Reset();
        engine::Time::Reset();
        engine::Time::UseManualClock(true);
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::World::Instance().RunFrame(1.0 / 60.0);
    }
    static std::int64_t Frame() { return engine::Time::frameCount(); }

    helixor::testing::LogCapture logs;
};

}  // namespace render_test
