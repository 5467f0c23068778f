/*
 * Holds the framework's fallback answers and a record of which fallbacks were reached. A reached
 * SeamDefault logs a warning and joins a list behind one mutex, from which ReportedHooks and
 * ForgetAll work. The game_hooks_defaults functions create the clear camera, audio listener and
 * event system when they are missing, and read the steady clock.
 */
#include "core/game_hooks.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "core/qor_engine.h"
#include "engine/audio/audio_listener.h"
#include "engine/math/vector3.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/touch_input_module.h"
#include "engine/ui/text/text.h"

namespace QORCore {

namespace {
// The defaults that have reported, for ForgetAll.
std::mutex& reportedLock() {
    static std::mutex lock;
    return lock;
}
// Holds plain pointers that ReportedHooks and ForgetAll follow later, so a seam must outlive its
// entry. Hold reportedLock while using the list.
std::vector<SeamDefault*>& reportedSeams() {
    static std::vector<SeamDefault*> seams;
    return seams;
}
}  // namespace

void SeamDefault::report() {
    {
        // The lock covers only the insertion and is released before the warning is logged, so this
        // mutex is not held during the log call.
        std::lock_guard<std::mutex> hold(reportedLock());
        reportedSeams().push_back(this);
    }
    engine::Log::Warning(
        engine::LogChannel::Core,
        std::string(hook_) + ": its default was reached; the part that answers it is not installed");
}

std::vector<std::string> SeamDefault::ReportedHooks() {
    std::vector<std::string> names;
    {
        std::lock_guard<std::mutex> hold(reportedLock());
        for (const SeamDefault* seam : reportedSeams()) names.emplace_back(seam->hook_);
    }
    // Sorting makes the result independent of the order in which the seams were reached.
    std::sort(names.begin(), names.end());
    return names;
}

std::string SeamDefault::SummaryLine() {
    const std::vector<std::string> names = ReportedHooks();
    std::string line = "seams: defaults_reached=" + std::to_string(names.size());
    // Two names A and B give "seams: defaults_reached=2 A,B"; with none the line ends after the 0.
    for (std::size_t i = 0; i < names.size(); ++i) line += (i == 0 ? " " : ",") + names[i];
    return line;
}

void SeamDefault::ForgetAll() {
    std::lock_guard<std::mutex> hold(reportedLock());
    for (SeamDefault* seam : reportedSeams()) seam->reported_.store(false, std::memory_order_relaxed);
    reportedSeams().clear();
}

namespace {
engine::Handle<engine::GameObject> clearCameraObject;
engine::Handle<engine::GameObject> audioListenerObject;
bool clearCameraAsked = false;
bool audioListenerAsked = false;
}  // namespace

void game_hooks_defaults::EnsureClearCamera() {
    // An empty handle leads to another attempt, so one failed instantiation does not stop later
    // calls from trying again.
    if (clearCameraAsked && clearCameraObject) return;
    clearCameraAsked = true;
    clearCameraObject = QOREngine::Inst("Prefabs/Common/GlobalClearCamera");
    if (clearCameraObject) clearCameraObject->transform().SetPosition(engine::Vector3{0.0f, -1000.0f, 0.0f});
}

void RegisterAudioListenerTemplate() {
    engine::Resources::RegisterTemplate(
        kAudioListenerTemplate, [](engine::GameObject& root) { root.AddComponent<engine::AudioListener>(); });
}

void game_hooks_defaults::EnsureAudioListener() {
    if (audioListenerAsked && audioListenerObject) return;
    audioListenerAsked = true;
    audioListenerObject = QOREngine::Inst(kAudioListenerTemplate);
    // Marked persistent, unlike the clear camera above, so it stays across scene loads.
    if (audioListenerObject) audioListenerObject->MarkPersistent();
}

void game_hooks_defaults::ClearDefaultFont() { engine::Text::defaultFont.Reset(); }

void game_hooks_defaults::AddEngineEventSystemIfMissing(engine::GameObject& frameworkObject,
                                                        int dragThresholdPixels) {
    // An event system found by either test is left alone and keeps its own drag threshold; the
    // search of the world catches one that exists but is not current.
    if (engine::EventSystem::current() != nullptr) return;
    if (engine::World::Instance().FindObjectOfType<engine::EventSystem>() != nullptr) return;
    auto& system = frameworkObject.AddComponent<engine::EventSystem>();
    system.pixelDragThreshold = dragThresholdPixels;
    frameworkObject.AddComponent<engine::TouchInputModule>().forceModuleActive = true;
}

// The framework's own answer: the engine's event system, not a stand-in, so it does not report.
void GameNeighbours::AddEventSystemIfMissing(engine::GameObject& frameworkObject, int dragThresholdPixels) {
    game_hooks_defaults::AddEngineEventSystemIfMissing(frameworkObject, dragThresholdPixels);
}

std::int64_t game_hooks_defaults::MonotonicMilliseconds() {
    // The epoch of steady_clock is unspecified, so only the difference between two readings means
    // anything. The cast truncates: 1,999,999 ns becomes 1 ms.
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
