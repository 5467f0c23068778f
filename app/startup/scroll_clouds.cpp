/*
 * Keeps its own copy of the picture's texture rectangle, taken in Start, shifts it on each update
 * and writes it back whole.
 */
#include "app/startup/scroll_clouds.h"

#include "app/startup/device_info.h"

namespace QORCode::QORCompanyLogo {

void ScrollClouds::Start() {
    if (cloudImage) origRect = cloudImage->uvRect();
}

void ScrollClouds::OnUpdate() {
    if (!cloudImage) return;
    origRect.x += QORCore::DeviceInfo::fFrameTimeForFPS * xSpeed;
    origRect.y += QORCore::DeviceInfo::fFrameTimeForFPS * ySpeed;
    cloudImage->SetUVRect(origRect);
}

}  // namespace QORCode::QORCompanyLogo
