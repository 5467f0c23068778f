#pragma once
// AITimerGroup (AISetup::TimerGroup): a behaviour's four timers. The behaviour ticks only the life
// and action timers; the shield and healing timers are configured but never advanced. Difficulty
// ramps divide by AISetup's MEAN_MAX_LEVEL (20) and clamp, so they are flat beyond difficulty 20.
#include "helpers/values/time_value.h"

namespace Helixor {

struct AITimerGroup {
    QORHelpers::TimeValue lifeTimer;
    QORHelpers::TimeValue actionTimer;
    QORHelpers::TimeValue shieldTimer;
    QORHelpers::TimeValue healingTimer;

    // Life 100 s, action 1 s (speed 1 each); shield and healing never.
    static AITimerGroup Default();
    // Life infinite; action (actionEvent, speed 1); shield and healing never when their event is 0.
    // cooldownEvent is accepted and not used.
    void Init(float actionEvent, float shieldEvent, float healingEvent, float cooldownEvent);
    // Action timer (Lerp(1, 0.1, difficulty / 20), speed 1) from time 0.
    void Init_Wall(int difficulty);
    void Init_Turret(int difficulty);
    // (Lerp(5, 1, difficulty / 20), speed 1).
    void Setup_Shield(int difficulty);
    void Setup_Healing(int difficulty);
    // Every timer's current time and speed 0; event times kept.
    void Invalidate();
};

}  // namespace Helixor
