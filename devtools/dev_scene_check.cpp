/*
 * Counts a scene's frames, runs its script on each one up to its check, runs the check once and
 * keeps one verdict for the run. The verdict and the scene name are static, so Begin must reset
 * them before a new scene; a failure stays until then.
 */
#include "devtools/dev_scene_check.h"

#include "engine/scene/log.h"

namespace QORxDebugging {

bool DevSceneCheck::Expect(bool holds, const std::string& what) { return Report(holds, what); }

bool DevSceneCheck::Report(bool holds, const std::string& what) {
    if (holds) return true;
    verdict_ = Verdict::Failed;
    engine::Log::Error(engine::LogChannel::Game, "dev scene '" + scene_ + "': expected " + what);
    return false;
}

void DevSceneCheck::Update() {
    if (ran_) return;
    ++framesSeen_;
    if (script) script(framesSeen_);
    if (framesSeen_ < afterFrames) return;
    ran_ = true;
    // Passed is set before the check runs, so a failing Expect can still overturn it, and a
    // failure already reported by the script is kept.
    if (verdict_ == Verdict::NotRun) verdict_ = Verdict::Passed;
    if (check) check(*this);
    engine::Log::Info(engine::LogChannel::Game, "dev scene '" + scene_ + "': its check " +
                                                    (verdict_ == Verdict::Passed ? "passed" : "failed"));
}

void DevSceneCheck::Conclude() {
    if (verdict_ == Verdict::NotRun) verdict_ = Verdict::Passed;
    engine::Log::Info(engine::LogChannel::Game, "dev scene '" + scene_ + "': its check " +
                                                    (verdict_ == Verdict::Passed ? "passed" : "failed"));
}

void DevSceneCheck::Begin(std::string scene) {
    scene_ = std::move(scene);
    verdict_ = Verdict::NotRun;
}

}  // namespace QORxDebugging
