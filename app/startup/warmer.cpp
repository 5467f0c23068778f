/*
 * Runs a warmer's work between two static flags of LogoController, either inside Start or from a
 * routine one frame later. Both ways go through warmNow, which times the work, logs a failure and
 * then raises the second flag.
 */
#include "app/startup/warmer.h"

#include <time.h>

#include <exception>
#include <string>

#include "app/startup/logo_controller.h"
#include "app/startup/warmup_registry.h"
#include "engine/scene/log.h"

namespace QORCore::QORWarmer {

using QORCode::QORCompanyLogo::LogoController;

namespace {
// Time this thread spends blocked, and work done on other threads, is not counted.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}
}  // namespace

void Warmer::Start() {
    LogoController::CanStartLoadingNextLevel = true;
    if (useCORoutine2) {
        StartRoutine(CoLazyWarm());
    } else {
        warmNow();
    }
}

engine::Routine Warmer::CoLazyWarm() {
    co_yield engine::NextFrame();
    warmNow();
    StopAllRoutines();
}

void Warmer::warmNow() {
    const double started = ThreadCpuMilliseconds();
    try {
        doWarming();
    } catch (const std::exception& e) {
        engine::Log::Error(engine::LogChannel::Game,
                           std::string(warmerName()) + ": the warm-up failed: " + e.what());
    } catch (...) {
        engine::Log::Error(engine::LogChannel::Game, std::string(warmerName()) + ": the warm-up failed");
    }
    // Reached after a throw as well, since both handlers swallow it; the time then runs up to the
    // failure and includes logging it.
    WarmupRegistry::ReportTime(warmerName(), ThreadCpuMilliseconds() - started);
    LogoController::CanAndroidLoadNextLevel = true;
}

}  // namespace QORCore::QORWarmer
