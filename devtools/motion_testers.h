#pragma once
// Motion testers: small components that keep an object moving so that rendering, layout and pausing
// can be watched. CameraSway swings its object about the vertical axis; the button-background scroller
// waves a rectangle sideways or turns it (each with a random phase, so neighbours move out of step);
// debug_SimpleRotator turns on real time, so it keeps turning while the game is paused, and
// debugGamePauseRotator on the game's time, which stops with the game; debug_ViewportPingPong wanders
// through a camera's view volume, half a screen beyond each side.
#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/rect_transform.h"

namespace QORxDebugging {

class CameraSway : public engine::Component {
public:
    float speed = 5.0f;
    float magnitude = 50.0f;  // degrees
    float t = 0.0f;
    engine::Quaternion origRot;

    void Start() override;
    void Update() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class debug_ButtonBackgroundScroller : public QORCore::LumoBehavior,
                                       public QORCore::ILumoUpdate_UpdateSingle {
public:
    enum class ButtonWaveDirection : int { Horizontal = 0, Vertical = 1, Rotating = 2 };

    float magnitude = 28.0f;
    float speed = 0.6f;
    ButtonWaveDirection waveMode = ButtonWaveDirection::Horizontal;
    engine::Handle<engine::RectTransform> me;
    engine::Vector3 origPos;  // the anchored position (and local z) for a rectangle
    engine::Quaternion origRot;
    float randomPhase = 0.0f;
    float tim = 0.0f;

    void Start() override;
    // Vertical moves nothing.
    void OnUpdate() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class debug_SimpleRotator : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    engine::Vector3 angles{1.13f, 2.2f, 2.89f};
    void OnUpdate() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class debugGamePauseRotator : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    engine::Vector3 angles{1.13f, 2.2f, 2.89f};
    void OnUpdate() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class debug_ViewportPingPong : public engine::Component {
public:
    enum class PingPongMode : int { SmoothAtEdges = 0, SmoothAtCenter = 1 };

    engine::Handle<engine::Camera> refCamera;
    PingPongMode pingPongMode = PingPongMode::SmoothAtEdges;  // read by no operation
    engine::Vector2 horizontalRange{-0.5f, 1.5f};
    float horzSpeed = 0.8f;
    engine::Vector2 verticalRange{-0.5f, 1.5f};
    float vertSpeed = 0.7f;
    engine::Vector2 zRange{0.03f, 0.5f};
    float zSpeed = 0.4f;
    float zDistanceInCameraRange = 0.0f;  // read by no operation
    float timer = 0.0f;

    // The viewport point (x, y) and the distance z in front of the camera at that time.
    engine::Vector3 ViewportAt(float time) const;
    void Update() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace QORxDebugging
