#pragma once
// ScrollClouds: scrolls the logo's cloud picture. Each Update phase the picture's texture rectangle
// moves by the fixed frame time x (xSpeed, ySpeed) texture sizes (the texture repeats). Main thread.
#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/math/rect.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"

namespace QORCode::QORCompanyLogo {

class ScrollClouds : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    engine::Handle<engine::RawImage> cloudImage;
    float xSpeed = 1.0f;
    float ySpeed = 0.5f;
    engine::Rect origRect;

    void Start() override;
    void OnUpdate() override;
};

}  // namespace QORCode::QORCompanyLogo
