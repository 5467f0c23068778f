#pragma once
// UpdateAudioListener: moves the one audio listener to this component's object every frame (the Late
// phase), while a listener exists; it never makes one. Which object carries it is the scene's choice.
// Sources play unspatialised here, so this keeps the listener where the scene expects it rather than
// changing what is heard. Main thread only.
#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"

namespace QORAudio {

class UpdateAudioListener : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_LateSingle {
public:
    void OnLateUpdate() override;
};

}  // namespace QORAudio
