/*
 * Both components pass their own time to Advance, which grows it and folds it into a 0 to 1 weight
 * for the lerp.
 */
#include "uikit/animations/ping_pong.h"

#include "core/lerpers.h"
#include "engine/math/mathf.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace QORAnimation {

namespace {
float Advance(float& time, float speed) {
    time += engine::Time::deltaTime() * speed * 0.04f;
    return QORMaths::Lerpers::PingPong(time, 1.0f);
}
}  // namespace

void PiingPongScaler::Start() { rtform = &transform(); }

void PiingPongScaler::Update() {
    const float w = Advance(time, speed);
    // Time has already advanced here, so the wave keeps its phase even while there is no transform
    // to scale.
    if (rtform == nullptr) return;
    const float s = engine::Mathf::LerpUnclamped(pingPongRange.x, pingPongRange.y, w);
    rtform->SetLocalScale(engine::Vector3(s, s, s));
}

void PingPongMover::Update() {
    const float w = Advance(time, speed);
    transform().SetLocalPosition(engine::Vector3::LerpUnclamped(startPosition, endPosition, w));
}

}  // namespace QORAnimation
