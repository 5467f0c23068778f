#pragma once
// A timed fade of a UI raw image's colour on the engine's tween runner: a tween of 0 to 1 over
// `time` seconds of game time (linear), setting the image's colour each step to the clamped
// interpolation from its colour at the start to the target, and calling `finished` at the end.
// The tween is started at once and returned so the caller can stop it.
//
// The image is any engine object with color() and SetColor(Color) (the UI's raw image). Without one
// nothing starts: one log line and an empty handle. An image destroyed while the tween runs is left
// alone. Main thread only.
#include <functional>

#include "engine/math/color.h"
#include "engine/scene/handle.h"
#include "engine/scene/log.h"
#include "engine/scene/tween_runner.h"
#include "engine/scene/world.h"

namespace QORHelpers::ExtensionsTween {

using nothing = std::function<void()>;

template <class RawImage>
engine::TweenHandle TweenRGBA(RawImage* ri, engine::Color targetRGBA, float time, nothing finished) {
    if (!engine::IsAlive(ri)) {
        engine::Log::Warning(engine::LogChannel::Helpers, "ExtensionsTween.TweenRGBA: no raw image to fade");
        return {};
    }
    const engine::Color startColor = ri->color();
    engine::Handle<RawImage> image = engine::HandleOf(*ri);
    return engine::World::Instance().tweens().To(
        0.0f, 1.0f, time, engine::TweenClock::Game,
        [image, startColor, targetRGBA](float value) {
            if (RawImage* alive = image.Get())
                alive->SetColor(engine::Color::Lerp(startColor, targetRGBA, value));
        },
        std::move(finished));
}

template <class RawImage>
engine::TweenHandle TweenRGBA(RawImage* ri, engine::Color targetRGBA, float time) {
    return TweenRGBA(ri, targetRGBA, time, nothing());
}

}  // namespace QORHelpers::ExtensionsTween
