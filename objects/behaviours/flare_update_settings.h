#pragma once
// FlareUpdateSettings: the request record a flare caller owns and refills every frame it wants its flare
// group to show (FlareGroups::GetIDOrUpdate): which template, where the light is, and the group's scale,
// turn, brightness and camera-facing factor. Plain data; the same record serves the volume lasers, the
// level objects' behaviours and the full-screen burn. It sits with the behaviours, the lowest of its
// users; its two camera helpers take the camera to project with, which callers above the flares give
// (the flares' view camera, Flares::FlareManager::ViewCam). Main thread only.
#include <string>

#include "engine/math/vector3.h"
#include "helpers/engine/color_set.h"

namespace engine {
class Camera;
}

namespace Helixor::Flares {

struct FlareUpdateSettings {
    std::string groupTypeName;
    float overrideTime_ZERO_Autoanim_NOT_IMPLEMENTED = 0.0f;  // carried and copied; nothing reads it
    // The colour of every element that has no colour of its own.
    QORHelpers::ColorSet overrideColor_maybe_not_used = QORHelpers::ColorSet::Brown;
    engine::Vector3 wpos{0.0f, 0.0f, 0.0f};  // the light's world position
    float groupGlobalScale = 0.0f;
    float groupAngleOffset = 0.0f;  // degrees, added to every element's angle
    float groupBrightness = 0.0f;
    // 1 means no fading by direction (CalcDot gives the factor of a light that has a direction).
    float camDirectionDotForFading_ONE_No_Fading = 0.0f;

    // Copies all eight fields (the name is short enough never to allocate).
    void CopyTo(FlareUpdateSettings& to) const { to = *this; }
    // The view camera's viewport point of wpos; the viewport centre at depth 0 without a view camera.
    engine::Vector3 CalcVPos(const engine::Camera* viewCam) const;
    // dot(normalise(view camera position - pos), dir); 1 (no fading) without a view camera.
    static float CalcDot(engine::Vector3 pos, engine::Vector3 dir, const engine::Camera* viewCam);
};

}  // namespace Helixor::Flares
