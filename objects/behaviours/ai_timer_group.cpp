/*
 * Fills a behaviour's timers, either from fixed event times or from a difficulty ramp that
 * shortens the wait as difficulty rises.
 */
#include "objects/behaviours/ai_timer_group.h"

#include "engine/math/mathf.h"

namespace Helixor {
namespace {

using QORHelpers::TimeValue;

constexpr float kMeanMaxLevel = 20.0f;

// Difficulty 10 is halfway: Ramp(1, 0.1, 10) gives 0.55 and Ramp(5, 1, 10) gives 3.
float Ramp(float atZero, float atFull, int difficulty) {
    return engine::Mathf::Lerp(atZero, atFull, static_cast<float>(difficulty) / kMeanMaxLevel);
}

}  // namespace

AITimerGroup AITimerGroup::Default() {
    AITimerGroup g;
    g.lifeTimer = TimeValue::LifeInfinite();
    g.actionTimer = TimeValue::OneSecond();
    g.shieldTimer = TimeValue::Never();
    g.healingTimer = TimeValue::Never();
    return g;
}

// Replaces all four timers, so a shield or healing ramp has to be set up after this call. An
// actionEvent of 0 gets no special treatment, unlike the shield and healing events.
void AITimerGroup::Init(float actionEvent, float shieldEvent, float healingEvent, float /*cooldownEvent*/) {
    lifeTimer = TimeValue::LifeInfinite();
    actionTimer = TimeValue(actionEvent, 1.0f);
    shieldTimer = shieldEvent == 0.0f ? TimeValue::Never() : TimeValue(shieldEvent, 1.0f);
    healingTimer = healingEvent == 0.0f ? TimeValue::Never() : TimeValue(healingEvent, 1.0f);
}

void AITimerGroup::Init_Wall(int difficulty) { actionTimer = TimeValue(Ramp(1.0f, 0.1f, difficulty), 1.0f); }

// Touches the action timer alone; the other three keep their earlier settings.
void AITimerGroup::Init_Turret(int difficulty) {
    actionTimer = TimeValue(Ramp(1.0f, 0.1f, difficulty), 1.0f);
}

void AITimerGroup::Setup_Shield(int difficulty) {
    shieldTimer = TimeValue(Ramp(5.0f, 1.0f, difficulty), 1.0f);
}

void AITimerGroup::Setup_Healing(int difficulty) {
    healingTimer = TimeValue(Ramp(5.0f, 1.0f, difficulty), 1.0f);
}

void AITimerGroup::Invalidate() {
    lifeTimer.Invalidate();
    actionTimer.Invalidate();
    shieldTimer.Invalidate();
    healingTimer.Invalidate();
}

}  // namespace Helixor
