/*
 * Hands each answer to the World's scheduler and keeps the handle, so that waiting answers can be
 * counted or cancelled.
 */
#include "engine/platform/deferred_answers.h"

#include <algorithm>
#include <utility>

#include "engine/scene/world.h"

namespace engine {

void DeferredAnswers::Post(int extraFrames, std::function<void()> answer) {
    // Drops handles that are done, so the list does not grow with every answer.
    std::erase_if(handles_, [](const ScheduleHandle& h) { return !h.active(); });
    // A negative extraFrames counts as 0: -3 still waits 1 frame.
    handles_.push_back(
        World::Instance().scheduler().AfterFrames(1 + std::max(0, extraFrames), std::move(answer)));
}

void DeferredAnswers::CancelAll() {
    for (ScheduleHandle& handle : handles_) handle.Dispose();
    handles_.clear();
}

int DeferredAnswers::Pending() const {
    return static_cast<int>(
        std::count_if(handles_.begin(), handles_.end(), [](const ScheduleHandle& h) { return h.active(); }));
}

}  // namespace engine
