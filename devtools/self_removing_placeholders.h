#pragma once
// Two frame-rate displays that are gone from this build: placed in a scene, each destroys its own
// object at start.
#include "core/lumo_behavior.h"
#include "engine/scene/component.h"

namespace QORxDebugging {

class Framerate : public QORCore::LumoBehavior {
public:
    void Start() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class FrameTimer_Renderer : public engine::Component {
public:
    void Start() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace QORxDebugging
