/*
 * Returns freed heap memory to the system and resets to one scene with a delayed callback.
 */
#include "helpers/general/helpers.h"

#include <malloc.h>

#include <utility>

#include "core/jobs/qor_threading_rx.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_manager.h"

namespace QORHelpers {

void Helpers::GCCollect() {
#if defined(__GLIBC__)
    // Zero asks for no spare padding to be kept at the top of the heap.
    malloc_trim(0);
#endif
}

void Helpers::KillAllNonPersistents(std::function<void()> onFrameDelay) {
    if (!engine::SceneManager::LoadScene("Empty", engine::LoadSceneMode::Single)) {
        engine::Log::Warning(engine::LogChannel::Helpers, "KillAllNonPersistents: no scene named \"Empty\"");
    }
    QORCore::QORThreadingRx::InvokeFrameDelayed(1, std::move(onFrameDelay));
}

}  // namespace QORHelpers
