#include "core/game_hooks.h"

#include <chrono>

#include "core/qor_engine.h"
#include "engine/math/vector3.h"
#include "engine/ui/text/text.h"

namespace QORCore {

namespace {
engine::Handle<engine::GameObject> clearCameraObject;
engine::Handle<engine::GameObject> audioListenerObject;
bool clearCameraAsked = false;
bool audioListenerAsked = false;
}  // namespace

void game_hooks_defaults::EnsureClearCamera() {
    if (clearCameraAsked && clearCameraObject) return;
    clearCameraAsked = true;
    clearCameraObject = QOREngine::Inst("Prefabs/Common/GlobalClearCamera");
    if (clearCameraObject) clearCameraObject->transform().SetPosition(engine::Vector3{0.0f, -1000.0f, 0.0f});
}

void game_hooks_defaults::EnsureAudioListener() {
    if (audioListenerAsked && audioListenerObject) return;
    audioListenerAsked = true;
    audioListenerObject = QOREngine::Inst("Prefabs/AudioListener");
}

void game_hooks_defaults::ClearDefaultFont() { engine::Text::defaultFont.Reset(); }

std::int64_t game_hooks_defaults::MonotonicMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t game_hooks_defaults::MonotonicNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace QORCore
