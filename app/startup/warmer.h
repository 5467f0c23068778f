#pragma once
// Warmer: the shape every warm-up component shares, the warmer's side of the logo intro's protocol.
// At start it raises CanStartLoadingNextLevel, then does its work at once or, with useCORoutine2, one
// frame later; after the work it raises CanAndroidLoadNextLevel, so the typing goes on. The work's
// main-thread CPU time is reported once under the warmer's name (WarmupRegistry). A work that throws
// is logged with the warmer's name and still raises the flag: a failed warm-up costs time later, never
// the start. A derived warmer implements warmerName and doWarming; it lives in the scene object of its
// template and does its work once. Main thread only.
#include <string_view>

#include "core/plain_behavior.h"
#include "engine/scene/routine.h"

namespace QORCore::QORWarmer {

class Warmer : public PlainBehavior {
public:
    bool useCORoutine2 = false;

    void Start() override;

protected:
    // The name the time is reported under (the warmer's class name).
    virtual std::string_view warmerName() const = 0;
    virtual void doWarming() = 0;
    // Does the work now: timed, guarded, then the done flag.
    void warmNow();

private:
    engine::Routine CoLazyWarm();
};

}  // namespace QORCore::QORWarmer
