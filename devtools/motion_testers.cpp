/*
 * Each component turns a clock into a pose once per update. The swaying and waving ones store the
 * rest pose in Start and build every new pose from it, so rounding does not add up, but Start has
 * to run first. The two rotators multiply a small turn onto the current rotation instead, so they
 * need no rest pose and keep turns made by other code. The viewport wanderer computes its whole
 * position anew from its timer and a camera.
 */
#include "devtools/motion_testers.h"

#include <algorithm>
#include <cmath>

#include "core/lerpers.h"
#include "core/tick.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace QORxDebugging {

using QORMaths::Lerpers;

void CameraSway::Start() { origRot = transform().localRotation(); }

void CameraSway::Update() {
    t += QORCore::Tick::deltaTimeUnscaled();
    transform().SetLocalRotation(origRot *
                                 engine::Quaternion::Euler(0.0f, std::sin(t * speed) * magnitude, 0.0f));
}

void debug_ButtonBackgroundScroller::Start() {
    me = engine::Handle<engine::RectTransform>::From(dynamic_cast<engine::RectTransform*>(&transform()));
    origPos = transform().localPosition();
    // A rectangle is placed by its layout from its anchored position, which may not have reached its
    // local position yet at start: the wave moves the anchored position instead.
    if (const engine::RectTransform* rect = me.Get())
        origPos = {rect->anchoredPosition().x, rect->anchoredPosition().y, origPos.z};
    origRot = transform().localRotation();
    randomPhase = engine::Random::Range(0.0f, 1000.0f);
}

void debug_ButtonBackgroundScroller::OnUpdate() {
    tim += QORCore::Tick::deltaTimeUnscaled();
    // The phase is in seconds, since it is added before the speed is applied. At speed 0.6 one
    // wave takes 2 pi / 0.6, about 10.5 s, and w runs from -28 to 28: position units when sliding,
    // degrees when turning.
    const float w = std::cos((tim + randomPhase) * speed) * magnitude;
    switch (waveMode) {
        case ButtonWaveDirection::Horizontal:
            if (engine::RectTransform* rect = me.Get()) {
                rect->SetAnchoredPosition({origPos.x + w, origPos.y});
            } else {
                transform().SetLocalPosition(origPos + engine::Vector3(w, 0.0f, 0.0f));
            }
            break;
        case ButtonWaveDirection::Rotating:
            transform().SetLocalRotation(origRot * engine::Quaternion::Euler(0.0f, 0.0f, w));
            break;
        case ButtonWaveDirection::Vertical:
            break;
    }
}

void debug_SimpleRotator::OnUpdate() {
    // The factor 10 makes each angle a tenth of its rate: 2.2 about y is 22 degrees a second at
    // any frame rate.
    const engine::Vector3 turn = angles * (10.0f * QORCore::Tick::deltaTimeUnscaled());
    transform().SetLocalRotation(transform().localRotation() * engine::Quaternion::Euler(turn));
}

void debugGamePauseRotator::OnUpdate() {
    const engine::Vector3 turn = angles * (10.0f * QORCore::Tick::fDeltaGameTick());
    transform().SetLocalRotation(transform().localRotation() * engine::Quaternion::Euler(turn));
}

engine::Vector3 debug_ViewportPingPong::ViewportAt(float time) const {
    const float x = Lerpers::LinearRemap2OtherRange(std::cos(time * horzSpeed), -1.0f, 1.0f,
                                                    horizontalRange.x, horizontalRange.y);
    const float y = Lerpers::LinearRemap2OtherRange(std::cos(time * vertSpeed), -1.0f, 1.0f, verticalRange.x,
                                                    verticalRange.y);
    const float f = Lerpers::LinearRemap2OtherRange(std::cos(time * zSpeed), -1.0f, 1.0f, zRange.x, zRange.y);
    const engine::Camera* camera = refCamera.Get();
    // Stays 0.1 inside both clip planes. With planes at 0.3 and 1000 and f = 0.5, z = 0.4 + 999.5
    // * 0.5 = 500.15; with no camera both ends are 0.1, and so is z.
    const float nearZ = camera != nullptr ? camera->nearClipPlane + 0.1f : 0.1f;
    const float farZ = camera != nullptr ? camera->farClipPlane - 0.1f : 0.1f;
    const float z = nearZ + (farZ - nearZ) * std::clamp(f, 0.0f, 1.0f);
    return {x, y, z};
}

void debug_ViewportPingPong::Update() {
    // Counted before the camera test, so a camera set later finds the path already under way.
    timer += engine::Time::deltaTime();
    const engine::Camera* camera = refCamera.Get();
    if (camera == nullptr) return;
    transform().SetPosition(camera->ViewportToWorldPoint(ViewportAt(timer)));
}

}  // namespace QORxDebugging
