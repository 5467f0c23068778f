#include "app/startup/star_extruder.h"

#include "core/tick.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"

namespace QORCode::QORCompanyLogo {

void StarExtruder::ResetForTests() {
    isFadingOut = false;
    HasFinished = false;
    _instance = {};
}

void StarExtruder::OnEnable() { _instance = engine::HandleOf(*this); }

void StarExtruder::OnDisable() {
    if (_instance.Get() == this) _instance = {};
}

void StarExtruder::DoAnimateOutNow() {
    StarExtruder* extruder = instance();
    if (isFadingOut || extruder == nullptr) {
        HasFinished = true;
        return;
    }
    isFadingOut = true;
    extruder->StartRoutine(extruder->CoTimer());
}

engine::Routine StarExtruder::CoTimer() {
    float speed = 0.0f;
    while (camTForm && camTForm->transform().localPosition().z < 0.0f) {
        const float tick = QORCore::Tick::fDeltaUnpausedTick();
        engine::Vector3 at = camTForm->transform().localPosition();
        at.z += speed * tick;
        camTForm->transform().SetLocalPosition(at);
        speed += flyOutSpeedUp * tick;
        co_yield engine::NextFrame();
    }
    if (!sceneNameToUnload.empty()) engine::SceneManager::UnloadSceneAsync(sceneNameToUnload);
    HasFinished = true;
}

}  // namespace QORCode::QORCompanyLogo
