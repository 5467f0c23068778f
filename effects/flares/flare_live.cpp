/*
 * Carries one visible flare from request to screen: updateThisFrame stores the targets and marks
 * the flare as wanted, and the tick moves the brightness towards its target, borrows a mesh while
 * it is bright enough to show, and places it. The tick ends by marking the flare as dying, so it
 * counts as wanted in the next tick only if another request comes first. The mesh is held only
 * while visible, and recycle gives it back along with the rest of the state.
 */
#include "effects/flares/flare_live.h"

#include "core/qor_mathf.h"
#include "effects/flares/flare_manager.h"
#include "effects/flares/flare_mesh.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "render/lumo_material.h"

namespace Helixor::Flares {

// The direction is fixed here by comparing with the current brightness, so curBrightness must not
// be changed elsewhere without calling this again. From 0.2 to a target of 0.8 it is 1; at
// equality it is 0 and the tick leaves the brightness alone.
void FlareLive::targetBrightness(float value) {
    _targetBrightness = value;
    fadeDirection = value > curBrightness ? 1.0f : (value < curBrightness ? -1.0f : 0.0f);
}

void FlareLive::updateThisFrame(engine::Vector3 wpos, float scale, float angleDeg, float brightness,
                                engine::Vector2 vignet, int frameNumber) {
    lastKnownWPos = wpos;
    targetScale = scale;
    flareAngleDeg = angleDeg;
    targetBrightness(brightness);
    vignetPower = engine::Vector4(vignet.x, vignet.y, 0.0f, 0.0f);
    isGoingToDie = false;
    lastFrameUpdated = frameNumber;
}

void FlareLive::updateTick_LiveFlare(float tick) {
    using QORCore::QORMathf;
    if (killMode == KillMode::Immediate) {
        curBrightness = _targetBrightness;
    } else if (fadeDirection > 0.0f) {
        // The clamp stops the fade exactly at the target: from 0.5 with speed 4 and a tick of 0.1
        // the sum is 0.9, which a target of 0.8 cuts to 0.8.
        curBrightness = QORMathf::Clamp(curBrightness + fadeInSpeed * tick, 0.0f, _targetBrightness);
    } else if (fadeDirection < 0.0f) {
        // Kept as it is: a fade never ends above 1, even below a target above 1.
        curBrightness = QORMathf::Clamp(curBrightness - fadeOutSpeed * tick, _targetBrightness, 1.0f);
    }

    if (curBrightness > FlareManager::MINIMUM_BRIGHTNESS_TO_SHOW) {
        // Counted before a mesh is sought, so the flare adds to the global power even if no mesh
        // can be made.
        if (brightnessEffectMode == BrightnessMode::HDRFlare)
            FlareManager::AddGlobalBrightness(curBrightness);
        // An object destroyed from outside (its scene went) is given up for a fresh one.
        if (flareMesh != nullptr && (!flareMesh->myGO || !flareMesh->umesh)) {
            flareMesh->Recycle();
            flareMesh = nullptr;
        }
        if (flareMesh == nullptr) {
            const bool bright = brightnessEffectMode == BrightnessMode::SuperBright;
            FlareMesh* taken = FlareMesh::NewFlare(bright);
            if (taken->CreateMesh(FlareManager::rootScreenEffectLayer(), refName, bright, color,
                                  lightingType)) {
                flareMesh = taken;
            } else {
                // The failed mesh goes back and flareMesh stays null, so the next tick tries again
                // while the flare is still bright enough.
                taken->Recycle();
            }
        }
        if (flareMesh != nullptr) {
            engine::Transform& t = flareMesh->myGO->transform();
            t.SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, flareAngleDeg));
            t.SetLocalScale(engine::Vector3(targetScale, targetScale, targetScale));
            // A dying flare keeps its last placement on the screen unless its mode is
            // KeepWorldPos, which goes on projecting the last known world point as the camera
            // moves.
            if (!isGoingToDie || killMode == KillMode::KeepWorldPos) {
                if (const engine::Camera* camera = FlareManager::ViewCam()) {
                    flareMesh->updateViewportPos4WorldPos(*camera, lastKnownWPos);
                } else {
                    engine::Log::WarningOnce(engine::LogChannel::Render,
                                             "FlareManager: no view camera; flares are not placed");
                }
            }
            QORMesh::EngineMesh& mesh = flareMesh->umesh->mesh();
            if (!mesh.ClonedMaterials().empty()) {
                mesh.TrySetValue(QORRendering::LumoMaterial::Property_LightingScale, curBrightness);
                mesh.TrySetValue(QORRendering::LumoMaterial::Property_FlareVignet, vignetPower);
            }
        }
    } else if (flareMesh != nullptr) {
        flareMesh->Recycle();
        flareMesh = nullptr;
    }
    // Must come after the placement test above, which reads the value left by this frame's
    // request.
    isGoingToDie = true;
}

// Puts the flare back to a neutral state for its next use. A new field that a later use could read
// must be reset here too, or it would carry over from the previous flare.
void FlareLive::recycle() {
    if (flareMesh != nullptr) {
        flareMesh->Recycle();
        flareMesh = nullptr;
    }
    refName.clear();
    color = QORHelpers::ColorSet::Brown;
    lightingType = QORRendering::LightningCurveType::Laser1;
    lastFrameUpdated = 0;
    lastKnownWPos = engine::Vector3::zero();
    flareAngleDeg = 0.0f;
    killMode = KillMode::Immediate;
    brightnessEffectMode = BrightnessMode::EffectOnly;
    isGoingToDie = true;
    curBrightness = 0.0f;
    vignetPower = engine::Vector4(13.0f, 0.5f, 0.0f, 0.0f);
    targetScale = 1.0f;
    _targetBrightness = 0.0f;
    fadeDirection = 0.0f;
    fadeInSpeed = GlobalFadeInSpeed;
    fadeOutSpeed = GlobalFadeOutSpeed;
    released = false;
}

}  // namespace Helixor::Flares
