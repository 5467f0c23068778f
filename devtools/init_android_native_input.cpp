/*
 * Sets the frame pacing in Awake and brings up native touch input in Start, while messages from
 * the plugin are dropped.
 */
#include "devtools/init_android_native_input.h"

#include "engine/platform/application.h"
#include "engine/scene/log.h"
#include "input/android_native_input.h"

namespace QORxDebugging {

void InitAndroidNativeInput::Awake() {
    engine::Application::SetVSyncCount(0);
    engine::Application::SetMaxQueuedFrames(0);
    engine::Application::SetTargetFrameRate(fps);
}

void InitAndroidNativeInput::Start() {
    engine::Log::Error(engine::LogChannel::Game, "-------START-------");
    if (!useNativeInput) return;
    // Init runs before Enable; with useNativeInput off neither runs and Start ends after its log
    // line.
    QORCore::QORInput::AndroidNativeInput::Init();
    QORCore::QORInput::AndroidNativeInput::Enable();
}

void InitAndroidNativeInput::OnMsgFromPlugin(const std::string&) {}
void InitAndroidNativeInput::OnMsgFromPlugin(int) {}

}  // namespace QORxDebugging
