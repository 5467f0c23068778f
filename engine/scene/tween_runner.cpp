/*
 * Runs timed value changes: each tween gathers time from its clock, turns it into progress and
 * hands the eased value to a callback. To builds the easing curve once and files the tween; Step
 * advances the tweens and evaluates those curves. Ending a tween only sets its dead flag, and
 * Compact later removes the flagged ones. While Step walks tweens_, stepping_ sends new tweens to
 * added_ and puts off removal, so callbacks can start or kill tweens without moving the one being
 * run.
 */
#include "engine/scene/tween_runner.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/scene/tweeny_include.h"

namespace engine {
namespace {

template <class Easing>
std::function<float(float)> Curve(Easing easing, float from, float to) {
    // Built once per tween (tweeny keeps its points in a vector); the tween's own duration does not
    // matter because progress comes from our clock.
    auto tween = tweeny::from(from).to(to).during(1000u).via(easing);
    // The lambda holds its own copy of the tween, so the curve outlives this call. Peeking reads
    // the value at a fraction without advancing the tween.
    return [tween](float progress) { return tween.peek(progress); };
}

// Builds a curve for a single reading and drops it; a running tween keeps its curve instead.
template <class Easing>
float Peek(Easing easing, float from, float to, float progress) {
    return Curve(easing, from, to)(progress);
}

std::function<float(float)> MakeCurve(TweenEase ease, float from, float to) {
    using E = tweeny::easing;
    // Each tweeny easing is a type of its own, so the runtime value must be mapped to one by hand;
    // std::function gives the results a common type.
    switch (ease) {
        case TweenEase::Linear:
            return Curve(E::linear, from, to);
        case TweenEase::QuadIn:
            return Curve(E::quadraticIn, from, to);
        case TweenEase::QuadOut:
            return Curve(E::quadraticOut, from, to);
        case TweenEase::QuadInOut:
            return Curve(E::quadraticInOut, from, to);
        case TweenEase::CubicIn:
            return Curve(E::cubicIn, from, to);
        case TweenEase::CubicOut:
            return Curve(E::cubicOut, from, to);
        case TweenEase::CubicInOut:
            return Curve(E::cubicInOut, from, to);
        case TweenEase::SineIn:
            return Curve(E::sinusoidalIn, from, to);
        case TweenEase::SineOut:
            return Curve(E::sinusoidalOut, from, to);
        case TweenEase::SineInOut:
            return Curve(E::sinusoidalInOut, from, to);
        case TweenEase::ExpoIn:
            return Curve(E::exponentialIn, from, to);
        case TweenEase::ExpoOut:
            return Curve(E::exponentialOut, from, to);
        case TweenEase::ExpoInOut:
            return Curve(E::exponentialInOut, from, to);
    }
    // A value outside the enumerators falls back to linear here, while EvaluateEase answers with
    // the end value.
    return Curve(E::linear, from, to);
}

}  // namespace

float EvaluateEase(TweenEase ease, float from, float to, float progress) {
    // Linear from 10 to 20 gives 12.5 at progress 0.25, and 20 at 1.5 because that is clamped to
    // 1.
    progress = std::clamp(progress, 0.0f, 1.0f);
    using E = tweeny::easing;
    switch (ease) {
        case TweenEase::Linear:
            return Peek(E::linear, from, to, progress);
        case TweenEase::QuadIn:
            return Peek(E::quadraticIn, from, to, progress);
        case TweenEase::QuadOut:
            return Peek(E::quadraticOut, from, to, progress);
        case TweenEase::QuadInOut:
            return Peek(E::quadraticInOut, from, to, progress);
        case TweenEase::CubicIn:
            return Peek(E::cubicIn, from, to, progress);
        case TweenEase::CubicOut:
            return Peek(E::cubicOut, from, to, progress);
        case TweenEase::CubicInOut:
            return Peek(E::cubicInOut, from, to, progress);
        case TweenEase::SineIn:
            return Peek(E::sinusoidalIn, from, to, progress);
        case TweenEase::SineOut:
            return Peek(E::sinusoidalOut, from, to, progress);
        case TweenEase::SineInOut:
            return Peek(E::sinusoidalInOut, from, to, progress);
        case TweenEase::ExpoIn:
            return Peek(E::exponentialIn, from, to, progress);
        case TweenEase::ExpoOut:
            return Peek(E::exponentialOut, from, to, progress);
        case TweenEase::ExpoInOut:
            return Peek(E::exponentialInOut, from, to, progress);
    }
    return to;
}

TweenRunner::TweenRunner() {
    tweens_.reserve(64);
    added_.reserve(16);
}

TweenHandle TweenRunner::To(float from, float to, float seconds, TweenClock clock,
                            std::function<void(float)> onValue, std::function<void()> onComplete,
                            TweenEase ease) {
    Tween tween;
    tween.id = nextId_++;
    tween.from = from;
    tween.to = to;
    // Zero, negative and NaN lengths become 0, so the first Step finishes the tween before it
    // could divide by the duration.
    tween.duration = seconds > 0.0f ? seconds : 0.0;
    tween.clock = clock;
    tween.ease = ease;
    tween.onValue = std::move(onValue);
    tween.onComplete = std::move(onComplete);
    tween.curve = MakeCurve(ease, from, to);
    const std::uint64_t id = tween.id;
    (stepping_ ? added_ : tweens_).push_back(std::move(tween));
    return TweenHandle{id};
}

// Marked dead before the callbacks, so a Kill of the same handle from inside them cannot finish it
// twice. The exact end value is passed, not the curve's result.
void TweenRunner::Finish(Tween& tween) {
    tween.dead = true;
    if (tween.onValue) tween.onValue(tween.to);
    if (tween.onComplete) tween.onComplete();
}

void TweenRunner::Kill(TweenHandle handle, bool complete) {
    // A tween started during the current step is still in added_, so both lists are searched.
    for (auto* list : {&tweens_, &added_}) {
        for (Tween& tween : *list) {
            if (tween.id != handle.id || tween.dead) continue;
            if (complete) {
                Finish(tween);
            } else {
                tween.dead = true;
            }
        }
    }
    if (!stepping_) Compact();
}

bool TweenRunner::IsRunning(TweenHandle handle) const {
    for (const auto* list : {&tweens_, &added_}) {
        for (const Tween& tween : *list) {
            // A finished tween already reads as not running inside its own onComplete.
            if (tween.id == handle.id) return !tween.dead;
        }
    }
    return false;
}

void TweenRunner::Step() {
    stepping_ = true;
    for (Tween& tween : tweens_) {
        // An earlier callback in this same walk may have killed it.
        if (tween.dead) continue;
        tween.elapsed += tween.clock == TweenClock::Realtime ? Time::unscaledDeltaTimeAsDouble()
                                                             : static_cast<double>(Time::deltaTime());
        // With a duration of 0.5 and steps of 0.2, progress is about 0.4, then 0.8; the third step
        // passes the end and finishes.
        if (tween.elapsed >= tween.duration) {
            Finish(tween);
            continue;
        }
        const float progress = static_cast<float>(tween.elapsed / tween.duration);
        if (tween.onValue) tween.onValue(tween.curve(progress));
    }
    stepping_ = false;
    // Tweens started by callbacks join the list here and first advance in the next Step.
    Compact();
}

void TweenRunner::Compact() {
    std::erase_if(tweens_, [](const Tween& tween) { return tween.dead; });
    // Joins survivors in starting order; a tween both started and killed within one step is
    // dropped.
    for (Tween& tween : added_) {
        if (!tween.dead) tweens_.push_back(std::move(tween));
    }
    added_.clear();
}

// Stops everything without calling onValue or onComplete. During a step, the flags make the walk
// skip the remaining tweens.
void TweenRunner::Clear() {
    for (Tween& tween : tweens_) tween.dead = true;
    for (Tween& tween : added_) tween.dead = true;
    if (!stepping_) Compact();
}

std::size_t TweenRunner::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.dead; }) +
        std::count_if(added_.begin(), added_.end(), [](const Tween& t) { return !t.dead; }));
}

}  // namespace engine
