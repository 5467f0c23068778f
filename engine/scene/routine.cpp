#include "engine/scene/routine.h"

#include <exception>
#include <string>

#include "engine/scene/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // An error ends the routine that raised it; the frame goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::Error(LogChannel::Engine, std::string("routine ended by an error: ") + error.what());
    } catch (...) {
        Log::Error(LogChannel::Engine, "routine ended by an unknown error");
    }
}

bool Routine::Step() {
    if (done()) return false;
    auto at = Innermost();
    at.resume();
    for (;;) {
        if (at.done()) {
            if (at == handle_) return false;
            // An inner routine finished: let it go and continue its parent in the same step.
            auto parent = handle_;
            while (parent.promise().child != at) parent = parent.promise().child;
            parent.promise().child = {};
            at.destroy();
            at = parent;
            at.resume();
            continue;
        }
        if (at.promise().child) {
            // It just yielded a routine to wait for: that one's first step runs now.
            at = at.promise().child;
            at.resume();
            continue;
        }
        return true;
    }
}

}  // namespace engine
