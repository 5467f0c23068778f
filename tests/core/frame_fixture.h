#pragma once
// A clean frame loop, game clock and engine world for each test.
#include <gtest/gtest.h>

#include "core/execution_manager.h"
#include "core/execution_order_pre.h"
#include "core/jobs/update_dispatcher.h"
#include "core/tick.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override {
        ResetAll();
        QORCore::QORThreading2::UpdateDispatcher::Shutdown();
    }
    static void ResetAll() {
        engine::World::Instance().Reset();
        QORCore::QORThreading2::ExecutionManager::Reset();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        QORCore::Tick::Reset();
        engine::Time::Reset();
        engine::Time::UseManualClock(true);
    }
    static void Step() { QORCore::QORThreading2::ExecutionManager::StartUpdatorForThisFrame(); }
};
